#include "GreetingInterface.h"
#include "platform/PluginLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Loading the program's plug-ins: from the one folder, once, and with a cause when it fails.
class PluginLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { PluginLibrary::setFolder(QStringLiteral(TEST_PLUGIN_FOLDER)); }
    void cleanup() { PluginLibrary::setFolder({}); }

    void loadsThePluginOnceAsItsInterface() {
        QVERIFY(!PluginLibrary::isLoaded(QStringLiteral("greeting")));
        QString error;
        auto* greeting = PluginLibrary::load<GreetingInterface>(QStringLiteral("greeting"), &error);
        QVERIFY2(greeting, qPrintable(error));
        QCOMPARE(greeting->greeting(), QStringLiteral("hello"));
        QVERIFY(PluginLibrary::isLoaded(QStringLiteral("greeting")));
        QCOMPARE(PluginLibrary::load<GreetingInterface>(QStringLiteral("greeting")), greeting);
    }

    void refusesAPluginOfAnotherInterface() {
        QString error;
        QVERIFY(!PluginLibrary::load<FarewellInterface>(QStringLiteral("greeting"), &error));
        QVERIFY(error.contains(QStringLiteral("greeting")));
    }

    // A missing plug-in, or a file that is no library, leaves the program without the feature and
    // with a cause to tell; nothing else is tried in its place.
    void failsWithACause_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("not an ELF file");
    }
    void failsWithACause() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        if (!content.isEmpty()) {
            QFile broken(folder.filePath(QStringLiteral("libquentara_broken.so")));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(content);
        }
        PluginLibrary::setFolder(folder.path());
        QString error;
        QVERIFY(!PluginLibrary::instance(QStringLiteral("broken"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!PluginLibrary::isLoaded(QStringLiteral("broken")));
    }

    // Without a chosen folder, the plug-ins are looked for beside the executable or in the
    // installed folder, never in the working folder.
    void looksBesideTheProgram() {
        PluginLibrary::setFolder({});
        QVERIFY(PluginLibrary::folder().startsWith(QCoreApplication::applicationDirPath()) ||
                PluginLibrary::folder().contains(QStringLiteral("/lib")));
    }
};

QTEST_GUILESS_MAIN(PluginLibraryTest)
#include "tst_pluginlibrary.moc"
