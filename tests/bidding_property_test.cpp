// Whole auctions on random deals with random legal calls from South: every
// call of the computer is legal once validated, stays inside the record, and
// every auction ends.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <algorithm>
#include <random>

#include "bidding/calls.h"
#include "tests/auction_text.h"

namespace {

using BiddingPropertyTest = GameTest;

// Rank of a bid for comparison: level first, then strain (clubs lowest).
int bid_rank(const int* call)
{
    return (call[0] - '0') * 5 + int(strchr("CDHSN", call[1]) - "CDHSN");
}

// South's call: mostly passes, some doubles and redoubles, bids of any
// strain from one to three levels above the last. Illegal ones are offered
// again as the user would, until validation accepts one.
void south_calls(Win* w, std::mt19937& rng)
{
    // Call entry ends a finished convention sequence on a key press.
    if (w->conv_seq == 3)
        w->conv_seq = 0;
    for (int attempt = 0;; attempt++) {
        int* call = w->bid[w->call_no];
        int pick = attempt >= 40 ? 0 : int(rng() % 100);
        if (pick < 50) {
            call[0] = 'N', call[1] = 'B';
        } else if (pick < 60) {
            call[0] = 'D', call[1] = 'B';
        } else if (pick < 65) {
            call[0] = 'R', call[1] = 'D';
        } else {
            int level = std::min(7, std::max(1, w->last_level) + int(rng() % 3));
            call[0] = '0' + level;
            call[1] = "SHDCN"[rng() % 5];
        }
        // The asks that call entry recognises.
        if (call[0] == '4' && call[1] == 'N' && w->call_no > 2 && w->conv_on[CONV_BLACKWOOD][SIDE_NS])
            w->ace_ask = ASK_ACES;
        if (call[0] == '4' && call[1] == 'C' && w->call_no > 2 && w->conv_on[CONV_GERBER][SIDE_NS] &&
            w->bid[w->call_no - 2][1] == 'N')
            w->ace_ask = ASK_ACES;
        w->showbd();
        if (w->last_call == VERDICT_OK)
            return;
        w->ace_ask = ASK_NONE;
    }
}

// The computer's call just validated is legal after the calls before it.
void expect_legal(const Win* w)
{
    int k = w->call_no;
    const int* call = w->bid[k];
    EXPECT_EQ(w->bid_seat[k], w->to_call);
    if (call[0] == 'N')
        return;  // a pass, or a bid that could not be raised within level 7
    ASSERT_NE(call[0], 'R') << "the computer redoubled";
    // The last call before that is not a pass.
    int j = k - 1;
    while (j >= 1 && w->bid[j][0] == 'N')
        j--;
    if (call[0] == 'D') {
        ASSERT_GE(j, 1) << "a double before any bid";
        EXPECT_TRUE(is_level_bid(*w, j) && w->bid_seat[j] % 2 != w->to_call % 2)
            << "double of call " << j << " (" << call_text(w, j) << ")";
        return;
    }
    ASSERT_TRUE(call[0] >= '1' && call[0] <= '7' && call[1] && strchr("SHDCN", call[1]))
        << "call " << call[0] << call[1];
    int last = k - 1;
    while (last >= 1 && !is_level_bid(*w, last))
        last--;
    if (last >= 1) {
        EXPECT_GT(bid_rank(call), bid_rank(w->bid[last]))
            << call_text(w, k) << " over " << call_text(w, last);
    }
}

TEST_F(BiddingPropertyTest, RandomAuctionsEndWithLegalCalls)
{
    const int slots = int(sizeof w->bid / sizeof w->bid[0]);
    std::mt19937 rng(20261218);
    int longest = 0;
    for (int d = 0; d < 3000; d++) {
        std::vector<DeckCard> deck;
        for (int s = 1; s <= 4; s++)
            for (int r = 2; r <= 14; r++)
                deck.push_back(DeckCard{s, r});
        std::shuffle(deck.begin(), deck.end(), rng);
        w->dealer = int(rng() % 4);
        deal_deck(w, deck);
        for (auto& side : w->conv_on)
            for (auto& on : side)
                on = rng() % 4 == 0 ? 0 : rng() % 8 == 0 ? 2 : 1;
        std::string auction;
        while (!auction_ended(*w)) {
            ASSERT_LT(w->call_no, slots - 1) << "auction " << auction;
            if (w->to_call == SEAT_SOUTH) {
                south_calls(w, rng);
            } else {
                w->bids();
                w->showbd();
                SCOPED_TRACE("deal " + std::to_string(d) + " auction " + auction);
                expect_legal(w);
                if (HasFatalFailure())
                    return;
            }
            auction += call_text(w, w->call_no) + " ";
            advance(w);
            // Nothing is written past the call being made.
            for (int k = w->call_no; k < slots; k++)
                ASSERT_TRUE(w->bid[k][0] == 0 && w->bid[k][1] == 0) << "entry " << k << " after " << auction;
        }
        longest = std::max(longest, w->call_no - 1);
    }
    EXPECT_LT(longest, slots);
}

}  // namespace
