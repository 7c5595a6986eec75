/*
 * Sets scores and earlier ranks in a RoundResults, calls rankPlayers and compares both arrays
 * afterwards. Equal scores share a rank and the next lower score gets the following number,
 * without a gap. A ranked score is replaced by -1, and that mark is what lets a second call leave
 * the ranks as they are.
 */
#include "exercises/RoundResults.h"

#include <QTest>

using Entries = std::array<qint32, 4>;
// The alias keeps the comma of the array type out of the macro, which would take it as a separator
// between arguments.
Q_DECLARE_METATYPE(Entries)

class TestRoundResults : public QObject {
    Q_OBJECT

private slots:
    void ranksPlayers_data();
    void ranksPlayers();
    void secondRankingChangesNothing();
};

void TestRoundResults::ranksPlayers_data() {
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<Entries>("scores");
    QTest::addColumn<Entries>("ranksBefore");
    QTest::addColumn<Entries>("ranks");
    QTest::addColumn<Entries>("scoresAfter");

    QTest::newRow("7 7 share first") << 2 << Entries{7, 7, 0, 0} << Entries{} << Entries{1, 1, 0, 0}
                                     << Entries{-1, -1, 0, 0};
    QTest::newRow("7 7 5 give 1 1 2") << 3 << Entries{7, 7, 5, 0} << Entries{} << Entries{1, 1, 2, 0}
                                      << Entries{-1, -1, -1, 0};
    QTest::newRow("3 5 give 2 1") << 2 << Entries{3, 5, 0, 0} << Entries{} << Entries{2, 1, 0, 0}
                                  << Entries{-1, -1, 0, 0};
    // 9 comes first, 4 second, and both players with 2 share rank 3.
    QTest::newRow("four players") << 4 << Entries{2, 9, 2, 4} << Entries{} << Entries{3, 1, 3, 2}
                                  << Entries{-1, -1, -1, -1};
    // 0 is a real score, unlike -1, so both players get rank 1.
    QTest::newRow("nothing solved is still ranked")
        << 2 << Entries{0, 0, 0, 0} << Entries{} << Entries{1, 1, 0, 0} << Entries{-1, -1, 0, 0};
    // With two players, the 8 and 9 behind them are neither ranked nor allowed to push the others
    // down.
    QTest::newRow("players beyond the count untouched")
        << 2 << Entries{1, 2, 8, 9} << Entries{4, 4, 4, 4} << Entries{2, 1, 4, 4} << Entries{-1, -1, 8, 9};
    // The -1 is skipped: player 2 keeps rank 2, while 6 gets 1 and 5 gets 2, so rank 2 appears
    // twice.
    QTest::newRow("used score keeps its old rank")
        << 3 << Entries{5, -1, 6, 0} << Entries{3, 2, 3, 0} << Entries{2, 2, 1, 0} << Entries{-1, -1, -1, 0};
}

void TestRoundResults::ranksPlayers() {
    QFETCH(int, playerCount);
    QFETCH(Entries, scores);
    QFETCH(Entries, ranksBefore);
    QFETCH(Entries, ranks);
    QFETCH(Entries, scoresAfter);

    RoundResults round;
    round.playerScores = scores;
    round.playerRanks = ranksBefore;
    rankPlayers(round, playerCount);
    QCOMPARE(round.playerRanks, ranks);
    QCOMPARE(round.playerScores, scoresAfter);
}

void TestRoundResults::secondRankingChangesNothing() {
    RoundResults round;
    round.playerScores = {3, 5, 4, 0};
    rankPlayers(round, 3);
    // The copy holds ranks 3, 1, 2 for the scores 3, 5, 4. If the second call ranked the -1
    // entries as scores, all three would tie at 1.
    const RoundResults first = round;
    rankPlayers(round, 3);
    QCOMPARE(round.playerRanks, first.playerRanks);
    QCOMPARE(round.playerScores, (Entries{-1, -1, -1, 0}));
}

QTEST_GUILESS_MAIN(TestRoundResults)
#include "tst_roundresults.moc"
