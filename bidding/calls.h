// Small readers shared by the bidding deciders: one call of the auction record,
// the seat's shape and the convention switch of the seat's side.
#pragma once

#include "app/win.h"

// Call k is a level bid: its level character is a digit, not a pass,
// double or redouble.
inline bool is_level_bid(const Win& w, int k) { return is_level_bid(w.bid[k][0]); }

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
