// Each suit's part of the key of a position of the claim's search.
#include "play/claim_position.h"

namespace claim {

// The seats of the suit's cards from the top down, East-West's between two
// of North-South's as so many of West's (01), then so many of East's (11);
// their number above them.
uint64_t SuitCodes::make(const Position& p, int suit)
{
    const Mask north = p.hand[SEAT_NORTH][suit];
    const Mask ns = p.north_south_cards(suit), west = p.hand[SEAT_WEST][suit];
    uint64_t c = 0;
    int count = 0, wests = 0, easts = 0;
    auto flush = [&]() {
        c = c << 2 * wests | (0x5555555u & ((1u << 2 * wests) - 1));
        c = c << 2 * easts | (0xFFFFFFFu & ((1u << 2 * easts) - 1));
        count += wests + easts;
        wests = easts = 0;
    };
    for (Mask all = ns | p.east_west_cards(suit); all != 0;) {
        const int rank = highest(all);
        const Mask bit = Mask(1) << rank;
        all ^= bit;
        if (ns & bit) {
            flush();
            count++;
            c = c << 2 | (north & bit ? SEAT_NORTH : SEAT_SOUTH);
        } else if (west & bit) {
            wests++;
        } else {
            easts++;
        }
    }
    flush();
    return c | uint64_t(count) << 26;
}

}  // namespace claim
