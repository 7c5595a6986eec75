#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Asks for the name a player of the training record is renamed to, or for the player they are merged
// into, and whether in every exercise of the name or only in the selected pair's. Rename takes a new
// name as typed (at most ResultRecorder::FieldLength characters); merge picks one of the stored names.
class PlayerNameDialog : public QDialog {
    Q_OBJECT

public:
    enum class Command { Rename, Merge };

    // `name` and `key`: the selected pair. Merge offers `namesOfKey` (the other names with a pair of
    // the key) while only that pair is moved, and `allNames` (every other name) for every exercise.
    PlayerNameDialog(Command command, const QString& name, const QString& key, const QStringList& namesOfKey,
                     const QStringList& allNames, QWidget* parent = nullptr);

    QString chosenName() const;
    bool everyExercise() const;

private:
    void offerNames();

    Command m_command;
    QStringList m_namesOfKey;
    QStringList m_allNames;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_newName = nullptr;
    QComboBox* m_target = nullptr;
    QCheckBox* m_every = nullptr;
};
