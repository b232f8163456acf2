// The opening bid: the first level bid of the auction.
#include "bidding/calls.h"

void Win::opening()
{
    l49400();
    int points = hcp[to_call];
    const int* length = suit_count[to_call];

    // Gambling 3NT: a solid seven-card minor and little outside.
    if (side_switch(*this, CONV_GAMBLING) &&
        (length[SUIT_DIAMONDS] >= 7 || length[SUIT_CLUBS] >= 7) &&
        hand[to_call][longest_suit][RANK_ACE] != 0 && hand[to_call][longest_suit][RANK_KING] != 0 &&
        hand[to_call][longest_suit][RANK_QUEEN] != 0 && points <= 12) {
        bid3nt();
        return;
    }

    // Weak three: a seven-card suit and 3 to 10 points.
    if (points >= 3 && points <= 10) {
        if (length[longest_suit] >= 7) {
            jump_flag = 2;
            bid_level(*this, '3', longest_suit);
        } else {
            nobid();
        }
        return;
    }

    if (points >= 20) {
        if (points >= 22)
            bid_level(*this, '2', SUIT_CLUBS);
        else if (!has_shortness(*this))
            bid_level(*this, '2', STRAIN_NT);
        else if (longest_suit == SUIT_CLUBS)
            bid_level(*this, '2', second_suit);
        else
            bid_level(*this, '2', longest_suit);
        return;
    }

    if (points <= 11) {
        nobid();
        return;
    }

    // 12 to 19 points, no suit longer than four.
    if (length[longest_suit] <= 4) {
        if (points <= 14 && !has_shortness(*this)) {
            bid1nt();
            return;
        }
        int fours = 0;
        for (int s = 0; s < 4; s++)
            if (length[s] == 4)
                fours++;
        if (fours == 3) {
            if (length[SUIT_CLUBS] == 1 || length[SUIT_SPADES] == 1)
                bid_suit(*this, SUIT_HEARTS);
            else if (length[SUIT_HEARTS] == 1)
                bid_suit(*this, SUIT_DIAMONDS);
            else
                bid_suit(*this, SUIT_CLUBS);
            return;
        }
    }

    // One of a suit: the longest; of two equally long, hearts or diamonds
    // when one of them is either, clubs with spades and clubs.
    if (length[longest_suit] > length[second_suit] || longest_suit == SUIT_HEARTS ||
        longest_suit == SUIT_DIAMONDS || second_suit == SUIT_HEARTS || second_suit == SUIT_DIAMONDS)
        bidlong();
    else
        bid_suit(*this, SUIT_CLUBS);
}
