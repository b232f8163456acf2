// A deal in which South holds exactly hcp_target high-card points, drawn at
// once and evenly among all such hands: first how many honours South holds,
// weighted by the number of hands with that many, then which honours, then
// the small cards; the other 39 cards are shuffled for West, North and East.
// Redealing until a hand turns up would take a quarter of a second on
// average for 30 points, and much longer at worst.
#include <cstdlib>
#include <cstring>

#include "app/win.h"

namespace {

constexpr int HONOURS = 16;  // ace, king, queen and jack of each suit
constexpr int MAX_POINTS = 40;

// ways[i][k][p]: the ways to pick k of honours i.. 15 worth p points.
struct HonourWays {
    double ways[HONOURS + 1][14][MAX_POINTS + 1];
};

int points_of(int i) { return 4 - i % 4; }  // A K Q J in each suit's four

void count_ways(HonourWays& h)
{
    memset(&h, 0, sizeof h);
    h.ways[HONOURS][0][0] = 1;
    for (int i = HONOURS - 1; i >= 0; i--)
        for (int k = 0; k <= 13; k++)
            for (int p = 0; p <= MAX_POINTS; p++) {
                double w = h.ways[i + 1][k][p];
                const int q = p - points_of(i);
                if (k > 0 && q >= 0)
                    w += h.ways[i + 1][k - 1][q];
                h.ways[i][k][p] = w;
            }
}

double choose(int n, int k)
{
    double c = 1;
    for (int i = 1; i <= k; i++)
        c = c * (n - k + i) / i;
    return c;
}

// A number in [0, 1).
double uniform() { return rand() / ((double)RAND_MAX + 1); }

// Moves a random one of the first n cards of pool to its end and returns it.
DeckCard take(DeckCard* pool, int& n)
{
    const int i = (int)(uniform() * n);
    const DeckCard c = pool[i];
    pool[i] = pool[--n];
    return c;
}

}  // namespace

void Win::hcp_deal()
{
    static HonourWays h;
    static bool counted = false;
    if (!counted) {
        count_ways(h);
        counted = true;
    }
    const int t = hcp_target;
    if (t < 0 || t > MAX_POINTS - 3)
        return;

    // How many honours: k of them with the points, and 13 - k of the 36 small cards.
    double weight[14], total = 0;
    for (int k = 0; k <= 13; k++) {
        weight[k] = h.ways[0][k][t] * choose(36, 13 - k);
        total += weight[k];
    }
    double x = uniform() * total;
    int k = 0;
    while (k < 13 && (x >= weight[k] || weight[k] == 0)) {
        x -= weight[k];
        k++;
    }
    while (k > 0 && weight[k] == 0)  // rounding past the last possible count
        k--;

    // Which honours: each in turn, by the share of the ways that include it.
    DeckCard south[13];
    int dealt = 0;
    bool taken[HONOURS] = {};
    for (int i = 0, left = k, p = t; i < HONOURS && left > 0; i++) {
        const int q = p - points_of(i);
        const double with = q >= 0 ? h.ways[i + 1][left - 1][q] : 0;
        if (uniform() * h.ways[i][left][p] < with) {
            taken[i] = true;
            south[dealt++] = DeckCard{i / 4 + 1, 14 - i % 4};
            left -= 1;
            p = q;
        }
    }

    // The small cards of South's, and the rest of the pack for the others.
    DeckCard small[36], rest[39];
    int nsmall = 0, nrest = 0;
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 10; r++)
            small[nsmall++] = DeckCard{s, r};
    while (dealt < 13)
        south[dealt++] = take(small, nsmall);
    for (int i = 0; i < nsmall; i++)
        rest[nrest++] = small[i];
    for (int i = 0; i < HONOURS; i++)
        if (!taken[i])
            rest[nrest++] = DeckCard{i / 4 + 1, 14 - i % 4};

    memcpy(deck, south, sizeof south);
    for (int i = 13; i < 52; i++)
        deck[i] = take(rest, nrest);
    deal_mode = DEAL_REPLAY;
    deal();
}
