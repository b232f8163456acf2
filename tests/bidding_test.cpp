// The computer's bidding: openings, overcalls, takeout doubles, responses, the
// no-trump conventions, rebids and slam bidding, each call asked of Win::bids
// and completed by Win::showbd on a dealt hand and a prepared auction.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include "tests/auction_text.h"

namespace {

// Convention switches of the calling seat's side; the other side gets the
// opposite setting, so that a test also catches a switch read for the
// wrong side.
enum : unsigned {
    ST = 1 << CONV_STAYMAN,
    BA = 1 << CONV_BARON,
    JA = 1 << CONV_JACOBY,
    GA = 1 << CONV_GAMBLING,
    BW = 1 << CONV_BLACKWOOD,
    GE = 1 << CONV_GERBER,
    NONE = 0,
    ALL = ST | BA | JA | GA | BW | GE,
};

struct Case {
    int seat;             // the computer seat to call
    const char* hand;     // its hand
    const char* partner;  // its partner's hand ("" to fill)
    const char* auction;  // the calls before, the first by the dealer
    unsigned on;          // switches on for the seat's side
    const char* expect;   // the call after validation
};

class BiddingTest : public GameTest {
protected:
    // Deals the case's hands, sets the switches and makes the calls before.
    void prepare(const Case& c)
    {
        std::vector<std::string> hands(4);
        hands[c.seat] = c.hand;
        hands[(c.seat + 2) % 4] = c.partner;
        int calls = count_calls(c.auction);
        lay_deal(w, hands, ((c.seat - calls) % 4 + 4) % 4);
        for (int k = 0; k < 6; k++) {
            w->conv_on[k][c.seat % 2] = (c.on >> k) & 1;
            w->conv_on[k][1 - c.seat % 2] = !((c.on >> k) & 1);
        }
        w->conv_seq = 0;
        play_auction(w, c.auction);
        ASSERT_EQ(w->to_call, c.seat);
    }

    void run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("seat ") + "SWNE"[c.seat] + " hand \"" + c.hand + "\" after \"" +
                         c.auction + "\"");
            prepare(c);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(engine_call(w), c.expect);
        }
    }
};

TEST_F(BiddingTest, Openings)
{
    run({
        // Points and the suit.
        {1, "S AKJ2 H K32 D 432 C 432", "", "", ALL, "P"},       // 11 points
        {1, "S AKJ2 H K32 D J32 C 432", "", "", ALL, "1N"},      // 12, 4-3-3-3
        {1, "S AKJ2 H K32 D KJ2 C 432", "", "", ALL, "1S"},      // 15, 4-3-3-3
        {3, "S AKJ2 H K32 D J32 C 432", "", "P P", ALL, "1N"},   // third seat alike
        // 4-4-4-1: by the singleton.
        {1, "S 2 H AKJ2 D K432 C J432", "", "", ALL, "1H"},
        {1, "S AKJ2 H 2 D K432 C J432", "", "", ALL, "1D"},
        {1, "S AKJ2 H K432 D 2 C J432", "", "", ALL, "1C"},
        {1, "S AKJ2 H K432 D J432 C 2", "", "", ALL, "1H"},
        // Two four-card suits.
        {1, "S AKJ2 H K2 D 432 C KJ32", "", "", ALL, "1C"},      // spades and clubs
        {1, "S K2 H AKJ2 D 432 C KJ32", "", "", ALL, "1H"},      // hearts and clubs
        {1, "S AKJ2 H 32 D KJ32 C K32", "", "", ALL, "1S"},      // spades and diamonds
        {1, "S AKJ32 H KQ432 D 2 C 32", "", "", ALL, "1S"},      // 5-5: the higher
        {1, "S AK32 H 2 D KJ432 C Q32", "", "", ALL, "1D"},      // the longer
        // Weak threes.
        {1, "S Q765432 H 432 D 32 C 2", "", "", ALL, "P"},       // 2 points
        {1, "S K765432 H 432 D 32 C 2", "", "", ALL, "3S"},      // 3 points
        {1, "S AKQJ432 H J32 D 32 C 2", "", "", ALL, "P"},       // 11 points
        {2, "S 2 H KQJ5432 D 432 C 32", "", "P", ALL, "3H"},
        // Gambling 3NT on the seat's own side's switch.
        {1, "S 32 H J2 D 43 C AKQ5432", "", "", ALL, "3N"},
        {1, "S 32 H J2 D 43 C AKQ5432", "", "", ALL & ~GA, "3C"},
        {2, "S 32 H J2 D AKQ5432 C 43", "", "", GA, "3N"},
        {2, "S 32 H J2 D AKQ5432 C 43", "", "", NONE, "3D"},
        {1, "S 32 H 2 D KQJ5432 C A32", "", "", ALL, "3D"},      // no ace-king-queen
        // Strong openings.
        {1, "S AKQ32 H AK2 D KJ2 C 32", "", "", ALL, "2N"},      // 20, 5-3-3-2
        {1, "S KQ32 H A D K32 C AKJ32", "", "", ALL, "2S"},      // 20, clubs longest
        {1, "S AKJ32 H A D K32 C KQ32", "", "", ALL, "2S"},      // 20, shortness
        {1, "S AKQ2 H AKQ D KJ2 C 432", "", "", ALL, "2C"},      // 22
        {3, "S AKQJ2 H AKQJ2 D A2 C 2", "", "", ALL, "2C"},      // 22 with shortness
    });
}

TEST_F(BiddingTest, OvercallsAndDoubles)
{
    run({
        // Balanced over a suit: 1NT with a guard, 2NT with 18 or more.
        {2, "S KQ32 H AK32 D KJ2 C 32", "", "1H", ALL, "1N"},
        {2, "S KQ32 H AK32 D AQ2 C 32", "", "1H", ALL, "2N"},
        {2, "S KQ2 H Q432 D KJ2 C A32", "", "1H", ALL, "X"},     // no guard: takeout
        {2, "S KQ32 H K32 D AJ2 C Q32", "", "1H", ALL, "X"},      // three hearts: takeout
        {2, "S KQ2 H A32 D QJ2 C K432", "", "1C", ALL, "1N"},
        {2, "S KJ32 H K32 D Q32 C A32", "", "1H", ALL, "P"},     // 13 balanced
        // Shape: a five-card suit or shortness.
        {2, "S AKJ32 H K32 D Q2 C 432", "", "1C", ALL, "X"},
        {2, "S K32 H 432 D Q2 C AKJ32", "", "1C", ALL, "P"},     // their suit
        {2, "S 32 H AKJ32 D K32 C Q32", "", "1S", ALL, "P"},     // five lower hearts
        {2, "S 2 H AKJ432 D K32 C Q32", "", "1S", ALL, "X"},     // six hearts
        {2, "S AKJ32 H Q32 D J32 C 32", "", "1C", ALL, "P"},     // 11 points
        {2, "S AKJ32 H 32 D KQ2 C Q32", "", "2H", ALL, "P"},     // 15 over two
        {2, "S AKJ32 H 32 D KQ2 C K32", "", "2H", ALL, "X"},     // 16 over two
        {2, "S AKJ32 H 32 D KQ2 C K32", "", "1N", ALL, "P"},     // five over 1NT
        {2, "S AKJ432 H 2 D KQ2 C K32", "", "1N", ALL, "X"},     // six over 1NT
        {2, "S KJ432 H 32 D Q32 C K32", "", "1H", ALL, "P"},      // 9 points
        // High bidding.
        {2, "S KJ32 H 432 D 2 C Q5432", "S AQ5 H K65 D 543 C J876", "5D", ALL, "X"},
        {2, "S KJ32 H 432 D 2 C Q5432", "S AQ5 H K65 D 543 C J876", "5D P P", ALL, "P"},
        {2, "S KJ32 H 432 D 2 C Q5432", "S 654 H 765 D 543 C J987", "5D", ALL, "P"},
        // North passes once South has bid twice.
        {2, "S KJ32 H KQ32 D A2 C 432", "", "1C P P 1S 2H P", ALL, "P"},
    });
}

TEST_F(BiddingTest, TakeoutDoubleIsAdvanced)
{
    // South's takeout double of East's 1H, advanced by North.
    run({
        {2, "S 5432 H 432 D 432 C 432", "", "1H X P", ALL, "1S"},
        {2, "S KQ32 H 432 D K32 C J32", "", "1H X P", ALL, "2S"},
        {2, "S KJ32 H 432 D Q32 C 432", "", "1H X 2C", ALL, "P"},
        {2, "S KQ32 H 432 D Q32 C 432", "", "1H X 2C", ALL, "2S"},
        {2, "S 432 H 432 D 432 C KQ32", "", "1H X 2C", ALL, "P"},   // their new suit
        {2, "S 32 H KQ432 D 432 C 432", "", "1H X P", ALL, "P"},    // the doubled suit
        {2, "S KQ32 H 32 D K432 C 432", "", "1H X XX", ALL, "2D"},  // of 4-4, the lower
    });
    // West doubles for takeout and East advances.
    Case c = {1, "S AKJ2 H 32 D KQ32 C Q32", "S Q543 H 654 D 654 C 654", "1H", ALL, "X"};
    prepare(c);
    EXPECT_EQ(engine_call(w), "X");
    EXPECT_EQ(w->takeout_pending, 2);
    play_auction(w, "P");
    EXPECT_EQ(engine_call(w), "1S");
    EXPECT_EQ(w->takeout_pending, 0);
    // A penalty double of no trump leaves nothing to advance.
    prepare({3, "S AKJ2 H K32 D KJ2 C 432", "", "1N", ALL, "X"});
    EXPECT_EQ(engine_call(w), "X");
    EXPECT_EQ(w->takeout_pending, 0);
    // North's double is the user's to advance.
    prepare({2, "S AKJ2 H 32 D KQ32 C Q32", "", "1H", ALL, "X"});
    EXPECT_EQ(engine_call(w), "X");
    EXPECT_EQ(w->takeout_pending, 0);
}

TEST_F(BiddingTest, ResponsesUncontested)
{
    run({
        // Over 1NT, balanced.
        {3, "S KQ2 H Q32 D K432 C 432", "", "1N P", ALL, "P"},
        {3, "S KQ2 H K32 D K432 C 432", "", "1N P", ALL, "2N"},
        {3, "S KQ2 H K32 D KQ32 C 432", "", "1N P", ALL, "3N"},
        // Over 1NT with shortness: transfers, Stayman, natural bids.
        {3, "S KJ432 H 2 D Q432 C 432", "", "1N P", JA, "2H"},
        {3, "S 2 H KJ432 D Q432 C 432", "", "1N P", JA, "2D"},
        {3, "S KJ432 H 2 D Q432 C 432", "", "1N P", ALL & ~JA, "2S"},
        {3, "S KQ32 H 2 D AQ32 C J432", "", "1N P", ST, "2C"},
        {3, "S KQ32 H 2 D AQ32 C J432", "", "1N P", NONE, "3D"},  // of 4-4, the lower
        {3, "S K32 H K32 D AQ5432 C 2", "", "1N P", ALL, "3D"},
        {3, "S Q32 H 2 D Q432 C KJ432", "", "1N P", JA, "2C"},
        {2, "S Q32 H 2 D Q432 C KJ432", "", "1N P", JA, "2C"},
        {3, "S Q32 H 2 D KJ432 C Q432", "", "1N P", JA, "P"},
        {3, "S Q32 H 2 D Q432 C KJ432", "", "1N P", ST, "2D"},  // clubs: the second suit
        // Over one of a suit.
        {3, "S 432 H K432 D K32 C Q32", "", "1H P", ALL, "2H"},
        {3, "S 432 H K432 D K32 C KJ2", "", "1H P", ALL, "3H"},
        {3, "S AQ32 H K432 D K32 C J2", "", "1H P", ALL, "1S"},
        {3, "S 432 H KQ32 D Q32 C 432", "", "1C P", ALL, "1H"},
        {3, "S 32 H KQ32 D Q432 C 432", "", "1S P", ALL, "1N"},
        {3, "S 432 H 432 D 5432 C 432", "", "1S P", ALL, "P"},
        {3, "S AQ32 H K2 D K432 C 432", "", "1H P", ALL, "1S"},
        {3, "S AQ32 H KQ2 D AK32 C 32", "", "1H P", ALL, "2S"},  // 16: with a jump
        {3, "S Q32 H K D KJ5432 C Q32", "", "1C P", ALL, "1D"},
        {3, "S KQ2 H 32 D A432 C J432", "", "1S P", ALL, "2N"},  // 10 to 12 balanced
        {3, "S KQ2 H K2 D A432 C K432", "", "1S P", ALL, "3N"},  // 13 to 15 balanced
        // Over two clubs.
        {3, "S 432 H K432 D Q32 C Q32", "", "2C P", ALL, "2D"},
        {3, "S 432 H K432 D Q32 C K32", "", "2C P", ALL, "2N"},
        {3, "S 432 H KQ432 D Q2 C Q32", "", "2C P", ALL, "2H"},
        // Over 2NT.
        {3, "S 5432 H 432 D K32 C 432", "", "2N P", ALL, "P"},
        {3, "S 5432 H 432 D K32 C J32", "", "2N P", ALL, "3N"},
        {3, "S K432 H K32 D K32 C Q32", "", "2N P", ALL, "4N"},
        {3, "S K432 H K32 D K32 C KJ2", "", "2N P", ALL, "6N"},
        {3, "S K432 H KJ2 D K32 C KQ2", "", "2N P", ALL, "5N"},
        {3, "S K5432 H 2 D K32 C 5432", "", "2N P", BA, "3C"},  // Baron
        {3, "S K5432 H 2 D K32 C 5432", "", "2N P", NONE, "3S"},
        // Over a strong two.
        {3, "S 432 H K32 D 5432 C 432", "", "2H P", ALL, "2N"},   // 1NT, completed
        {3, "S 432 H K32 D Q432 C 432", "", "2H P", ALL, "3H"},
        {3, "S K5432 H 32 D Q32 C 432", "", "2H P", ALL, "2S"},
        {3, "S AK432 H 32 D K32 C Q32", "", "2H P", ALL, "3S"},   // 12: with a jump
        // Over a three-level opening.
        {3, "S AK32 H Q32 D AK2 C 432", "", "3H P", ALL, "4H"},
        {3, "S AK32 H Q2 D AK32 C 432", "", "3H P", ALL, "3N"},
        {3, "S AK32 H J32 D AK2 C 432", "", "3H P", ALL, "P"},
        {3, "S AK32 H Q32 D AK2 C 432", "", "3C P", ALL, "5C"},
        // At game already.
        {3, "S AK32 H K32 D AK2 C 432", "", "4H P", ALL, "P"},
    });
}

TEST_F(BiddingTest, ResponsesCompetitive)
{
    run({
        // South opened; West overcalled and East responds.
        {3, "S K32 H Q432 D K32 C 432", "", "1C 1S P", ALL, "2S"},
        {3, "S K32 H Q432 D K32 C 432", "", "1C 1S 2C", ALL, "P"},
        {3, "S K32 H AQ32 D K32 C A32", "", "1C 1S P", ALL, "3S"},   // 16: with a jump
        {3, "S 32 H AQ32 D AK32 C K32", "", "1C 1S P", ALL, "2N"},   // a guard in clubs
        {3, "S 32 H AQ32 D AK32 C 432", "", "1C 1S P", ALL, "3D"},   // no guard
        {3, "S 32 H AQ432 D K32 C 432", "", "1C 1S 2C", ALL, "P"},
        {3, "S 32 H KQ432 D K32 C 432", "", "1C 1S P", ALL, "2H"},
        {3, "S 32 H KQ32 D K432 C 432", "", "1C 1S P", ALL, "1N"},
        // West's no trump over South's suit.
        {3, "S K32 H Q432 D K32 C 432", "", "1C 1N P", ALL, "2N"},
        {3, "S K32 H Q432 D K32 C A32", "", "1C 1N P", ALL, "3N"},
        {3, "S K32 H Q432 D K32 C A32", "", "1C 1N 3C", ALL, "3N"},
        {3, "S K32 H Q432 D 32 C 5432", "", "1C 1N 3C", ALL, "P"},
        // With no trump from the opponents: no suit of theirs to guard.
        {3, "S 32 H AQ32 D AK32 C K32", "", "1N 2S P", ALL, "4D"},
    });
}

TEST_F(BiddingTest, NoTrumpConventionsAcrossCalls)
{
    // Jacoby: East's 2H transfer, completed by West two calls later.
    const char* opener = "S AQ2 H K32 D KJ32 C Q32";
    const char* transfer = "S KJ543 H 5 D Q654 C 654";
    prepare({3, transfer, opener, "1N P", JA, "2H"});
    EXPECT_EQ(engine_call(w), "2H");
    EXPECT_EQ(w->conv_seq, 1);
    play_auction(w, "P");
    EXPECT_EQ(w->to_call, SEAT_WEST);
    EXPECT_EQ(engine_call(w), "2S");
    EXPECT_EQ(w->conv_seq, 0);
    // The same with South bidding in between: the opener passes.
    prepare({3, transfer, opener, "1N P", JA, "2H"});
    EXPECT_EQ(engine_call(w), "2H");
    play_auction(w, "3C");
    EXPECT_EQ(engine_call(w), "P");
    EXPECT_EQ(w->conv_seq, 0);
    // Hearts shown through diamonds.
    prepare({3, "S 5 H QJ654 D Q654 C 654", opener, "1N P", JA, "2D"});
    EXPECT_EQ(engine_call(w), "2D");
    play_auction(w, "P");
    EXPECT_EQ(engine_call(w), "2H");

    // Stayman: 2C and the opener's three answers.
    struct { const char* opener; const char* answer; } stayman[] = {
        {"S AJ76 H AK43 D K2 C K32", "2S"},
        {"S A76 H AK43 D K32 C K32", "2H"},
        {"S A76 H AK4 D KJ32 C K32", "2D"},
        {"S A76 H AK4 D K32 C AK32", "2D"},  // no four-card suit to show
    };
    for (const auto& s : stayman) {
        SCOPED_TRACE(s.opener);
        prepare({3, "S KQ32 H 2 D AQ54 C J654", s.opener, "1N P", ST, "2C"});
        EXPECT_EQ(engine_call(w), "2C");
        play_auction(w, "P");
        EXPECT_EQ(engine_call(w), s.answer);
    }

    // Baron over 2NT: 3C, then the four-card suits upwards; off, natural.
    prepare({3, "S K9876 H 5 D K54 C 9876", "S AQ2 H AK32 D AQ2 C K32", "2N P", BA, "3C"});
    EXPECT_EQ(engine_call(w), "3C");
    EXPECT_EQ(w->conv_seq, 1);
    play_auction(w, "P");
    EXPECT_EQ(engine_call(w), "3H");
    prepare({3, "S K9876 H 5 D K54 C 9876", "S AQ2 H AQ2 D AJ2 C KQ32", "2N P", BA, "3C"});
    EXPECT_EQ(engine_call(w), "3C");
    play_auction(w, "P");
    EXPECT_EQ(engine_call(w), "3N");
    prepare({3, "S K9876 H 5 D K54 C 9876", "S AQ2 H AK32 D AQ2 C K32", "2N P", NONE, "3S"});
    EXPECT_EQ(engine_call(w), "3S");
    EXPECT_EQ(w->conv_seq, 0);

    // A Baron byte of 2: the responder's 3C counts it as on, the opener's
    // answer as off, and answers as to Stayman.
    prepare({3, "S K9876 H 5 D K54 C 9876", "S AQ2 H AK32 D AQ2 C K32", "2N P", BA, "3C"});
    w->conv_on[CONV_BARON][SIDE_WE] = 2;
    EXPECT_EQ(engine_call(w), "3C");
    play_auction(w, "P");
    EXPECT_EQ(engine_call(w), "3H");
    prepare({3, "S K9876 H 5 D K54 C 9876", "S AQ2 H AQ2 D AJ2 C KQ32", "2N P", BA, "3C"});
    w->conv_on[CONV_BARON][SIDE_WE] = 2;
    EXPECT_EQ(engine_call(w), "3C");
    play_auction(w, "P");
    EXPECT_EQ(engine_call(w), "3D");

    // A transfer pushed to the three level by South's 2S is answered as a
    // three-level ask: Baron's suits upwards with the switch on, Stayman's
    // from the top with it off.
    struct { unsigned on; const char* answer; } pushed[] = {{JA | BA, "3H"}, {JA, "3S"}};
    for (const auto& p : pushed) {
        SCOPED_TRACE(p.answer);
        prepare({3, "S AQ32 H AK32 D KJ C Q32", "S 5 H QJ654 D T654 C 654", "1N 2S * P", p.on, "3S"});
        EXPECT_EQ(call_text(w, 3), "3D");
        EXPECT_EQ(w->conv_seq, 2);
        EXPECT_EQ(engine_call(w), p.answer);
    }

    // South's Stayman over North's 1NT is answered by North.
    prepare({2, "S A32 H KJ32 D K32 C Q32", "", "1N P 2C P", ALL, "2H"});
    EXPECT_EQ(engine_call(w), "2H");
    EXPECT_EQ(w->conv_seq, 0);
}

TEST_F(BiddingTest, Rebids)
{
    const char* weak = "S Q54 H Q54 D 654 C 7654";
    run({
        // Raised.
        {1, "S K32 H AKJ32 D KJ2 C 32", weak, "1H P 2H P", ALL, "P"},
        {1, "S K32 H AKJ32 D KQ2 C 32", weak, "1H P 2H P", ALL, "3H"},
        {1, "S K32 H AKJ32 D Q32 C 32", "S Q54 H Q54 D 654 C 7654", "1H P 3H P", ALL, "P"},
        {1, "S K32 H AKJ32 D K32 C 32", "S Q54 H Q54 D 654 C 7654", "1H P 3H P", ALL, "4H"},
        // After a one-level response.
        {1, "S Q2 H KQ32 D A2 C AQ432", "S 543 H A954 D 6543 C T9", "1C P 1H P", ALL, "3H"},
        {1, "S KQ2 H K32 D AJ2 C AJ32", "S 543 H A954 D 6543 C T9", "1C P 1H P", ALL, "2N"},
        {1, "S KQ2 H K32 D AQ2 C AJ32", "S 543 H A954 D 6543 C T9", "1C P 1H P", ALL, "3N"},
        {1, "S KJ2 H J32 D AJ2 C AJ32", "S 543 H A954 D 6543 C T9", "1C P 1H P", ALL, "1N"},
        {1, "S 2 H J87 D AJ87 C AKJ32", "S 543 H A954 D 6543 C T9", "1C P 1H P", ALL, "2D"},
        {1, "S 2 H J87 D A87 C AKJ432", "S 543 H A954 D 6543 C T9", "1C P 1H P", ALL, "2C"},
        // The 1NT opener over a natural 2H: only a 3-level response moves it.
        {1, "S AQ2 H K32 D KJ32 C Q32", "S 543 H AT954 D 654 C T9", "1N P 2H P", ALL & ~JA, "P"},
        {1, "S AQ2 H K32 D KJ32 C Q32", "S 543 H AT954 D 654 C T9", "1N P 3H P", ALL & ~JA, "4H"},
        {1, "S AQ76 H 32 D KJ32 C Q32", "S 543 H AT954 D 654 C T9", "1N P 3H P", ALL & ~JA, "3N"},
        // After a two-club opening and the negative two diamonds.
        {1, "S AKQ2 H AK2 D KJ2 C K32", "S 543 H 543 D 6543 C 654", "2C P 2D P", ALL, "2N"},
        {1, "S AKQ2 H AK2 D KQ2 C KJ2", "S 543 H 543 D 6543 C 654", "2C P 2D P", ALL, "3N"},
        {1, "S AKQJ2 H AKQ2 D K87 C 2", "S 543 H 543 D 6543 C 654", "2C P 2D P", ALL, "2S"},
        // The partner's new suit at the two level.
        {1, "S AKJ32 H 2 D K32 C Q432", "S Q54 H AQ543 D 654 C 65", "1S P 2H P", ALL, "3C"},
        // An opponent in the auction.
        {1, "S K32 H AKJ32 D K32 C 32", weak, "1H 2C 2H 3C", ALL, "P"},
    });
}

TEST_F(BiddingTest, LaterRebids)
{
    run({
        // The partner repeats its suit: game with 25 points, else pass.
        {1, "S AK32 H 2 D KQ32 C Q432", "S 54 H AK9543 D A54 C 65", "1S P 2H P 2S P 3H P", ALL, "4H"},
        {1, "S AK32 H 2 D KQ32 C 5432", "S 54 H AQ9543 D 654 C K6", "1S P 2H P 2S P 3H P", ALL, "P"},
        // The partner bids no trump.
        {1, "S AK32 H 2 D KQ32 C Q432", "S 54 H AK9543 D A54 C 65", "1S P 2H P 2S P 2N P", ALL, "3N"},
        // The partner shows a third suit: the longer of its suits with support.
        {1, "S AK32 H 2 D KQ32 C Q432", "S 54 H AK954 D A54 C K65", "1S P 2H P 2S P 3C P", ALL, "5C"},
        // At game.
        {1, "S AK32 H 2 D KQ32 C Q432", "S 54 H AK9543 D A54 C 65", "1S P 2H P 2S P 4H P", ALL, "P"},
    });
}

TEST_F(BiddingTest, SlamAskAndDecision)
{
    // 31 points and a raised suit: 4NT with the side's Blackwood switch on.
    const char* opener = "S KQ2 H AKJ32 D K32 C 32";
    struct {
        const char* partner;
        const char* answer;  // the partner's step answer
        const char* decision;
    } asks[] = {
        {"S A43 H Q54 D AQ4 C K654", "5H", "P"},    // two aces: answer in the suit
        {"S A43 H Q54 D AQ4 C A654", "5S", "6H"},   // three aces, four between them
        {"S J43 H Q54 D AQ4 C AK65", "5H", "P"},
        {"S A43 H Q54 D QJ4 C KQ65", "5D", "5H"},   // one ace: the suit above
    };
    for (const auto& a : asks) {
        SCOPED_TRACE(a.partner);
        prepare({1, opener, a.partner, "1H P 2H P", BW, "4N"});
        EXPECT_EQ(engine_call(w), "4N");
        EXPECT_EQ(w->bw_phase, BW_ANSWER);
        EXPECT_EQ(w->bw_asker, SEAT_WEST);
        play_auction(w, "P");
        EXPECT_EQ(engine_call(w), a.answer);
        play_auction(w, "P");
        EXPECT_EQ(engine_call(w), a.decision);
        EXPECT_EQ(w->bw_phase, BW_NONE);
    }
    // Switch off: a natural rebid; no trump at the three level: no ask.
    prepare({1, opener, "S A43 H Q54 D AQ4 C K654", "1H P 2H P", ALL & ~BW, "3H"});
    EXPECT_EQ(engine_call(w), "3H");
    prepare({1, "S KQ2 H AK32 D K32 C K32", "S A43 H Q54 D AQ4 C AJ54", "1N P 3N P", ALL, "P"});
    EXPECT_EQ(engine_call(w), "P");
    // North asks; South answers; North decides on the aces of both hands.
    prepare({2, opener, "S A43 H Q54 D AQ4 C A654", "1H P 2H P", BW, "4N"});
    EXPECT_EQ(engine_call(w), "4N");
    EXPECT_EQ(w->bw_phase, BW_DECIDE);
    EXPECT_EQ(w->bw_next_seat, SEAT_NORTH);
    play_auction(w, "P 5C P");
    EXPECT_EQ(engine_call(w), "6H");
}

TEST_F(BiddingTest, NorthAnswersSouthsAsks)
{
    struct {
        const char* north;
        const char* auction;
        int ask;
        const char* answer;
    } asks[] = {
        // Blackwood 4NT: the aces.
        {"S KQ2 H KQJ32 D K32 C 32", "1H P 3H P 4N P", ASK_ACES, "5C"},
        {"S AQ2 H KQJ32 D K32 C 32", "1H P 3H P 4N P", ASK_ACES, "5D"},
        {"S AQ2 H AQJ32 D K32 C 32", "1H P 3H P 4N P", ASK_ACES, "5H"},
        {"S AQ2 H AQJ32 D A32 C 32", "1H P 3H P 4N P", ASK_ACES, "5S"},
        {"S AQ2 H AQJ32 D A32 C A2", "1H P 3H P 4N P", ASK_ACES, "5C"},
        // 5NT: the kings.
        {"S KQ2 H KQJ32 D K32 C 32", "1H P 3H P 4N P 5C P 5N P", ASK_KINGS, "6S"},
        {"S AQ2 H QJ432 D A32 C 32", "1H P 3H P 4N P 5C P 5N P", ASK_KINGS, "6C"},
        // Gerber 4C over no trump: the aces.
        {"S KQ2 H KQ32 D K32 C Q32", "1N P 4C P", ASK_ACES, "4D"},
        {"S AQ2 H KQ32 D K32 C Q32", "1N P 4C P", ASK_ACES, "4H"},
        {"S AQ2 H AQ32 D K32 C Q32", "1N P 4C P", ASK_ACES, "4S"},
        {"S AQ2 H AQ32 D A32 C Q32", "1N P 4C P", ASK_ACES, "4N"},
        {"S AQ2 H AQ32 D A32 C A32", "1N P 4C P", ASK_ACES, "4D"},
        // 5C: the kings; three of them is 4NT, completed to 5NT.
        {"S KQ2 H KQ32 D KJ2 C Q32", "1N P 4C P 4S P 5C P", ASK_KINGS, "5N"},
        {"S KQ2 H AQ32 D Q32 C K32", "1N P 4C P 4S P 5C P", ASK_KINGS, "5S"},
    };
    for (const auto& a : asks) {
        SCOPED_TRACE(std::string(a.north) + " after " + a.auction);
        prepare({2, a.north, "", a.auction, ALL, ""});
        w->ace_ask = a.ask;
        EXPECT_EQ(engine_call(w), a.answer);
        EXPECT_EQ(w->ace_ask, ASK_NONE);
    }
}

}  // namespace
