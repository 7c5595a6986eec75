/*
 * Puts hand-made rows into a fresh results database with plain SQL, exports them through
 * RecordExport and compares the whole file with the expected bytes. The data functions give one
 * edge value per row and the line it must become; the test functions put the fixed header before
 * it and the closing CR LF after it. A last test runs the three exports together on both database
 * engines. The expected dates depend on the locale, which main() sets before the application
 * object exists.
 */
#include "ResultsTestBed.h"
#include "results/RecordExport.h"
#include "results/TrainingRecordQueries.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

// The training record's export files byte for byte, at the edges of what the tables may hold: the
// dates and times the formats treat apart, stored texts that are no time stamps, scores that are
// missing or not whole numbers, names that need quotes. The system's formats are the German ones
// (set in main() before Qt first reads them): dd.MM.yy and HH:mm:ss.
class TestRecordExport : public QObject {
    Q_OBJECT

private slots:
    void resultLineAtTheEdges_data();
    void resultLineAtTheEdges();
    void pairLineKeepsItsColumns_data();
    void pairLineKeepsItsColumns();
    void sameFilesOnBothEngines_data();
    void sameFilesOnBothEngines();

private:
    static QByteArray read(const QString& path);
};

// A file that cannot be opened yields the word unreadable, so the comparison fails with a telling
// value and the failure is not mistaken for an empty export.
QByteArray TestRecordExport::read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

void TestRecordExport::resultLineAtTheEdges_data() {
    QTest::addColumn<qint64>("datNr");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("score");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a time of day") << qint64(7) << QVariant("2026-03-05 09:30:15") << QVariant(90)
                                   << QByteArray("7,1,05.03.26 09:30:15,90");
    // A time of exactly 00:00:00 is left out together with its space, while the next case, one
    // second later, keeps it. The score 0 is written as a digit, unlike the missing score further
    // down.
    QTest::newRow("midnight: no time") << qint64(7) << QVariant("2026-12-31 00:00:00") << QVariant(0)
                                       << QByteArray("7,1,31.12.26,0");
    QTest::newRow("a second after midnight")
        << qint64(7) << QVariant("2027-01-01 00:00:01") << QVariant(100) << QByteArray("7,1,01.01.27 00:00:01,100");
    QTest::newRow("last second of a day")
        << qint64(7) << QVariant("2026-12-31 23:59:59") << QVariant(1) << QByteArray("7,1,31.12.26 23:59:59,1");
    QTest::newRow("leap day") << qint64(7) << QVariant("2024-02-29 12:00:00") << QVariant(55)
                              << QByteArray("7,1,29.02.24 12:00:00,55");
    // The two-digit year drops the century, so 0999 comes out as 99, just as 1999 would. The
    // leading zero in the stored text must not keep it from being read as a date.
    QTest::newRow("year before 1000") << qint64(7) << QVariant("0999-07-04 08:05:09") << QVariant(55)
                                      << QByteArray("7,1,04.07.99 08:05:09,55");
    QTest::newRow("year 2000") << qint64(7) << QVariant("2000-01-01 00:00:00") << QVariant(55)
                               << QByteArray("7,1,01.01.00,55");
    // 2026 is no leap year, so 29 February does not parse as a date and the stored text goes out
    // unchanged. The 2024 case above is the valid counterpart.
    QTest::newRow("no such day: as stored")
        << qint64(7) << QVariant("2026-02-29 10:00:00") << QVariant(55) << QByteArray("7,1,2026-02-29 10:00:00,55");
    QTest::newRow("hour 24: as stored") << qint64(7) << QVariant("2026-03-05 24:00:00") << QVariant(55)
                                        << QByteArray("7,1,2026-03-05 24:00:00,55");
    // This is a valid moment in ISO 8601, but the export reformats the form with a space between
    // date and time, not this one.
    QTest::newRow("ISO form with T: as stored")
        << qint64(7) << QVariant("2026-03-05T10:00:00") << QVariant(55) << QByteArray("7,1,2026-03-05T10:00:00,55");
    QTest::newRow("empty date") << qint64(7) << QVariant("") << QVariant(55) << QByteArray("7,1,,55");
    QTest::newRow("date with a comma: quoted")
        << qint64(7) << QVariant("5,3,2026") << QVariant(55) << QByteArray("7,1,\"5,3,2026\",55");
    // An empty QVariant is bound as NULL and leaves the last field empty, so the line ends with
    // the comma.
    QTest::newRow("no score") << qint64(7) << QVariant("2026-03-05 09:00:00") << QVariant()
                              << QByteArray("7,1,05.03.26 09:00:00,");
    // The apostrophe keeps a spreadsheet from taking a field that starts with a minus sign as a
    // formula. It applies to numbers too, not just to names.
    QTest::newRow("negative score: not a formula")
        << qint64(7) << QVariant("2026-03-05 09:00:00") << QVariant(-1) << QByteArray("7,1,05.03.26 09:00:00,'-1");
    QTest::newRow("score stored as text digits")
        << qint64(7) << QVariant("2026-03-05 09:00:00") << QVariant("042") << QByteArray("7,1,05.03.26 09:00:00,42");
    // 12.5 becomes 13, so the half is rounded up, neither cut off nor rounded to the even 12.
    QTest::newRow("score stored as a fraction")
        << qint64(7) << QVariant("2026-03-05 09:00:00") << QVariant(12.5) << QByteArray("7,1,05.03.26 09:00:00,13");
    // Text that is no number counts as 0, whereas a NULL score stays empty.
    QTest::newRow("score stored as words")
        << qint64(7) << QVariant("2026-03-05 09:00:00") << QVariant("n/a") << QByteArray("7,1,05.03.26 09:00:00,0");
    // The cast to qint64 comes before the shift, since shifting a 32-bit int by 40 is undefined. 2
    // to the power of 40 is 1099511627776, which an export going through int would cut down.
    QTest::newRow("number beyond 32 bits") << (qint64(1) << 40) << QVariant("2026-03-05 09:00:00") << QVariant(55)
                                           << QByteArray("1099511627776,1,05.03.26 09:00:00,55");
}

void TestRecordExport::resultLineAtTheEdges() {
    QFETCH(qint64, datNr);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, score);
    QFETCH(QByteArray, line);
    ResultsTestBed bed;
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    connection.execute(QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (1, 'Anna', 'Add-12 No10')"));
    // The values are bound, not pasted into the SQL, so each one reaches the table with the type
    // its QVariant has: text, whole number, fraction or NULL.
    connection.execute(
        QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) VALUES (:nr, 1, :datum, :score)"),
        {{QStringLiteral(":nr"), datNr}, {QStringLiteral(":datum"), stored}, {QStringLiteral(":score"), score}});
    const QString path = bed.folder.file(QStringLiteral("Dat.csv"));
    QString error;
    QVERIFY2(RecordExport::saveDat(connection, path, &error), qPrintable(error));
    // Comparing the complete file also rules out a byte order mark, extra rows and bare line feeds
    // as row ends.
    QCOMPARE(read(path), QByteArray("DatNr,NameNr,Datum,Score\r\n") + line + "\r\n");
}

// The name is the middle of three columns, so a missing quote or a stray separator would shift the
// exercise name behind it and show up in the comparison.
void TestRecordExport::pairLineKeepsItsColumns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << "Anna Lee" << QByteArray("1,Anna Lee,Add-12 No10");
    QTest::newRow("empty") << "" << QByteArray("1,,Add-12 No10");
    // The separator is the comma even under the German locale, where spreadsheets often expect a
    // semicolon.
    QTest::newRow("semicolon needs nothing") << "Lee; Anna" << QByteArray("1,Lee; Anna,Add-12 No10");
    QTest::newRow("comma") << "Lee, Anna" << QByteArray("1,\"Lee, Anna\",Add-12 No10");
    QTest::newRow("quotes doubled") << "Ben \"the Brain\"" << QByteArray("1,\"Ben \"\"the Brain\"\"\",Add-12 No10");
    // A line break within a name stays as it was stored, here a bare LF and in the next case CR
    // LF. The quotes keep it part of the field, so the record does not end there.
    QTest::newRow("line feed") << "Cleo\nB." << QByteArray("1,\"Cleo\nB.\",Add-12 No10");
    QTest::newRow("CR LF") << "Cleo\r\nB." << QByteArray("1,\"Cleo\r\nB.\",Add-12 No10");
    QTest::newRow("formula") << "=1+2" << QByteArray("1,'=1+2,Add-12 No10");
    // The apostrophe stands inside the quotes: the formula guard is put before the text first,
    // then the result is quoted because of its comma.
    QTest::newRow("formula with a comma") << "@a,b" << QByteArray("1,\"'@a,b\",Add-12 No10");
    // The expected bytes are the UTF-8 form of the name, whatever the German date formats are.
    QTest::newRow("beyond ASCII") << QStringLiteral("Ünal Çelik 李") << QByteArray("1,Ünal Çelik 李,Add-12 No10");
}

void TestRecordExport::pairLineKeepsItsColumns() {
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    ResultsTestBed bed;
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    // Binding the name lets quotes and line breaks reach the table without any SQL escaping.
    connection.execute(QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (1, :name, 'Add-12 No10')"),
                       {{QStringLiteral(":name"), name}});
    const QString path = bed.folder.file(QStringLiteral("Namen.csv"));
    QString error;
    QVERIFY2(RecordExport::saveNamen(connection, TrainingRecordQueries::PairOrder::ByNumber, path, &error),
             qPrintable(error));
    QCOMPARE(read(path), QByteArray("NameNr,Name,Datei\r\n") + line + "\r\n");
}

void TestRecordExport::sameFilesOnBothEngines_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [name, engine] : BothEngines)
        QTest::newRow(name) << engine;
}

// What both engines can store, read through each engine's own row reader.
void TestRecordExport::sameFilesOnBothEngines() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine);
    bed.open();
    DatabaseConnection& connection = bed.database.connection();
    connection.execute(QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (1, 'Lee, Anna', 'Add-12 No10'), "
                                      "(2, '-Ben', 'Mul-10 No10')"));
    // All values are text here, and an empty score stands for NULL. The dates run against the
    // numbers, so the export's sort order can be told from the insertion order.
    const QString results[][3] = {
        {"1", "2026-12-31 00:00:00", "100"}, {"2", "2024-02-29 23:59:59", ""}, {"3", "0999-07-04 12:00:00", "0"}};
    // NULLIF turns the empty text into NULL, and CAST makes whole numbers of the others, so both
    // engines get an integer or NULL from the same statement.
    for (const auto& [datNr, datum, score] : results)
        connection.execute(QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) VALUES (:nr, 1, :datum, "
                                          "CAST(NULLIF(:score, '') AS INTEGER))"),
                           {{QStringLiteral(":nr"), datNr.toInt()},
                            {QStringLiteral(":datum"), datum},
                            {QStringLiteral(":score"), score}});
    // The tasks cover a formula-like task (-3+5), an answer with a comma (2,0) and an empty
    // answer, next to plain ones such as 7+8 that must stay bare.
    connection.execute(
        QStringLiteral("INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) VALUES "
                       "(2, 1, 1, '7+8', '15', 'correct', 1000, '2024-02-29 23:59:59'), "
                       "(2, 2, 1, '1/2+1/3', '', 'late', 10000, '2024-02-29 23:59:59'), "
                       "(3, 1, 1, '-3+5', '2,0', 'wrong', 0, '0999-07-04 12:00:00')"));
    const QString namen = bed.folder.file(QStringLiteral("Namen.csv"));
    const QString dat = bed.folder.file(QStringLiteral("Dat.csv"));
    const QString tasks = bed.folder.file(QStringLiteral("Tasks.csv"));
    QString error;
    QVERIFY2(RecordExport::saveNamen(connection, TrainingRecordQueries::PairOrder::ByNumber, namen, &error),
             qPrintable(error));
    QVERIFY2(RecordExport::saveDat(connection, dat, &error), qPrintable(error));
    QVERIFY2(RecordExport::saveTasks(connection, tasks, &error), qPrintable(error));
    QCOMPARE(read(namen), QByteArray("NameNr,Name,Datei\r\n1,\"Lee, Anna\",Add-12 No10\r\n2,'-Ben,Mul-10 No10\r\n"));
    // By pair, then date: the oldest first.
    QCOMPARE(read(dat), QByteArray("DatNr,NameNr,Datum,Score\r\n3,1,04.07.99 12:00:00,0\r\n"
                                   "2,1,29.02.24 23:59:59,\r\n1,1,31.12.26,100\r\n"));
    // The tasks follow result number and position, so result 2 stands before the older result 3,
    // unlike in the results file above.
    QCOMPARE(read(tasks), QByteArray("DatNr,Pos,NameNr,Task,Answer,Verdict,Millis,Datum\r\n"
                                     "2,1,1,7+8,15,correct,1000,29.02.24 23:59:59\r\n"
                                     "2,2,1,1/2+1/3,,late,10000,29.02.24 23:59:59\r\n"
                                     "3,1,1,'-3+5,\"2,0\",wrong,0,04.07.99 12:00:00\r\n"));
}

// A main() of its own replaces the Qt Test macro because the environment must be set before
// anything asks Qt for the system locale. LC_ALL overrides the other locale categories, so the
// settings of the machine running the test do not change the expected dates.
int main(int argc, char* argv[]) {
    // The system's formats, read by Qt when the first export asks for them.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    TestRecordExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordexport.moc"
