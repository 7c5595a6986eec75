#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "TestFolder.h"
#include "language/AccessibleNames.h"
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/LanguageFile.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QToolBar>

Q_DECLARE_METATYPE(TextSet)

// Every control that a text set names must exist in the live windows under that name: a control
// renamed in the code would otherwise silently lose its caption or hint in every language.
class TestControlNames : public QObject {
    Q_OBJECT

private slots:
    void everyNamedControlExists_data();
    void everyNamedControlExists();
    void everyToolRowControlSaysWhatItIs_data();
    void everyToolRowControlSaysWhatItIs();
    void everyResultsTableControlHasAName_data();
    void everyResultsTableControlHasAName();
};

void TestControlNames::everyNamedControlExists_data() {
    QTest::addColumn<TextSet>("set");
    QTest::newRow("English") << englishTexts();
    QTest::newRow("German") << germanTexts();
    const QString french = qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/Francais.lgqt");
    QStringList lines;
    QVERIFY2(LanguageFile::read(french, &lines), qPrintable(french));
    QVERIFY(LanguageFile::isAccepted(lines));
    QTest::newRow("language file") << LanguageFile::fromLines(lines, french);
}

void TestControlNames::everyNamedControlExists() {
    QFETCH(TextSet, set);
    TestFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
    FakePlatform platform;
    StartUp startUp(platform.services(folder.path()));
    startUp.start();
    MainWindow& main = *startUp.mainForm();
    // The results table is built when it is first opened; it is kept when it closes.
    QTimer::singleShot(0, [] {
        if (QWidget* table = QApplication::activeModalWidget())
            table->close();
    });
    MainWindowControls::menuOf(main).resultsTable->trigger();

    QVERIFY(!set.controls.isEmpty());
    QStringList missing;
    for (const ControlText& text : set.controls) {
        QWidget* window = main.objectName() == text.window
                              ? &main
                              : main.findChild<QWidget*>(text.window, Qt::FindDirectChildrenOnly);
        if (!window) {
            missing.append(text.window);
            continue;
        }
        QObject* control = text.control.isEmpty() ? window : window->findChild<QObject*>(text.control);
        if (!control) {
            missing.append(text.window + QLatin1Char('.') + text.control);
            continue;
        }
        if (text.property == TextProperty::ColumnTitle) {
            auto* grid = qobject_cast<QAbstractItemView*>(control);
            if (!grid || !grid->model() || text.column >= grid->model()->columnCount())
                missing.append(text.window + QLatin1Char('.') + text.control + QStringLiteral(" column ") +
                               QString::number(text.column));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    main.close();
}

namespace {
// The tool row's controls; the gaps between them are plain widgets that do nothing.
const QStringList ToolRowControls{"ToolButton13", "Image4",       "RxSpinEdit1",          "Image3",
                                  "RxSpinEdit2",  "ToolButton5",  "RxSpinEdit3",          "Image2",
                                  "ComboBox1",    "SpeedButton1", "ToolButton7",          "ToolButton20",
                                  "ToolButton17", "ToolButton16", "ToolButton15",         "ToolButton22",
                                  "ToolButton9",  "ToolButton12", "qt_toolbar_ext_button"};
} // namespace

void TestControlNames::everyToolRowControlSaysWhatItIs_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("control");
    for (const bool german : {false, true})
        for (const QString& control : ToolRowControls)
            QTest::addRow("%s %s", german ? "German" : "English", qPrintable(control)) << german << control;
}

void TestControlNames::everyToolRowControlSaysWhatItIs() {
    // What a screen reader says of each control of the tool row: its name in the interface language,
    // never its value in place of a name.
    QFETCH(bool, german);
    QFETCH(QString, control);
    TestFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
    QFile settings(folder.file(QStringLiteral("Quentara.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(german ? "Deutsch\r\n" : "English\r\n");
    settings.close();
    FakePlatform platform;
    StartUp startUp(platform.services(folder.path()));
    startUp.start();
    MainWindow& main = *startUp.mainForm();

    QToolBar* row = MainWindowControls::toolRowOf(main).toolBar;
    for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool gap = child->metaObject() == &QWidget::staticMetaObject;
        if (!gap && !child->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(ToolRowControls.contains(child->objectName()), qPrintable(child->objectName()));
    }

    QString expected;
    for (const AccessibleName& entry : accessibleNames(german))
        if (entry.window == QLatin1String("MainForm") && entry.control == control)
            expected = entry.name;
    QVERIFY(!expected.isEmpty());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row->findChild<QWidget*>(control));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), expected);
    QVERIFY(face->text(QAccessible::Name) != face->text(QAccessible::Value));
    main.close();
}

void TestControlNames::everyResultsTableControlHasAName_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("trainingRecord");
    for (const bool record : {false, true}) {
        const char* window = record ? "training record" : "results table";
        QTest::addRow("%s, English", window) << QByteArray("English") << record;
        QTest::addRow("%s, German", window) << QByteArray("Deutsch") << record;
    }
}

namespace {
// The controls and bars of a window that have no accessible name, by object and class name.
QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child) ||
                             qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractItemView*>(child) ||
                             qobject_cast<QToolBar*>(child);
        // The parts that Qt builds inside a control belong to it and are announced with it.
        const bool part = qobject_cast<QComboBox*>(child->parentWidget()) ||
                          qobject_cast<QAbstractSpinBox*>(child->parentWidget()) ||
                          qobject_cast<QAbstractItemView*>(child->parentWidget()) ||
                          qobject_cast<QAbstractScrollArea*>(child->parentWidget()->parentWidget());
        // A combo box's list is a pop-up window of its own, named when it opens.
        if (!control || part || child->window() != window)
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(child->objectName() + QLatin1Char(' ') + QLatin1String(child->metaObject()->className()));
    }
    return unnamed;
}
} // namespace

// What a screen reader finds in the results table and the training record: every control and bar
// with a name, down to the button that a narrow window moves a bar's last tools behind.
void TestControlNames::everyResultsTableControlHasAName() {
    QFETCH(QByteArray, language);
    QFETCH(bool, trainingRecord);
    TestFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
    QFile settings(folder.file(QStringLiteral("Quentara.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(language + "\r\n");
    settings.close();
    FakePlatform platform;
    StartUp startUp(platform.services(folder.path()));
    startUp.start();
    MainWindow& main = *startUp.mainForm();

    QStringList unnamed{QStringLiteral("(window not opened)")};
    if (trainingRecord) {
        MainWindowControls::menuOf(main).trainingRecord->trigger();
        QWidget* record = main.findChild<QWidget*>(QStringLiteral("ScDataForm"));
        QVERIFY(record);
        unnamed = unnamedControls(record);
        record->close();
    } else {
        // The results table is a modal window: looked at while it is open.
        QTimer::singleShot(0, [&unnamed] {
            if (QWidget* table = QApplication::activeModalWidget()) {
                unnamed = unnamedControls(table);
                table->close();
            }
        });
        MainWindowControls::menuOf(main).resultsTable->trigger();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    main.close();
}

QTEST_MAIN(TestControlNames)
#include "tst_controlnames.moc"
