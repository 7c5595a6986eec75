#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The program started as a user starts it on a later day (its settings file is there, the database
// is a local one), left idle: 3 s after the start it has mapped none of the libraries that its first
// frame does not use. They belong to features loaded when first used, as plug-ins of the program or
// on the first use of a results server.
class TestIdleMaps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void programRunsIdle();
    void unusedLibraryIsNotMapped_data();
    void unusedLibraryIsNotMapped();

private:
    QTemporaryDir m_folder;
    QProcess m_program;
    QString m_maps;
};

namespace {
// CPU time (user and system, in clock ticks) the process has used so far.
qint64 cpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}
} // namespace

void TestIdleMaps::initTestCase() {
    QVERIFY(m_folder.isValid());
    const QString built = qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QLatin1Char('/');
    const QString program = m_folder.filePath(QStringLiteral("Quentara")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(program + QStringLiteral("ScoreQen/NetDir")));
    QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("home"))));
    // The program keeps its settings beside itself where it may write: a copy of its folder is a
    // private one. The executable is linked, not copied, where the file system allows; its own
    // folder (/proc/self/exe) is the copy's either way.
    if (::link(QFile::encodeName(built + QStringLiteral("quentara")).constData(),
               QFile::encodeName(program + QStringLiteral("quentara")).constData()) != 0)
        QVERIFY(QFile::copy(built + QStringLiteral("quentara"), program + QStringLiteral("quentara")));
    QVERIFY(QFile::link(built + QStringLiteral("plugins"), program + QStringLiteral("plugins")));
    for (const QString& name : QDir(built).entryList(
             {QStringLiteral("*.wav"), QStringLiteral("*.hlp"), QStringLiteral("*.txt")}, QDir::Files))
        QVERIFY(QFile::copy(built + name, program + name));

    // Not the first start: the last run found a sound output; no results server is set.
    QFile settings(program + QStringLiteral("Quentara.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    const QStringList lines = SettingsFile()
                                  .language(QStringLiteral("English"))
                                  .soundAvailability(QStringLiteral("Sound available"))
                                  .dataRoot(QString())
                                  .lines();
    settings.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(variable));
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(m_folder.path());
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(program + QStringLiteral("quentara"), {});
    QVERIFY2(m_program.waitForStarted(10000), qPrintable(m_program.errorString()));

    // The main window's first showing opens the results database, which makes its tables; a slow
    // (sanitizer) build may take longer than a user's start for it. Then 3 s idle: nothing that a
    // start does is still to come.
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(program + QStringLiteral("ScoreQen/Namen.DB")) ||
                                  m_program.state() != QProcess::Running,
                              "the main window did not open the database", 30000);
    QTest::qWait(3000);
    QVERIFY2(m_program.state() == QProcess::Running, "the program ended by itself");
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_program.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    m_maps = QString::fromLocal8Bit(maps.readAll());
}

void TestIdleMaps::cleanupTestCase() {
    if (m_program.state() == QProcess::NotRunning)
        return;
    m_program.terminate();
    if (!m_program.waitForFinished(5000)) {
        m_program.kill();
        m_program.waitForFinished(5000);
    }
}

// Still running, with its window up: it waits for the user and uses no processor time meanwhile.
void TestIdleMaps::programRunsIdle() {
    QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("Quentara/ScoreQen/Namen.DB"))));
    const qint64 before = cpuTicks(m_program.processId());
    QTest::qWait(500);
    QCOMPARE(m_program.state(), QProcess::Running);
    const qint64 after = cpuTicks(m_program.processId());
    QVERIFY(before >= 0);
    // A tick is 10 ms: at most a stray timer's worth.
    QVERIFY2(after - before <= 2, qPrintable(QStringLiteral("%1 ticks in half a second").arg(after - before)));
}

void TestIdleMaps::unusedLibraryIsNotMapped_data() {
    QTest::addColumn<QString>("library"); // the start of the file name
    // Sound: the sound plug-in, loaded when a drill first plays.
    QTest::newRow("Qt Multimedia") << "libQt6Multimedia";
    QTest::newRow("PulseAudio") << "libpulse";
    // The results server: libpq, looked up when a server is first used.
    QTest::newRow("PostgreSQL client") << "libpq";
    // Charts and printing: their plug-ins, loaded when a chart or a printout is first made.
    QTest::newRow("Qt Charts") << "libQt6Charts";
    QTest::newRow("Qt Print Support") << "libQt6PrintSupport";
    // The lock's password: libsodium, looked up when a password is first made or checked.
    QTest::newRow("libsodium") << "libsodium";
}

void TestIdleMaps::unusedLibraryIsNotMapped() {
    QFETCH(QString, library);
    QStringList mapped;
    for (const QString& line : m_maps.split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char('/') + library) && !mapped.contains(line.section(QLatin1Char(' '), -1)))
            mapped.append(line.section(QLatin1Char(' '), -1));
    QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestIdleMaps)
#include "tst_idlemaps.moc"
