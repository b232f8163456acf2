// First-trick planning: sure winners, tricks short, the long-suit plan,
// no-trump hold-ups, and the partnership long-suit chooser.
#include "tests/harness.h"

#include <string>

#include "tests/card_table.h"

using namespace card_table;

namespace {

using Planning = GameTest;

std::vector<std::pair<int, const char*>> by_south(const char* bid)
{
    return {{SEAT_SOUTH, bid}, {SEAT_WEST, "NB"}, {SEAT_NORTH, "NB"}, {SEAT_EAST, "NB"}};
}

TEST_F(Planning, SureWinnersFromTheTopHonoursOfBothHands)
{
    // Ace, king, queen, jack held by declarer or dummy ('-' = by neither).
    struct Case {
        const char* honours;
        int winners;
    } cases[] = {
        {"AKQJ", 4}, {"AKQ-", 3}, {"AK-J", 2}, {"AK--", 2}, {"A-QJ", 2}, {"A-Q-", 1}, {"A--J", 1}, {"A---", 1},
        {"-KQJ", 2}, {"-KQ-", 1}, {"-K-J", 1}, {"-K--", 0}, {"--QJ", 1}, {"--Q-", 0}, {"---J", 0}, {"----", 0},
    };
    for (const Case& c : cases) {
        // The honours held go alternately to South and North, the others to
        // West; everything else to East.
        std::string south = ".", north = ".", west = ".";
        bool to_south = true;
        for (int i = 0; i < 4; i++) {
            char honour = "AKQJ"[i];
            if (c.honours[i] == '-') {
                west += honour;
            } else {
                (to_south ? south : north) += honour;
                to_south = !to_south;
            }
        }
        south += "2..";
        north += "3..";
        west += "4..";
        for (const char* contract : {"3N", "4S"}) {
            lay(w, south.c_str(), west.c_str(), north.c_str(), "");
            auction(w, SEAT_SOUTH, by_south(contract));
            w->suit_idx = SUIT_HEARTS;
            w->fworth();
            EXPECT_EQ(w->suit_idx, c.winners) << c.honours << " in " << contract;
        }
    }
}

TEST_F(Planning, AllFourTopTrumpsCountTheLongerHolding)
{
    struct Case {
        const char* south;
        const char* north;
        int winners;
    } cases[] = {
        {"AKQJ2...", "543...", 5},
        {"AK32...", "QJ54...", 4},
        {"AK...", "QJ543...", 5},
        {"AK2...", "QJ...", 3},
    };
    for (const Case& c : cases) {
        lay(w, c.south, "", c.north, "");
        auction(w, SEAT_SOUTH, by_south("4S"));
        w->suit_idx = SUIT_SPADES;
        w->fworth();
        EXPECT_EQ(w->suit_idx, c.winners) << c.south << " / " << c.north;
        // A side suit counts its honours only.
        auction(w, SEAT_SOUTH, by_south("4H"));
        w->suit_idx = SUIT_SPADES;
        w->fworth();
        EXPECT_EQ(w->suit_idx, 4) << c.south << " / " << c.north;
    }
}

TEST_F(Planning, TricksShortAndTheLongSuitPlan)
{
    // South and North: ace-king of spades, ace-king-queen of hearts,
    // ace-king of diamonds (7 sure winners); or the ace alone of spades and
    // the ace of clubs instead (7 again, but one sure trump trick).
    const char* two_trumps_s = "AK32.AKQ2.AK2.32";
    const char* two_trumps_n = "654.543.543.T987";
    const char* one_trump_s = "A432.AKQ2.AK2.A2";
    const char* one_trump_n = "765.543.543.T987";
    struct Case {
        const char* south;
        const char* north;
        const char* contract;
        int needed, sure, trump_sure, short_by, plan;
    } cases[] = {
        {two_trumps_s, two_trumps_n, "4S", 10, 7, 2, 3, 1},
        {one_trump_s, one_trump_n, "4S", 10, 7, 1, 3, 0},
        {two_trumps_s, two_trumps_n, "3N", 9, 7, 0, 2, 1},
        {two_trumps_s, two_trumps_n, "1N", 7, 7, 0, 0, 0},
        {one_trump_s, one_trump_n, "7H", 13, 7, 3, 6, 1},
    };
    for (const Case& c : cases) {
        lay(w, c.south, "", c.north, "");
        auction(w, SEAT_SOUTH, by_south(c.contract));
        w->cashing[3] = 7;
        w->l46000();
        EXPECT_EQ(w->tricks_needed, c.needed) << c.contract;
        EXPECT_EQ(w->sure_winners, c.sure) << c.contract;
        EXPECT_EQ(w->sure_trump_tricks, c.trump_sure) << c.contract;
        EXPECT_EQ(w->tricks_short, c.short_by) << c.contract;
        EXPECT_EQ(w->establish_plan, c.plan) << c.contract;
        EXPECT_EQ(w->long_suit, LONG_SUIT_NONE) << c.contract;
        EXPECT_EQ(w->cashing[3], 0) << c.contract;
    }
}

TEST_F(Planning, HoldUpsAtNoTrumpOnly)
{
    // Spades: the ace alone of the top four; hearts: the king alone;
    // diamonds: ace and queen; clubs: ace and jack.
    lay(w, "A432.K432.AQ2.A2", "", "765.765.543.J987", "");
    struct Case {
        const char* contract;
        int holdup[4];
        int first_trump_round;
    } cases[] = {
        {"3N", {1, 1, 0, 0}, 5},
        {"4S", {0, 0, 0, 0}, TRUMP_ROUND_PENDING},
    };
    for (const Case& c : cases) {
        auction(w, SEAT_SOUTH, by_south(c.contract));
        w->first_trump_round = 5;
        w->l46000();
        for (int suit = 0; suit < 4; suit++)
            EXPECT_EQ(w->holdup[suit], c.holdup[suit]) << c.contract << " suit " << suit;
        EXPECT_EQ(w->first_trump_round, c.first_trump_round) << c.contract;
    }
}

TEST_F(Planning, ThePartnershipLongSuit)
{
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        const char* contract;
        int expected;
    } cases[] = {
        {"7-7-6-6, spades with more honours", "AKQ2.432.432.432", "543.8765.765.765", "3N", SUIT_SPADES},
        {"7-7-6-6, equal honours: the second suit", "AK32.AK2.432.432", "654.8765.765.765", "3N",
         SUIT_HEARTS},
        {"9-6-6-5, spades with more honours", "AKQ32.432.432.32", "7654.765.765.654", "3N", SUIT_SPADES},
        {"9-6-6-5, no honours: diamonds, the later of the equal suits", "65432.432.432.32",
         "T987.765.765.654", "3N", SUIT_DIAMONDS},
        {"the trump suit is never chosen", "32.AKQJ2.432.432", "54.76543.765.765", "4H", SUIT_CLUBS},
        {"one side suit without honours: the empty second suit", "AK32...432", "QJ54...765", "4S",
         SUIT_DIAMONDS},
        {"nothing but trumps: the trump suit", "AK32...", "QJ54...", "4S", SUIT_SPADES},
    };
    for (const Case& c : cases) {
        lay(w, c.south, "", c.north, "");
        auction(w, SEAT_SOUTH, by_south(c.contract));
        w->n = SIDE_NS;
        w->jlongs();
        EXPECT_EQ(w->n, c.expected) << c.name;
        EXPECT_EQ(w->to_call, SEAT_NORTH) << c.name;
    }
    // West-East: seats 1 and 3.
    lay(w, "", "AKQ2.432.432.432", "", "543.8765.765.765");
    auction(w, SEAT_WEST, {{SEAT_WEST, "3N"}, {SEAT_NORTH, "NB"}, {SEAT_EAST, "NB"}, {SEAT_SOUTH, "NB"}});
    w->n = SIDE_WE;
    w->jlongs();
    EXPECT_EQ(w->n, SUIT_SPADES);
    EXPECT_EQ(w->to_call, SEAT_EAST);
}

TEST_F(Planning, ADeclaringSideOfTrumpsOnlyLeadsATrumpToSetUp)
{
    // East declares four spades; late in the hand East and West hold only
    // spades, the opponents none: the long suit to set up is the trump suit.
    lay(w, ".AKQJ..", "QJT9...", "..AKQJ.", "AK32...");
    auction(w, SEAT_EAST, {{SEAT_EAST, "4S"}, {SEAT_SOUTH, "NB"}, {SEAT_WEST, "NB"}, {SEAT_NORTH, "NB"}});
    start_trick(w, 10, SEAT_EAST);
    w->tricks_short = 2;
    w->establish_plan = 1;
    w->sure_trump_tricks = 4;
    w->long_suit = LONG_SUIT_NONE;
    w->l35000();
    EXPECT_EQ(w->lead_result, LEAD_CHOSEN);
    EXPECT_EQ(w->long_suit, SUIT_SPADES);
    EXPECT_EQ(w->tricks_short, 2);
    EXPECT_EQ(led(w), "S2");
}

}  // namespace
