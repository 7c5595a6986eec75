#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, built into it by name: "icon-07", "stress-up", "print" ...
// Each is read only when first painted; the icons of one name share what has been read as long as
// one of them lives.
namespace ProgramPictures {

// The picture, or a null icon when the program has none of that name.
QIcon icon(const QString& name);
// The picture, or the fallback when the program has none of that name.
QIcon icon(const QString& name, const QIcon& fallback);

} // namespace ProgramPictures
