// The two-trick endgame: the lead to trick 12 from all sixteen ways of
// playing the last eight cards.
#include "tests/harness.h"

#include "tests/card_table.h"

using namespace card_table;

namespace {

// A hand lists its two cards by suit in the order spades, hearts, diamonds, clubs, with dots
// between: "A.2.." is the ace of spades and the two of hearts.
struct EndCase {
    const char* name;
    const char* west;  // the leader
    const char* north;
    const char* east;
    const char* south;
    const char* contract;
    // The card led, suit letter before rank: "H2" is the two of hearts.
    const char* expected;
};

using Endgame = GameTest;

TEST_F(Endgame, TheLeadThatWinsMostIsChosen)
{
    // Card 0 is the leader's first card in suit order, high before low. The tie rules differ: in
    // the third row both leads are sure of two tricks and card 1, H2, is chosen, while in the
    // fourth both are worth one trick and card 0, SK, is chosen.
    const EndCase cases[] = {
        {"only the ace, card 0, wins both tricks", "A.2..", "K.K..", ".A.2.", "Q..3.", "1N", "SA"},
        {"only the ace, card 1, wins both tricks", "2.A..", "K.K..", "A..2.", "Q..3.", "1N", "HA"},
        {"card 1 winning both comes before card 0 winning both", "A.2..", "K.K..", "2.A..", "Q..3.", "1N",
         "H2"},
        {"equal averages lead card 0", "K..J.", "J..A.", "9..T.", "Q.A..", "1N", "SK"},
        {"no trick either way: card 0, the higher of one suit", "9.9..", "A.Q..", ".T.J.", "J.K..", "1N",
         "S9"},
        {"no trick for card 0 alone: card 1", "T..A.", ".A.K.", "..QJ.", "Q.T..", "1N", "DA"},
        {"the better average, card 1", "K.9..", "AJ...", ".K.T.", "9..A.", "1N", "H9"},
        {"the better average, card 0", "K..T.", "T..J.", "9.K..", "A.T..", "1N", "SK"},
        {"a trump lead that wins both", "K.Q..", "J..Q.", "9.A..", "T..K.", "4H", "HQ"},
        {"partner keeps a trump to overruff: card 0", "J..9.", "9.J..", ".Q.T.", "T.9..", "4H", "SJ"},
        {"ruffing a side suit in partner's hand", ".9.9.", "9.Q..", "A..A.", "J.A..", "4S", "D9"},
    };
    for (const EndCase& c : cases) {
        // The hands go in as South, West, North, East, not in the order of the struct's fields.
        lay(w, c.south, c.west, c.north, c.east);
        auction(w, SEAT_NORTH, {{SEAT_NORTH, c.contract}, {SEAT_EAST, "NB"}, {SEAT_SOUTH, "NB"},
                                {SEAT_WEST, "NB"}});
        start_trick(w, 12, SEAT_WEST);
        w->l35000();
        EXPECT_EQ(w->lead_result, LEAD_TRICK12) << c.name;
        EXPECT_EQ(led(w), c.expected) << c.name;
    }
}

TEST_F(Endgame, RevokesAreIllegalScenarios)
{
    // Partner (East) holds the ace of hearts and a diamond: playing the
    // diamond to a heart lead is a revoke, so scenarios 4 to 7 are illegal
    // and count nowhere.
    lay(w, "Q..3.", "A.2..", "K.K..", ".A.2.");
    auction(w, SEAT_NORTH, {{SEAT_NORTH, "1N"}, {SEAT_EAST, "NB"}, {SEAT_SOUTH, "NB"}, {SEAT_WEST, "NB"}});
    start_trick(w, 12, SEAT_WEST);
    w->l56000();
    // The index is a set of choices. From 8 up the ace of spades is led, below 8 the two of
    // hearts; adding 4 makes East play the diamond, 2 makes North play the heart, 1 makes South
    // play the diamond. Each lead leaves one player without the suit, hence two legal scenarios
    // apiece: 2 and 3, 8 and 12.
    const int expected[16] = {SCEN_ILLEGAL, SCEN_ILLEGAL, SCEN_LEGAL,   SCEN_BOTH,
                              SCEN_ILLEGAL, SCEN_ILLEGAL, SCEN_ILLEGAL, SCEN_ILLEGAL,
                              SCEN_LEGAL,   SCEN_ILLEGAL, SCEN_ILLEGAL, SCEN_ILLEGAL,
                              SCEN_BOTH,    SCEN_ILLEGAL, SCEN_ILLEGAL, SCEN_ILLEGAL};
    for (int s = 0; s < 16; s++)
        EXPECT_EQ(clever[s], expected[s]) << "scenario " << s;
    // In scenario 2 East's ace wins, then the two of diamonds loses to South's three: one trick.
    // In scenario 3 South has thrown the three, so both are won: 1 + 2 = 3 over two scenarios.
    EXPECT_EQ(w->cnt_card1, 2.0f);
    EXPECT_EQ(w->sum_card1, 3.0f);
    EXPECT_EQ(w->cnt_card0, 2.0f);
    EXPECT_EQ(w->sum_card0, 3.0f);
    // The cards by position from the leader, spades first, high first.
    const int last8[8][2] = {{0, 14}, {1, 2}, {0, 13}, {1, 13}, {1, 14}, {2, 2}, {0, 12}, {2, 3}};
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(w->last8[k][0], last8[k][0]) << k;
        EXPECT_EQ(w->last8[k][1], last8[k][1]) << k;
    }
    // Both leads average 3 / 2, and the tie goes to card 0.
    EXPECT_EQ(led(w), "SA");
}

TEST_F(Endgame, TheWinnersOfTheLastTwoTricks)
{
    struct Trick {
        const char* name;
        const char* contract;
        int cards[8][2];  // trick 12 by position, then each position's other card
        // Here a is a position counted from the leader of trick 12, but b is counted from the
        // winner of trick 12. In the first case a = 2 and b = 1 mean position 3, an opponent, so
        // the leader's side, positions 0 and 2, has one trick.
        int a, b, tricks;
    } cases[] = {
        {"no trump: a card of another suit never wins", "1N",
         {{0, 5}, {1, 14}, {0, 7}, {2, 14}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}, 2, 1, 1},
        {"ruff and overruff: the higher trump wins", "1H",
         {{0, 5}, {1, 2}, {0, 7}, {1, 9}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}, 3, 0, 0},
        {"a trump led wins unless a higher trump follows", "1H",
         {{1, 5}, {0, 14}, {1, 13}, {1, 2}, {2, 5}, {2, 3}, {2, 4}, {2, 2}}, 2, 2, 2},
        {"trick 13 led by the winner of trick 12", "1N",
         {{0, 5}, {0, 14}, {0, 7}, {0, 6}, {2, 2}, {2, 14}, {2, 3}, {2, 4}}, 1, 0, 0},
    };
    for (const Trick& c : cases) {
        auction(w, SEAT_NORTH, {{SEAT_NORTH, c.contract}, {SEAT_EAST, "NB"}, {SEAT_SOUTH, "NB"},
                                {SEAT_WEST, "NB"}});
        int s = 5;
        for (int p = 0; p < 4; p++) {
            // A row holds four groups of four: suits then ranks of trick 12, suits then ranks of
            // the cards left for trick 13.
            w->scenarios[s][p] = c.cards[p][0];
            w->scenarios[s][4 + p] = c.cards[p][1];
            w->scenarios[s][8 + p] = c.cards[4 + p][0];
            w->scenarios[s][12 + p] = c.cards[4 + p][1];
        }
        // The routine takes the row to judge from n; the auction supplies the trump suit.
        w->n = s;
        w->l56800();
        EXPECT_EQ(w->trick_a_winner, c.a) << c.name;
        EXPECT_EQ(w->trick_b_winner, c.b) << c.name;
        EXPECT_EQ(w->suit_idx, c.tricks) << c.name;
    }
}

}  // namespace
