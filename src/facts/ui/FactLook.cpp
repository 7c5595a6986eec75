/*
 * Maps a fact's state to its colours, symbol and words, and builds the sentence that tool tips,
 * accessible texts and the list of weakest facts share. The functions keep no state; words go
 * through the translator at the time of the call, so they follow the language then in use.
 */
#include "FactLook.h"

#include <QCoreApplication>

namespace FactLook {

// The program's green and red, dark enough for white text; a yellow and a light grey for black text.
QColor background(FactState state) {
    switch (state) {
    case FactState::Mastered:
        return QColor(0x1b, 0x6e, 0x2d);
    case FactState::Learning:
        return QColor(0xf2, 0xc9, 0x4c);
    case FactState::Weak:
        return QColor(0xb0, 0x00, 0x00);
    case FactState::NotSeen:
        return QColor(0xe6, 0xe6, 0xe6);
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // when a new state is missing here.
    return QColor(Qt::white);
}

QColor text(FactState state) {
    return state == FactState::Mastered || state == FactState::Weak ? QColor(Qt::white) : QColor(Qt::black);
}

QString symbol(FactState state) {
    switch (state) {
    case FactState::Mastered:
        return QStringLiteral("\u2714"); // heavy check mark
    case FactState::Learning:
        return QStringLiteral("\u25d1"); // half-filled circle
    case FactState::Weak:
        return QStringLiteral("\u2716"); // heavy cross
    case FactState::NotSeen:
        return QStringLiteral("\u00b7"); // middle dot
    }
    return QString();
}

QString stateWord(FactState state) {
    switch (state) {
    case FactState::Mastered:
        return QCoreApplication::translate("FactLook", "mastered");
    case FactState::Learning:
        return QCoreApplication::translate("FactLook", "learning");
    case FactState::Weak:
        return QCoreApplication::translate("FactLook", "weak");
    case FactState::NotSeen:
        return QCoreApplication::translate("FactLook", "not yet seen");
    }
    return QString();
}

QString meaning(FactState state) {
    switch (state) {
    case FactState::Mastered:
        // The 3 seconds here and the 6 below repeat FactSummary's MasteredMillis and SlowMillis as
        // plain text; change them together, translations included.
        return QCoreApplication::translate("FactLook", "the last three answers right, each within 3 seconds");
    case FactState::Learning:
        return QCoreApplication::translate("FactLook", "answered, neither mastered nor weak");
    case FactState::Weak:
        return QCoreApplication::translate("FactLook",
                                           "among the last three answers one wrong, late or slower than 6 seconds");
    case FactState::NotSeen:
        return QCoreApplication::translate("FactLook", "never answered");
    }
    return QString();
}

QString factWords(FactKind kind, qint64 first, qint64 second) {
    // The macro marks the text for the translation tools, which could not find it through the
    // variable passed to translate().
    const char* form = kind == FactKind::Addition ? QT_TRANSLATE_NOOP("FactLook", "%1 plus %2")
                                                  : QT_TRANSLATE_NOOP("FactLook", "%1 times %2");
    return QCoreApplication::translate("FactLook", form).arg(first).arg(second);
}

QString describe(const QString& factWords, const FactSummary& summary, const QLocale& locale) {
    // Testing the count too keeps "0 of 0 right" from being shown.
    if (summary.state == FactState::NotSeen || summary.answers == 0)
        return QCoreApplication::translate("FactLook", "%1: not yet seen").arg(factWords);
    // Milliseconds become seconds with one decimal: 5240 gives "5.2", or "5,2" in a German locale.
    const QString seconds = locale.toString(static_cast<double>(summary.typicalMillis) / 1000.0, 'f', 1);
    // One arg() call fills all five places at once, so a percent sign and digit inside the fact's
    // words are not taken for a place marker.
    return QCoreApplication::translate("FactLook", "%1: %2, %3 of %4 right, typically %5 seconds")
        .arg(factWords, stateWord(summary.state), locale.toString(summary.right), locale.toString(summary.answers),
             seconds);
}

} // namespace FactLook
