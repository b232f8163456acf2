// The first bid of a seat whose partner has bid, with the responder's side of
// Stayman, Jacoby transfers and Baron; and the no-trump opener's answers.
#include <initializer_list>

#include "bidding/calls.h"

// Competitive raise: only when nothing has been bid since the partner's call
// (its strain is still the last strain); then longest_suit, with a jump on
// 12 points or more.
static void raise_step(Win& w)
{
    if (w.last_strain != w.resp_partner_strain) {
        w.nobid();
        return;
    }
    if (w.hcp[w.to_call] >= 12)
        w.jump_flag = 2;
    w.bidlong();
}

// Over the partner's 1NT, uncontested.
static void over_1nt(Win& w)
{
    int points = w.hcp[w.to_call];
    if (!has_shortness(w)) {
        if (points <= 10)
            w.nobid();
        else if (points <= 12)
            w.bid1nt();
        else
            w.bid3nt();
        return;
    }
    // The Jacoby and Baron switches count as on when not zero.
    bool jacoby = w.conv_on[CONV_JACOBY][w.to_call % 2] != 0;
    bool stayman = side_switch(w, CONV_STAYMAN);
    bool weak = points <= 10;
    if (weak && jacoby && w.longest_suit == SUIT_SPADES) {
        bid_suit(w, SUIT_HEARTS);
        w.convention_mark = 4;
    } else if (weak && jacoby && w.longest_suit == SUIT_HEARTS) {
        bid_suit(w, SUIT_DIAMONDS);
        w.convention_mark = 4;
    } else if ((w.shape[SUIT_SPADES] <= 3 && w.shape[SUIT_HEARTS] <= 3 && !weak) ||
               (!weak && !stayman)) {
        w.jump_flag = 2;
        w.bidlong();
    } else if (weak && jacoby && !stayman && w.longest_suit == SUIT_CLUBS) {
        w.bidlong();
    } else if (weak && jacoby) {
        w.nobid();
    } else if (weak && (!stayman || w.longest_suit != SUIT_CLUBS)) {
        w.bidlong();
    } else if (weak) {
        bid_suit(w, w.second_suit);
    } else {
        w.convention_mark = 4;
        bid_suit(w, SUIT_CLUBS);
    }
}

// Over the partner's one of a suit, uncontested.
static void over_1suit(Win& w)
{
    int points = w.hcp[w.to_call];
    int s = w.resp_partner_strain;
    const int* length = w.suit_count[w.to_call];
    if (points <= 5) {
        w.nobid();
        return;
    }
    // Support for the partner's major.
    if (s <= SUIT_HEARTS && length[s] >= 4) {
        if (points >= 12) {
            if (w.longest_suit == s)
                bid_suit(w, w.second_suit);
            else
                w.bidlong();
        } else {
            if (points >= 10)
                w.jump_flag = 2;
            bid_suit(w, s);
        }
        return;
    }
    // A four-card major, hearts first.
    for (int m : {SUIT_HEARTS, SUIT_SPADES}) {
        if (length[m] < 4)
            continue;
        if (points >= 10) {
            if (points >= 16)
                w.jump_flag = 2;
            bid_suit(w, m);
            return;
        }
        if (w.last_strain > m) {
            bid_suit(w, m);
            return;
        }
    }
    // No major to show.
    if (points <= 9) {
        if (length[s] >= 4)
            bid_suit(w, s);
        else if (w.last_strain > w.longest_suit)
            w.bidlong();
        else if (length[w.second_suit] <= 3)
            w.bid1nt();
        else if (w.second_suit < w.last_strain)
            bid_suit(w, w.second_suit);
        else
            w.bid1nt();
    } else if (points >= 16) {
        if (w.longest_suit == w.last_strain) {
            bid_suit(w, w.second_suit);
        } else {
            w.jump_flag = 2;
            w.bidlong();
        }
    } else if (length[s] >= 4) {
        w.jump_flag = 2;
        bid_suit(w, s);
    } else if (has_shortness(w)) {
        w.bidlong();
    } else if (points >= 13) {
        w.bid3nt();
    } else {
        bid_level(w, '2', STRAIN_NT);
    }
}

// Over the partner's two-level opening or response, uncontested.
static void over_2level(Win& w)
{
    int points = w.hcp[w.to_call];
    int s = w.resp_partner_strain;
    if (s == SUIT_CLUBS) {
        if (points <= 7)
            bid_suit(w, SUIT_DIAMONDS);
        else if (points == 8)
            w.bid1nt();
        else
            w.bidlong();
    } else if (s == STRAIN_NT) {
        if (points <= 3) {
            w.nobid();
        } else if (has_shortness(w)) {
            if (w.conv_on[CONV_BARON][w.to_call % 2] != 0) {
                w.convention_mark = 4;
                bid_suit(w, SUIT_CLUBS);
            } else {
                w.bidlong();
            }
        } else if (points <= 10) {
            w.bid3nt();
        } else {
            bid_level(w, points <= 12 ? '4' : points <= 14 ? '6' : '5', STRAIN_NT);
        }
    } else if (points <= 4) {
        w.bid1nt();
    } else {
        if (points >= 10)
            w.jump_flag = 2;
        if (w.suit_count[w.to_call][s] >= 3)
            bid_suit(w, s);
        else
            w.bidlong();
    }
}

// The opponents opened the auction.
static void competitive(Win& w)
{
    int points = w.hcp[w.to_call];
    int s = w.resp_partner_strain;
    if (s == STRAIN_NT) {
        if (has_shortness(w))
            raise_step(w);
        else if (w.last_strain == STRAIN_NT && (w.last_level == 3 || w.last_level == 4))
            w.nobid();
        else if (w.last_strain != STRAIN_NT && w.last_level >= 3)
            points <= 9 ? w.nobid() : w.bid3nt();
        else if (points <= 7)
            w.nobid();
        else if (points <= 10)
            w.bid1nt();
        else
            w.bid3nt();
        return;
    }
    if (w.suit_count[w.to_call][s] >= 3) {
        if (points <= 5) {
            w.nobid();
        } else {
            w.longest_suit = s;
            raise_step(w);
        }
    } else if (points >= 12) {
        if (w.last_strain == s)
            w.jump_flag = 2;
        if (has_shortness(w)) {
            w.bidlong();
            return;
        }
        // Honours in the opponents' suit; their no trump has no suit to guard.
        w.honour_points = 0;
        if (w.opp_last_strain != STRAIN_NT) {
            w.n = w.opp_last_strain;
            w.cksuit2();
        }
        if (w.honour_points <= 2)
            w.bidlong();
        else
            w.bid1nt();
    } else if (points <= 5) {
        w.nobid();
    } else if (w.suit_count[w.to_call][w.longest_suit] >= 5) {
        raise_step(w);
    } else if (s == w.last_strain) {
        w.bid1nt();
    } else {
        w.nobid();
    }
}

void Win::replies()
{
    if (at_or_above_game(*this)) {
        nobid();
        return;
    }
    reverse();
    resp_call_idx = call_no - 2;
    resp_partner_level = bid[resp_call_idx][0] - '0';
    resp_partner_strain = strain_code(*this, resp_call_idx);

    if (opp_has_bid == 2 && opened_by != 2) {
        competitive(*this);
        return;
    }
    int points = hcp[to_call];
    if (resp_partner_level == 1 && resp_partner_strain == STRAIN_NT) {
        over_1nt(*this);
    } else if (resp_partner_level == 1) {
        over_1suit(*this);
    } else if (resp_partner_level == 2) {
        over_2level(*this);
    } else if (points <= 15 || resp_partner_level != 3 || resp_partner_strain == STRAIN_NT) {
        nobid();
    } else if (suit_count[to_call][resp_partner_strain] <= 2) {
        bid3nt();
    } else {
        bid_game(*this, resp_partner_strain);
    }
}

void Win::stayman()
{
    conv_seq = 0;
    if (bid[call_no - 1][0] != 'N') {
        nobid();
        return;
    }
    int asked = call_no - 2;
    const int* length = suit_count[to_call];
    bool three_level = bid[asked][0] == '3';
    if (three_level && side_switch(*this, CONV_BARON)) {
        // Baron: the cheapest four-card suit upwards.
        for (int s : {SUIT_DIAMONDS, SUIT_HEARTS, SUIT_SPADES}) {
            if (length[s] >= 4) {
                bid_suit(*this, s);
                return;
            }
        }
        bid3nt();
    } else if (three_level || bid[asked][1] == 'C') {
        // Stayman, and any three-level ask without Baron: a four-card suit
        // from the top, diamonds without one.
        for (int s : {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS}) {
            if (length[s] >= 4) {
                bid_suit(*this, s);
                return;
            }
        }
        bid_suit(*this, SUIT_DIAMONDS);
    } else {
        // A transfer: complete to the next suit up.
        bid_suit(*this, bid[asked][1] == 'H' ? SUIT_SPADES : SUIT_HEARTS);
    }
}
