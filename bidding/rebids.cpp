// Rebids of a seat whose side has both bid: the first rebid, the later
// rebids, the computer's own 4NT ask and the slam decision after the answer.
#include "bidding/calls.h"

// Game in longest_suit (the agreed strain) when the pair holds 25 points.
static void game_step(Win& w)
{
    if (w.pair_points <= 24)
        w.nobid();
    else
        bid_game(w, w.longest_suit);
}

// A new suit as the second suit: of a third suit as long as second_suit and
// with at least its honours, the first in suit order takes its place.
static void third_suit_choice(Win& w, int partner_strain)
{
    w.second_len = w.suit_count[w.to_call][w.second_suit];
    for (w.third_suit = 0; w.third_suit < 4; w.third_suit++)
        if (w.third_suit != w.longest_suit && w.third_suit != w.second_suit &&
            w.third_suit != partner_strain)
            break;
    if (w.third_suit < 4) {
        w.n = w.third_suit;
        w.cksuit2();
        w.third_suit_points = w.honour_points;
        w.n = w.second_suit;
        w.cksuit2();
        if (w.suit_count[w.to_call][w.third_suit] == w.second_len &&
            w.third_suit_points >= w.honour_points)
            w.second_suit = w.third_suit;
    }
    bid_suit(w, w.second_suit);
}

// After a response at level 1, or a lower-ranking new suit: strong hands jump.
static void jump_rebid(Win& w)
{
    int points = w.hcp[w.to_call];
    int p = w.rebid_partner_strain;
    bool short_suit = has_shortness(w);
    if (points >= 16 && points <= 19)
        w.jump_flag = 2;
    if (p == STRAIN_NT && !short_suit) {
        if (points <= 16) {
            w.nobid();
        } else if (points == 19) {
            w.bid3nt();
        } else {
            w.jump_flag = 0;
            w.bid1nt();
        }
        return;
    }
    if (p != STRAIN_NT && w.suit_count[w.to_call][p] >= 4) {
        bid_suit(w, p);
    } else if (w.suit_count[w.to_call][w.longest_suit] >= 6) {
        w.bidlong();
    } else if (points >= 15 && !short_suit) {
        w.jump_flag = 0;
        if (points == 19) {
            w.bid3nt();
        } else {
            if (points != 15 && points != 16)
                w.jump_flag = 2;
            w.bid1nt();
        }
    } else if (w.suit_count[w.to_call][w.second_suit] == 3) {
        w.bidlong();
    } else {
        third_suit_choice(w, p);
    }
}

// The rebid of an opener of two clubs, two no trump or a strong two.
static void two_level_rebid(Win& w)
{
    int points = w.hcp[w.to_call];
    int p = w.rebid_partner_strain;
    int o = w.rebid_own_strain;
    if (o == SUIT_CLUBS && p == SUIT_DIAMONDS && w.bid[w.rebid_call_idx][0] == '2') {
        if (has_shortness(w))
            w.bidlong();
        else if (points == 23 || points == 24)
            w.bid1nt();
        else
            w.bid3nt();
        return;
    }
    if (o == SUIT_CLUBS && p == STRAIN_NT) {
        has_shortness(w) ? w.bidlong() : w.bid3nt();
        return;
    }
    if (o == STRAIN_NT && p == STRAIN_NT) {
        w.nobid();
        return;
    }
    if (o != SUIT_CLUBS && o != STRAIN_NT) {
        if (p == STRAIN_NT) {
            if (w.suit_count[w.to_call][w.longest_suit] >= 5)
                w.bidlong();
            else
                bid_suit(w, w.second_suit);
        } else if (w.suit_count[w.to_call][p] >= 4) {
            bid_game(w, p);
        } else {
            bid_suit(w, w.second_suit);
        }
        return;
    }
    if (w.suit_count[w.to_call][p] <= 3)
        w.bidlong();
    else
        bid_game(w, p);
}

// Both sides of the partnership have made one level bid each.
static void first_rebid(Win& w)
{
    int points = w.hcp[w.to_call];
    w.rebid_call_idx = w.call_no - 2;
    int p = w.rebid_partner_strain = strain_code(w, w.rebid_call_idx);
    int o = w.rebid_own_strain = strain_code(w, w.call_no - 4);
    int partner_level = w.bid[w.rebid_call_idx][0];
    int own_level = w.bid[w.call_no - 4][0];

    if (at_or_above_game(w) || own_level == 'N' || (w.last_level >= 4 && w.pair_points <= 24)) {
        w.nobid();
        return;
    }
    if (w.opp_has_bid == 0 && own_level == '2') {
        two_level_rebid(w);
        return;
    }
    if (w.opp_has_bid == 0 && own_level == '3') {
        w.nobid();
        return;
    }
    if (o == p) {
        // The partner raised, or both bid no trump.
        if (p == STRAIN_NT) {
            if (partner_level != '2' || points <= 13)
                w.nobid();
            else
                w.bid3nt();
        } else if ((partner_level == '2' && points >= 16) || (partner_level == '3' && points >= 14)) {
            bid_suit(w, o);
        } else {
            w.nobid();
        }
        return;
    }
    if (o == STRAIN_NT) {
        if (w.last_level != 3)
            w.nobid();
        else if (w.suit_count[w.to_call][p] <= 2)
            w.bid3nt();
        else
            bid_game(w, p);
        return;
    }
    if (partner_level == '1') {
        jump_rebid(w);
        return;
    }
    bool short_suit = has_shortness(w);
    if (p == STRAIN_NT) {
        if (partner_level != '2') {
            w.nobid();
        } else if (points <= 15) {
            short_suit ? w.bidlong() : w.nobid();
        } else if (!short_suit) {
            w.bid3nt();
        } else if (w.suit_count[w.to_call][w.second_suit] <= 3) {
            bid_game(w, w.longest_suit);
        } else {
            bid_suit(w, w.second_suit);
        }
        return;
    }
    // A new suit by the partner at level 2 or higher.
    if (p > o)
        jump_rebid(w);
    else if (w.suit_count[w.to_call][p] >= 4 || short_suit)
        third_suit_choice(w, p);
    else if (points == 15 || points == 16)
        w.bid1nt();
    else
        w.bid3nt();
}

// Rebids once the partnership has made three level bids or more.
static void later_rebid(Win& w)
{
    w.rebid_call_idx = w.call_no - 2;
    int l = w.rebid_partner_last = strain_code(w, w.rebid_call_idx);
    int q = w.rebid_partner_strain = strain_code(w, w.call_no - 6);
    w.rebid_own_strain = strain_code(w, w.call_no - 4);
    const int* length = w.suit_count[w.to_call];

    if (at_or_above_game(w)) {
        w.nobid();
        return;
    }
    if (l == q || l == w.rebid_own_strain) {
        // The partner repeated its strain, or raised the seat's.
        w.longest_suit = l;
        game_step(w);
        return;
    }
    if (l == STRAIN_NT) {
        if (length[w.longest_suit] < 6) {
            w.longest_suit = STRAIN_NT;
            if (w.last_level > (w.last_strain == STRAIN_NT ? 2 : 3)) {
                w.nobid();
                return;
            }
        }
        game_step(w);
        return;
    }
    int s = l;
    if (q != STRAIN_NT && length[q] > length[l])
        s = q;
    if (length[s] <= 2)
        s = STRAIN_NT;
    if (s == STRAIN_NT) {
        w.last_level <= 3 ? w.bid1nt() : w.nobid();
    } else if (s != w.last_strain) {
        bid_suit(w, s);
    } else {
        w.longest_suit = s;
        game_step(w);
    }
}

// The computer's own Blackwood ask: 30 points between the pair, room below
// five (below three in no trump) and a strain bid by both.
static bool slam_test(Win& w)
{
    if (w.pair_points < 30 || w.last_level > 4 ||
        (w.last_strain == STRAIN_NT && w.last_level > 2) || !side_switch(w, CONV_BLACKWOOD))
        return false;
    w.bw_suit = strain_code(w, w.call_no - 2);
    bool fit = strain_code(w, w.call_no - 4) == w.bw_suit ||
               (!(w.own_bid_count == 1 && w.partner_bid_count == 1) &&
                strain_code(w, w.call_no - 6) == w.bw_suit);
    if (!fit)
        return false;
    if (w.to_call == SEAT_NORTH) {
        w.bw_next_seat = SEAT_NORTH;
        w.bw_asker = 0;
        w.bw_phase = BW_DECIDE;
    } else {
        w.bw_asker = w.to_call;
        w.bw_next_seat = w.partner_seat;
        w.bw_phase = BW_ANSWER;
    }
    w.bid[w.call_no][0] = '4';
    w.bid[w.call_no][1] = 'N';
    return true;
}

// The seat's turn in its side's Blackwood sequence: answer the partner's
// ask, or decide the slam on the aces that the two hands actually hold.
static void blackwood_turn(Win& w)
{
    w.bw_asker = w.to_call;
    w.bw_next_seat = w.partner_seat;
    if (w.bw_phase == BW_ANSWER) {
        w.bw_phase = BW_DECIDE;
        w.last_call = VERDICT_ANSWER_ASK;
        return;
    }
    w.longest_suit = w.bw_suit;
    w.bw_phase = BW_NONE;
    w.bw_suit = 0;
    for (int s = 0; s < 4; s++) {
        if (w.hand[w.to_call][s][RANK_ACE] != 0)
            w.bw_suit++;
        if (w.hand[w.partner_seat][s][RANK_ACE] != 0)
            w.bw_suit++;
    }
    if (w.bw_suit == 4)
        bid_level(w, '6', w.longest_suit);
    else if (w.last_strain != w.longest_suit)
        w.bidlong();
    else
        w.nobid();
}

void Win::l5570()
{
    last_call = VERDICT_OK;
    if (own_bid_count == 1 && partner_bid_count == 1) {
        if (!slam_test(*this))
            first_rebid(*this);
    } else if (own_bid_count > partner_bid_count) {
        nobid();
    } else if (bw_phase != BW_NONE) {
        if (bw_next_seat == to_call)
            blackwood_turn(*this);
        else
            later_rebid(*this);
    } else if (own_bid_count == 2 && partner_bid_count == 2) {
        if (!slam_test(*this))
            later_rebid(*this);
    } else {
        later_rebid(*this);
    }
}
