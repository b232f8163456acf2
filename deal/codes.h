// The small integer and character codes by which every part of the game names
// seats, sides, suits, strains, ranks, cards and calls.
#pragma once

// Seats, in the order of the auction and the play. The next seat is
// seat + 1 (4 wraps to 0), the partner (seat + 2) % 4.
enum Seat {
    SEAT_SOUTH = 0,  // the user
    SEAT_WEST = 1,
    SEAT_NORTH = 2,  // the user's partner
    SEAT_EAST = 3,
};

// A partnership: seat % 2.
enum Side {
    SIDE_NS = 0,
    SIDE_WE = 1,
};

// Suits; a lower code ranks higher. Letters "SHDC".
enum Suit {
    SUIT_SPADES = 0,
    SUIT_HEARTS = 1,
    SUIT_DIAMONDS = 2,
    SUIT_CLUBS = 3,
};

// A strain is a Suit or no trump, which ranks above every suit.
enum Strain {
    STRAIN_NT = 4,
};

// Ranks run 2 to 14; high-card points are rank - 10 above the ten.
enum Rank {
    RANK_JACK = 11,
    RANK_QUEEN = 12,
    RANK_KING = 13,
    RANK_ACE = 14,
};

// One card of the deck: suit code 1 to 4 (the Suit plus one) and its Rank.
struct DeckCard {
    int suit;
    int rank;
};

// A call: [0] the level character '1'..'7', or 'N' pass, 'D' double,
// 'R' redouble; [1] the strain character "SHDCN", 'B' after a pass or a
// double, 'D' after a redouble. Only a call with a digit level has a strain.
using Call = int[2];
constexpr Call CALL_PASS = {'N', 'B'};
constexpr Call CALL_DOUBLE = {'D', 'B'};
constexpr Call CALL_REDOUBLE = {'R', 'D'};

// A call's level character makes it a bid of that level: '1' to '7'.
constexpr bool is_level_bid(int level_char) { return level_char >= '1' && level_char <= '7'; }
