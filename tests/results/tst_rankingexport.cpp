/*
 * Checks the CSV text made from a ranking, from a single field up to a file of thousands of rows.
 * CsvWriter decides where a field needs quotes, and where an apostrophe has to keep it from being
 * run as a formula; RankingExport writes titles and rows to a path under the same rules. The tests
 * read the bytes back and compare them with fixed text, with records parsed by readCsv, or with
 * what CsvWriter::document makes of the same rows. Tests that write files use a TestFolder of
 * their own.
 */
#include "CsvReader.h"
#include "TestFolder.h"
#include "results/CsvWriter.h"
#include "results/RankingExport.h"
#include "results/RankingModel.h"

#include <QFile>
#include <QTest>

class TestRankingExport : public QObject {
    Q_OBJECT

private slots:
    void quotesFieldsThatNeedIt_data();
    void quotesFieldsThatNeedIt();
    void writesHeaderAndRankedRows();
    void formulaNamesAreNeutralised_data();
    void formulaNamesAreNeutralised();
    void emptyExportReplacesFileWithNothing();
    void largeExportMatchesLineByLineText();

private:
    static QByteArray read(const QString& path);
};

// A file that cannot be opened gives a marker and not empty bytes; otherwise a missing file would
// pass for an empty one in emptyExportReplacesFileWithNothing. The file is not opened in text
// mode, so line ends arrive as they were written.
QByteArray TestRankingExport::read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// A comma, a quote, a line feed or a carriage return puts the field in quotes; blanks at the edges
// and semicolons do not.
void TestRankingExport::quotesFieldsThatNeedIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Anna"
                           << "Anna";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks kept unquoted") << " Anna Lee "
                                          << " Anna Lee ";
    QTest::newRow("comma") << "Lee, Anna"
                           << "\"Lee, Anna\"";
    QTest::newRow("quote doubled") << "Anna \"Ace\" Lee"
                                   << "\"Anna \"\"Ace\"\" Lee\"";
    QTest::newRow("line feed") << "Anna\nLee"
                               << "\"Anna\nLee\"";
    QTest::newRow("carriage return") << "Anna\rLee"
                                     << "\"Anna\rLee\"";
    // One quote becomes four: the quote itself doubled, between an opening and a closing one.
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("semicolon needs nothing") << "Anna;Lee"
                                             << "Anna;Lee";
    QTest::newRow("formula") << "=1+2"
                             << "'=1+2";
    // The apostrophe belongs to the text of the field, so it stands inside the quotes.
    QTest::newRow("formula with a comma") << "-Lee, Anna"
                                          << "\"'-Lee, Anna\"";
}

void TestRankingExport::quotesFieldsThatNeedIt() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvWriter::field(text), field);
    // Written in two pieces, cut anywhere, it is the same field.
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        // appendField adds to what the line already holds, so each cut starts with an empty one.
        // Both decisions need the two pieces together. With "Lee, Anna" cut after 2 characters,
        // the comma is in the second piece, but the opening quote goes before the first; with
        // "=1+2" cut at 0, the first piece is empty and the formula sign opens the second.
        QString line;
        CsvWriter::appendField(line, QStringView(text).first(cut), QStringView(text).sliced(cut));
        QCOMPARE(line, field);
    }
}

void TestRankingExport::writesHeaderAndRankedRows() {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("Add-12 R.csv"));
    const QList<RankingRow> rows{
        {1, QStringLiteral("Lee, Anna"), 95, QDate(2001, 3, 5), QTime(14, 30)},
        {2, QStringLiteral("Ben \"B\"\r\nBaker"), 80, QDate(2001, 3, 6), QTime(8, 5)},
        {3, QStringLiteral("Cleo"), QVariant(), QDate(2001, 3, 7), QTime(23, 59)},
    };
    QVERIFY(RankingExport::save(
        path, {QStringLiteral("Rank"), QStringLiteral("Name"), QStringLiteral("% correct"), QStringLiteral("Date")},
        rows));
    // A missing percentage leaves an empty field, as in "3,Cleo,,", so the date keeps its fourth
    // place. The dates are quoted because their text contains a comma. Records end with a carriage
    // return and line feed, the last one too, and the same pair inside Ben's name is kept within
    // the quotes.
    QCOMPARE(read(path), QByteArray("Rank,Name,% correct,Date\r\n"
                                    "1,\"Lee, Anna\",95,\"Mon, 05. Mar. 2001  14:30\"\r\n"
                                    "2,\"Ben \"\"B\"\"\r\nBaker\",80,\"Tue, 06. Mar. 2001  08:05\"\r\n"
                                    "3,Cleo,,\"Wed, 07. Mar. 2001  23:59\"\r\n"));
}

// readBack is the name after parsing, when the CSV quotes are gone, so it differs from name at
// most by the apostrophe in front. A formula sign further inside changes nothing, and a name that
// already starts with an apostrophe gets no second one.
void TestRankingExport::formulaNamesAreNeutralised_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("equals") << "=HYPERLINK(\"http://x.example\",\"Click\")"
                            << "'=HYPERLINK(\"http://x.example\",\"Click\")";
    QTest::newRow("plus") << "+SUM(1,2)"
                          << "'+SUM(1,2)";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(A1:A2)"
                        << "'@SUM(A1:A2)";
    // A tab or carriage return in front of the formula sign does not hide it, so these names get
    // the apostrophe too; a leading blank, below, leaves the name as it is.
    QTest::newRow("tab") << "\t=1+1"
                         << "'\t=1+1";
    QTest::newRow("carriage return") << "\r=1+1"
                                     << "'\r=1+1";
    QTest::newRow("plain") << "Anna"
                           << "Anna";
    QTest::newRow("formula sign inside") << "Anna=Ben+Cleo-Dora@home"
                                         << "Anna=Ben+Cleo-Dora@home";
    QTest::newRow("leading blank") << " =1+1"
                                   << " =1+1";
    QTest::newRow("apostrophe first") << "'Anna"
                                      << "'Anna";
    QTest::newRow("comma and quotes") << "Lee, \"Ace\""
                                      << "Lee, \"Ace\"";
    QTest::newRow("line feed inside") << "Anna\nLee"
                                      << "Anna\nLee";
    QTest::newRow("umlauts") << "Jürg Müller"
                             << "Jürg Müller";
    QTest::newRow("empty") << ""
                           << "";
}

// Each name goes through a whole export and is read back with a CSV reader: a name that a
// spreadsheet would run as a formula starts with an apostrophe, every other name is unchanged,
// and the other columns keep their places.
void TestRankingExport::formulaNamesAreNeutralised() {
    QFETCH(QString, name);
    QFETCH(QString, readBack);
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("ranking.csv"));
    // Two titles are given for rows of four fields: the number of titles does not limit what is
    // written of a row.
    QVERIFY(RankingExport::save(path, {QStringLiteral("Rank"), QStringLiteral("Name")},
                                {{1, name, 95, QDate(2001, 3, 5), QTime(14, 30)},
                                 {2, QStringLiteral("Ben"), 80, QDate(2001, 3, 6), QTime(8, 5)}}));
    const QList<QStringList> records = readCsv(QString::fromUtf8(read(path)));
    // One title line and two rows: a comma or line break in a name has not split its record. Ben's
    // row follows the tested name, so it would also suffer from a quote left open.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1), (QStringList{QStringLiteral("1"), readBack, QStringLiteral("95"),
                                         QStringLiteral("Mon, 05. Mar. 2001  14:30")}));
    QCOMPARE(records.at(2), (QStringList{QStringLiteral("2"), QStringLiteral("Ben"), QStringLiteral("80"),
                                         QStringLiteral("Tue, 06. Mar. 2001  08:05")}));
}

void TestRankingExport::emptyExportReplacesFileWithNothing() {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("old.csv"));
    // The file gets content first, so that emptying it can be told from leaving it alone.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("Rank,Name\r\n1,Anna\r\n");
    old.close();
    QVERIFY(RankingExport::saveEmpty(path));
    QVERIFY(QFile::exists(path));
    QCOMPARE(read(path), QByteArray());

    QString error;
    // The folder does not exist, so the file cannot be made. The call must return false and fill
    // in the error text, which is optional, as the call above shows.
    QVERIFY(!RankingExport::saveEmpty(folder.file(QStringLiteral("missing/x.csv")), &error));
    QVERIFY(!error.isEmpty());
}

// Thousands of rows pass the write buffer many times over, with names that need quotes, an
// apostrophe or more than one UTF-8 byte at every place relative to the buffer's end. The file holds
// exactly the text CsvWriter makes of the same lines.
void TestRankingExport::largeExportMatchesLineByLineText() {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("large.csv"));
    // Eight names meet seven lengths of added x (i % 7), so a combination returns only after 56
    // rows, and the changing lengths shift where the buffer ends within a record. The 300 letters
    // é take 600 bytes in UTF-8; the emoji is two UTF-16 units and four bytes.
    const QStringList names{QStringLiteral("Anna"),      QStringLiteral("Lee, Anna"),
                            QStringLiteral("=1+1"),      QStringLiteral("Jürg \"J\" Müller"),
                            QStringLiteral("-\r\nx"),    QString(),
                            QString(300, QChar(0x00e9)), QStringLiteral("\U0001F600 smile")};
    const QStringList titles{QStringLiteral("Rank"), QStringLiteral("Name"), QStringLiteral("% correct"),
                             QStringLiteral("Date")};
    QList<RankingRow> rows;
    QList<QStringList> lines{titles};
    for (int i = 0; i < 5000; ++i) {
        // The percentage is missing when i is a multiple of 11 and otherwise lies between 100 and
        // 0: i = 1 gives 99, i = 100 gives 0, i = 101 gives 100. The remainders keep hour and
        // minute valid.
        const RankingRow row{i + 1, names.at(i % names.size()) + QString(i % 7, QLatin1Char('x')),
                             i % 11 ? QVariant(100 - i % 101) : QVariant(), QDate(2001, 3, 5).addDays(i),
                             QTime(i % 24, i % 60)};
        rows.append(row);
        lines.append(RankingModel::displayTexts(row));
    }
    QVERIFY(RankingExport::save(path, titles, rows));
    const QByteArray expected = CsvWriter::document(lines).toUtf8();
    // Makes sure the data stays large enough to fill the buffer repeatedly. The name of 300
    // letters alone comes 625 times at 600 bytes, which is 375,000 bytes against the 204,800 asked
    // for here.
    QVERIFY(expected.size() > 200 * 1024);
    QCOMPARE(read(path), expected);
}

QTEST_GUILESS_MAIN(TestRankingExport)
#include "tst_rankingexport.moc"
