#pragma once

#include <QTranslator>

// German for the few texts that do not come from the text sets: the reasons a wave file cannot be
// played, the file type of language files, the names the drill windows and the training record
// give their controls for assistive technology, and the results database's own messages.
class ProgramTranslator : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
