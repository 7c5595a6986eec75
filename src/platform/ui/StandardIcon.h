#pragma once

#include <QIcon>
#include <QStyle>

// One of the style's standard pictures, looked up only when it is first drawn. The style finds
// most of them in the desktop's icon theme, and searching the theme's folders for the dozen
// pictures of the long-lived windows took a fifth of the start-up; those windows are hidden until
// they are first opened, most runs never open them.
namespace StandardIcon {

QIcon lazy(QStyle::StandardPixmap which);

} // namespace StandardIcon
