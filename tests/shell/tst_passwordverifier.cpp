/*
 * Checks how a password becomes a stored text and how an entry is later compared with it.
 * PasswordVerifier::make turns a password into such a text or into nothing, isVerifier judges the
 * form of a stored text, and matches tests an entry against it. Real results of make are handed to
 * the other two, and damaged copies of one must be refused by both. The tests share no state, so
 * they can run in any order or alone.
 */
#include "shell/PasswordVerifier.h"

#include <QRegularExpression>
#include <QTest>

class TestPasswordVerifier : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta-object, calls the slot ending in _data
    // first and then the test of the same name once per row. Both names of a pair must change
    // together, or QFETCH finds no rows.
    void verifierIsOnePrintableLineThatHidesThePassword_data();
    void verifierIsOnePrintableLineThatHidesThePassword();
    void onlyThePasswordItselfMatches_data();
    void onlyThePasswordItselfMatches();
    void samePasswordGivesDifferentVerifiers();
    void storedTextsThatAreNoVerifierMatchNothing_data();
    void storedTextsThatAreNoVerifierMatchNothing();
    void emptyPasswordHasNoVerifier();
};

void TestPasswordVerifier::verifierIsOnePrintableLineThatHidesThePassword_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("letters") << "Lehrerzimmer";
    QTest::newRow("digits") << "1234";
    QTest::newRow("umlauts and blanks") << QString::fromUtf8("Grüße aus Köln");
    QTest::newRow("punctuation") << "!?%&";
}

void TestPasswordVerifier::verifierIsOnePrintableLineThatHidesThePassword() {
    QFETCH(QString, password);
    const std::optional<QString> verifier = PasswordVerifier::make(password);
    // The lines below dereference the optional, so an empty result has to end the test here.
    QVERIFY(verifier);
    // One settings line: printable ASCII, no blank, no line break.
    QVERIFY2(QRegularExpression(QStringLiteral("^[\\x21-\\x7e]+$")).match(*verifier).hasMatch(), qPrintable(*verifier));
    QVERIFY(verifier->startsWith(QStringLiteral("$argon2id$")));
    // Ignoring case also catches a password that was stored in capitals or in small letters.
    QVERIFY(!verifier->contains(password, Qt::CaseInsensitive));
    // Not a number (the old sum of character codes was one).
    bool isNumber = false;
    verifier->toLongLong(&isNumber);
    QVERIFY(!isNumber);
    QVERIFY(PasswordVerifier::isVerifier(*verifier));
}

void TestPasswordVerifier::onlyThePasswordItselfMatches_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("matches");

    QTest::newRow("the password") << "Rechnen7"
                                  << "Rechnen7" << true;
    QTest::newRow("one letter differs") << "Rechnen7"
                                        << "Rechnen8" << false;
    QTest::newRow("its letters in another order") << "Rechnen7"
                                                  << "7nenhceR" << false;
    // Both texts add up to 97 + 98 = 195, so a check that knew only the sum would accept this
    // entry.
    QTest::newRow("same sum of character codes") << "ab"
                                                 << "ba" << false;
    QTest::newRow("other case") << "Rechnen7"
                                << "rechnen7" << false;
    QTest::newRow("a trailing blank") << "Rechnen7"
                                      << "Rechnen7 " << false;
    QTest::newRow("empty entry") << "Rechnen7"
                                 << "" << false;
    QTest::newRow("umlauts") << QString::fromUtf8("Bär") << QString::fromUtf8("Bär") << true;
}

void TestPasswordVerifier::onlyThePasswordItselfMatches() {
    QFETCH(QString, password);
    QFETCH(QString, entry);
    QFETCH(bool, matches);
    const std::optional<QString> verifier = PasswordVerifier::make(password);
    QVERIFY(verifier);
    QCOMPARE(PasswordVerifier::matches(*verifier, entry), matches);
}

void TestPasswordVerifier::samePasswordGivesDifferentVerifiers() {
    const std::optional<QString> first = PasswordVerifier::make(QStringLiteral("Tafel"));
    const std::optional<QString> second = PasswordVerifier::make(QStringLiteral("Tafel"));
    QVERIFY(first && second);
    // Verifiers cannot be compared as texts to find out whether two passwords are equal; only
    // matches can tell, as the next two lines show.
    QVERIFY(*first != *second);
    QVERIFY(PasswordVerifier::matches(*first, QStringLiteral("Tafel")));
    QVERIFY(PasswordVerifier::matches(*second, QStringLiteral("Tafel")));
}

void TestPasswordVerifier::storedTextsThatAreNoVerifierMatchNothing_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entry");

    // The rows that damage this text use its own password as the entry, so a refusal can only come
    // from the damage and not from a wrong password.
    const QString good = PasswordVerifier::make(QStringLiteral("abc")).value_or(QString());
    // The older verifier: the sum of the character codes of "abc" (294) times a multiplier.
    QTest::newRow("sum of character codes") << "2058"
                                            << "abc";
    QTest::newRow("the password in plain text") << "abc"
                                                << "abc";
    QTest::newRow("cut short") << good.left(good.size() - 5) << "abc";
    // Three characters fewer leave a hash of 40 characters, which still decodes (to 30 bytes).
    QTest::newRow("hash cut short by whole groups") << good.left(good.size() - 3) << "abc";
    // Takes out the two characters just before the last '$', which end the salt. The hash behind
    // that sign stays whole.
    QTest::newRow("salt cut short by whole groups")
        << QString(good).remove(good.lastIndexOf(QLatin1Char('$')) - 2, 2) << "abc";
    QTest::newRow("a line break appended") << good + QStringLiteral("\r") << "abc";
    // The prefix "$argon2id$" fills positions 0 to 9, so the blank at position 12 leaves it intact
    // and a check of the prefix alone would not notice.
    QTest::newRow("blank inside") << QString(good).replace(12, 1, QLatin1Char(' ')) << "abc";
    // QString::replace changes nothing when the text sought is absent. The row would then hold a
    // good verifier and fail, so this text, like the costs sought below, must follow what make
    // writes.
    QTest::newRow("Argon2i instead of Argon2id")
        << QString(good).replace(QStringLiteral("$argon2id$"), QStringLiteral("$argon2i$")) << "abc";
    // Costs that would make a check take gigabytes: refused before any work is done.
    QTest::newRow("other costs") << QString(good).replace(QStringLiteral("m=65536,t=2"),
                                                          QStringLiteral("m=4194304,t=40"))
                                 << "abc";
    // The letter A belongs to the Base64 alphabet, so the added characters are not foreign to the
    // hash; there are just 200 too many.
    QTest::newRow("too long") << good + QString(200, QLatin1Char('A')) << "abc";
    QTest::newRow("not ASCII") << QString(good).replace(15, 1, QChar(0x00e4)) << "abc";
}

void TestPasswordVerifier::storedTextsThatAreNoVerifierMatchNothing() {
    QFETCH(QString, stored);
    QFETCH(QString, entry);
    // Both questions must be answered with no: matches has to refuse a malformed text by itself,
    // without its caller asking isVerifier first.
    QVERIFY(!PasswordVerifier::isVerifier(stored));
    QVERIFY(!PasswordVerifier::matches(stored, entry));
}

void TestPasswordVerifier::emptyPasswordHasNoVerifier() {
    QVERIFY(!PasswordVerifier::make(QString()));
    QVERIFY(!PasswordVerifier::isVerifier(QString()));
    // An empty entry does not match an empty stored text, although the two are equal as strings.
    QVERIFY(!PasswordVerifier::matches(QString(), QString()));
}

QTEST_GUILESS_MAIN(TestPasswordVerifier)
#include "tst_passwordverifier.moc"
