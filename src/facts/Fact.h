#pragma once

#include <QString>
#include <optional>

// The kinds of fact a player's tasks practise. Subtraction is practised as the addition it reverses
// (13-5 is the fact 5+8), division as the multiplication (56/8 is 7*8); a fraction task is a fact of
// its own, by its text.
enum class FactKind { Addition, Multiplication, Fraction };

// One fact, whatever order or direction its tasks were posed in: 7*8, 8*7 and 56/8 are one fact.
struct Fact {
    FactKind kind = FactKind::Addition;
    qint64 low = 0;  // the smaller operand of a whole-number fact
    qint64 high = 0; // the larger one
    QString text;    // "5+8", "7*8"; a fraction task's stored text, such as "3/4+1/6"

    // Within the grid of the fact map: addition and multiplication with both operands 0 to 10.
    bool inTable() const { return kind != FactKind::Fraction && low >= 0 && high <= TableMax; }

    static constexpr qint64 TableMax = 10;

    bool operator==(const Fact& other) const { return kind == other.kind && text == other.text; }
};

// The whole-number fact of a stored task text ("13-5" gives 5+8, "56/8" gives 7*8); nothing for a
// text that is no whole-number task of the drills (a division with a remainder, a subtraction below
// zero, anything unreadable).
std::optional<Fact> wholeNumberFact(const QString& task);
// The fact of two operands: both orders give the same fact.
Fact makeFact(FactKind kind, qint64 first, qint64 second);
// The fact of a fraction drill's task: its text.
Fact fractionFact(const QString& task);
