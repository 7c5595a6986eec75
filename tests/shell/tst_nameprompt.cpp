#include "platform/ui/QtUserDialogs.h"
#include "shell/ui/QtTranslations.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What reached assistive technology: each event with the object and the child it concerns.
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString childName;
};

QList<Heard>& heard() {
    static QList<Heard> events;
    return events;
}

void listen(QAccessibleEvent* event) {
    QString childName;
    if (event->child() >= 0) {
        if (QAccessibleInterface* child = event->accessibleInterface())
            childName = child->text(QAccessible::Name);
    }
    heard().append({event->object(), event->type(), childName});
}

// The prompt's field and its list of names, while the prompt is on the screen.
struct Prompt {
    QInputDialog* dialog = nullptr;
    QLineEdit* field = nullptr;

    QAbstractItemView* list() const { return field->completer() ? field->completer()->popup() : nullptr; }
    // The names the list shows; none while it is not shown.
    QStringList offered() const {
        QStringList names;
        QAbstractItemView* view = list();
        if (!view || !view->isVisible())
            return names;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names.append(view->model()->index(row, 0).data().toString());
        return names;
    }
    // A key as the user presses it: while the list is shown, it has the keyboard (and passes what
    // it does not use on to the field).
    void press(Qt::Key key) const {
        QAbstractItemView* view = list();
        QTest::keyClick(view && view->isVisible() ? static_cast<QWidget*>(view) : field, key);
    }
};

// Opens the name prompt with the stored names, runs `act` once it is up and returns what the prompt
// returned. A prompt still open after `act` is confirmed with Enter.
template <typename Act> QString whilePrompted(const QStringList& stored, Act&& act) {
    QTimer::singleShot(0, [&] {
        Prompt prompt;
        prompt.dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!prompt.dialog)
            return;
        prompt.field = prompt.dialog->findChild<QLineEdit*>();
        act(prompt);
        if (prompt.dialog->isVisible())
            prompt.press(Qt::Key_Return);
    });
    QtUserDialogs dialogs;
    return dialogs.askName(QStringLiteral("Your name"), QStringLiteral("1. player: Please enter your name!"), QString(),
                           stored);
}

Qt::Key keyNamed(const QString& name) {
    if (name == QLatin1String("Down"))
        return Qt::Key_Down;
    if (name == QLatin1String("Up"))
        return Qt::Key_Up;
    if (name == QLatin1String("Escape"))
        return Qt::Key_Escape;
    return Qt::Key_Return;
}

} // namespace

// The name prompt of a drill on the screen: the names stored in the results database are offered
// as the player types.
class TestNamePrompt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void offersStoredNamesThatBeginWithTheTyped_data();
    void offersStoredNamesThatBeginWithTheTyped();
    void keysChooseFromTheList_data();
    void keysChooseFromTheList();
    void listAndChosenNameAreAnnounced_data();
    void listAndChosenNameAreAnnounced();
};

void TestNamePrompt::initTestCase() {
    QAccessible::installUpdateHandler(listen);
    // No screen reader runs here: the platform is told that one listens.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestNamePrompt::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

void TestNamePrompt::offersStoredNamesThatBeginWithTheTyped_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered"); // empty: no list is shown

    const QStringList anna{"Anna", "Bert"};
    QTest::newRow("an offers Anna") << anna << "an" << QStringList{"Anna"};
    QTest::newRow("AN offers Anna") << anna << "AN" << QStringList{"Anna"};
    QTest::newRow("the whole name") << anna << "Anna" << QStringList{"Anna"};
    QTest::newRow("anna stored in small letters") << QStringList{"anna", "Bert"} << "An" << QStringList{"anna"};
    QTest::newRow("ANNA stored in capitals") << QStringList{"ANNA", "Bert"} << "an" << QStringList{"ANNA"};
    QTest::newRow("every spelling of a name")
        << QStringList{"ANNA", "Anna", "Annabel", "anna"} << "ann" << QStringList{"ANNA", "Anna", "Annabel", "anna"};
    QTest::newRow("a new name shows no list") << anna << "Max" << QStringList{};
    QTest::newRow("longer than any stored name") << anna << "Annas" << QStringList{};
    QTest::newRow("letters inside a name are no beginning") << anna << "nn" << QStringList{};
    QTest::newRow("nothing stored") << QStringList{} << "an" << QStringList{};
}

void TestNamePrompt::offersStoredNamesThatBeginWithTheTyped() {
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);

    QStringList shown{"not asked"};
    const QString name = whilePrompted(stored, [&](const Prompt& prompt) {
        QTest::keyClicks(prompt.field, typed);
        shown = prompt.offered();
        // The list is closed with Escape, so that Enter confirms what was typed.
        if (!shown.isEmpty())
            prompt.press(Qt::Key_Escape);
    });
    QCOMPARE(shown, offered);
    QCOMPARE(name, typed);
}

void TestNamePrompt::keysChooseFromTheList_data() {
    QTest::addColumn<QString>("keys"); // pressed after typing "an" while the list is shown
    QTest::addColumn<bool>("promptOpen");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("name"); // what the prompt returns, after Enter if still open

    QTest::newRow("Down and Enter take the first name") << "Down Return" << true << "Anna"
                                                        << "Anna";
    QTest::newRow("Down twice takes the second") << "Down Down Return" << true << "Annabel"
                                                 << "Annabel";
    QTest::newRow("Up goes back") << "Down Down Up Return" << true << "Anna"
                                  << "Anna";
    QTest::newRow("Escape closes only the list") << "Escape" << true << "an"
                                                 << "an";
    QTest::newRow("a second Escape cancels the prompt") << "Escape Escape" << false << ""
                                                        << "";
}

void TestNamePrompt::keysChooseFromTheList() {
    QFETCH(QString, keys);
    QFETCH(bool, promptOpen);
    QFETCH(QString, fieldText);
    QFETCH(QString, name);

    bool open = false;
    bool listShown = false;
    bool listOpenAfter = true;
    QString text;
    const QString returned = whilePrompted({"Anna", "Annabel", "Bert"}, [&](const Prompt& prompt) {
        QTest::keyClicks(prompt.field, QStringLiteral("an"));
        listShown = prompt.list()->isVisible();
        for (const QString& key : keys.split(QLatin1Char(' ')))
            prompt.press(keyNamed(key));
        open = prompt.dialog->isVisible();
        listOpenAfter = prompt.list()->isVisible();
        text = prompt.field->text();
    });
    QVERIFY(listShown);
    QVERIFY(!listOpenAfter);
    QCOMPARE(open, promptOpen);
    if (promptOpen)
        QCOMPARE(text, fieldText);
    QCOMPARE(returned, name);
}

void TestNamePrompt::listAndChosenNameAreAnnounced_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("listName");

    QTest::newRow("English") << false << "Known names";
    QTest::newRow("German") << true << "Bekannte Namen";
}

void TestNamePrompt::listAndChosenNameAreAnnounced() {
    QFETCH(bool, german);
    QFETCH(QString, listName);

    QtTranslations translations;
    translations.useGerman(german);
    QString nameOfList;
    QStringList chosen;
    whilePrompted({"Anna", "Annabel"}, [&](const Prompt& prompt) {
        QTest::keyClicks(prompt.field, QStringLiteral("an"));
        QAbstractItemView* list = prompt.list();
        nameOfList = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
        heard().clear();
        prompt.press(Qt::Key_Down);
        prompt.press(Qt::Key_Down);
        for (const Heard& event : heard())
            if (event.object == list && event.type == QAccessible::Focus)
                chosen.append(event.childName);
        prompt.press(Qt::Key_Escape);
    });
    QCOMPARE(nameOfList, listName);
    // Each name is heard as it is chosen, although the keyboard stays in the field.
    QCOMPARE(chosen, (QStringList{"Anna", "Annabel"}));
}

QTEST_MAIN(TestNamePrompt)
#include "tst_nameprompt.moc"
