// Hand-evaluation helpers shared by the bidding and the card play. They look
// at the real hands of every seat, the partner's included.
#include "app/win.h"

// pair_points: the points of to_call and of its partner, as dealt.
void Win::combpt()
{
    pair_points = hcp[to_call] + hcp[partner_seat];
}

// honour_points: ace 4, king 3, queen 2, jack 1 held by to_call in suit n.
void Win::cksuit2()
{
    honour_points = 0;
    for (int r = RANK_JACK; r <= RANK_ACE; r++)
        if (hand[to_call][n][r] != 0)
            honour_points += r - 10;
}

// suit_param = 2 when shape has a void or a singleton, else 0.
void Win::zerone()
{
    suit_param = 0;
    for (n = 0; n < 4; n++)
        if (shape[n] <= 1)
            suit_param = 2;
}

// Of two equally long suits of four or five cards, the lower-ranking one is
// bid first: longest_suit and second_suit change places.
void Win::reverse()
{
    int len = suit_count[to_call][longest_suit];
    if (len <= 5 && len == suit_count[to_call][second_suit] && longest_suit < second_suit) {
        n = longest_suit;
        longest_suit = second_suit;
        second_suit = n;
    }
}

// The next seat clockwise after n.
void Win::addone()
{
    n += 1;
    if (n == 4)
        n = 0;
}

// n = index of the largest entry of shape, ties to the higher-ranking suit.
void Win::bsort0()
{
    if (shape[0] >= shape[1] && shape[0] >= shape[2] && shape[0] >= shape[3])
        n = 0;
    else if (shape[1] >= shape[2] && shape[1] >= shape[3])
        n = 1;
    else if (shape[2] >= shape[3])
        n = 2;
    else
        n = 3;
}

// The shape of to_call: suit lengths, partner, longest and second-longest suit.
void Win::l49400()
{
    for (int s = 0; s < 4; s++)
        shape[s] = suit_count[to_call][s];
    n = to_call;
    addone();
    addone();
    partner_seat = n;
    bsort0();
    longest_suit = n;
    saved_len = shape[longest_suit];
    shape[longest_suit] = 0;
    bsort0();
    second_suit = n;
    shape[longest_suit] = saved_len;
}
