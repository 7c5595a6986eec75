/*
 * Runs findLanguageFile against three test folders standing for the current, user and program
 * folder. Each row says which of them hold Mine.lgqt and where the lookup must find it; the test
 * creates those files, makes the first folder the working directory and compares the result. An
 * empty expected folder covers both a hit in the current folder and no hit, as both return the
 * name unchanged.
 */
#include "TestFolder.h"
#include "shell/LanguageFileLookup.h"

#include <QFile>
#include <QTest>

// The language file named in the settings, looked for at start-up.
class TestLanguageFileLookup : public QObject {
    Q_OBJECT

private slots:
    void findsTheFile_data();
    void findsTheFile();
};

void TestLanguageFileLookup::findsTheFile_data() {
    QTest::addColumn<bool>("separate");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("holders"); // which of "current", "user", "program" hold Mine.lgqt
    QTest::addColumn<QString>("found");       // "" for the name unchanged, else the folder it is in

    QTest::newRow("current folder first") << true << "Mine.lgqt" << QStringList{"current", "user", "program"} << "";
    QTest::newRow("user folder") << true << "Mine.lgqt" << QStringList{"user"} << "user";
    QTest::newRow("program folder") << true << "Mine.lgqt" << QStringList{"program"} << "program";
    QTest::newRow("user folder before program folder")
        << true << "Mine.lgqt" << QStringList{"user", "program"} << "user";
    QTest::newRow("nowhere: the name for the message") << true << "Mine.lgqt" << QStringList{} << "";
    // Both folders hold Mine.lgqt, so a lookup that dropped "elsewhere/" would find one and fail
    // here.
    QTest::newRow("a name with a folder is not looked for elsewhere")
        << true << "elsewhere/Mine.lgqt" << QStringList{"user", "program"} << "";
    QTest::newRow("one folder for everything: the current folder only")
        << false << "Mine.lgqt" << QStringList{"program"} << "";
}

void TestLanguageFileLookup::findsTheFile() {
    QFETCH(bool, separate);
    QFETCH(QString, name);
    QFETCH(QStringList, holders);
    QFETCH(QString, found);
    TestFolder current;
    TestFolder user;
    TestFolder program;
    const QMap<QString, QString> folders{{QStringLiteral("current"), current.path()},
                                         {QStringLiteral("user"), user.path()},
                                         {QStringLiteral("program"), program.path()}};
    for (const QString& holder : holders) {
        // The name is appended directly, so path() has to end with a separator.
        QFile file(folders.value(holder) + QStringLiteral("Mine.lgqt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The working directory belongs to the whole process. It is put back before QCOMPARE, which
    // returns on a mismatch and would skip a later restore.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    const ProgramFolders given =
        separate ? ProgramFolders{program.path(), user.path()} : ProgramFolders::portable(program.path());
    const QString result = findLanguageFile(name, given);
    QDir::setCurrent(before);
    QCOMPARE(result, found.isEmpty() ? name : folders.value(found) + name);
}

QTEST_GUILESS_MAIN(TestLanguageFileLookup)
#include "tst_languagefilelookup.moc"
