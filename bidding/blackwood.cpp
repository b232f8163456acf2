// Step answers to an ace or king ask: North's answers to South's Blackwood
// (4NT, 5NT) and Gerber (4C, 5C), and a computer seat's answer to its computer
// partner's 4NT.
#include "bidding/calls.h"

void Win::blackwood()
{
    // The count of kings for a king ask, of aces otherwise, kept in ace_ask.
    int rank = ace_ask == ASK_KINGS ? RANK_KING : RANK_ACE;
    ace_ask = 0;
    for (int s = 0; s < 4; s++)
        if (hand[to_call][s][rank] != 0)
            ace_ask++;

    int answer;
    if (bid[call_no - 2][1] == 'C') {
        // Gerber: 4D none or four, 4H one, 4S two, 4NT three.
        if (ace_ask == 3) {
            bid[call_no][0] = '4';
            bid[call_no][1] = 'N';
            ace_ask = ASK_NONE;
            return;
        }
        answer = ace_ask == 1 ? SUIT_HEARTS : ace_ask == 2 ? SUIT_SPADES : SUIT_DIAMONDS;
    } else {
        // Blackwood: clubs none or four, diamonds one, hearts two, spades three.
        answer = ace_ask == 1 ? SUIT_DIAMONDS : ace_ask == 2 ? SUIT_HEARTS : ace_ask == 3 ? SUIT_SPADES
                                                                                     : SUIT_CLUBS;
    }
    ace_ask = ASK_NONE;
    bid_suit(*this, answer);
}
