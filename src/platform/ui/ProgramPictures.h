#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, built into it by name: "icon-07", "stress-up", "print" ...
// Each is loaded once and drawn only when first painted; later calls share it.
namespace ProgramPictures {

// The picture, or a null icon when the program has none of that name.
QIcon icon(const QString& name);
// The picture, or the fallback when the program has none of that name.
QIcon icon(const QString& name, const QIcon& fallback);

} // namespace ProgramPictures
