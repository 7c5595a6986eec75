#include "MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// The letter after a single '&' of the caption, lower case; a null character when it has none.
QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i; // "&&" is a plain ampersand
    }
    return QChar();
}

// The position of the letter to mark: a free one at the start of a word, else any free one.
qsizetype freeLetter(const QString& caption, const QSet<QChar>& used) {
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption.at(i);
            const bool wordStart = i == 0 || caption.at(i - 1).isSpace();
            if (letter.isLetterOrNumber() && (wordStart || !wordStartsOnly) && !used.contains(letter.toLower()))
                return i;
        }
    }
    return -1;
}

void assignAmong(const QList<QAction*>& actions) {
    QSet<QChar> used;
    for (const QAction* action : actions)
        if (const QChar letter = mnemonicOf(action->text()); !letter.isNull())
            used.insert(letter);
    for (QAction* action : actions) {
        const QString caption = action->text();
        if (action->isSeparator() || caption.isEmpty() || !mnemonicOf(caption).isNull())
            continue;
        const qsizetype at = freeLetter(caption, used);
        if (at < 0)
            continue;
        used.insert(caption.at(at).toLower());
        QString marked = caption;
        marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Ampersands before the letter were doubled: the letter moved right by as many.
        const qsizetype shift = caption.left(at).count(QLatin1Char('&'));
        marked.insert(at + shift, QLatin1Char('&'));
        action->setText(marked);
    }
    for (QAction* action : actions)
        if (QMenu* menu = action->menu())
            assignAmong(menu->actions());
}

} // namespace

namespace MenuMnemonics {

void assign(QMenuBar& bar) {
    assignAmong(bar.actions());
}

} // namespace MenuMnemonics
