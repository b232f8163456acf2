// The end of a trick: its record, its winner, the next leader, and the
// trick as the last-trick panel shows it.
#include "app/win.h"

void Win::trick_end()
{
    history[trick_no].leader = leader;
    history[trick_no].suit = trick_suit[1];

    const int seat_at[5] = {0, leader, second_hand, third_hand, fourth_hand};
    const int led = trick_suit[1];
    int winner = leader;
    bool ruffed = false;
    if (trump_contract == 1 && led != trumps)
        for (int k = 2; k <= 4; k++)
            ruffed = ruffed || trick_suit[k] == trumps;
    if (ruffed) {
        int best = 0;
        for (int k = 2; k <= 4; k++)
            if (trick_suit[k] == trumps && trick_rank[k] > best) {
                best = trick_rank[k];
                winner = seat_at[k];
            }
    } else {
        int best = trick_rank[1];
        for (int k = 2; k <= 4; k++)
            if (trick_suit[k] == led && trick_rank[k] >= best) {
                best = trick_rank[k];
                winner = seat_at[k];
            }
    }

    // The trick is complete: it is the last trick shown on the table.
    for (int k = 1; k <= 4; k++) {
        table_card[seat_at[k]][0] = rank_chars[trick_rank[k] - 1];
        table_card[seat_at[k]][1] = trick_suit[k];
    }

    history[trick_no].winner = winner;
    leader = winner;
    if (winner == SEAT_SOUTH || winner == SEAT_NORTH)
        ns_tricks += 1;
    else
        ew_tricks += 1;
}
