// Conversions from stored letters to suit and strain codes.
#include "app/win.h"

// key_char holds an upper-case letter; a suit letter gives its Suit in
// rank_idx, anything else clears key_char and leaves rank_idx alone.
void Win::cardst()
{
    switch (key_char) {
    case 'S': rank_idx = SUIT_SPADES; break;
    case 'H': rank_idx = SUIT_HEARTS; break;
    case 'D': rank_idx = SUIT_DIAMONDS; break;
    case 'C': rank_idx = SUIT_CLUBS; break;
    default: key_char = 0; break;
    }
}

// The strain character of a bid in n becomes its Strain: "SHDC" their suits,
// every other character no trump. Values 0 to 3 and negatives stay.
void Win::l49000()
{
    if (n == 'S')
        n = SUIT_SPADES;
    else if (n == 'H')
        n = SUIT_HEARTS;
    else if (n == 'D')
        n = SUIT_DIAMONDS;
    else if (n == 'C')
        n = SUIT_CLUBS;
    if (n > 3)
        n = STRAIN_NT;
}
