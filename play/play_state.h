// Codes and records of the contract and trick state.
#pragma once

// The values of Win::doubled.
enum Doubled {
    DBL_NONE = 0,
    DBL_DOUBLED = 1,
    DBL_REDOUBLED = 2,
};

// What the history keeps of one finished trick.
struct TrickRecord {
    int leader;       // Seat that led the trick
    int suit;         // Suit it led
    int cards[4][2];  // by position 1..4 at [position - 1]: suit and rank, as committed
    int winner;       // Seat that won it
};
