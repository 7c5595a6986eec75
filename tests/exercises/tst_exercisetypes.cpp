/*
 * Runs stored exercise numbers through exerciseTypeOf and checks what comes back: the same number
 * again, the hint for a new drill and the exercise name. Each data row drives one pass of
 * hintsNewDrill, and a row with an empty hint stands for a number that must give no type at all.
 */
#include "exercises/ExerciseTypes.h"

#include <QTest>

class TestExerciseTypes : public QObject {
    Q_OBJECT

private slots:
    void hintsNewDrill_data();
    void hintsNewDrill();
};

void TestExerciseTypes::hintsNewDrill_data() {
    QTest::addColumn<int>("exerciseType");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("exerciseName");

    QTest::newRow("add") << 1 << "New: ADD"
                         << "Add";
    QTest::newRow("mixed") << 5 << "New: MIXED"
                           << "Mixed";
    QTest::newRow("fraction add") << 6 << "New: Fractions, ADD"
                                  << "FractAdd";
    QTest::newRow("fraction subtract") << 7 << "New: Fractions, SUBTRACT"
                                       << "FractSubtract";
    QTest::newRow("fraction mixed") << 10 << "New: Fractions, MIXED"
                                    << "FractMixed";
    // 0 and 11 sit directly outside the accepted numbers 1 to 10, so an off-by-one at either end
    // shows here.
    QTest::newRow("below the table") << 0 << QString() << QString();
    QTest::newRow("above the table") << 11 << QString() << QString();
}

void TestExerciseTypes::hintsNewDrill() {
    QFETCH(int, exerciseType);
    QFETCH(QString, hint);
    QFETCH(QString, exerciseName);

    // The hint is put together from these texts: for 7 it is "New: ", "Fractions" and "SUBTRACT",
    // with the comma and space added by newDrillHint.
    TextSlots texts;
    texts.setText(Slot::txtNewPrefix, QStringLiteral("New: "));
    texts.setText(Slot::txtAddTitle, QStringLiteral("ADD"));
    texts.setText(Slot::txtSubtractTitle, QStringLiteral("SUBTRACT"));
    texts.setText(Slot::txtMixedTitle, QStringLiteral("MIXED"));
    texts.setFractions(QStringLiteral("Fractions"));

    // A stored number outside the table names no drill.
    const auto type = exerciseTypeOf(exerciseType);
    QCOMPARE(type.has_value(), !hint.isEmpty());
    // Everything below dereferences the optional, so an empty one has to leave here.
    if (!type)
        return;
    QCOMPARE(numberOf(*type), exerciseType);
    QCOMPARE(newDrillHint(*type, texts), hint);
    QCOMPARE(QString::fromLatin1(exerciseTypeInfo(*type).exerciseName), exerciseName);
}

QTEST_GUILESS_MAIN(TestExerciseTypes)
#include "tst_exercisetypes.moc"
