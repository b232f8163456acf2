// The winner of a trick, its count and the next leader.
#include "tests/harness.h"

#include "tests/play_table.h"

// Gives trick_end() four played cards and checks the next leader, both sides' counts and the
// history entry it leaves.
class TrickTest : public PlayTable {};

TEST_F(TrickTest, Winner)
{
    struct Case {
        const char* name;
        char strain;
        int leader;
        // In playing order, clockwise from the leader: when West leads, S5 SK S2 S9 come from
        // West, North, East and South, so the king wins for North.
        std::vector<std::string> cards;
        int winner;
    } cases[] = {
        {"highest card of the suit led", 'N', W, {"S5", "SK", "S2", "S9"}, N},
        {"a higher card of another suit never wins at no trump", 'N', W, {"S5", "SK", "S2", "HA"}, N},
        {"the leader's card holds", 'N', E, {"DQ", "D2", "DJ", "CA"}, E},
        {"a ruff wins", 'H', W, {"SA", "H2", "SK", "S9"}, N},
        {"an overruff by the fourth hand wins", 'H', W, {"S5", "H2", "SA", "H9"}, S},
        {"the higher of two ruffs wins", 'H', S, {"S5", "HT", "S9", "H3"}, W},
        {"a discard of the trump suit is no ruff at no trump", 'N', S, {"S5", "H2", "SA", "HA"}, N},
        {"a trump lead is won by the highest trump", 'H', W, {"HQ", "HK", "H2", "HA"}, S},
        {"an off-suit card under a trump lead never wins", 'H', W, {"HQ", "SA", "H2", "H3"}, W},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lay("", "", "", "");
        contract(S, c.strain, 5);
        trick(c.leader, c.cards);
        // Four tricks are already counted, so this one is the fifth and lands in history[5]. A
        // North or South win gives 4 and 1, an East or West win 3 and 2.
        w->ns_tricks = 3;
        w->ew_tricks = 1;
        w->trick_end();
        EXPECT_EQ(w->leader, c.winner);
        const bool ns = c.winner == S || c.winner == N;
        EXPECT_EQ(w->ns_tricks, ns ? 4 : 3);
        EXPECT_EQ(w->ew_tricks, ns ? 1 : 2);
        // The entry keeps the old leader, although w->leader now names the winner.
        EXPECT_EQ(w->history[5].leader, c.leader);
        EXPECT_EQ(w->history[5].suit, suit_of(c.cards[0][0]));
    }
}
