#include "FakePlatform.h"
#include "TestFolder.h"
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/LanguageFile.h"
#include "shell/ui/StartUp.h"
#include "shell/ui/TMainForm.h"

#include <QAbstractItemView>
#include <QTest>

Q_DECLARE_METATYPE(TextSet)

// Every control that a text set names must exist in the live windows under that name: a control
// renamed in the code would otherwise silently lose its caption or hint in every language.
class TestControlNames : public QObject {
    Q_OBJECT

private slots:
    void everyNamedControlExists_data();
    void everyNamedControlExists();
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
    TMainForm& main = *startUp.mainForm();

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

QTEST_MAIN(TestControlNames)
#include "tst_controlnames.moc"
