#include "TestFolder.h"
#include "results/CsvWriter.h"
#include "results/RankingExport.h"

#include <QFile>
#include <QTest>

class TestRankingExport : public QObject {
    Q_OBJECT

private slots:
    void quotesFieldsThatNeedIt_data();
    void quotesFieldsThatNeedIt();
    void writesHeaderAndRankedRows();
    void emptyExportReplacesFileWithNothing();

private:
    static QByteArray read(const QString& path);
};

QByteArray TestRankingExport::read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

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
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("semicolon needs nothing") << "Anna;Lee"
                                             << "Anna;Lee";
}

void TestRankingExport::quotesFieldsThatNeedIt() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvWriter::field(text), field);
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
    QCOMPARE(read(path), QByteArray("Rank,Name,% correct,Date\r\n"
                                    "1,\"Lee, Anna\",95,\"Mon, 05. Mar. 2001  14:30\"\r\n"
                                    "2,\"Ben \"\"B\"\"\r\nBaker\",80,\"Tue, 06. Mar. 2001  08:05\"\r\n"
                                    "3,Cleo,,\"Wed, 07. Mar. 2001  23:59\"\r\n"));
}

void TestRankingExport::emptyExportReplacesFileWithNothing() {
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("old.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("Rank,Name\r\n1,Anna\r\n");
    old.close();
    QVERIFY(RankingExport::saveEmpty(path));
    QVERIFY(QFile::exists(path));
    QCOMPARE(read(path), QByteArray());

    QString error;
    QVERIFY(!RankingExport::saveEmpty(folder.file(QStringLiteral("missing/x.csv")), &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestRankingExport)
#include "tst_rankingexport.moc"
