#include "ResultsTestBed.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <unistd.h>

// A results folder that the user may read but not write: a teacher's share, a CD, a locked-down
// lab. Another program instance runs as a user without write permission there.
class TestReadOnlyFolder : public QObject {
    Q_OBJECT

private slots:
    void rankingShowsAndRecordingSaysNotStored_data();
    void rankingShowsAndRecordingSaysNotStored();
};

// A folder written before tasks were kept has no Tasks.DB, and read-only none can be made: it reads
// as a folder without tasks.
void TestReadOnlyFolder::rankingShowsAndRecordingSaysNotStored_data() {
    QTest::addColumn<bool>("withoutTasksFile");
    QTest::addColumn<QString>("tasks");
    QTest::newRow("current folder") << false << "tasks 1";
    QTest::newRow("folder from before tasks") << true << "tasks 0";
}

void TestReadOnlyFolder::rankingShowsAndRecordingSaysNotStored() {
    QFETCH(bool, withoutTasksFile);
    QFETCH(QString, tasks);
    // Run as root, the viewer becomes another user, who may enter /dev/shm but not the test folders
    // of CTest.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot && !QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        QSKIP("run as root, the other user needs /dev/shm");
    ResultsTestBed bed(asRoot ? QStringLiteral("/dev/shm") : QString());
    bed.open();
    for (const QString name : {"Anna", "Ben", "Cleo"})
        bed.recorder.recordResult(name, QStringLiteral("Add-12 No10"), 70);
    bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 T10sec No10"), 90,
                              {{QStringLiteral("7*8"), QStringLiteral("56"), TaskVerdict::Correct, 900}});
    bed.database.close();
    if (withoutTasksFile)
        QVERIFY(QFile::remove(bed.file(QStringLiteral("Tasks.DB"))));
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto entered = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(bed.root(), entered));
    QDirIterator files(bed.databaseFolder(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QVERIFY(QFile::setPermissions(path, QFileInfo(path).isDir() ? entered : readOnly));
    }
    QVERIFY(QFile::setPermissions(bed.databaseFolder(), entered));

    QProcess viewer;
    viewer.start(QStringLiteral(QUENTARA_RECORD_WORKER), {QStringLiteral("view"), bed.databaseFolder()});
    QVERIFY(viewer.waitForFinished(20000));
    QCOMPARE(viewer.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(viewer.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 4),
             (QStringList{QStringLiteral("keys 2"), QStringLiteral("ranked 3"), tasks, QStringLiteral("recorded 0")}));
    // One message, and it says what happened and where.
    QCOMPARE(lines.size(), 5);
    const QString message = lines.at(4);
    QVERIFY2(message.startsWith(QLatin1String("message ")) && message.contains(QLatin1String("read-only")) &&
                 message.contains(QLatin1String("not stored")) && message.contains(bed.databaseFolder()),
             qPrintable(message));

    for (const QString& path : {bed.root(), bed.databaseFolder(), bed.file(QStringLiteral("NetDir"))})
        QFile::setPermissions(path, entered | QFileDevice::WriteOwner);
    bed.open();
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Dat")), 4);
    // Writable again, the old folder gets its Tasks.DB.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM Tasks")), withoutTasksFile ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestReadOnlyFolder)
#include "tst_readonlyfolder.moc"
