// Small readers shared by the bidding deciders: one call of the auction record,
// the seat's shape and the convention switch of the seat's side.
#pragma once

#include "app/win.h"

// Call k is a level bid: its level character is a digit, not a pass,
// double or redouble.
inline bool is_level_bid(const Win& w, int k) { return is_level_bid(w.bid[k][0]); }

// The auction is over: four calls or more and the last three passes.
inline bool auction_ended(const Win& w)
{
    const int k = w.call_no;
    return k > 4 && w.bid[k - 1][0] == 'N' && w.bid[k - 2][0] == 'N' && w.bid[k - 3][0] == 'N';
}

// The doubling of the contract whose final bid is call final_bid: the latest
// double or redouble after it, DBL_NONE without one.
inline int contract_doubling(const Win& w, int final_bid)
{
    int doubling = DBL_NONE;
    for (int k = final_bid; k < w.call_no; k++) {
        if (w.bid[k][0] == 'D')
            doubling = DBL_DOUBLED;
        else if (w.bid[k][0] == 'R')
            doubling = DBL_REDOUBLED;
    }
    return doubling;
}

// The declarer of the contract whose final bid is call final_bid: the player
// of the declaring side who first bid its strain.
inline int contract_declarer(const Win& w, int final_bid)
{
    const int side = w.bid_seat[final_bid] % 2, strain = w.bid[final_bid][1];
    for (int k = 1; k < final_bid; k++)
        if (is_level_bid(w, k) && w.bid_seat[k] % 2 == side && w.bid[k][1] == strain)
            return w.bid_seat[k];
    return w.bid_seat[final_bid];
}

// Strain code of call k, whatever the call: 'S' 0, 'H' 1, 'D' 2, 'C' 3,
// anything else 4 (so a pass reads as no trump, a redouble as diamonds).
// Leaves the code in n, as Win::l49000 does.
inline int strain_code(Win& w, int k)
{
    w.n = w.bid[k][1];
    w.l49000();
    return w.n;
}

// The seat in to_call holds a void or a singleton (shape set by l49400).
inline bool has_shortness(Win& w)
{
    w.zerone();
    return w.suit_param == 2;
}

// The switch of a convention for the side of the seat in to_call is on.
inline bool side_switch(const Win& w, int convention)
{
    return w.conv_on[convention][w.to_call % 2] == 1;
}

// Level character of game in a strain: '4' in the majors, '5' in the minors,
// '3' in no trump.
inline int game_level_char(const Win& w, int strain)
{
    return w.level_limit[strain] + 1;
}

// The last level bid (last_level, last_strain) is at game or above.
inline bool at_or_above_game(const Win& w)
{
    return w.last_level + '0' >= game_level_char(w, w.last_strain);
}

// Bid suit s at the cheapest legal level (validation completes the '1').
inline void bid_suit(Win& w, int s)
{
    w.longest_suit = s;
    w.bidlong();
}

// Level character level of strain s, written as it stands.
inline void bid_level(Win& w, int level, int s)
{
    w.longest_suit = s;
    w.bid[w.call_no][0] = level;
    w.justsuit();
}

// Game in strain s, without a jump.
inline void bid_game(Win& w, int s)
{
    w.jump_flag = 0;
    bid_level(w, game_level_char(w, s), s);
}
