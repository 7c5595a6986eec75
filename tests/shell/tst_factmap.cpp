/*
 * Feeds a small set of answered tasks into a fact map, shows it in a window and checks what a
 * screen reader, the keyboard and a picture file get from it. Each test builds its own MapWindow,
 * which installs the language, sets the locale, and shows the map. Cell names are then read
 * through the accessibility interface of the grid for one kind of fact. That interface has to be
 * switched on first, which initTestCase does once for the whole run.
 */
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "facts/ui/FactMapWindow.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "shell/ui/ProgramTranslator.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Lets FactKind be a column type of the data tables, from which QFETCH reads it back.
Q_DECLARE_METATYPE(FactKind)

namespace {

// Ada's tasks: 7*8 answered twice (right in 4 s, then wrong), 3+4 three times quickly, 12*12 late.
FactMap adasFacts() {
    FactMap map;
    const QString key = QStringLiteral("Mixed-12 No10");
    map.addTask(key, QStringLiteral("7*8"), u"correct", 4000, QStringLiteral("2026-03-01 10:00:00"), 1, 1);
    // 56/7 gives 8, so this task counts for 7 times 8 too. With 4.0 s right and 6.4 s wrong, the
    // expected name says 1 of 2 right and 5.2 seconds, halfway between the two times.
    map.addTask(key, QStringLiteral("56/7"), u"wrong", 6400, QStringLiteral("2026-03-02 10:00:00"), 2, 1);
    // 7-4 gives 3, so these three count for 3 plus 4. The last argument runs from 2 to 4, between
    // the 1 of 56/7 and the 5 of 144/12.
    for (int pos = 1; pos <= 3; ++pos)
        map.addTask(key, QStringLiteral("7-4"), u"correct", 1200, QStringLiteral("2026-03-02 10:00:00"), 2, pos + 1);
    map.addTask(key, QStringLiteral("144/12"), u"late", 10000, QStringLiteral("2026-03-02 10:00:00"), 2, 5);
    // Follows the last addTask, before the map is handed to a window.
    map.finish();
    return map;
}

// The fact map of Ada in the interface language, as a screen reader meets it.
struct MapWindow {
    explicit MapWindow(bool german) {
        if (german)
            QCoreApplication::installTranslator(&translator);
        // Set before the window receives the texts. The expected names differ in the decimal mark
        // too: 5.2 in English, 5,2 in German.
        texts.setText(Slot::txtChartLocale, german ? QStringLiteral("de_DE") : QStringLiteral("en_GB"));
        form = std::make_unique<FactMapWindow>(QStringLiteral("Ada"), adasFacts(), messages, texts);
        form->show();
    }
    // Needs no check of the language: removing a translator that was never installed does nothing.
    ~MapWindow() { QCoreApplication::removeTranslator(&translator); }

    QString cellName(FactKind kind, int row, int column) const {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form->grid(kind));
        QAccessibleInterface* cell = grid->tableInterface()->cellAt(row, column);
        // A missing cell gives an empty name, so the caller's comparison fails with a readable
        // message instead of a crash.
        return cell ? cell->text(QAccessible::Name) : QString();
    }

    // The order of the members matters: messages is built from sound and dialogs, and form from
    // messages and texts. Members are destroyed in reverse, so the window goes first, while
    // everything it was given still exists.
    ProgramTranslator translator;
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages{sound, dialogs};
    TextSlots texts;
    std::unique_ptr<FactMapWindow> form;
};

} // namespace

class TestFactMap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsAreNamedInTheInterfaceLanguage_data();
    void cellsAreNamedInTheInterfaceLanguage();
    void everyCellHasItsFactAsName_data();
    void everyCellHasItsFactAsName();
    void arrowKeysMoveThroughTheCells();
    void listsTheWeakestOfAnyRange();
    void savesThePicture();
};

void TestFactMap::initTestCase() {
    // No screen reader runs here: the platform is told that one listens.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    // Without this check a platform that ignored the switch would only show up later, as puzzling
    // failures in the name tests.
    QVERIFY(QAccessible::isActive());
}

void TestFactMap::cellsAreNamedInTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<FactKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");

    // Row and column are the operands themselves, counted from 0: row 7, column 8 is 7 times 8.
    QTest::newRow("weak") << false << FactKind::Multiplication << 7 << 8
                          << "7 times 8: weak, 1 of 2 right, typically 5.2 seconds";
    // No task was given as 8*7. Both cells show the same fact, each with its own operand first.
    QTest::newRow("weak, operands turned")
        << false << FactKind::Multiplication << 8 << 7 << "8 times 7: weak, 1 of 2 right, typically 5.2 seconds";
    QTest::newRow("mastered through subtraction")
        << false << FactKind::Addition << 3 << 4 << "3 plus 4: mastered, 3 of 3 right, typically 1.2 seconds";
    QTest::newRow("not seen") << false << FactKind::Addition << 0 << 10 << "0 plus 10: not yet seen";
    QTest::newRow("German weak") << true << FactKind::Multiplication << 7 << 8
                                 << "7 mal 8: schwach, 1 von 2 richtig, meist 5,2 Sekunden";
    QTest::newRow("German mastered") << true << FactKind::Addition << 4 << 3
                                     << "4 plus 3: sicher, 3 von 3 richtig, meist 1,2 Sekunden";
    QTest::newRow("German not seen") << true << FactKind::Multiplication << 10 << 10 << "10 mal 10: noch nicht geübt";
}

void TestFactMap::cellsAreNamedInTheInterfaceLanguage() {
    QFETCH(bool, german);
    QFETCH(FactKind, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    const MapWindow window(german);
    QCOMPARE(window.cellName(kind, row, column), name);
}

void TestFactMap::everyCellHasItsFactAsName_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<FactKind>("kind");
    QTest::addColumn<QString>("form");

    QTest::newRow("addition") << false << FactKind::Addition << "%1 plus %2: ";
    QTest::newRow("multiplication") << false << FactKind::Multiplication << "%1 times %2: ";
    QTest::newRow("German addition") << true << FactKind::Addition << "%1 plus %2: ";
    QTest::newRow("German multiplication") << true << FactKind::Multiplication << "%1 mal %2: ";
}

void TestFactMap::everyCellHasItsFactAsName() {
    QFETCH(bool, german);
    QFETCH(FactKind, kind);
    QFETCH(QString, form);
    const MapWindow window(german);
    // Goes through all 121 cells from 0 and 0 to 10 and 10. Only the part up to the colon is
    // compared, because the state after it differs from cell to cell.
    for (int row = 0; row <= 10; ++row)
        for (int column = 0; column <= 10; ++column) {
            const QString name = window.cellName(kind, row, column);
            QVERIFY2(name.startsWith(form.arg(row).arg(column)), qPrintable(name));
        }
}

void TestFactMap::arrowKeysMoveThroughTheCells() {
    const MapWindow window(false);
    QTableView* grid = window.form->grid(FactKind::Multiplication);
    grid->setFocus();
    // From 7 and 7, Right leads to column 8 and Down to row 8, so each key must move exactly one
    // cell.
    grid->setCurrentIndex(grid->model()->index(7, 7));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 8);
    QCOMPARE(grid->currentIndex().column(), 8);
    // Tab leaves the grid for the next control.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(!grid->hasFocus());
}

void TestFactMap::listsTheWeakestOfAnyRange() {
    const MapWindow window(false);
    const QListWidget* list = window.form->weakestList();
    // Five tasks in the map are right or wrong answers to 7 times 8 and 3 plus 4, one is late. The
    // mastered 3 plus 4 stays out of the list, and so do facts not yet seen.
    QCOMPARE(list->count(), 2);
    // 12 times 12 lies beyond the grids; late on the same day as 7 times 8's miss, and less often right.
    QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("12 times 12: weak, 0 of 1 right, typically 10.0 seconds"));
    QCOMPARE(list->item(1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("7 times 8: weak, 1 of 2 right, typically 5.2 seconds"));
}

void TestFactMap::savesThePicture() {
    const MapWindow window(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("map.png"));
    QString error;
    QVERIFY2(window.form->savePicture(path, &error), qPrintable(error));
    // Loading the file again shows that it holds a readable image, not merely that a file was
    // made.
    const QImage picture(path);
    QVERIFY(!picture.isNull());
    // A folder that does not exist is told, and nothing is left behind.
    QVERIFY(!window.form->savePicture(folder.filePath(QStringLiteral("missing/map.png")), &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestFactMap)
#include "tst_factmap.moc"
