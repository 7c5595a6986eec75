/*
 * Checks HelpDocument against the help files below QUENTARA_SOURCE_DIR, whose topics must exist,
 * be found by a search and contain given phrases, and against short HTML strings that pin down how
 * topics are cut and markup becomes plain text. The checks on files are driven by data: Qt Test
 * calls the slot once for each row of its _data function, and each call reads and parses its file
 * afresh. The tests share no document, so they can run in any order.
 */
#include "platform/HelpDocument.h"

#include <QFile>
#include <QTest>

namespace {
// Reads the whole file as UTF-8. An unreadable one ends the test program instead of failing a
// single row, so no test goes on with an empty document.
HelpDocument helpFile(const QString& name) {
    QFile file(qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/help/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the help file %s", qPrintable(name));
    return HelpDocument::parse(QString::fromUtf8(file.readAll()));
}

// Every topic number that a window or control of the program carries.
const QList<int> ProgramTopics{1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16};
} // namespace

class TestHelpDocument : public QObject {
    Q_OBJECT

private slots:
    void everyTopicOfTheProgramHasATitledText_data();
    void everyTopicOfTheProgramHasATitledText();
    void searchFindsTopicsByTheirWords_data();
    void searchFindsTopicsByTheirWords();
    void helpExplainsWhatTheUserMeets_data();
    void helpExplainsWhatTheUserMeets();
    void topicRunsToTheNextAnchor();
    void plainTextDecodesReferences();
};

// A number added to ProgramTopics is at once required of both the English and the German file.
void TestHelpDocument::everyTopicOfTheProgramHasATitledText_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("topics");
    QTest::newRow("English") << "QuentaraEn.hlp" << ProgramTopics;
    QTest::newRow("German") << "QuentaraDe.hlp" << ProgramTopics;
    // Only topic 16 is asked of this file; other topics in it would not fail the row.
    QTest::newRow("network sharing") << "LOCALSHARE.hlp" << QList<int>{16};
}

void TestHelpDocument::everyTopicOfTheProgramHasATitledText() {
    QFETCH(QString, file);
    QFETCH(QList<int>, topics);
    const HelpDocument document = helpFile(file);
    QVERIFY(!document.title().isEmpty());
    for (const int number : topics) {
        const HelpDocument::Topic* topic = document.topic(number);
        // A failed check returns from the slot, so topic is not null in the lines below. One row
        // covers many topics, hence the number in the message.
        QVERIFY2(topic, qPrintable(QStringLiteral("topic %1").arg(number)));
        QVERIFY2(!topic->title.isEmpty(), qPrintable(QStringLiteral("topic %1").arg(number)));
        // A real text: what the window or control is for and how to use it.
        QVERIFY2(topic->text.size() > 300, qPrintable(QStringLiteral("topic %1 is short").arg(number)));
    }
}

// A topic in neither list may turn up or not, so a row does not fix the complete result of its
// search.
void TestHelpDocument::searchFindsTopicsByTheirWords_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("mustFind");
    QTest::addColumn<QList<int>>("mustNotFind");

    QTest::newRow("English: password") << "QuentaraEn.hlp"
                                       << "password" << QList<int>{12} << QList<int>{2, 13};
    // The query is written in another case than usual and has a dot inside a word; topic 12 must
    // be found all the same.
    QTest::newRow("English: any case, two words") << "QuentaraEn.hlp"
                                                  << "FORGOTTEN Quentara.ini" << QList<int>{12} << QList<int>{4};
    QTest::newRow("English: reduce") << "QuentaraEn.hlp"
                                     << "reduce" << QList<int>{5} << QList<int>{14};
    QTest::newRow("English: where a server's password comes from")
        << "QuentaraEn.hlp"
        << "PGPASSFILE .pgpass postgresql" << QList<int>{11} << QList<int>{12};
    QTest::newRow("German: where a server's password comes from")
        << "QuentaraDe.hlp"
        << "PGPASSWORD .pgpass" << QList<int>{11} << QList<int>{12};
    QTest::newRow("German: Passwort") << "QuentaraDe.hlp"
                                      << "Passwort" << QList<int>{12} << QList<int>{2};
    // The query and the help text must both arrive with the same character for the umlaut, so this
    // row also covers the decoding of the file.
    QTest::newRow("German: umlaut") << "QuentaraDe.hlp" << QString::fromUtf8("kürzen") << QList<int>{5}
                                    << QList<int>{12};
    // With nothing in mustFind the first loop of the test has no work; the row passes if none of
    // the program's topics is found.
    QTest::newRow("no such word") << "QuentaraEn.hlp"
                                  << "xylophone" << QList<int>{} << ProgramTopics;
    // Two blanks hold no word to look for, and that must find none of these topics rather than all
    // of them.
    QTest::newRow("empty query") << "QuentaraEn.hlp"
                                 << "  " << QList<int>{} << ProgramTopics;
}

void TestHelpDocument::searchFindsTopicsByTheirWords() {
    QFETCH(QString, file);
    QFETCH(QString, query);
    QFETCH(QList<int>, mustFind);
    QFETCH(QList<int>, mustNotFind);
    // The parsed document is gone after this line; found is a list of its own and stays usable.
    const QList<int> found = helpFile(file).search(query);
    for (const int topic : mustFind)
        QVERIFY2(found.contains(topic), qPrintable(QStringLiteral("topic %1 not found").arg(topic)));
    for (const int topic : mustNotFind)
        QVERIFY2(!found.contains(topic), qPrintable(QStringLiteral("topic %1 found").arg(topic)));
}

void TestHelpDocument::helpExplainsWhatTheUserMeets_data() {
    // Where the program does something a user would not guess, the topic of the window concerned
    // says so, in both languages; each phrase must stand in the topic's text (any case).
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("topic");
    // A phrase must stand in one piece: a word inserted in the middle of it in the help text fails
    // the row, even if the sense stays.
    QTest::addColumn<QStringList>("phrases");

    QTest::newRow("English: a player who closes an unfinished window")
        << "QuentaraEn.hlp" << 4 << QStringList{"leaves the round", "no rank", "not recorded"};
    QTest::newRow("German: a player who closes an unfinished window")
        << "QuentaraDe.hlp" << 4 << QStringList{"scheidet aus der Runde aus", "keinen Rang", "nicht gespeichert"};
    QTest::newRow("English: commands wait for the final sound")
        << "QuentaraEn.hlp" << 4 << QStringList{"final sound", "wait", "only the last one runs", "result is stored"};
    QTest::newRow("German: commands wait for the final sound")
        << "QuentaraDe.hlp" << 4 << QStringList{"Schlusston", "warten", "nur der letzte", "Resultat wird gespeichert"};
    QTest::newRow("English: the stored password and how to remove it")
        << "QuentaraEn.hlp" << 12
        << QStringList{"salted verifier", "Argon2id", "Empty the 13th and 14th lines", "Close Quentara"};
    QTest::newRow("German: the stored password and how to remove it")
        << "QuentaraDe.hlp" << 12
        << QStringList{"gesalzenen Prüfwert", "Argon2id", "die 13. und die 14. Zeile", "Beenden Sie Quentara"};
    // The last phrase is a worked example that the help must show: the formula =1+2 with an
    // apostrophe in front.
    QTest::newRow("English: spreadsheet formulas in CSV files")
        << "QuentaraEn.hlp" << 8 << QStringList{"CSV", "formula", "apostrophe", "'=1+2"};
    QTest::newRow("German: spreadsheet formulas in CSV files")
        << "QuentaraDe.hlp" << 8 << QStringList{"CSV", "Formel", "Apostroph", "'=1+2"};
    QTest::newRow("English: a results server instead of a folder")
        << "QuentaraEn.hlp" << 11 << QStringList{"Instead of a folder", "PostgreSQL", "postgresql://"};
    QTest::newRow("German: a results server instead of a folder")
        << "QuentaraDe.hlp" << 11 << QStringList{"Statt eines Ordners", "PostgreSQL", "postgresql://"};
    QTest::newRow("English: only the local database in the training record")
        << "QuentaraEn.hlp" << 10 << QStringList{"only with the local database", "results server"};
    QTest::newRow("German: only the local database in the training record")
        << "QuentaraDe.hlp" << 10 << QStringList{"nur mit der lokalen Datenbank", "Datenbankserver"};
    QTest::newRow("English: the program's licence and where to report problems")
        << "QuentaraEn.hlp" << 1 << QStringList{"GNU General Public License, version 3", "issue tracker"};
    QTest::newRow("German: the program's licence and where to report problems")
        << "QuentaraDe.hlp" << 1 << QStringList{"GNU General Public License, Version 3", "Issue-Tracker"};
    QTest::newRow("English: a copied program folder")
        << "QuentaraEn.hlp" << 1 << QStringList{"copy of the program folder", "its own results"};
    QTest::newRow("German: a copied program folder")
        << "QuentaraDe.hlp" << 1 << QStringList{"Kopie des Programmordners", "eigenen Resultate"};
}

void TestHelpDocument::helpExplainsWhatTheUserMeets() {
    QFETCH(QString, file);
    QFETCH(int, topic);
    QFETCH(QStringList, phrases);
    const HelpDocument document = helpFile(file);
    const HelpDocument::Topic* found = document.topic(topic);
    // Ends the row when the topic is gone, since the loop reads through the pointer.
    QVERIFY(found);
    // Each phrase is looked for on its own, so their order in the text is free; the first one
    // missing is named.
    for (const QString& phrase : phrases)
        QVERIFY2(found->text.contains(phrase, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("no \"%1\"").arg(phrase)));
}

// A topic begins at its anchor and runs to the next one, or to the end of the body. The numbers 3
// and 7 leave a gap, so a lookup by position instead of by number would show.
void TestHelpDocument::topicRunsToTheNextAnchor() {
    const HelpDocument document = HelpDocument::parse(
        QStringLiteral("<html><head><title>T</title><meta name=\"help-search\" content=\"Suchen\"></head><body>"
                       "<a name=\"topic-3\"></a><h2>Three</h2><p>alpha</p>"
                       "<a name=\"topic-7\"></a>\n<h2>Seven</h2><p>beta &amp; gamma</p></body></html>"));
    QCOMPARE(document.topics().size(), 2);
    QCOMPARE(document.topic(3)->title, QStringLiteral("Three"));
    // The heading gives the title and also stays in the text, parted from the paragraph by one
    // blank.
    QCOMPARE(document.topic(3)->text, QStringLiteral("Three alpha"));
    // The reference for the ampersand is decoded, and the line break before the heading leaves no
    // blank at the start.
    QCOMPARE(document.topic(7)->text, QStringLiteral("Seven beta & gamma"));
    // No anchor follows the last topic, yet its html must stop before the closing tag of the body.
    QVERIFY(!document.topic(7)->html.contains(QStringLiteral("</body>")));
    // A number that lies between two topics gives null, not a neighbour.
    QVERIFY(!document.topic(5));
    QCOMPARE(document.search(QStringLiteral("gamma")), QList<int>{7});
    // The document has a meta entry of this name, so its content wins over the fallback Search.
    QCOMPARE(document.viewerWord(QStringLiteral("help-search"), QStringLiteral("Search")), QStringLiteral("Suchen"));
    // There is no such entry here, so the second argument comes back unchanged.
    QCOMPARE(document.viewerWord(QStringLiteral("help-contents"), QStringLiteral("Contents")),
             QStringLiteral("Contents"));
}

void TestHelpDocument::plainTextDecodesReferences() {
    // Covers named, decimal and hexadecimal references: 228 is ä and hexadecimal 263A is ☺. The
    // no-break space becomes a plain blank, the two blanks before x shrink to one, and the bold
    // and italic tags vanish without leaving a blank.
    QCOMPARE(HelpDocument::plainText(QStringLiteral("<b>Help</b> &gt; Info&nbsp;&#228;&#x263A;  <i>x</i>")),
             QString::fromUtf8("Help > Info ä☺ x"));
}

// Parsing and searching need no window, so a QCoreApplication is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestHelpDocument)
#include "tst_helpdocument.moc"
