// A position of the claim's search: the cards each hand holds, the trick in
// progress, and the key under which the outcome of a position at the start
// of a trick is kept.
#pragma once

#include <cstddef>
#include <cstdint>

#include "deal/codes.h"

namespace claim {

using Mask = uint32_t;  // bit r set: the card of rank r (2..14)

constexpr bool north_south(int seat) { return seat % 2 == SIDE_NS; }

inline int highest(Mask m) { return m == 0 ? 0 : 31 - __builtin_clz(m); }

inline int lowest(Mask m) { return m == 0 ? 0 : __builtin_ctz(m); }

// How many cards the mask holds (without a call into the runtime library,
// which the builtin becomes on a plain x86-64 target).
inline int cards(Mask m)
{
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return int((m * 0x01010101u) >> 24);
}

// The cards of a mask above rank.
inline Mask ranks_above(Mask m, int rank) { return m & ~((Mask(2) << rank) - 1); }

// The cards of a mask below rank.
inline Mask ranks_below(Mask m, int rank) { return m & ((Mask(1) << rank) - 1); }

// The trick in progress: the suit led (-1 before the lead) and the card
// that wins it so far.
struct Trick {
    int led = -1;
    int seat = 0, suit = 0, rank = 0;
};

// The cards still in play.
struct Position {
    Mask hand[4][4];      // [seat][suit]: the cards held
    Mask table[4];        // [suit]: the cards on the current trick
    Mask ns_table[4];     // [suit]: North-South's among them
    int trumps;           // Strain
    int tricks;           // tricks left from the start of the current one

    // The trick after seat plays the card.
    Trick add(Trick t, int seat, int suit, int rank) const
    {
        if (t.led < 0) {
            t.led = suit;
            t.seat = seat, t.suit = suit, t.rank = rank;
        } else if ((suit == t.suit && rank > t.rank) || (suit == trumps && t.suit != trumps)) {
            t.seat = seat, t.suit = suit, t.rank = rank;
        }
        return t;
    }

    // The cards of the suit not yet gone with a finished trick.
    Mask out(int suit) const
    {
        return hand[0][suit] | hand[1][suit] | hand[2][suit] | hand[3][suit] | table[suit];
    }

    Mask north_south_cards(int suit) const { return hand[SEAT_NORTH][suit] | hand[SEAT_SOUTH][suit]; }

    Mask east_west_cards(int suit) const { return hand[SEAT_WEST][suit] | hand[SEAT_EAST][suit]; }

    int cards_left(int seat) const
    {
        int held = 0;
        for (int suit = 0; suit < 4; suit++)
            held += cards(hand[seat][suit]);
        return held;
    }

    // Whether seat, to play next, holds a card that beats the trick so far.
    bool can_beat(int seat, const Trick& t) const
    {
        const Mask led = hand[seat][t.led];
        if (led != 0)
            return t.suit == t.led && highest(led) > t.rank;
        if (trumps == STRAIN_NT || hand[seat][trumps] == 0)
            return false;
        return t.suit != trumps || highest(hand[seat][trumps]) > t.rank;
    }
};

// A position at the start of a trick, as far as it decides the claim: for
// each suit, its cards still out from the top down as the seats that hold
// them, two bits each, and their number, 30 bits a suit, two suits a word;
// the leader in bits 60 and 61 of the first. Between two cards of
// North-South only how many cards each of East-West holds there counts, not
// their order: a trick goes to North-South or not by how the best cards
// compare with North-South's, so West's cards are written first there,
// then East's.
struct Key {
    uint64_t a, b;
};

inline size_t hash_key(const Key& k)
{
    const uint64_t h = (k.a ^ k.b * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 32));
}

// The key of a position from its suits' parts and the leader.
inline Key key_from(const uint64_t* code, int leader)
{
    return Key{code[0] | code[1] << 30 | uint64_t(leader) << 60, code[2] | code[3] << 30};
}

// Each suit's part of the key. The same holdings of a suit come back again
// and again, in the search and in the looks at neighbouring positions, so
// their parts are kept in a small table by the suit's four holdings.
class SuitCodes {
public:
    uint64_t code(const Position& p, int suit)
    {
        const uint64_t holdings = uint64_t(p.hand[SEAT_SOUTH][suit] >> 2) |
                                  uint64_t(p.hand[SEAT_WEST][suit] >> 2) << 13 |
                                  uint64_t(p.hand[SEAT_NORTH][suit] >> 2) << 26 |
                                  uint64_t(p.hand[SEAT_EAST][suit] >> 2) << 39;
        Part& part = parts_[(holdings * 0x9E3779B97F4A7C15ull) >> (64 - PART_BITS)];
        if (part.holdings != holdings + 1) {
            part.holdings = holdings + 1;
            part.code = make(p, suit);
        }
        return part.code;
    }

private:
    static uint64_t make(const Position& p, int suit);

    struct Part {
        uint64_t holdings = 0, code = 0;  // holdings kept one up, so that an empty slot matches none
    };
    static constexpr int PART_BITS = 10;
    Part parts_[1 << PART_BITS];
};

}  // namespace claim
