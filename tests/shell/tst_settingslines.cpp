/*
 * Checks how SettingsLines reads, repairs and writes back a settings file in which a line's
 * position alone decides its meaning. A typical test puts raw bytes into Quentara.ini in its own
 * TestFolder, loads them, and compares the numbers, switches or lines read, or the bytes that a
 * save leaves on disk. The switch test works in memory through setLine, and the line break test
 * saves first and loads the result into a second object. The tests share no state, so their order
 * does not matter.
 */
#include "TestFolder.h"
#include "shell/SettingsLines.h"

#include <QFile>
#include <QTest>

// Qt Test runs the private slots as tests and calls a slot once for each row that the slot of the
// same name with _data supplies. A renamed test therefore needs its _data partner renamed too.
class TestSettingsLines : public QObject {
    Q_OBJECT

private slots:
    void readsNumbersWithFallback_data();
    void readsNumbersWithFallback();
    void readsSwitchesByExactText_data();
    void readsSwitchesByExactText();
    void writesBackEveryLine_data();
    void writesBackEveryLine();
    void lineBreaksInsideALineNeverShiftTheFile_data();
    void lineBreaksInsideALineNeverShiftTheFile();
    void hugeLinesAreCut_data();
    void hugeLinesAreCut();
    void missingFileStartsEmpty();
    void unreadableFileStartsEmpty();
    void unchangedLinesKeepTheirBytes();

private:
    // Kept out of the slots section, since Qt Test would otherwise take it for a test.
    static QString writeFile(const TestFolder& folder, const QByteArray& content);
};

QString TestSettingsLines::writeFile(const TestFolder& folder, const QByteArray& content) {
    const QString path = folder.file(QStringLiteral("Quentara.ini"));
    QFile file(path);
    // A short write counts as a failure as well as a failed open. QVERIFY is no choice here
    // because it leaves the function with a plain return, which a function returning a QString
    // cannot do, so qFatal ends the whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the settings file");
    // The file object is destroyed on return, which flushes and closes it, so the caller can load
    // the complete content at once.
    return path;
}

void TestSettingsLines::readsNumbersWithFallback_data() {
    QTest::addColumn<QStringList>("lines");  // lines 0 to 9
    QTest::addColumn<QList<int>>("numbers"); // ticks, range, tasks, players, type

    const QList<int> defaults{100, 12, 10, 1, 1};
    QTest::newRow("all empty: line 4 empty means defaults") << QStringList{} << defaults;
    QTest::newRow("all valid") << QStringList{"", "150", "20", "5", "3", "", "", "", "", "7"}
                               << QList<int>{150, 20, 5, 3, 7};
    QTest::newRow("empty numbers with players") << QStringList{"", "", "", "", "2"} << QList<int>{100, 12, 10, 2, 1};
    QTest::newRow("players 7 becomes 1") << QStringList{"", "200", "30", "8", "7"} << QList<int>{200, 30, 8, 1, 1};
    QTest::newRow("players 0 becomes 1") << QStringList{"", "200", "30", "8", "0"} << QList<int>{200, 30, 8, 1, 1};
    QTest::newRow("players -3 becomes 1") << QStringList{"", "200", "30", "8", "-3"} << QList<int>{200, 30, 8, 1, 1};
    QTest::newRow("letters in line 2 reset line 1 too") << QStringList{"", "200", "abc", "8", "2"} << defaults;
    QTest::newRow("lines 1 to 3 valid, line 4 empty") << QStringList{"", "200", "30", "8", ""} << defaults;
    QTest::newRow("bad exercise type resets all")
        << QStringList{"", "200", "30", "8", "2", "", "", "", "", "x"} << defaults;
    QTest::newRow("exercise type 12 kept")
        << QStringList{"", "", "", "", "1", "", "", "", "", "12"} << QList<int>{100, 12, 10, 1, 12};
    QTest::newRow("sign accepted") << QStringList{"", "+50", "-4", "3", "1"} << QList<int>{50, -4, 3, 1, 1};
    // One more than 2147483647, the largest 32-bit number. It is treated like letters, so the
    // valid 12, 10 and 1 beside it are dropped for the defaults too.
    QTest::newRow("beyond 32 bits is no number") << QStringList{"", "2147483648", "12", "10", "1"} << defaults;
    // The expected value is written as a subtraction because 2147483648 does not fit an int, and
    // the minus sign is applied only after the literal is read.
    QTest::newRow("smallest 32-bit number")
        << QStringList{"", "-2147483648", "12", "10", "1"} << QList<int>{-2147483647 - 1, 12, 10, 1, 1};
    QTest::newRow("blank around a number is no number") << QStringList{"", " 50", "12", "10", "1"} << defaults;
    QTest::newRow("lone sign is no number") << QStringList{"", "-", "12", "10", "1"} << defaults;
}

void TestSettingsLines::readsNumbersWithFallback() {
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, numbers);
    TestFolder folder;
    SettingsLines settings;
    // The join puts no line end after the last line, so these rows also cover a file that stops
    // without one; the empty list gives a file of zero bytes.
    settings.load(writeFile(folder, lines.join(QStringLiteral("\r\n")).toUtf8()));
    const SessionSettings read = settings.readNumbers();
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE((QList<int>{read.timeLimitTicks, read.numberRange, read.taskCount, read.playerCount, read.exerciseType}),
             numbers);
}

// Sound is the switch that is on unless its line says exactly "sound off"; the others are off
// unless their exact text is there. A wrong capital or a trailing blank thus turns sound on and
// the others off.
void TestSettingsLines::readsSwitchesByExactText_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("on");

    QTest::newRow("sound empty is on") << 5 << ""
                                       << "sound" << true;
    QTest::newRow("sound off") << 5 << "sound off"
                               << "sound" << false;
    QTest::newRow("Sound off with capital is on") << 5 << "Sound off"
                                                  << "sound" << true;
    QTest::newRow("stress on") << 6 << "stress on"
                               << "stress" << true;
    QTest::newRow("Stress on with capital is off") << 6 << "Stress on"
                                                   << "stress" << false;
    QTest::newRow("enter name on") << 7 << "enter name on"
                                   << "enterName" << true;
    QTest::newRow("enter name trailing blank is off") << 7 << "enter name on "
                                                      << "enterName" << false;
    QTest::newRow("TimeLimit") << 8 << "TimeLimit"
                               << "timeLimit" << true;
    QTest::newRow("No TimeLimit") << 8 << "No TimeLimit"
                                  << "timeLimit" << false;
    QTest::newRow("No results table") << 16 << "No results table"
                                      << "noResultsTable" << true;
    QTest::newRow("Enable results") << 16 << "Enable results"
                                    << "noResultsTable" << false;
    QTest::newRow("lock") << 12 << "Mogeln verhindern"
                          << "lock" << true;
    QTest::newRow("lock other case") << 12 << "mogeln verhindern"
                                     << "lock" << false;
}

void TestSettingsLines::readsSwitchesByExactText() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, which);
    QFETCH(bool, on);
    SettingsLines settings;
    // Nothing is loaded first: a fresh object must accept any of the line numbers used in the
    // rows, up to 16.
    settings.setLine(line, text);
    const SettingsLines::Switches switches = settings.readSwitches();
    // The names in the "which" column must match these keys exactly. An unknown key yields false,
    // so a misspelt name in a row that expects false would test nothing.
    const QMap<QString, bool> states{{"sound", switches.sound},
                                     {"stress", switches.stress},
                                     {"enterName", switches.enterName},
                                     {"timeLimit", switches.timeLimit},
                                     {"noResultsTable", switches.noResultsTable},
                                     {"lock", switches.lock}};
    QCOMPARE(states.value(which), on);
}

void TestSettingsLines::writesBackEveryLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("writtenLines");

    QByteArray longFile;
    for (int i = 0; i < 25; ++i)
        longFile += "line " + QByteArray::number(i) + "\n";
    QTest::newRow("25 lines keep 18 to 24") << longFile << 25;
    QTest::newRow("3 lines padded to 18") << QByteArray("Deutsch\r\n50\r\n20\r\n") << 18;
    QTest::newRow("CR only line ends") << QByteArray("English\r100\r12\r") << 18;
}

void TestSettingsLines::writesBackEveryLine() {
    QFETCH(QByteArray, content);
    QFETCH(int, writtenLines);
    TestFolder folder;
    const QString path = writeFile(folder, content);
    SettingsLines settings;
    settings.load(path);
    const QStringList before = settings.lines();
    // Stores the very values just read, as a close without any change by the user would.
    settings.storeForClose(settings.readNumbers(), settings.readSwitches());
    QVERIFY(settings.save(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.endsWith("\r\n"));
    // Together with the next check this shows that each line feed follows a carriage return: both
    // counts must equal the number of lines, whichever line ends the file came with.
    QCOMPARE(written.count("\r\n"), writtenLines);
    QCOMPARE(written.count('\n'), writtenLines); // no bare line feeds
    const QStringList after = QString::fromUtf8(written).split(QStringLiteral("\r\n"));
    for (int i = 10; i < writtenLines; ++i) {
        if (i == 12 || i == 16)
            continue; // the lock line is read as is; line 16 is brought up to date at close
        QCOMPARE(after.at(i), before.at(i));
    }
}

void TestSettingsLines::lineBreaksInsideALineNeverShiftTheFile_data() {
    QTest::addColumn<QString>("language");

    QTest::newRow("line feed") << "a\nb.lgqt";
    QTest::newRow("carriage return") << "a\rb.lgqt";
    QTest::newRow("both") << "a\r\nb.lgqt";
}

// A language file's name is outside text that reaches line 0; a line break in it must not move the
// lock line or any other line at the next start.
void TestSettingsLines::lineBreaksInsideALineNeverShiftTheFile() {
    QFETCH(QString, language);
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("Quentara.ini"));
    SettingsLines settings;
    settings.setLine(SettingsLines::Language, language);
    settings.setLine(SettingsLines::Lock, QStringLiteral("Mogeln verhindern"));
    settings.setLine(SettingsLines::PlayerCount, QStringLiteral("3"));
    QVERIFY(settings.save(path));

    SettingsLines again;
    again.load(path);
    QCOMPARE(again.lines().size(), 18);
    QVERIFY(again.readSwitches().lock);
    QCOMPARE(again.readNumbers().playerCount, 3);
    QString blanked = language;
    // Each character is replaced on its own, so a carriage return with a line feed leaves two
    // blanks: "a\r\nb.lgqt" is expected back with two blanks between a and b.
    blanked.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QCOMPARE(again.line(SettingsLines::Language), blanked);
}

void TestSettingsLines::hugeLinesAreCut_data() {
    QTest::addColumn<int>("hugeLine");
    QTest::newRow("language") << 0;
    QTest::newRow("data folder") << 14;
    QTest::newRow("kept line beyond 17") << 20;
}

// A 2 MB line (a damaged or tampered file) is cut to the longest text a line can mean; every other
// line reads as it would without it.
void TestSettingsLines::hugeLinesAreCut() {
    QFETCH(int, hugeLine);
    QList<QByteArray> lines(22);
    lines[1] = "150";
    lines[2] = "20";
    lines[3] = "5";
    lines[4] = "2";
    lines[7] = "enter name on";
    lines[hugeLine] = QByteArray(2 * 1024 * 1024, 'x');
    TestFolder folder;
    const QString path = writeFile(folder, lines.join("\r\n") + "\r\n");

    SettingsLines settings;
    settings.load(path);
    QCOMPARE(settings.lines().size(), 22);
    QCOMPARE(settings.line(hugeLine), QString(SettingsLines::MaxLineLength, QLatin1Char('x')));
    const SessionSettings numbers = settings.readNumbers();
    QCOMPARE(numbers.timeLimitTicks, 150);
    QCOMPARE(numbers.numberRange, 20);
    QCOMPARE(numbers.taskCount, 5);
    QCOMPARE(numbers.playerCount, 2);
    QVERIFY(settings.readSwitches().enterName);
    QVERIFY(SettingsLines::MaxLineLength >= 4096); // room for any folder path in line 14
}

void TestSettingsLines::missingFileStartsEmpty() {
    TestFolder folder;
    SettingsLines settings;
    settings.load(folder.file(QStringLiteral("Quentara.ini")));
    // A missing file must give the full 18 empty lines, so that code reading a line by its number
    // finds one.
    QCOMPARE(settings.lines(), QStringList(18, QString()));
    SettingsLines::Switches switches = settings.readSwitches();
    QVERIFY(switches.sound);
    QVERIFY(!switches.stress && !switches.enterName && !switches.timeLimit && !switches.noResultsTable);
}

void TestSettingsLines::unreadableFileStartsEmpty() {
    TestFolder folder;
    // A folder in the place of the file cannot be read as text.
    QVERIFY(QDir().mkpath(folder.file(QStringLiteral("Quentara.ini"))));
    SettingsLines settings;
    settings.load(folder.file(QStringLiteral("Quentara.ini")));
    QCOMPARE(settings.lines().size(), 18);
    // 12 is the default range, which shows that the numbers can be read after the failed load.
    QCOMPARE(settings.readNumbers().numberRange, 12);
}

void TestSettingsLines::unchangedLinesKeepTheirBytes() {
    // Windows-1252 in lines 0 and 18, UTF-8 in line 19.
    TestFolder folder;
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the "a" of "ais" would become part of the escape.
    QByteArray content = "Fran\xe7"
                         "ais.lgqt\r\n";
    for (int i = 1; i < 18; ++i)
        content += "\r\n";
    content += "\xe9t\xe9\r\ncaf\xc3\xa9\r\n";
    const QString path = writeFile(folder, content);
    SettingsLines lines;
    lines.load(path);
    QCOMPARE(lines.line(0), QString::fromUtf8("Français.lgqt"));
    QCOMPARE(lines.line(18), QString::fromUtf8("été"));
    QCOMPARE(lines.line(19), QString::fromUtf8("café"));

    QVERIFY(lines.save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    file.close();

    // A line the program changes is written in UTF-8; one it changes back is its old bytes again.
    lines.setLine(0, QString::fromUtf8("Deutsch"));
    lines.setLine(0, QString::fromUtf8("Français.lgqt"));
    lines.setLine(1, QString::fromUtf8("Grün"));
    QVERIFY(lines.save(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(content).replace(15, 2, "Gr\xc3\xbcn\r\n"));
}

// Runs without a GUI application, as the tests use only files and text. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsLines)
#include "tst_settingslines.moc"
