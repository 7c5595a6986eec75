/*
 * Checks the text key that ExerciseKey::build() makes from a drill name and its settings. The
 * _data slot lists arguments together with the expected key, and QTest runs the test slot once per
 * row, fetching the columns by name.
 */
#include "exercises/ExerciseKey.h"

#include <QTest>

class TestExerciseKey : public QObject {
    Q_OBJECT

private slots:
    void namesDrillAndSettings_data();
    void namesDrillAndSettings();
};

void TestExerciseKey::namesDrillAndSettings_data() {
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("timeLimitOn");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<QString>("key");

    QTest::newRow("no time limit") << "Add" << 12 << false << 100 << 10 << "Add-12 No10";
    QTest::newRow("time limit on") << "Add" << 12 << true << 100 << 10 << "Add-12 T10sec No10";
    // Ticks are tenths of a second and the division drops the rest: 105 / 10 gives T10sec, 9 / 10
    // gives T0sec. With the limit off the T part is left out.
    QTest::newRow("ticks divided in whole numbers") << "Add" << 12 << true << 105 << 10 << "Add-12 T10sec No10";
    QTest::newRow("under a second") << "Divide" << 9 << true << 9 << 3 << "Divide-9 T0sec No3";
    QTest::newRow("fraction drill") << "FractMixed" << 20 << false << 100 << 5 << "FractMixed-20 No5";
    QTest::newRow("large numbers without separators")
        << "Multiply" << 1000000 << true << 2147483640 << 12000 << "Multiply-1000000 T214748364sec No12000";
}

void TestExerciseKey::namesDrillAndSettings() {
    QFETCH(QString, exercise);
    QFETCH(int, range);
    QFETCH(bool, timeLimitOn);
    QFETCH(int, ticks);
    QFETCH(int, tasks);
    QFETCH(QString, key);
    QCOMPARE(ExerciseKey::build(exercise, range, timeLimitOn, ticks, tasks), key);
}

QTEST_GUILESS_MAIN(TestExerciseKey)
#include "tst_exercisekey.moc"
