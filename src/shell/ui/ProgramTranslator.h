#pragma once

#include <QTranslator>

// German for the few texts that do not come from the text sets: the reasons a wave file cannot be
// played, the file type of language files, the info window's lines about the program, the names
// the drill windows and the training record give their controls for assistive technology, and the
// messages of the results database that no text slot holds (a language file leaves these in
// English). The texts are those of translations/quentara_de.ts, compiled into the program.
class ProgramTranslator : public QTranslator {
    Q_OBJECT

public:
    explicit ProgramTranslator(QObject* parent = nullptr);
};
