// The pack, the shuffle and the deal of every hand, with the hand tables
// derived from it.
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/win.h"

// Once at start-up: the sorted pack, the generator and the first dealer.
void Win::indeal()
{
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++) {
            deck[13 * (s - 1) + (r - 2)].suit = s;
            deck[13 * (s - 1) + (r - 2)].rank = r;
        }
    memset(rubber, 0, sizeof rubber);
    // A given seed seeds once, here; without one the clock seeds, here and
    // at every shuffle.
    srand(seed != 0 ? seed : (unsigned)time(nullptr));
    deal_mode = DEAL_SHUFFLE;
    hcp_deal_mode = 0;
    hcp_target = 0;
    dealer = rand() & 3;
}

// Swaps the 13-card blocks of seats a and b in the deck.
static void swap_blocks(DeckCard* deck, DeckCard* tmp, int a, int b)
{
    memcpy(tmp, deck + 13 * a, 13 * sizeof(DeckCard));
    memcpy(deck + 13 * a, deck + 13 * b, 13 * sizeof(DeckCard));
    memcpy(deck + 13 * b, tmp, 13 * sizeof(DeckCard));
}

// Half tricks of one suit: AK 4, AQ 3, A 2, KQ 2, K 1.
static int quick_tricks(const int* row)
{
    bool ace = row[RANK_ACE] != 0, king = row[RANK_KING] != 0, queen = row[RANK_QUEEN] != 0;
    if (ace && king)
        return 4;
    if (ace && queen)
        return 3;
    if (ace)
        return 2;
    if (king && queen)
        return 2;
    if (king)
        return 1;
    return 0;
}

void Win::next_hand()
{
    hand_no += 1;
    dealer = (dealer + 1) % 4;
}

// Makes the next hand: clears what belongs to the previous one, makes the
// card order by deal_mode, deals and counts, applies the HCP search when
// asked, keeps copies of the dealt hands and starts the auction.
void Win::deal()
{
    // An HCP search seeds the generator once: reseeded with the time at every
    // retry, it would walk one sequence of swaps for a whole second and could
    // miss its target for ever.
    bool seeded = false;
    for (;;) {
        // The previous hand's hand tables.
        memset(hand, 0, sizeof hand);
        memset(suit_count, 0, sizeof suit_count);
        memset(hcp, 0, sizeof hcp);
        // Its auction, with the summary and the conventions state.
        memset(bid, 0, sizeof bid);
        memset(bid_seat, 0, sizeof bid_seat);
        call_no = to_call = 0;
        jump_flag = 0;
        partner_seat = 0;
        last_level = nbids = last_bid_no = last_strain = new_strain = 0;
        ace_ask = ASK_NONE;
        takeout_pending = pair_points = convention_mark = 0;
        conv_seq = 0;  // no convention call of an abandoned auction is answered in this one
        alert_shown = 0;
        own_bid_count = partner_bid_count = opened_by = opp_has_bid = opp_last_strain = 0;
        // The computer's bidding: its Blackwood sequence and work values.
        bw_phase = BW_NONE;
        bw_next_seat = bw_suit = bw_asker = 0;
        scan_slot = 0;
        resp_call_idx = resp_partner_level = resp_partner_strain = 0;
        rebid_call_idx = rebid_partner_strain = rebid_own_strain = rebid_partner_last = 0;
        third_suit = third_suit_points = second_len = 0;
        // The contract and the trick.
        trick_no = 0;
        declarer = leader = to_play = 0;
        second_hand = third_hand = fourth_hand = dummy = 0;
        trump_contract = 0;
        ns_tricks = ew_tricks = 0;
        doubled = DBL_NONE;
        trumps = 0;
        contract_idx = 0;
        cards_in_trick = 0;
        memset(played, 0, sizeof played);
        memset(history, 0, sizeof history);
        // The card play's work values and the first-trick plan.
        assist_mode = ASSIST_NONE;
        high_rank = 0;
        scan_kind = SCAN_THIRD_HAND;
        lead_result = LEAD_CHOSEN;
        lead_level = lead_suit_choice = 0;
        memset(finesse, 0, sizeof finesse);
        memset(cashing, 0, sizeof cashing);
        tricks_needed = sure_winners = sure_trump_tricks = tricks_short = 0;
        establish_plan = long_suit = first_trump_round = 0;
        memset(holdup, 0, sizeof holdup);
        no_ace = no_king = no_queen = no_jack = 0;
        // The scoring work record, and the vulnerability the hand is played
        // under, kept for the save: scoring the hand may change the rubber's.
        memset(score_tmp, 0, sizeof score_tmp);
        shiftsub();
        deal_vul = n;

        // The card order.
        if (deal_mode == DEAL_REPLAY) {
            // the same order again
        } else if (deal_mode == DEAL_REVOLVE) {
            // East's block to South, South's to West, West's to North,
            // North's to East.
            memcpy(deck_tmp, deck + 13 * SEAT_EAST, sizeof deck_tmp);
            memmove(deck + 13, deck, 39 * sizeof(DeckCard));
            memcpy(deck, deck_tmp, sizeof deck_tmp);
            deal_mode = DEAL_SHUFFLE;
        } else {
            bool shuffle = true;
            if (boost_mode == BOOST_HONOURS) {
                // Small cards of South's block (and the first of West's) are
                // swapped with random cards further on.
                for (int i = 0; i <= 13; i++) {
                    if (deck[i].rank > 10)
                        continue;
                    int j;
                    do
                        j = rand() & 63;
                    while (j < 14 || j > 51);
                    DeckCard c = deck[i];
                    deck[i] = deck[j];
                    deck[j] = c;
                }
                boost_count += 1;
                if (boost_count <= 3)
                    shuffle = false;
                else
                    boost_count = 0;
            }
            if (shuffle) {
                if (!seeded && seed == 0)
                    srand(time(nullptr));
                seeded = true;
                for (int i = 0; i < 52; i++) {
                    int j;
                    do
                        j = rand() & 63;
                    while (j > 51 || j == i);
                    DeckCard c = deck[i];
                    deck[i] = deck[j];
                    deck[j] = c;
                }
            }
        }

        // Deal and count.
        for (int p = 0; p < 4; p++)
            for (int k = 0; k < 13; k++) {
                const DeckCard& c = deck[13 * p + k];
                hand[p][c.suit - 1][c.rank] = c.rank;
                if (c.rank > 10)
                    hcp[p] += c.rank - 10;
            }
        for (int p = 0; p < 4; p++)
            for (int s = 0; s < 4; s++)
                for (int r = 2; r <= 14; r++)
                    if (hand[p][s][r] != 0)
                        suit_count[p][s] += 1;

        if (hcp_deal_mode == 0)
            break;
        // The HCP search: redeal until some hand has the target, and give
        // that hand to South.
        if (hcp_deal_mode == HCP_DEAL_NO_SHORT) {
            bool short_suit = false;
            for (int p = 0; p < 4; p++)
                for (int s = 0; s < 4; s++)
                    if (suit_count[p][s] <= 1)
                        short_suit = true;
            if (short_suit)
                continue;
        }
        if (hcp[SEAT_SOUTH] == hcp_target)
            break;
        int p = SEAT_WEST;
        while (p <= SEAT_EAST && hcp[p] != hcp_target)
            p++;
        if (p <= SEAT_EAST) {
            swap_blocks(deck, deck_tmp, SEAT_SOUTH, p);
            deal_mode = DEAL_REPLAY;
        }
    }

    // The hands as dealt, restored after the play.
    memcpy(suit_count_saved, suit_count, sizeof suit_count);
    memcpy(hand_saved, hand, sizeof hand);

    qt2 = 0;
    for (int s = 0; s < 4; s++)
        qt2 += quick_tricks(hand[SEAT_SOUTH][s]);

    hcp_deal_mode = 0;
    deal_mode = DEAL_SHUFFLE;
    boost_mode = 0;

    // One more hand in the session, a replay included; its pass-out is not counted yet.
    session_dealt += 1;
    passout_counted = 0;

    // The auction starts with the dealer.
    last_level = 0;
    jump_flag = 0;
    nbids = 0;
    call_no = 1;
    to_call = dealer;
    mode = MODE_BID;
    phase = PHASE_NONE;

    // No card of the previous hand is still on its way to the table.
    for (AnimSlot& slot : anim_slot)
        slot.rank = 0;
}
