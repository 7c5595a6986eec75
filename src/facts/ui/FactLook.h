#pragma once

#include "facts/FactSummary.h"

#include <QColor>
#include <QLocale>
#include <QString>

// How the fact map shows a state: a colour, a text colour that reads on it, and a symbol, so that
// the map reads without colour too; and the words for a fact in the interface language.
namespace FactLook {

QColor background(FactState state);
QColor text(FactState state);
QString symbol(FactState state);
// "weak", German "schwach".
QString stateWord(FactState state);
// What a state means, for the legend: "right three times in a row, each within 3 seconds".
QString meaning(FactState state);
// A fact as words: "7 times 8", "3 plus 5"; a fraction task as its text.
QString factWords(FactKind kind, qint64 first, qint64 second);
// "7 times 8: weak, 2 of 4 right, typically 5.2 seconds"; "7 times 8: not yet seen". The figures
// follow `locale` (the decimal comma in German).
QString describe(const QString& factWords, const FactSummary& summary, const QLocale& locale);

// Every state, in the order the legend lists them.
inline constexpr FactState LegendOrder[] = {FactState::Mastered, FactState::Learning, FactState::Weak,
                                            FactState::NotSeen};

} // namespace FactLook
