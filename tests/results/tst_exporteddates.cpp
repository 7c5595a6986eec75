#include "TestFolder.h"
#include "results/CsvFile.h"
#include "results/CsvWriter.h"
#include "results/ExportedDates.h"

#include <QFile>
#include <QTest>
#include <limits>

// The exports' time stamps come from caches of formatted days and seconds; they must say exactly
// what the locale itself says, whatever the order in which the caches fill.
class TestExportedDates : public QObject {
    Q_OBJECT

private slots:
    void sameTextAsTheLocale_data();
    void sameTextAsTheLocale();
    void textThatIsNoTimeStampIsKept_data();
    void textThatIsNoTimeStampIsKept();
    void numbersWrittenAsTheirDigits();
};

void TestExportedDates::sameTextAsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"en_US", "de_DE", "ja_JP", "ar_EG", "fr_CA"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestExportedDates::sameTextAsTheLocale() {
    QFETCH(QString, locale);
    const QLocale system(locale);
    QString longTime = system.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    const QStringList stamps{
        QStringLiteral("2026-03-05 09:00:00"), QStringLiteral("2026-03-05 00:00:00"),
        QStringLiteral("2026-03-05 23:59:59"), QStringLiteral("2024-02-29 12:30:05"),
        QStringLiteral("1999-12-31 00:00:01"), QStringLiteral("2026-03-05 09:00:00"), // again, from the caches
        QStringLiteral("2026-11-05 09:00:00"),                                        // same second, other day
    };
    ExportedDates dates(system);
    ExportedDates pieces(system);
    for (const QString& stamp : stamps) {
        const QDateTime when = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QString expected = system.toString(when.date(), system.dateFormat(QLocale::ShortFormat));
        if (when.time() != QTime(0, 0))
            expected += QLatin1Char(' ') + system.toString(when.time(), longTime);
        QCOMPARE(dates.text(stamp), expected);
        // The pieces the exports write from the stored bytes say the same.
        QStringView date;
        QStringView time;
        QVERIFY(pieces.pieces(stamp.toUtf8(), &date, &time));
        QCOMPARE(date.toString() + time.toString(), expected);
    }
}

void TestExportedDates::textThatIsNoTimeStampIsKept_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString();
    QTest::newRow("date only") << "2026-03-05";
    QTest::newRow("no such day") << "2026-02-30 10:00:00";
    QTest::newRow("no such month") << "2026-13-01 10:00:00";
    QTest::newRow("hour 24") << "2026-03-05 24:00:00";
    QTest::newRow("minute 60") << "2026-03-05 10:60:00";
    QTest::newRow("sign in a number") << "2026-+3-05 10:00:00";
    QTest::newRow("letters") << "abcd-ef-gh ij:kl:mn";
    QTest::newRow("other separators") << "2026/03/05 10.00.00";
}

void TestExportedDates::textThatIsNoTimeStampIsKept() {
    QFETCH(QString, stored);
    ExportedDates dates(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(dates.text(QStringLiteral("2026-02-28 10:00:00")), QStringLiteral("28.02.26 10:00:00"));
    QCOMPARE(dates.text(stored), stored);
    QCOMPARE(dates.text(stored), stored); // a remembered impossible day as well
    QStringView date;
    QStringView time;
    QVERIFY(!dates.pieces(stored.toUtf8(), &date, &time));
}

// Numbers go into the file without a text of their own; the file must read as if each had been
// written as the text of its decimal digits (a negative one with its apostrophe, as any field that
// starts with a minus).
void TestExportedDates::numbersWrittenAsTheirDigits() {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("numbers.csv"));
    const QList<qint64> numbers{
        0, 7, 10, 100, -5, 2147483648LL, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    CsvFile file(path);
    QVERIFY(file.open(nullptr));
    QStringList expected;
    for (const qint64 number : numbers) {
        file.addNumber(number);
        expected.append(CsvWriter::field(QString::number(number)));
    }
    file.endLine();
    QVERIFY(file.commit(nullptr));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), expected.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
}

QTEST_GUILESS_MAIN(TestExportedDates)
#include "tst_exporteddates.moc"
