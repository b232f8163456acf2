// The contract taken from the auction when the play starts: strain, declarer
// and dummy, doubling and the opening leader.
#include "tests/harness.h"

#include "tests/play_table.h"

// Each row of a table is one finished auction: it is entered for a freshly dealt hand,
// setup_contract() turns it into a contract, and the fields it leaves in w are compared with the
// row. The expectations don't stop the test, so a failing row still lets the later ones run.
class ContractTest : public PlayTable {};

TEST_F(ContractTest, FromTheAuction)
{
    struct Case {
        const char* name;
        int dealer;
        std::vector<std::string> calls;
        // final_call counts from 1 and names the last bid, not a later pass, double or redouble:
        // 1H NB 4H gives 3. doubled is 0, 1 or, once redoubled, 2. In the redouble row, North's RD
        // ends in the same letter as a diamond bid, yet South, who bid 2D first, declares.
        int declarer, trumps, doubled, final_call;
    } cases[] = {
        {"the final bidder declares", S, {"1H", "NB", "NB", "NB"}, S, SUIT_HEARTS, 0, 1},
        {"the first bidder of the strain declares for his partner's final bid", S,
         {"1H", "NB", "4H", "NB", "NB", "NB"}, S, SUIT_HEARTS, 0, 3},
        {"West-East declare", W, {"1S", "NB", "2S", "NB", "4S", "NB", "NB", "NB"}, W, SUIT_SPADES,
         0, 5},
        {"at no trump a suit bid of the partner does not count", S,
         {"1S", "NB", "3N", "NB", "NB", "NB"}, N, STRAIN_NT, 0, 3},
        {"at no trump the first no-trump bidder declares", S,
         {"1N", "NB", "3N", "NB", "NB", "NB"}, S, STRAIN_NT, 0, 3},
        {"an opponent's bid of the strain does not count", S,
         {"NB", "1D", "NB", "NB", "2D", "NB", "NB", "NB"}, S, SUIT_DIAMONDS, 0, 5},
        {"a redouble never makes its caller declarer, even in diamonds", S,
         {"1C", "DB", "RD", "NB", "2D", "NB", "3D", "NB", "NB", "NB"}, S, SUIT_DIAMONDS, 0, 7},
        {"doubled", S, {"1S", "DB", "NB", "NB", "NB"}, S, SUIT_SPADES, 1, 1},
        {"redoubled after a double", S, {"1H", "DB", "NB", "NB", "RD", "NB", "NB", "NB"}, S,
         SUIT_HEARTS, 2, 1},
        {"a double before a new bid leaves it undoubled", S,
         {"1H", "DB", "2H", "NB", "NB", "NB"}, S, SUIT_HEARTS, 0, 3},
        {"a double of the final bid counts after passes", E,
         {"1C", "NB", "NB", "DB", "NB", "NB", "NB"}, E, SUIT_CLUBS, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->deal();
        auction(c.dealer, c.calls);
        // Set to something other than ASSIST_NONE so that the check below proves setup_contract()
        // clears it.
        w->assist_mode = ASSIST_AUTOPLAY;
        w->setup_contract();
        EXPECT_EQ(w->declarer, c.declarer);
        EXPECT_EQ(w->dummy, (c.declarer + 2) % 4);
        EXPECT_EQ(w->trumps, c.trumps);
        EXPECT_EQ(w->last_strain, c.trumps);
        EXPECT_EQ(w->trump_contract, c.trumps == STRAIN_NT ? 0 : 1);
        EXPECT_EQ(w->doubled, c.doubled);
        // Two per call: a final bid at call 3 gives 6.
        EXPECT_EQ(w->contract_idx, 2 * c.final_call);
        // Seats run clockwise modulo 4, so the lead comes from the declarer's left.
        EXPECT_EQ(w->leader, (c.declarer + 1) % 4);
        EXPECT_EQ(w->to_play, w->leader);
        EXPECT_EQ(w->assist_mode, ASSIST_NONE);
        EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    }
}
