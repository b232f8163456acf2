// Rubber scoring: the amounts of one hand, honours, games and part-score
// cut-off, vulnerability and the end of the rubber.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <cstring>

#include "tests/decks.h"

namespace {

class ScoringTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        memset(w->rubber, 0, sizeof w->rubber);
        memset(w->hand, 0, sizeof w->hand);  // no honours unless a test deals them
    }

    // The contract c ("4S", "3N") by declarer, doubled 0, 1 or 2, with the
    // declaring side taking taken tricks; the contract is call 3.
    void contract(const char* c, int declarer, int doubled, int taken)
    {
        w->bid[3][0] = c[0];
        w->bid[3][1] = c[1];
        w->contract_idx = 6;
        w->trumps = int(strchr("SHDCN", c[1]) - "SHDCN");
        w->declarer = declarer;
        w->doubled = doubled;
        if (declarer % 2 == SIDE_NS)
            w->ns_tricks = taken, w->ew_tricks = 13 - taken;
        else
            w->ew_tricks = taken, w->ns_tricks = 13 - taken;
    }

    // Scores a hand into the rubber.
    void play(const char* c, int declarer, int doubled, int taken)
    {
        contract(c, declarer, doubled, taken);
        w->l62000();
    }

    // rubber[pos] in points.
    int points(int pos) { return w->rubber[pos] * 10; }
};

struct AmountCase {
    const char* contract;
    int declarer, doubled, taken;
    bool vulnerable;
    int below, above, defenders;  // this hand, in points
};

TEST_F(ScoringTest, HandScoresFollowTheTableOfAmounts)
{
    const AmountCase cases[] = {
        {"1N", SEAT_SOUTH, 0, 7, false, 40, 0, 0},
        {"3N", SEAT_NORTH, 0, 9, false, 100, 0, 0},
        {"1N", SEAT_SOUTH, 0, 9, true, 40, 60, 0},
        {"2C", SEAT_WEST, 0, 9, false, 40, 20, 0},
        {"4H", SEAT_EAST, 0, 11, true, 120, 30, 0},
        {"2H", SEAT_SOUTH, 1, 8, false, 120, 50, 0},
        {"2H", SEAT_SOUTH, 2, 8, false, 240, 50, 0},
        {"2H", SEAT_SOUTH, 2, 8, true, 240, 50, 0},
        {"2H", SEAT_NORTH, 1, 10, false, 120, 250, 0},
        {"2H", SEAT_NORTH, 1, 10, true, 120, 450, 0},
        {"2H", SEAT_NORTH, 2, 9, false, 240, 250, 0},
        {"2H", SEAT_NORTH, 2, 9, true, 240, 450, 0},
        {"4S", SEAT_WEST, 1, 11, true, 240, 250, 0},
        {"1N", SEAT_EAST, 1, 7, false, 80, 50, 0},
        {"6C", SEAT_SOUTH, 0, 13, false, 120, 520, 0},
        {"6S", SEAT_NORTH, 0, 12, true, 180, 750, 0},
        {"7C", SEAT_EAST, 0, 13, false, 140, 1000, 0},
        {"7N", SEAT_SOUTH, 0, 13, true, 220, 1500, 0},
        {"6N", SEAT_WEST, 0, 11, true, 0, 0, 100},
        {"4H", SEAT_SOUTH, 0, 8, false, 0, 0, 100},
        {"4H", SEAT_SOUTH, 0, 8, true, 0, 0, 200},
        {"3D", SEAT_EAST, 1, 8, false, 0, 0, 100},
        {"3D", SEAT_EAST, 1, 7, false, 0, 0, 300},
        {"3D", SEAT_EAST, 1, 6, false, 0, 0, 500},
        {"3D", SEAT_EAST, 1, 5, false, 0, 0, 700},
        {"3D", SEAT_EAST, 1, 4, false, 0, 0, 900},
        {"3D", SEAT_NORTH, 1, 8, true, 0, 0, 200},
        {"3D", SEAT_NORTH, 1, 7, true, 0, 0, 500},
        {"3D", SEAT_NORTH, 1, 6, true, 0, 0, 800},
        {"3D", SEAT_NORTH, 1, 5, true, 0, 0, 1100},
        {"3D", SEAT_NORTH, 1, 4, true, 0, 0, 1400},
        {"3D", SEAT_SOUTH, 2, 5, false, 0, 0, 1400},
        {"3D", SEAT_SOUTH, 2, 5, true, 0, 0, 2200},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.contract) + " by seat " + std::to_string(c.declarer) + " doubled " +
                     std::to_string(c.doubled) + " taking " + std::to_string(c.taken) +
                     (c.vulnerable ? " vulnerable" : ""));
        memset(w->rubber, 0, sizeof w->rubber);
        const int d = c.declarer % 2 == SIDE_NS ? 1 : 2;
        if (c.vulnerable)
            w->rubber[d == 1 ? 4 : 6] = 10;
        play(c.contract, c.declarer, c.doubled, c.taken);
        EXPECT_EQ(w->score_tmp[8], d);
        EXPECT_EQ(w->score_tmp[9 + d] * 10, c.below);
        EXPECT_EQ(w->score_tmp[4 * d + 5] * 10, c.above);
        EXPECT_EQ(w->score_tmp[17 - 4 * d] * 10, c.defenders);
        EXPECT_EQ(w->score_tmp[9 + 3 - d], 0) << "the defenders never score below the line";
        // The hand lands in the rubber: above the line, and below the line
        // in the first game or, for a side with a game, the second.
        EXPECT_EQ(points(d == 1 ? 0 : 2), c.above);
        EXPECT_EQ(points(d == 1 ? 2 : 0), c.defenders);
        EXPECT_EQ(points(d == 1 ? 4 : 6), c.vulnerable ? 100 : c.below);
        EXPECT_EQ(points(d == 1 ? 8 : 10), c.vulnerable ? c.below : 0);
    }
}

TEST_F(ScoringTest, GamesCutOffTheOpponentsPartScore)
{
    play("2S", SEAT_SOUTH, 0, 8);  // North-South 60 toward game
    EXPECT_EQ(points(4), 60);

    play("4H", SEAT_WEST, 0, 10);  // West-East game
    EXPECT_EQ(points(6), 120);
    EXPECT_EQ(points(4), 0);
    EXPECT_EQ(points(16), 60) << "the part-score is kept for the final total";
    w->shiftsub();
    EXPECT_EQ(w->n, VUL_WE);

    play("1N", SEAT_NORTH, 0, 7);  // part-score, no game: nothing moves
    EXPECT_EQ(points(4), 40);
    play("2C", SEAT_EAST, 0, 8);  // West-East after its game: second game, nothing cut
    EXPECT_EQ(points(10), 40);
    EXPECT_EQ(points(6), 120);
    EXPECT_EQ(points(4), 40);

    play("3N", SEAT_SOUTH, 0, 9);  // North-South game: West-East's second-game part-score goes
    EXPECT_EQ(points(4), 140);
    EXPECT_EQ(points(10), 0);
    EXPECT_EQ(points(18), 40);
    EXPECT_EQ(points(6), 120);
    w->shiftsub();
    EXPECT_EQ(w->n, VUL_BOTH);

    play("2D", SEAT_NORTH, 0, 8);  // into North-South's second game
    EXPECT_EQ(points(8), 40);
    play("4S", SEAT_EAST, 0, 10);  // West-East wins the rubber: nothing moves
    EXPECT_EQ(points(10), 120);
    EXPECT_EQ(points(8), 40);
    EXPECT_EQ(points(16), 60);
    EXPECT_EQ(points(18), 40);

    // Two games to one.
    w->rubber_end();
    EXPECT_EQ(w->rubber_winner, SIDE_WE);
    EXPECT_EQ(w->rubber_bonus * 10, 500);
    EXPECT_EQ(w->final_total[SIDE_NS] * 10, 140 + 40 + 60);
    EXPECT_EQ(w->final_total[SIDE_WE] * 10, 120 + 120 + 40 + 500);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(w->rubber[i], 0) << "position " << i;
    w->shiftsub();
    EXPECT_EQ(w->n, VUL_NONE);
}

TEST_F(ScoringTest, RubberWonTwoGamesToNone)
{
    play("2H", SEAT_WEST, 0, 8);    // West-East 60, then cut off
    play("4S", SEAT_NORTH, 0, 11);  // game and 30 above
    play("3N", SEAT_SOUTH, 1, 8);   // vulnerable, doubled, one down: 200 to West-East
    play("3N", SEAT_SOUTH, 0, 9);   // the rubber
    ASSERT_GT(w->rubber[8], 9);
    w->rubber_end();
    EXPECT_EQ(w->rubber_winner, SIDE_NS);
    EXPECT_EQ(w->rubber_bonus * 10, 750);
    EXPECT_EQ(w->final_total[SIDE_NS] * 10, 30 + 120 + 100 + 750);
    EXPECT_EQ(w->final_total[SIDE_WE] * 10, 200 + 60);
}

TEST_F(ScoringTest, VulnerabilityCodeFollowsTheFirstGames)
{
    const int cases[][3] = {
        {0, 0, VUL_NONE}, {9, 9, VUL_NONE}, {10, 0, VUL_NS}, {0, 10, VUL_WE}, {10, 14, VUL_BOTH},
    };
    for (const auto& c : cases) {
        w->rubber[4] = c[0];
        w->rubber[6] = c[1];
        w->rubber[8] = w->rubber[10] = 5;  // second games play no part
        w->shiftsub();
        EXPECT_EQ(w->n, c[2]) << c[0] << " and " << c[1];
    }
}

TEST_F(ScoringTest, HonoursCountForWhoeverHoldsThem)
{
    // West: A K Q J of spades. South: A K Q J of clubs, three aces.
    const auto west_spades = make_deck({{"T98", "AKQ", "AKQ", "AKQJ"},
                                        {"AKQJ", "JT9", "JT9", "T98"},
                                        {"765", "8765", "8765", "76"},
                                        {"432", "432", "432", "5432"}});
    // East: all four aces. South: K Q J T of spades.
    const auto east_aces = make_deck({{"KQJT9", "KQJ", "KQJ", "KQ"},
                                      {"876", "T98", "T98", "JT98"},
                                      {"54", "7654", "7654", "765"},
                                      {"A32", "A32", "A32", "A432"}});
    // South: all five hearts honours.
    const auto south_hearts = make_deck({{"32", "AKQJT", "432", "432"}});
    struct Case {
        const char* name;
        const std::vector<DeckCard>* deck;
        const char* contract;
        int declarer, taken;
        int ns_above, we_above;
    };
    const Case cases[] = {
        {"defender's four honours, contract made", &west_spades, "4S", SEAT_NORTH, 10, 0, 100},
        {"defender's four honours, contract down", &west_spades, "4S", SEAT_NORTH, 8, 0, 200},
        {"declarer's four honours", &west_spades, "5C", SEAT_SOUTH, 11, 100, 0},
        {"honours split three and two", &west_spades, "4H", SEAT_SOUTH, 10, 0, 0},
        {"three aces at no trump", &west_spades, "3N", SEAT_SOUTH, 9, 0, 0},
        {"four aces at no trump", &east_aces, "3N", SEAT_NORTH, 9, 0, 150},
        {"four aces in a suit contract", &east_aces, "4H", SEAT_NORTH, 10, 0, 0},
        {"four honours of a partner of declarer", &east_aces, "4S", SEAT_NORTH, 10, 100, 0},
        {"five honours", &south_hearts, "4H", SEAT_SOUTH, 10, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal_deck(w, *c.deck);
        memset(w->rubber, 0, sizeof w->rubber);
        play(c.contract, c.declarer, 0, c.taken);
        EXPECT_EQ(points(0), c.ns_above);
        EXPECT_EQ(points(2), c.we_above);
    }
}

}  // namespace
