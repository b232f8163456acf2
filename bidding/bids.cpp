// The computer's call: Win::bids scans the auction and hands the decision to
// one decider, each of which writes exactly one call into bid[call_no].
#include "bidding/calls.h"

void Win::bids()
{
    partner_seat = (to_call + 2) % 4;
    if (nbids == 0) {
        opening();
        return;
    }
    if (conv_seq != 0)
        conv_seq += 1;

    // The last level bid of the auction.
    last_bid_no = call_no;
    lastbd();
    last_level = bid[last_bid_no][0] - '0';
    last_strain = strain_code(*this, last_bid_no);

    combpt();
    l49400();

    // South's ace or king ask is answered before anything else.
    if ((ace_ask == ASK_ACES || ace_ask == ASK_KINGS) && to_call == SEAT_NORTH) {
        blackwood();
        return;
    }
    // Two calls after the partner's Stayman, Baron or transfer call.
    if (conv_seq == 3) {
        stayman();
        return;
    }

    opened_by = 0;
    opp_has_bid = 0;
    opp_last_strain = 0;

    // High bidding: double a high bid on the right, or leave it to others.
    if (last_level >= 5 && is_level_bid(*this, call_no - 1) && pair_points >= 16) {
        doubcn();
        return;
    }
    if (last_level >= 5 && pair_points <= 29) {
        nobid();
        return;
    }

    // Who has bid so far, seen from the seat to call.
    own_bid_count = 0;
    partner_bid_count = 0;
    for (scan_slot = 1; scan_slot < call_no; scan_slot++) {
        if (!is_level_bid(*this, scan_slot))
            continue;
        int seat = bid_seat[scan_slot];
        if (seat == to_call || seat == partner_seat) {
            if (opened_by == 0)
                opened_by = 2;
            if (seat == to_call)
                own_bid_count += 1;
            else
                partner_bid_count += 1;
        } else {
            opp_has_bid = 2;
            if (opened_by == 0)
                opened_by = 4;
            opp_last_strain = strain_code(*this, scan_slot);
        }
    }

    if (own_bid_count == 0 && partner_bid_count == 0) {
        if (takeout_pending == 2)
            l4400();
        else if (hcp[to_call] >= 11)
            overcall();
        else
            nobid();
    } else if (partner_bid_count == 0) {
        nobid();
    } else if (own_bid_count == 0) {
        // North responds only to South's first level bid.
        if (!is_level_bid(*this, call_no - 2))
            nobid();
        else if (to_call != SEAT_NORTH || partner_bid_count == 1)
            replies();
        else
            nobid();
    } else {
        l5570();
        if (last_call == VERDICT_ANSWER_ASK)
            blackwood();
    }
}
