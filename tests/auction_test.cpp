// The auction record: South's legality rules, the completion of the
// computer's bids, the double clean-up, the convention marks, the search for
// the last bid and the room of the record.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <cstring>
#include <string>
#include <vector>

namespace {

// An auction run call by call through Win::showbd, with the bookkeeping the
// auction driver does after each accepted call. Calls are written "P", "X",
// "XX", "1H", "3N" ...
class AuctionTest : public GameTest {
protected:
    // A fresh auction with the first call to dealer.
    void start(int dealer)
    {
        // Every table row reuses the same Win, so the whole record is wiped here. Entries left
        // over from a longer auction would otherwise stay behind the current call.
        memset(w->bid, 0, sizeof w->bid);
        memset(w->bid_seat, 0, sizeof w->bid_seat);
        // Calls are numbered from 1. Entry 0 stays zero, and the searches with lastbd report 0
        // when there has been no bid.
        w->call_no = 1;
        w->to_call = dealer;
        w->nbids = 0;
        w->last_level = 0;
        w->jump_flag = 0;
        w->takeout_pending = 0;
        w->convention_mark = 0;
        w->conv_seq = 0;
    }

    // The seat to call makes call c: South's call is stored as call entry
    // stores it, a computer's through the call writers. Returns the verdict;
    // an accepted call moves the auction on.
    int call(const std::string& c)
    {
        // The slot is taken before call_no moves on. Each entry holds two character codes: a level
        // digit and a strain letter for a bid, or NB, DB and RD for pass, double and redouble. An
        // N in the first place therefore means a pass, and in the second place notrump.
        int* slot = w->bid[w->call_no];
        if (w->to_call == SEAT_SOUTH) {
            if (c == "P")
                slot[0] = 'N', slot[1] = 'B';
            else if (c == "X")
                slot[0] = 'D', slot[1] = 'B';
            else if (c == "XX")
                slot[0] = 'R', slot[1] = 'D';
            else
                slot[0] = c[0], slot[1] = c[1];
        } else if (c == "P") {
            w->nobid();
        } else if (c == "X") {
            w->doubcn();
        } else if (c == "XX") {
            // A computer's redouble is put into the slot directly, as South's is, and then goes
            // through showbd like any other call.
            slot[0] = 'R', slot[1] = 'D';
        } else if (c == "1N") {
            w->bid1nt();
        } else if (c == "3N") {
            w->bid3nt();
        } else {
            // The position in the string is the suit number: S 0, H 1, D 2, C 3, N 4, so "2H"
            // gives 1. The letter must be one of these five, because strchr returns null for
            // others. Notrump bids other than 1N and 3N also come this way, with number 4.
            w->longest_suit = int(strchr("SHDCN", c[1]) - "SHDCN");
            if (c[0] == '1') {
                w->bidlong();
            } else {
                // For bids written at level 2 or higher the digit goes in first and justsuit
                // follows. bidlong serves the level 1 suit bids.
                slot[0] = c[0];
                w->justsuit();
            }
        }
        // showbd judges the entry at call_no and may rewrite it, so the verdict and the level are
        // read only afterwards. On any verdict but VERDICT_OK the counters and the turn stay as
        // they are, and the next attempt uses the same slot.
        w->showbd();
        if (w->last_call == VERDICT_OK) {
            // This is the level after completion: West's "1S" over 1S stands as 2S here, and
            // last_level becomes 2. A bid raised past 7 no longer starts with a digit, so nbids is
            // not counted up and last_level keeps the 8 set during validation.
            int level = w->bid[w->call_no][0];
            w->call_no++;
            w->to_call = (w->to_call + 1) % 4;
            // The jump request holds for one call only. A test that wants a jump must set the flag
            // after its preparatory calls.
            w->jump_flag = 0;
            if (is_level_bid(level)) {
                w->nbids++;
                w->last_level = level - '0';
            }
        }
        return w->last_call;
    }

    // Calls that must all be accepted.
    void calls(const std::vector<std::string>& seq)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // would go on with a shorter auction.
        for (const std::string& c : seq)
            ASSERT_EQ(call(c), VERDICT_OK) << "call " << c << " at " << w->call_no;
    }

    // Call k as it stands in the record.
    std::string shown(int k)
    {
        const int* c = w->bid[k];
        // A plain pass reads "P". A bid that was raised past 7 keeps its strain letter behind the
        // N and reads "PS" or "PH", which lets the tests tell the two apart.
        if (c[0] == 'N')
            return c[1] == 'B' ? "P" : std::string("P") + char(c[1]);
        if (c[0] == 'D')
            return "X";
        if (c[0] == 'R')
            return "XX";
        return std::string(1, char(c[0])) + char(c[1]);
    }

    bool auction_over()
    {
        int k = w->call_no;
        // call_no is the next free slot, so the last call is at k - 1. At least four calls are
        // needed: three opening passes leave k at 4 and the auction open, while a fourth makes it
        // 5 and ends it.
        return k > 4 && w->bid[k - 1][0] == 'N' && w->bid[k - 2][0] == 'N' && w->bid[k - 3][0] == 'N';
    }
};

// The calls in before start with the dealer and must bring the turn round to South: none or four
// from South, three from West, two from North, one from East.
struct SouthCase {
    const char* name;
    int dealer;
    std::vector<std::string> before;
    const char* call;
    bool legal;
    int takeout;  // takeout_pending after the call
};

TEST_F(AuctionTest, SouthsCallsAreCheckedForLegality)
{
    // Strains rank C, D, H, S, N within a level, so 1S beats 1H while 1C and a repeated 1H do not.
    // A double needs an opponents' bid as the last call other than a pass, and a redouble needs an
    // opponents' double there. Doubling 3S sets takeout_pending to 2, but doubling 4S leaves it 0.
    const SouthCase cases[] = {
        {"opening 7NT", SEAT_SOUTH, {}, "7N", true, 0},
        {"1S over 1H", SEAT_EAST, {"1H"}, "1S", true, 0},
        {"1NT over 1H", SEAT_EAST, {"1H"}, "1N", true, 0},
        {"1C over 1H", SEAT_EAST, {"1H"}, "1C", false, 0},
        {"1H over 1H", SEAT_EAST, {"1H"}, "1H", false, 0},
        {"1S over 1NT", SEAT_EAST, {"1N"}, "1S", false, 0},
        {"1NT over 1NT", SEAT_EAST, {"1N"}, "1N", false, 0},
        {"2C over 1NT", SEAT_EAST, {"1N"}, "2C", true, 0},
        {"1S below the last bid 2C", SEAT_NORTH, {"1H", "2C"}, "1S", false, 0},
        {"pass at call 1", SEAT_SOUTH, {}, "P", true, 0},
        {"double at call 1", SEAT_SOUTH, {}, "X", false, 0},
        {"double of nothing at call 3", SEAT_NORTH, {"P", "P"}, "X", false, 0},
        {"double of partner's opening", SEAT_NORTH, {"1H", "P"}, "X", false, 0},
        {"double of partner's bid at call 4", SEAT_WEST, {"P", "1H", "P"}, "X", false, 0},
        {"double in the pass-out seat", SEAT_WEST, {"1H", "P", "P"}, "X", true, 0},
        {"double of 3S on the right", SEAT_EAST, {"3S"}, "X", true, 2},
        {"double of 4S on the right", SEAT_EAST, {"4S"}, "X", true, 0},
        {"double over a double", SEAT_NORTH, {"1H", "X"}, "X", false, 0},
        {"double over a redouble", SEAT_WEST, {"1H", "X", "XX"}, "X", false, 0},
        {"redouble at call 2", SEAT_EAST, {"1H"}, "XX", false, 0},
        {"redouble of nothing at call 3", SEAT_NORTH, {"P", "P"}, "XX", false, 0},
        {"redouble after a double on the right", SEAT_NORTH, {"1H", "X"}, "XX", true, 0},
        {"redouble after a double on the left and two passes", SEAT_SOUTH, {"1H", "X", "P", "P"}, "XX", true, 0},
        {"redouble of a bid on the right", SEAT_WEST, {"1H", "P", "2H"}, "XX", false, 0},
        {"redouble after a pass of partner's bid", SEAT_NORTH, {"1H", "P"}, "XX", false, 0},
    };
    for (const SouthCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.dealer);
        calls(c.before);
        ASSERT_EQ(w->to_call, SEAT_SOUTH);
        // An accepted call advances call_no, so the slot to inspect is noted first.
        const int k = w->call_no;
        const int verdict = call(c.call);
        EXPECT_EQ(verdict, c.legal ? VERDICT_OK : VERDICT_ILLEGAL);
        // The seat is recorded even when the call is refused.
        EXPECT_EQ(w->bid_seat[k], SEAT_SOUTH);
        if (c.legal) {
            EXPECT_EQ(shown(k), c.call) << "South's call is never changed";
            EXPECT_EQ(w->takeout_pending, c.takeout);
        } else {
            // The illegal call stays where South's next attempt overwrites it.
            EXPECT_EQ(shown(k), c.call);
            EXPECT_EQ(w->call_no, k);
            EXPECT_EQ(w->takeout_pending, 0);
        }
    }
}

TEST_F(AuctionTest, AnIllegalCallIsReplacedInTheSameSlot)
{
    start(SEAT_EAST);
    calls({"1H"});
    ASSERT_EQ(call("1C"), VERDICT_ILLEGAL);
    EXPECT_EQ(w->to_call, SEAT_SOUTH);
    // The second attempt lands in slot 2 again, where the refused 1C stood, and call_no moves to 3
    // just once for both attempts.
    ASSERT_EQ(call("2C"), VERDICT_OK);
    EXPECT_EQ(shown(2), "2C");
    EXPECT_EQ(w->call_no, 3);
    EXPECT_EQ(w->last_level, 2);
}

// South makes the single call in before and West answers with written. The test reads only
// before[0] to count the earlier bids, so a row with more calls would need that count changed.
struct CompletionCase {
    std::vector<std::string> before;  // from South as dealer
    bool jump;
    const char* written;
    const char* result;
    int level;  // last_level after validation
};

TEST_F(AuctionTest, ComputerBidsAreCompletedToTheCheapestLegalLevel)
{
    // A bid too low goes to the last level if its strain ranks higher, otherwise one level up, and
    // a jump adds one more: over 2NT, "1S" becomes 3S, or 4S with the jump. Over 3H the jump is
    // dropped, giving 3S. A bid already high enough stands, as 4H does over 1S. Over 7NT a spade
    // bid would need level 8 and turns into a pass.
    const CompletionCase cases[] = {
        {{"1H"}, false, "1S", "1S", 1},
        {{"1S"}, false, "1S", "2S", 2},
        {{"1N"}, false, "1S", "2S", 2},
        {{"1S"}, false, "1H", "2H", 2},
        {{"1H"}, false, "1N", "1N", 1},
        {{"2S"}, false, "1N", "2N", 2},
        {{"2N"}, false, "1N", "3N", 3},
        {{"7S"}, false, "1N", "7N", 7},
        {{"1H"}, true, "1S", "2S", 2},
        {{"2H"}, true, "1S", "3S", 3},
        {{"2N"}, true, "1S", "4S", 4},
        {{"3H"}, true, "1S", "3S", 3},
        {{"1S"}, false, "3N", "3N", 3},
        {{"4S"}, false, "3N", "4N", 4},
        {{"1S"}, true, "4H", "4H", 4},
        {{"7N"}, false, "1S", "PS", 8},
        {{"7H"}, false, "1S", "7S", 7},
        {{"7S"}, false, "1H", "PH", 8},
        {{"P"}, true, "3S", "3S", 3},  // the first bid of the auction stands
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(std::string(c.before[0]) + (c.jump ? " jump " : " ") + c.written);
        start(SEAT_SOUTH);
        calls(c.before);
        // This must follow calls(), which clears the flag after each accepted call.
        w->jump_flag = c.jump ? 2 : 0;
        ASSERT_EQ(call(c.written), VERDICT_OK);
        EXPECT_EQ(shown(2), c.result);
        EXPECT_EQ(w->bid_seat[2], SEAT_WEST);
        const int bids_before = c.before[0] == "P" ? 0 : 1;
        EXPECT_EQ(w->nbids, bids_before + (c.level < 8 ? 1 : 0)) << "a bid raised past 7 is a pass";
        EXPECT_EQ(w->last_level, c.level) << "the completed level stays for the next call";
    }
}

TEST_F(AuctionTest, JumpFlagIsDroppedAboveLevelTwo)
{
    start(SEAT_SOUTH);
    calls({"3H"});
    w->jump_flag = 2;
    // The pass is written and validated directly, because call() would clear jump_flag itself and
    // hide what showbd did to it. With last_level 3 the flag goes, with 2 it stays.
    w->nobid();
    w->showbd();
    EXPECT_EQ(w->jump_flag, 0);

    start(SEAT_SOUTH);
    calls({"2H"});
    w->jump_flag = 2;
    w->nobid();
    w->showbd();
    EXPECT_EQ(w->jump_flag, 2);
}

struct CleanupCase {
    const char* name;
    int dealer;
    std::vector<std::string> before;
    const char* result;  // of the double that follows
};

TEST_F(AuctionTest, ImpossibleDoublesBecomePasses)
{
    // A double by either side of the table is checked against partner's earlier double and against
    // a redouble. In the first row East doubles after West's double of 1H, although North has bid
    // 2H since, and the call is recorded as a pass. The last row shows that South's double is
    // converted in the same way.
    const CleanupCase cases[] = {
        {"computer after partner's double", SEAT_SOUTH, {"1H", "X", "2H"}, "P"},
        {"computer over a redouble on the right", SEAT_SOUTH, {"1H", "X", "P", "P", "XX"}, "P"},
        {"computer after a redouble on the left and two passes", SEAT_SOUTH,
         {"1H", "X", "P", "P", "XX", "P", "P"}, "P"},
        {"computer over a bid on the right", SEAT_SOUTH, {"1H"}, "X"},
        {"computer in the pass-out seat", SEAT_SOUTH, {"1H", "P", "P"}, "X"},
        {"South after partner's double of the bid before", SEAT_WEST, {"1H", "X", "2H"}, "P"},
    };
    for (const CleanupCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.dealer);
        calls(c.before);
        const int k = w->call_no;
        // The verdict is VERDICT_OK whether or not the double was turned into a pass, so only the
        // record shows the difference.
        ASSERT_EQ(call("X"), VERDICT_OK);
        EXPECT_EQ(shown(k), c.result);
    }
}

struct MarkCase {
    const char* name;
    int dealer;
    std::vector<std::string> before;
    const char* call;
    unsigned char stayman, jacoby;
    bool marked;
};

TEST_F(AuctionTest, ConventionCallsOfSouthAreMarked)
{
    // Clubs are marked one level above partner's 1NT or 2NT with the Stayman switch at exactly 1,
    // diamonds and hearts only at level 2 over 1NT with Jacoby on. An earlier bid by South or
    // North prevents the Stayman mark; earlier passes, or a bid by East, do not.
    const MarkCase cases[] = {
        {"Stayman 2C over 1NT", SEAT_NORTH, {"1N", "P"}, "2C", 1, 0, true},
        {"2C over 1NT, Stayman off", SEAT_NORTH, {"1N", "P"}, "2C", 0, 1, false},
        {"2C over 1NT, Stayman switch 2", SEAT_NORTH, {"1N", "P"}, "2C", 2, 0, false},
        {"3C over 2NT", SEAT_NORTH, {"2N", "P"}, "3C", 1, 0, true},
        {"3C over 1NT", SEAT_NORTH, {"1N", "P"}, "3C", 1, 0, false},
        {"4C over 3NT", SEAT_NORTH, {"3N", "P"}, "4C", 1, 0, false},
        {"2C over 1NT after South's own pass", SEAT_SOUTH, {"P", "P", "1N", "P"}, "2C", 1, 0, true},
        {"2C over 1NT after South's own bid", SEAT_SOUTH, {"1H", "P", "1N", "P"}, "2C", 1, 0, false},
        {"2C over 1NT after partner's earlier bid", SEAT_SOUTH,
         {"P", "P", "1D", "1S", "P", "P", "1N", "P"}, "2C", 1, 0, false},
        {"2C over 1NT after partner's earlier pass", SEAT_SOUTH,
         {"P", "P", "P", "1D", "P", "P", "1N", "P"}, "2C", 1, 0, true},
        {"Jacoby 2D over 1NT", SEAT_NORTH, {"1N", "P"}, "2D", 0, 1, true},
        {"Jacoby 2H over 1NT", SEAT_NORTH, {"1N", "P"}, "2H", 0, 1, true},
        {"2D over 1NT, Jacoby off", SEAT_NORTH, {"1N", "P"}, "2D", 1, 0, false},
        {"2S over 1NT", SEAT_NORTH, {"1N", "P"}, "2S", 1, 1, false},
        {"3D over 2NT", SEAT_NORTH, {"2N", "P"}, "3D", 1, 1, false},
        {"South opens 2C", SEAT_SOUTH, {}, "2C", 1, 1, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // start() leaves the switches alone, so each row sets both and inherits nothing from the
        // row before.
        w->conv_on[CONV_STAYMAN][SIDE_NS] = c.stayman;
        w->conv_on[CONV_JACOBY][SIDE_NS] = c.jacoby;
        start(c.dealer);
        calls(c.before);
        ASSERT_EQ(w->to_call, SEAT_SOUTH);
        ASSERT_EQ(call(c.call), VERDICT_OK);
        EXPECT_EQ(w->conv_seq, c.marked ? 1 : 0);
        // The mark has been used up by the time the call is accepted; what remains of it is the
        // count in conv_seq.
        EXPECT_EQ(w->convention_mark, 0);
    }
}

TEST_F(AuctionTest, ConventionSequenceCounts)
{
    // South's calls count on from a convention call; a computer call marked
    // by the responses starts the count.
    start(SEAT_SOUTH);
    w->conv_seq = 1;
    calls({"P"});
    EXPECT_EQ(w->conv_seq, 2);
    // The mark restarts the count, so conv_seq drops from 2 to 1 instead of rising to 3, and the
    // mark itself is cleared.
    w->convention_mark = 4;
    calls({"P"});  // West's call, marked by the responses
    EXPECT_EQ(w->conv_seq, 1);
    EXPECT_EQ(w->convention_mark, 0);
    calls({"P"});  // North's call: counted by the dispatcher, not here
    EXPECT_EQ(w->conv_seq, 1);
}

TEST_F(AuctionTest, LastbdStepsBackOverPassesAndDoubles)
{
    start(SEAT_SOUTH);
    calls({"1H", "P", "P", "X", "P"});
    ASSERT_EQ(w->call_no, 6);
    // The search runs backwards from last_bid_no, so it is set to the free slot after the last
    // call. From 6 it passes over P, X, P and P and stops at 1H, call 1.
    w->last_bid_no = w->call_no;
    w->lastbd();
    EXPECT_EQ(w->last_bid_no, 1);
    // suit_param is twice the number of the call found, here 2 * 1. It is 0 when no bid exists.
    EXPECT_EQ(w->suit_param, 2);
    EXPECT_EQ(w->n, 10);

    start(SEAT_SOUTH);
    calls({"P", "P", "P"});
    w->last_bid_no = w->call_no;
    w->lastbd();
    EXPECT_EQ(w->last_bid_no, 0);
    EXPECT_EQ(w->suit_param, 0);
}

// The longest auction legal calls can make: three passes, 1C, and before each
// higher bid and after 7NT the calls pass, pass, double, pass, pass, redouble,
// pass, pass; a third pass ends it at call 319.
TEST_F(AuctionTest, LongestAuctionStaysInsideTheRecord)
{
    // The double comes from the opponent on the bidder's right and the redouble from the bidder's
    // partner. No more than two passes ever stand together, so the auction stays open.
    const std::vector<std::string> fillers = {"P", "P", "X", "P", "P", "XX", "P", "P"};
    std::vector<std::string> seq = {"P", "P", "P", "1C"};
    for (int level = 1; level <= 7; level++)
        for (const char* strain : {"C", "D", "H", "S", "N"}) {
            const std::string b = std::to_string(level) + strain;
            if (b == "1C")
                continue;
            seq.insert(seq.end(), fillers.begin(), fillers.end());
            seq.push_back(b);
        }
    seq.insert(seq.end(), fillers.begin(), fillers.end());
    seq.push_back("P");
    // The first four calls, then 34 bids with eight fillers before each, make 4 + 34 * 9 = 310.
    // Eight more fillers and the closing pass give 319.
    ASSERT_EQ(seq.size(), 319u);

    start(SEAT_SOUTH);
    for (size_t i = 0; i < seq.size(); i++) {
        ASSERT_FALSE(auction_over()) << "over before call " << i + 1;
        const std::string& c = seq[i];
        // The computer's bids are written at level 1 and completed.
        const bool level_bid = is_level_bid(c[0]);
        // South's bids are not completed and must be written in full. Each bid in the sequence is
        // the cheapest one above the last, so a computer's "1C" after 1NT comes out as 2C.
        const std::string written = level_bid && w->to_call != SEAT_SOUTH ? std::string("1") + c[1] : c;
        ASSERT_EQ(call(written), VERDICT_OK) << "call " << i + 1 << " " << c;
    }
    EXPECT_TRUE(auction_over());
    EXPECT_EQ(w->call_no, 320);
    // Seven levels of five strains, each bid once.
    EXPECT_EQ(w->nbids, 35);
    for (size_t i = 0; i < seq.size(); i++) {
        const int k = int(i) + 1;
        EXPECT_EQ(shown(k), seq[i]) << "call " << k;
        // The seats count from South as 0 through West, North and East, so with South as dealer
        // the remainder of the index is the seat.
        EXPECT_EQ(w->bid_seat[k], int(i % 4)) << "call " << k;
    }
    // The contract, found from the end of the record: 7NT at call 310.
    w->last_bid_no = w->call_no;
    w->lastbd();
    EXPECT_EQ(w->last_bid_no, 310);
    // Twice 310. Halving it gives back the record entry of the contract, as the next two checks
    // do.
    EXPECT_EQ(w->suit_param, 620);
    EXPECT_EQ(w->bid[w->suit_param / 2][0], '7');
    EXPECT_EQ(w->bid[w->suit_param / 2][1], 'N');
}

}  // namespace
