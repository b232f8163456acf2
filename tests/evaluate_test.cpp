// The hand-evaluation helpers of the bidding and the card play.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include "tests/decks.h"

namespace {

using EvaluateTest = GameTest;

TEST_F(EvaluateTest, CombptAddsThePartnersRealPoints)
{
    // South 11 points, North 12.
    deal_deck(w, make_deck({{"AKJ2", "Q32", "J432", "32"},
                            {"9876", "8765", "876", "54"},
                            {"QT53", "AT9", "KT9", "KT9"}}));
    ASSERT_EQ(w->hcp[SEAT_SOUTH], 11);
    ASSERT_EQ(w->hcp[SEAT_NORTH], 12);
    w->to_call = SEAT_NORTH;
    w->partner_seat = SEAT_SOUTH;
    w->combpt();
    EXPECT_EQ(w->pair_points, 23);
}

TEST_F(EvaluateTest, Cksuit2CountsHonoursOfOneSuit)
{
    // South: spades AKQJ, hearts QT2, no diamonds, clubs J98765.
    deal_deck(w, make_deck({{"AKQJ", "QT2", "", "J98765"}}));
    const int cases[][2] = {{SUIT_SPADES, 10}, {SUIT_HEARTS, 2}, {SUIT_DIAMONDS, 0}, {SUIT_CLUBS, 1}};
    w->to_call = SEAT_SOUTH;
    for (const auto& c : cases) {
        w->honour_points = 99;
        w->n = c[0];
        w->cksuit2();
        EXPECT_EQ(w->honour_points, c[1]) << "suit " << c[0];
    }
}

TEST_F(EvaluateTest, ShapeRoutinesOnLengthTables)
{
    struct Case {
        int shape[4];
        int zerone;  // suit_param
        int bsort0;  // n
    };
    const Case cases[] = {
        {{4, 4, 4, 1}, 2, 0}, {{5, 4, 2, 2}, 0, 0}, {{7, 6, 0, 0}, 2, 0}, {{4, 4, 3, 2}, 0, 0},
        {{3, 4, 4, 2}, 0, 1}, {{2, 3, 4, 4}, 0, 2}, {{2, 2, 4, 5}, 0, 3}, {{1, 4, 4, 4}, 2, 1},
        {{0, 0, 0, 13}, 2, 3},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 4; s++)
            w->shape[s] = c.shape[s];
        w->zerone();
        EXPECT_EQ(w->suit_param, c.zerone) << c.shape[0] << c.shape[1] << c.shape[2] << c.shape[3];
        EXPECT_EQ(w->n, 4);
        w->bsort0();
        EXPECT_EQ(w->n, c.bsort0) << c.shape[0] << c.shape[1] << c.shape[2] << c.shape[3];
    }
}

TEST_F(EvaluateTest, AddoneGivesTheNextSeat)
{
    const int cases[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (const auto& c : cases) {
        w->n = c[0];
        w->addone();
        EXPECT_EQ(w->n, c[1]);
    }
}

struct ShapeCase {
    std::vector<std::string> hand;  // South's hand
    int longest, second;            // after l49400
    int rev_longest, rev_second;    // after reverse
};

TEST_F(EvaluateTest, L49400AndReverseOrderTheSuits)
{
    const ShapeCase cases[] = {
        // Four spades and four diamonds: the lower suit is bid first.
        {{"AK32", "432", "AK32", "32"}, SUIT_SPADES, SUIT_DIAMONDS, SUIT_DIAMONDS, SUIT_SPADES},
        // Five spades and five hearts: hearts first.
        {{"AK432", "AK432", "32", "2"}, SUIT_SPADES, SUIT_HEARTS, SUIT_HEARTS, SUIT_SPADES},
        // Six and six: no change.
        {{"AK5432", "AK5432", "2", ""}, SUIT_SPADES, SUIT_HEARTS, SUIT_SPADES, SUIT_HEARTS},
        // Five hearts and four spades: no change.
        {{"AK32", "AK432", "432", "2"}, SUIT_HEARTS, SUIT_SPADES, SUIT_HEARTS, SUIT_SPADES},
        // Thirteen hearts: the second suit is a void, spades.
        {{"", "AKQJT98765432", "", ""}, SUIT_HEARTS, SUIT_SPADES, SUIT_HEARTS, SUIT_SPADES},
        // Four clubs and four hearts with three of the others.
        {{"32", "AK32", "432", "AK32"}, SUIT_HEARTS, SUIT_CLUBS, SUIT_CLUBS, SUIT_HEARTS},
    };
    for (const ShapeCase& c : cases) {
        deal_deck(w, make_deck({c.hand}));
        w->to_call = SEAT_SOUTH;
        w->l49400();
        EXPECT_EQ(w->longest_suit, c.longest) << c.hand[0] << "." << c.hand[1];
        EXPECT_EQ(w->second_suit, c.second) << c.hand[0] << "." << c.hand[1];
        EXPECT_EQ(w->partner_seat, SEAT_NORTH);
        for (int s = 0; s < 4; s++)
            EXPECT_EQ(w->shape[s], w->suit_count[SEAT_SOUTH][s]) << "the longest length was not put back";
        w->reverse();
        EXPECT_EQ(w->longest_suit, c.rev_longest) << c.hand[0] << "." << c.hand[1];
        EXPECT_EQ(w->second_suit, c.rev_second) << c.hand[0] << "." << c.hand[1];
    }
}

TEST_F(EvaluateTest, L49400LooksAtTheSeatInToCall)
{
    deal_deck(w, make_deck({{"AKQJT9876", "5432", "", ""},
                            {"5432", "", "KQJT987", "A2"},
                            {"", "AKQJT9876", "5432", ""},
                            {"", "", "A6", "KQJT9876543"}}));
    const int cases[][3] = {{SEAT_SOUTH, SUIT_SPADES, SEAT_NORTH},
                            {SEAT_WEST, SUIT_DIAMONDS, SEAT_EAST},
                            {SEAT_NORTH, SUIT_HEARTS, SEAT_SOUTH},
                            {SEAT_EAST, SUIT_CLUBS, SEAT_WEST}};
    for (const auto& c : cases) {
        w->to_call = c[0];
        w->l49400();
        EXPECT_EQ(w->longest_suit, c[1]) << "seat " << c[0];
        EXPECT_EQ(w->partner_seat, c[2]) << "seat " << c[0];
    }
}

}  // namespace
