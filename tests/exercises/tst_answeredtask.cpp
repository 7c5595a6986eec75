/*
 * Checks the exact text that AnsweredTask produces for tasks and for fraction answers. Each test
 * function runs once for every row of the _data function of the same name, so a new case needs
 * just a new row.
 */
#include "exercises/AnsweredTask.h"

#include <QTest>

// Lets an Operation travel through the test table as a column.
Q_DECLARE_METATYPE(Operation)

// The stored text forms of tasks and answers, which the history of a player's facts reads back.
class TestAnsweredTask : public QObject {
    Q_OBJECT

private slots:
    void writesTasks_data();
    void writesTasks();
    void writesFractionAnswers_data();
    void writesFractionAnswers();
};

void TestAnsweredTask::writesTasks_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("fractions");
    QTest::addColumn<QString>("stored");
    QTest::newRow("product") << "7" << Operation::Multiply << "8" << false << "7*8";
    QTest::newRow("quotient") << "56" << Operation::Divide << "8" << false << "56/8";
    QTest::newRow("sum") << "12" << Operation::Add << "5" << false << "12+5";
    QTest::newRow("difference") << "13" << Operation::Subtract << "5" << false << "13-5";
    QTest::newRow("fraction sum") << "3/4" << Operation::Add << "1/6" << true << "3/4+1/6";
    // A fraction already contains a slash, so division between fractions is written with a colon,
    // while whole numbers keep the slash.
    QTest::newRow("fraction quotient") << "1/2" << Operation::Divide << "3/4" << true << "1/2:3/4";
    QTest::newRow("blanks dropped") << " 7 " << Operation::Multiply << "8 " << false << "7*8";
    // The text is cut at 40 characters: 30 nines, the plus sign and the first 9 of the 30 ones.
    QTest::newRow("cut to the field") << QString(30, QLatin1Char('9')) << Operation::Add
                                      << QString(30, QLatin1Char('1')) << false
                                      << QString(30, QLatin1Char('9')) + QLatin1Char('+') +
                                             QString(9, QLatin1Char('1'));
}

void TestAnsweredTask::writesTasks() {
    // The names fetched must match the column names of the data function, and the types too.
    QFETCH(QString, first);
    QFETCH(Operation, operation);
    QFETCH(QString, second);
    QFETCH(bool, fractions);
    QFETCH(QString, stored);
    QCOMPARE(AnsweredTask::taskText(first, operation, second, fractions), stored);
}

void TestAnsweredTask::writesFractionAnswers_data() {
    QTest::addColumn<QStringList>("boxes"); // whole, numerator, denominator
    QTest::addColumn<QString>("stored");
    // A whole part of 0 is left out, and so is an empty one. Otherwise an underscore joins it to
    // the fraction, as in 1_1/2.
    QTest::newRow("proper fraction") << QStringList{"0", "3", "4"} << "3/4";
    QTest::newRow("mixed number") << QStringList{"1", "1", "2"} << "1_1/2";
    // A numerator of 0 drops the fraction, whatever the denominator.
    QTest::newRow("whole number") << QStringList{"2", "0", "5"} << "2";
    QTest::newRow("empty whole box") << QStringList{"", "3", "4"} << "3/4";
    // With nothing left to write the result is 0, not an empty text.
    QTest::newRow("all empty") << QStringList{"", "", ""} << "0";
}

void TestAnsweredTask::writesFractionAnswers() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, stored);
    QCOMPARE(AnsweredTask::mixedNumberText(boxes.at(0), boxes.at(1), boxes.at(2)), stored);
}

QTEST_GUILESS_MAIN(TestAnsweredTask)
#include "tst_answeredtask.moc"
