#pragma once

#include <QString>

class QWidget;

// The folder browse dialog of the training record and the network settings. It starts at the
// desktop; with `scoreQenOnly` its OK button is enabled only while the selection ends in "ScoreQen"
// (any case). Returns the confirmed folder, or an empty text when cancelled.
namespace ScoreQenFolderDialog {

QString choose(QWidget* parent, const QString& title, bool scoreQenOnly);

} // namespace ScoreQenFolderDialog
