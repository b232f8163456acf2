// The two-trick endgame: with two cards in every hand, the lead to trick 12
// is chosen by playing out all sixteen ways the last two tricks can go.
#include "app/win.h"

int clever[16];

// Position (0 to 3) of the card that wins a trick of four cards given by
// position: the highest trump when a card led in another suit is ruffed,
// else the highest card of the suit led.
static int trick_winner(const int* suit, const int* rank, int trump_contract, int trumps)
{
    int best = 0;
    bool ruffed = false;
    if (trump_contract == 1 && suit[0] != trumps) {
        for (int p = 1; p < 4; p++) {
            if (suit[p] == trumps && (!ruffed || rank[p] > rank[best])) {
                best = p;
                ruffed = true;
            }
        }
    }
    if (!ruffed) {
        for (int p = 1; p < 4; p++)
            if (suit[p] == suit[0] && rank[p] > rank[best])
                best = p;
    }
    return best;
}

void Win::l56000()
{
    // The eight cards, by position from the leader, spades first, high first.
    int k = 0;
    for (pos_i = 0; pos_i < 4; pos_i++) {
        int seat = (leader + pos_i) % 4;
        for (suit_param = 0; suit_param < 4; suit_param++) {
            for (rank_idx = RANK_ACE; rank_idx >= 2; rank_idx--) {
                if (hand[seat][suit_param][rank_idx] != 0) {
                    last8[k][0] = suit_param;
                    last8[k][1] = rank_idx;
                    k++;
                }
            }
        }
    }

    // Scenario bits: 8 the leader plays card 0 (else card 1), 4 partner, 2 the
    // left-hand opponent, 1 the right-hand opponent play their second-listed
    // card (else the first-listed) to trick 12.
    static const int POSITION_BIT[4] = {8, 2, 4, 1};
    for (int s = 0; s < 16; s++) {
        for (int p = 0; p < 4; p++) {
            bool set = (s & POSITION_BIT[p]) != 0;
            int now = 2 * p + (p == 0 ? (set ? 0 : 1) : (set ? 1 : 0));
            int later = now ^ 1;
            scenarios[s][p] = last8[now][0];
            scenarios[s][4 + p] = last8[now][1];
            scenarios[s][8 + p] = last8[later][0];
            scenarios[s][12 + p] = last8[later][1];
        }
    }

    trick_a_winner = trick_b_winner = 0;
    sum_card1 = sum_card0 = cnt_card1 = cnt_card0 = 0.0f;
    for (int s = 0; s < 16; s++) {
        n = s;
        l56600();
        if (suit_idx == 2) {
            clever[s] = SCEN_ILLEGAL;
            continue;
        }
        if (s <= 7)
            cnt_card1 += 1.0f;
        else
            cnt_card0 += 1.0f;
        n = s;
        l56800();
        clever[s] = suit_idx > 1 ? SCEN_BOTH : SCEN_LEGAL;
        if (s <= 7)
            sum_card1 += (float)suit_idx;
        else
            sum_card0 += (float)suit_idx;
    }

    // A fixed lead and partner card that wins both tricks against every legal
    // defence decides; then the better average.
    int lead = 1;
    bool decided = false;
    for (int group = 0; group < 4 && !decided; group++) {
        int legal = 0, both = 0;
        for (int s = 4 * group; s < 4 * group + 4; s++) {
            if (clever[s] != SCEN_ILLEGAL)
                legal++;
            if (clever[s] == SCEN_BOTH)
                both++;
        }
        if (legal > 0 && both == legal) {
            lead = group < 2 ? 1 : 0;
            decided = true;
        }
    }
    if (!decided) {
        if (sum_card1 == 0.0f)
            lead = 0;
        else if (sum_card0 == 0.0f)
            lead = 1;
        else
            lead = sum_card1 / cnt_card1 > sum_card0 / cnt_card0 ? 1 : 0;
    }
    trick_suit[1] = last8[lead][0];
    trick_rank[1] = last8[lead][1];
}

void Win::l56600()
{
    suit_idx = 0;
    for (int p = 1; p < 4; p++)
        if (scenarios[n][p] != scenarios[n][0] && scenarios[n][8 + p] == scenarios[n][0])
            suit_idx = 2;
}

void Win::l56800()
{
    trick_a_winner = trick_winner(&scenarios[n][0], &scenarios[n][4], trump_contract, trumps);
    int tricks = (trick_a_winner % 2 == 0) ? 1 : 0;

    // Trick 13, led by the winner of trick 12, each seat with its other card.
    // Scenario 0's trick 12 is no longer needed once it has been evaluated,
    // which happens first, so trick 13 is laid out there.
    int suit13[4], rank13[4];
    for (int k = 0; k < 4; k++) {
        int p = (trick_a_winner + k) % 4;
        suit13[k] = scenarios[n][8 + p];
        rank13[k] = scenarios[n][12 + p];
    }
    for (int k = 0; k < 4; k++) {
        scenarios[0][k] = suit13[k];
        scenarios[0][4 + k] = rank13[k];
    }
    trick_b_winner = trick_winner(&scenarios[0][0], &scenarios[0][4], trump_contract, trumps);
    if (trick_a_winner % 2 == trick_b_winner % 2)
        tricks++;
    suit_idx = tricks;
}
