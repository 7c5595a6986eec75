#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// Where the program keeps its settings and its results: a copy of the program folder that the
// build makes, started twice by a user with a fresh home folder. Writable, the folder keeps
// everything as it always has; read-only, the settings file and the results database go to the
// user's data folder, which the first start makes, and the second start reads them back from
// there. Run as root, the program runs as "nobody": root may write into any folder, whatever its
// permissions say, so only another user sees a read-only folder as read-only.
class TestUserFolder : public QObject {
    Q_OBJECT

private slots:
    void settingsAndResultsSurviveARestart_data();
    void settingsAndResultsSurviveARestart();
};

namespace {
constexpr uid_t Nobody = 65534;
const bool AsRoot = ::geteuid() == 0;

// The program folder, the copied worker as its executable, and a home folder.
struct Scratch {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/quentara-userfolder-XXXXXX")};
    ~Scratch() { setWritable(true); } // so that the folder can be removed
    QString program() const { return dir.path() + QStringLiteral("/Quentara/"); }
    QString home() const { return dir.path() + QStringLiteral("/home/"); }

    bool make() {
        // The other user must reach both folders.
        if (!dir.isValid() || ::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0)
            return false;
        const QString built = qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QLatin1Char('/');
        QDirIterator files(built, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QDir().mkpath(program());
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QString copy = program() + QDir(built).relativeFilePath(file.filePath());
            if (file.isDir())
                QDir().mkpath(copy);
            else if (!file.isExecutable() && !QFile::copy(file.filePath(), copy))
                return false;
        }
        return QFile::copy(QStringLiteral(QUENTARA_START_WORKER), program() + QStringLiteral("quentara")) &&
               QDir().mkpath(home()) && (!AsRoot || own(home()));
    }
    // Every folder and file of the program folder without write permission, or back with it.
    void setWritable(bool writable) const {
        QDirIterator files(program(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList paths{program()};
        while (files.hasNext())
            paths.append(files.next());
        for (const QString& path : paths) {
            QFile::Permissions permissions = QFile::permissions(path);
            const auto write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
            QFile::setPermissions(path, writable ? permissions | write
                                                 : permissions & ~write & ~QFileDevice::WriteGroup &
                                                       ~QFileDevice::WriteOther);
        }
    }
    // The program folder, handed to the user who runs the program, with everything in it.
    bool ownProgram() const {
        QDirIterator files(program(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        bool owned = own(program());
        while (files.hasNext())
            owned = own(files.next()) && owned;
        return owned;
    }
    static bool own(const QString& path) { return ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0; }

    QStringList programFiles() const {
        QStringList list;
        QDirIterator files(program(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext())
            list.append(files.next());
        list.sort();
        return list;
    }

    // The program's report as "key" -> value; messages collected under "message".
    QMultiMap<QString, QString> run(const QString& command) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home());
        process.start(program() + QStringLiteral("quentara"), {command});
        QMultiMap<QString, QString> report;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            report.insert(QStringLiteral("failed"), QString::fromLocal8Bit(process.readAllStandardError()));
            return report;
        }
        report.insert(QStringLiteral("exit"), QString::number(process.exitCode()));
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            if (blank > 0)
                report.insert(line.left(blank), line.mid(blank + 1));
        }
        return report;
    }
};
} // namespace

void TestUserFolder::settingsAndResultsSurviveARestart_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable program folder") << false;
    QTest::newRow("read-only program folder") << true;
}

void TestUserFolder::settingsAndResultsSurviveARestart() {
    QFETCH(bool, readOnly);
    Scratch scratch;
    QVERIFY(scratch.make());
    if (readOnly)
        scratch.setWritable(false);
    else if (AsRoot)
        QVERIFY(scratch.ownProgram());
    const QStringList before = scratch.programFiles();
    const QString userData = scratch.home() + QStringLiteral(".local/share/Quentara/");
    const QString userFolder = readOnly ? userData : scratch.program();

    const auto first = scratch.run(QStringLiteral("first"));
    QCOMPARE(first.value(QStringLiteral("failed")), QString());
    QCOMPARE(first.value(QStringLiteral("exit")), QStringLiteral("0"));
    QCOMPARE(first.value(QStringLiteral("program")), scratch.program());
    QCOMPARE(first.value(QStringLiteral("user")), userFolder);
    QCOMPARE(first.value(QStringLiteral("dataRoot")), userFolder);
    QCOMPARE(first.value(QStringLiteral("results")), QStringLiteral("1"));
    QCOMPARE(first.value(QStringLiteral("choice")), QStringLiteral("Choix"));
    QCOMPARE(first.values(QStringLiteral("message")), QStringList());
    QVERIFY(QFileInfo::exists(userFolder + QStringLiteral("Quentara.ini")));
    QVERIFY(QFileInfo::exists(userFolder + QStringLiteral("ScoreQen/NetDir")));
    QVERIFY(QFileInfo::exists(userFolder + QStringLiteral("ScoreQen/Namen.DB")));
    if (readOnly)
        QCOMPARE(scratch.programFiles(), before);
    else
        QVERIFY2(!QFileInfo::exists(userData), "a writable program folder leaves the home folder alone");

    const auto again = scratch.run(QStringLiteral("again"));
    QCOMPARE(again.value(QStringLiteral("exit")), QStringLiteral("0"));
    QCOMPARE(again.value(QStringLiteral("dataRoot")), userFolder);
    QCOMPARE(again.value(QStringLiteral("range")), QStringLiteral("17"));
    QCOMPARE(again.value(QStringLiteral("results")), QStringLiteral("1"));
    if (readOnly) {
        QCOMPARE(again.value(QStringLiteral("language")), QStringLiteral("Francais.lgqt"));
        // The bare name is not in the current folder (the home folder); the program folder has it.
        QCOMPARE(again.value(QStringLiteral("choice")), QStringLiteral("Choix"));
        QCOMPARE(again.values(QStringLiteral("message")), QStringList());
        QCOMPARE(scratch.programFiles(), before);
    } else {
        // As always: only the current folder is looked in, the file is not there, and the next
        // start will be English.
        QCOMPARE(again.value(QStringLiteral("language")), QStringLiteral("English"));
        QVERIFY(again.value(QStringLiteral("choice")) != QStringLiteral("Choix"));
        const QStringList messages = again.values(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().endsWith(QStringLiteral("Francais.lgqt")), qPrintable(messages.first()));
    }
}

QTEST_GUILESS_MAIN(TestUserFolder)
#include "tst_userfolder.moc"
