// Rubber bridge scoring: one played hand into the rubber, honours, the
// vulnerability code and the end of the rubber. Amounts are in units of 10.
#include "app/win.h"

// Positions of rubber[].
enum {
    // Each side has two slots below the line. A slot above 9, meaning 100 points or more, is a
    // completed game.
    RUB_NS_ABOVE = 0,
    RUB_WE_ABOVE = 2,
    RUB_NS_GAME1 = 4,
    RUB_WE_GAME1 = 6,
    RUB_NS_GAME2 = 8,
    RUB_WE_GAME2 = 10,
    RUB_NS_CUT = 16,
    RUB_WE_CUT = 18,
};

// Positions of score_tmp[].
enum {
    TMP_CONTRACTED = 1,
    TMP_TAKEN = 2,
    TMP_STRAIN = 3,
    TMP_VALUE = 4,
    TMP_SLAM = 6,
    TMP_SIDE = 8,
    TMP_NS_ABOVE = 9,
    TMP_NS_BELOW = 10,
    TMP_WE_BELOW = 11,
    TMP_WE_ABOVE = 13,
};

// Works the hand out in score_tmp, then adds it to rubber. Each call adds again, so a played hand
// must be scored once only.
void Win::l62000()
{
    for (int i = 0; i < 16; i++)
        score_tmp[i] = 0;

    // The declaring side d, 1 North-South or 2 West-East, and its slots.
    const int d = (declarer == SEAT_WEST || declarer == SEAT_EAST) ? 2 : 1;
    score_tmp[TMP_SIDE] = d;
    // For d = 1 these three give slots 10, 9 and 13, for d = 2 slots 11, 13 and 9. They depend on
    // the TMP_ positions staying as they are.
    const int below = 9 + d;
    const int above = 4 * d + 5;
    const int defenders = 17 - 4 * d;

    const int t = bid[contract_idx / 2][0] - 42;  // '1' is 7 tricks
    const int m = d == 1 ? ns_tricks : ew_tricks;
    const int v = (trumps == SUIT_DIAMONDS || trumps == SUIT_CLUBS) ? 2 : 3;
    score_tmp[TMP_CONTRACTED] = t;
    score_tmp[TMP_TAKEN] = m;
    score_tmp[TMP_STRAIN] = trumps;
    score_tmp[TMP_VALUE] = v;
    // 12 tricks give 50 and 13 give 100. The value only marks the slam here; the bonus is added
    // further down if the contract is made.
    if (t > 11)
        score_tmp[TMP_SLAM] = 50 * t - 550;

    // Read before this hand reaches rubber, so a game completed now does not count against its own
    // hand.
    const bool vulnerable = rubber[d == 1 ? RUB_NS_GAME1 : RUB_WE_GAME1] > 9;

    // Three down, doubled and vulnerable, is 30 * 3 - 10 = 80 for the defenders, and 160
    // redoubled.
    if (t > m) {
        const int down = t - m;
        int penalty;
        if (doubled == 0)
            penalty = (vulnerable ? 10 : 5) * down;
        else
            penalty = (vulnerable ? 30 : 20) * down - 10;
        if (doubled == 2)
            penalty *= 2;
        score_tmp[defenders] += penalty;
    } else {
        const int over = m - t;
        // Three no trump gives 3 * 3 + 1 = 10, just a game. Two spades doubled gives 6 * 2 = 12.
        int trick_score = v * (t - 6) + (trumps == STRAIN_NT ? 1 : 0);
        if (doubled == 1)
            trick_score *= 2;
        else if (doubled == 2)
            trick_score *= 4;
        score_tmp[below] += trick_score;

        if (doubled == 0) {
            score_tmp[above] += v * over;
        } else {
            // Vulnerability doubles the overtricks but not the flat 5: two doubled overtricks give
            // 25, or 2 * 25 - 5 = 45.
            int bonus = 5 + 10 * doubled * over;
            if (over > 0 && vulnerable)
                bonus = 2 * bonus - 5;
            score_tmp[above] += bonus;
        }

        if (score_tmp[TMP_SLAM] == 100)
            score_tmp[above] += vulnerable ? 150 : 100;
        else if (score_tmp[TMP_SLAM] == 50)
            score_tmp[above] += vulnerable ? 75 : 50;
    }

    // Has to run before the sums below, which carry its points into rubber. Honours count even
    // when the contract fails.
    honours();

    rubber[RUB_NS_ABOVE] += score_tmp[TMP_NS_ABOVE];
    rubber[RUB_WE_ABOVE] += score_tmp[TMP_WE_ABOVE];
    // The slot is picked before adding, so the hand that completes a game stays whole in the first
    // slot: 6 and then 9 leave 15 there.
    rubber[rubber[RUB_NS_GAME1] > 9 ? RUB_NS_GAME2 : RUB_NS_GAME1] += score_tmp[TMP_NS_BELOW];
    rubber[rubber[RUB_WE_GAME1] > 9 ? RUB_WE_GAME2 : RUB_WE_GAME1] += score_tmp[TMP_WE_BELOW];

    // A side that has just completed its first game cuts off the opponents'
    // unfinished part-score.
    int s_game1, s_game2, o_game1, o_game2, o_cut;
    if (score_tmp[TMP_NS_BELOW] != 0) {
        s_game1 = RUB_NS_GAME1, s_game2 = RUB_NS_GAME2;
        o_game1 = RUB_WE_GAME1, o_game2 = RUB_WE_GAME2, o_cut = RUB_WE_CUT;
    } else if (score_tmp[TMP_WE_BELOW] != 0) {
        s_game1 = RUB_WE_GAME1, s_game2 = RUB_WE_GAME2;
        o_game1 = RUB_NS_GAME1, o_game2 = RUB_NS_GAME2, o_cut = RUB_NS_CUT;
    } else {
        return;
    }
    // This side has just scored below the line, so an empty second slot proves the points went
    // into the first and completed it now.
    if (rubber[s_game2] > 9 || rubber[s_game1] <= 9 || rubber[s_game2] > 0)
        return;
    // A West-East part-score of 6 moves from slot 6 to slot 18: it no longer helps towards a game
    // but still counts in the final total.
    const int source = rubber[o_game1] <= 9 ? o_game1 : o_game2;
    rubber[o_cut] += rubber[source];
    rubber[source] = 0;
}

void Win::honours()
{
    if (trumps == STRAIN_NT) {
        for (int seat = 0; seat < 4; seat++) {
            int aces = 0;
            for (int suit = 0; suit < 4; suit++)
                if (hand[seat][suit][RANK_ACE] != 0)
                    aces++;
            if (aces == 4) {
                score_tmp[seat % 2 == SIDE_NS ? TMP_NS_ABOVE : TMP_WE_ABOVE] += 15;
                return;
            }
        }
        return;
    }
    for (int seat = 0; seat < 4; seat++) {
        int held = 0;
        for (int rank = 10; rank <= RANK_ACE; rank++)
            if (hand[seat][trumps][rank] != 0)
                held++;
        // There are five trump honours, so no second seat can hold four and the search can stop.
        if (held >= 4) {
            score_tmp[seat % 2 == SIDE_NS ? TMP_NS_ABOVE : TMP_WE_ABOVE] += held == 5 ? 15 : 10;
            return;
        }
    }
}

// Follows the first-game slots alone, so it gives VUL_NONE once rubber_end has cleared them.
void Win::shiftsub()
{
    const bool ns = rubber[RUB_NS_GAME1] > 9;
    const bool we = rubber[RUB_WE_GAME1] > 9;
    if (ns && we)
        n = VUL_BOTH;
    else if (ns)
        n = VUL_NS;
    else if (we)
        n = VUL_WE;
    else
        n = VUL_NONE;
}

// Call it only when a side has completed its second game: North-South is taken as winner whenever
// West-East has not.
void Win::rubber_end()
{
    final_total[SIDE_NS] = rubber[RUB_NS_ABOVE] + rubber[RUB_NS_GAME1] + rubber[RUB_NS_GAME2] + rubber[RUB_NS_CUT];
    final_total[SIDE_WE] = rubber[RUB_WE_ABOVE] + rubber[RUB_WE_GAME1] + rubber[RUB_WE_GAME2] + rubber[RUB_WE_CUT];
    rubber_winner = rubber[RUB_WE_GAME2] > 9 ? SIDE_WE : SIDE_NS;
    const int loser_game1 = rubber_winner == SIDE_NS ? rubber[RUB_WE_GAME1] : rubber[RUB_NS_GAME1];
    rubber_bonus = loser_game1 <= 9 ? 75 : 50;
    // The total already includes the bonus from here on, so rubber_bonus must not be added to it
    // again.
    final_total[rubber_winner] += rubber_bonus;
    for (int i = 0; i < 20; i++)
        rubber[i] = 0;
}
