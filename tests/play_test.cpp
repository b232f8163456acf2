// The play step: whose card is next, when the user is asked, the card of the
// thirteenth trick, the computer's card for the user, and whole hands played
// out through it.
#include "tests/harness.h"

#include <algorithm>
#include <random>

#include "tests/decks.h"
#include "tests/play_table.h"

// play() moves on to the next seat, stores its card in the trick and leaves it in the hand. A test
// that goes on to a further card calls take_card() in between.
class PlayStepTest : public PlayTable {};

// West declares, so North, the next seat round, leads and East is dummy. play() has to work this
// out from the auction record alone.
TEST_F(PlayStepTest, FirstCallStartsTheContractAndTheFirstTrick)
{
    w->deal();
    auction(W, {"1N", "NB", "NB", "NB"});
    EXPECT_EQ(w->play(), PLAY_CARD);
    EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_EQ(w->declarer, W);
    EXPECT_EQ(w->trick_no, 1);
    EXPECT_EQ(w->cards_in_trick, 1);
    EXPECT_EQ(w->leader, N);
    EXPECT_EQ(w->to_play, N);
    EXPECT_EQ(w->second_hand, E);
    EXPECT_EQ(w->third_hand, S);
    EXPECT_EQ(w->fourth_hand, W);
    EXPECT_EQ(w->dummy_seat, E);
    EXPECT_EQ(w->lead_result, LEAD_CHOSEN);
    const int led = w->trick_suit[1];
    EXPECT_NE(w->hand[N][led][w->trick_rank[1]], 0) << "North leads a card he holds";
    take_card();

    // Dummy, East, is the computer's; South is asked.
    EXPECT_EQ(w->play(), PLAY_CARD);
    EXPECT_EQ(w->to_play, E);
    EXPECT_EQ(w->cards_in_trick, 2);
    take_card();
    EXPECT_EQ(w->play(), PLAY_HUMAN);
    EXPECT_EQ(w->to_play, S);
    EXPECT_EQ(w->cards_in_trick, 3);
    EXPECT_EQ(w->trick_no, 1) << "a later call in the hand does not set the contract up again";
}

// South is asked in any contract, North only when his side declares. In the fourth case East
// declares, so North's card is the computer's.
TEST_F(PlayStepTest, WhoIsAsked)
{
    struct Case {
        const char* name;
        int declarer;
        int leader;
        int cards_before;  // cards already in the trick
        int result;
    } cases[] = {
        {"South follows", W, W, 3, PLAY_HUMAN},
        {"North follows as dummy", S, E, 3, PLAY_HUMAN},
        {"North follows as declarer", N, W, 1, PLAY_HUMAN},
        {"North defends", E, E, 3, PLAY_CARD},
        {"West follows", S, S, 1, PLAY_CARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lay("AK2", "QJ3", "T98", "765");
        contract(c.declarer, 'N', 2);
        std::vector<std::string> so_far;
        const char* leads[4] = {"S4", "S5", "S6", "S3"};
        for (int k = 0; k < c.cards_before; k++)
            so_far.push_back(leads[k]);
        // The position and seat stand one card back here, since play() moves both on. With West
        // leading and three cards down it starts from position 3 and East, and has to arrive at
        // position 4 and South.
        before_next(c.leader, so_far);
        EXPECT_EQ(w->play(), c.result);
        EXPECT_EQ(w->to_play, (c.leader + c.cards_before) % 4);
        EXPECT_EQ(w->cards_in_trick, c.cards_before + 1);
    }
}

TEST_F(PlayStepTest, SingleCardAndVoidFollowers)
{
    // East holds one spade: he plays it, though it is his ace.
    lay("", "", "", "A.K32");
    contract(S, 'N', 2);
    before_next(S, {"S4", "S5", "S6"});
    EXPECT_EQ(w->play(), PLAY_CARD);
    EXPECT_EQ(chosen(), "SA");

    // Void, he discards from his longest suit without honours.
    lay("", "", "", ".K32.T98");
    // Laid again because the last call moved the position on to 4. The contract still stands from
    // above.
    before_next(S, {"S4", "S5", "S6"});
    EXPECT_EQ(w->play(), PLAY_CARD);
    // Hearts and diamonds are both three long, but hearts hold the king, so the lowest diamond
    // goes.
    EXPECT_EQ(chosen(), "D8");
}

// Each seat's last card is of a different suit, so the card chosen also shows whose hand it came
// from.
TEST_F(PlayStepTest, ThirteenthTrickIsPlayedWithoutAsking)
{
    lay("2", ".3", "..4", "...5");
    contract(W, 'N', 12);
    w->leader = S;
    // No card down in trick 12 makes the next call open trick 13, led by the seat in leader.
    w->cards_in_trick = 0;
    const char* expected[4] = {"S2", "H3", "D4", "C5"};
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w->play(), PLAY_CARD);
        EXPECT_EQ(w->trick_no, 13);
        EXPECT_EQ(w->to_play, k);
        EXPECT_EQ(chosen(), expected[k]);
        EXPECT_EQ(w->lead_result, LEAD_CHOSEN);
        take_card();
    }
}

TEST_F(PlayStepTest, ComputerChoosesTheUsersCard)
{
    // South follows fourth: the space key plays low under partner's winner.
    lay("KQ2", "", "", "");
    contract(W, 'N', 2);
    before_next(W, {"S5", "S9", "S7"});
    // The asking call has already moved on to South at position 4. The second call must choose for
    // that same place and not move again.
    ASSERT_EQ(w->play(), PLAY_HUMAN);
    w->assist_mode = ASSIST_AUTOPLAY;
    EXPECT_EQ(w->play(), PLAY_CARD);
    EXPECT_EQ(chosen(), "S2");
    EXPECT_EQ(w->cards_in_trick, 4);
    EXPECT_EQ(w->to_play, S);

    // South leads: the lead rules choose for him.
    lay("Q2.AKJ3", "J3", "T4", "98");
    contract(E, 'N', 2);
    w->leader = S;
    w->cards_in_trick = 0;
    w->assist_mode = ASSIST_NONE;
    ASSERT_EQ(w->play(), PLAY_HUMAN);
    EXPECT_EQ(w->lead_result, LEAD_CHOSEN);
    EXPECT_EQ(w->cards_in_trick, 1);
    // The copy is taken after the asking call, when the lead position is set, and lead selection
    // runs on it so that the real game keeps its state for the comparison.
    Win asked = *w;  // what lead selection chooses when asked for South's lead
    asked.lead_result = LEAD_ASSIST;
    asked.l35000();
    w->assist_mode = ASSIST_AUTOPLAY;
    EXPECT_EQ(w->play(), PLAY_CARD);
    EXPECT_EQ(chosen(), card_name(asked.trick_suit[1], asked.trick_rank[1]));
    EXPECT_EQ(w->cards_in_trick, 1);
    EXPECT_EQ(w->to_play, S);
    // Trick 2 was over, so the asking call opened trick 3; the second call must not count another.
    EXPECT_EQ(w->trick_no, 3);
    EXPECT_NE(w->hand[S][w->trick_suit[1]][w->trick_rank[1]], 0);
    EXPECT_EQ(w->lead_result, LEAD_CHOSEN);
}

// Random deals and contracts played out card by card through the play step
// and the trick end, the user's cards chosen by the space key.
TEST_F(PlayStepTest, WholeHands)
{
    // A fixed seed repeats the same deals on each run with the same library. An rng() call added
    // or moved below changes all the deals after it.
    std::mt19937 rng(20261218);
    const int deals = 3000;
    for (int deal_no = 0; deal_no < deals; deal_no++) {
        SCOPED_TRACE("deal " + std::to_string(deal_no));
        std::vector<DeckCard> deck;
        // Deck suits run from 1 to 4, while the hands are indexed from 0 to 3.
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                deck.push_back(DeckCard{suit, rank});
        std::shuffle(deck.begin(), deck.end(), rng);
        deal_deck(w, deck);

        // Some passes, a bid, perhaps partner's raise, a double, a redouble.
        const int dealer = rng() % 4;
        // At most three passes, so a bid always follows and the hand is never passed out.
        const int passes = rng() % 4;
        // Levels stop at 5 because the raise adds two: 5 becomes 7, the highest bid.
        const char level = '1' + rng() % 5;
        const char strain = "SHDCN"[rng() % 5];
        std::vector<std::string> calls(passes, "NB");
        calls.push_back({level, strain});
        if (rng() % 3 == 0)
            calls.insert(calls.end(), {"NB", {char(level + 2), strain}});
        if (rng() % 3 == 0) {
            calls.push_back("DB");
            if (rng() % 2 == 0)
                calls.insert(calls.end(), {"RD", "NB"});
        }
        calls.insert(calls.end(), {"NB", "NB", "NB"});
        auction(dealer, calls);
        // The raise keeps the strain, so the first bidder stays declarer. Dealer East (3) and two
        // passes give (3 + 2) % 4 = 1, West.
        const int declarer = (dealer + passes) % 4;

        for (int card = 0; card < 52; card++) {
            SCOPED_TRACE("card " + std::to_string(card));
            int r = w->play();
            // Worked out after play(), which sets to_play. An even declarer is South or North, and
            // then the user plays North's cards too.
            const bool human = w->to_play == S || (w->to_play == N && declarer % 2 == 0);
            ASSERT_EQ(w->declarer, declarer);
            ASSERT_EQ(r, human && w->trick_no < 13 ? PLAY_HUMAN : PLAY_CARD);
            if (r == PLAY_HUMAN) {
                w->assist_mode = ASSIST_AUTOPLAY;
                r = w->play();
                w->assist_mode = ASSIST_NONE;
                ASSERT_EQ(r, PLAY_CARD);
            }
            // The loop's own count checks the trick and position: card 17 is the second card of
            // trick 5.
            ASSERT_EQ(w->trick_no, card / 4 + 1);
            ASSERT_EQ(w->cards_in_trick, card % 4 + 1);
            ASSERT_EQ(w->to_play, (w->leader + card % 4) % 4);
            ASSERT_EQ(w->second_hand, (w->leader + 1) % 4);
            const int suit = w->trick_suit[w->cards_in_trick];
            const int led = w->trick_suit[1];
            ASSERT_TRUE(suit >= 0 && suit < 4);
            // The card is still in the hand at this point, so the count includes it. A seat with
            // any card of the suit led must follow; the leader is exempt.
            if (w->cards_in_trick > 1 && w->suit_count[w->to_play][led] > 0) {
                ASSERT_EQ(suit, led) << "revoke by seat " << w->to_play;
            }
            take_card();
            // trick_end() runs once the fourth card is taken. Position 0 then tells the next
            // play() to open a new trick.
            if (w->cards_in_trick == 4) {
                w->trick_end();
                w->cards_in_trick = 0;
            }
        }
        EXPECT_EQ(w->ns_tricks + w->ew_tricks, 13);
        EXPECT_EQ(w->trick_no, 13);
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                ASSERT_EQ(w->played[suit][rank - 2], 1);
        // A failed ASSERT inside take_card() leaves only that function, so the test has to stop
        // itself here before the next deal.
        if (HasFatalFailure())
            return;
    }
}
