// Time of the claim's search on many random positions with 13, 8 and 4
// tricks left, at the user's turn: random deals, random strains, and random
// legal cards played up to the position. A second round takes only deals in
// which North-South hold 30 points or more, where claims often stand and the
// search has to prove them. Each position is timed on this thread as the best
// of three runs of its search. Prints the median and the slowest search, how
// many searches took over 50 ms, and how many positions the searches of the
// row looked at in all and at most in one position (and which, counted from
// 0 in its row): counts that any machine gives alike, so that a change of
// the search shows in them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/win.h"
#include "play/claim.h"

namespace {

std::mt19937 rng(20261219);

int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

int points(const Win& w, int seat)
{
    int p = 0;
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 11; rank <= RANK_ACE; rank++)
            p += w.hand[seat][suit][rank] != 0 ? rank - 10 : 0;
    return p;
}

void deal(Win& w, int min_ns_points)
{
    do {
        int cards[52];
        for (int i = 0; i < 52; i++)
            cards[i] = i;
        std::shuffle(cards, cards + 52, rng);
        for (auto& seat : w.hand)
            for (auto& suit : seat)
                for (int& r : suit)
                    r = 0;
        for (auto& seat : w.suit_count)
            for (int& c : seat)
                c = 0;
        for (int i = 0; i < 52; i++) {
            const int seat = i / 13, suit = cards[i] / 13, rank = cards[i] % 13 + 2;
            w.hand[seat][suit][rank] = rank;
            w.suit_count[seat][suit]++;
        }
    } while (points(w, SEAT_SOUTH) + points(w, SEAT_NORTH) < min_ns_points);
}

// A random legal card of to_play into the trick, out of the hand.
void play_random(Win& w)
{
    const int s = w.to_play, k = w.cards_in_trick;
    std::vector<std::pair<int, int>> legal;
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= RANK_ACE; rank++)
            if (w.hand[s][suit][rank] != 0 && (k == 1 || suit == w.trick_suit[1] || w.suit_count[s][w.trick_suit[1]] == 0))
                legal.push_back({suit, rank});
    const auto c = legal[pick(int(legal.size()))];
    w.trick_suit[k] = c.first;
    w.trick_rank[k] = c.second;
    w.hand[s][c.first][c.second] = 0;
    w.suit_count[s][c.first]--;
}

void start_trick(Win& w, int leader)
{
    w.trick_no++;
    w.leader = w.to_play = leader;
    w.second_hand = (leader + 1) % 4;
    w.third_hand = (leader + 2) % 4;
    w.fourth_hand = (leader + 3) % 4;
    w.cards_in_trick = 1;
}

int winner(const Win& w)
{
    const int seats[5] = {0, w.leader, w.second_hand, w.third_hand, w.fourth_hand};
    int best = 1;
    for (int k = 2; k <= 4; k++) {
        const bool ruff = w.trick_suit[k] == w.trumps && w.trick_suit[best] != w.trumps;
        if (ruff || (w.trick_suit[k] == w.trick_suit[best] && w.trick_rank[k] > w.trick_rank[best]))
            best = k;
    }
    return seats[best];
}

// A position with left tricks to go, North or South to play.
void position(Win& w, int left, int min_ns_points)
{
    deal(w, min_ns_points);
    w.trumps = pick(5);
    w.trick_no = 0;
    start_trick(w, pick(4));
    for (int done = 0; done < 13 - left; done++) {
        for (int k = 1; k <= 4; k++) {
            w.cards_in_trick = k;
            w.to_play = (w.leader + k - 1) % 4;
            play_random(w);
        }
        start_trick(w, winner(w));
    }
    while (w.to_play % 2 != SIDE_NS) {
        play_random(w);
        w.cards_in_trick++;
        w.to_play = (w.to_play + 1) % 4;
    }
}

void measure(Win& w, int left, int min_ns_points, int count)
{
    std::vector<double> ms;
    int accepted = 0;
    long searched = 0, most = 0;
    int most_case = 0;
    for (int i = 0; i < count; i++) {
        position(w, left, min_ns_points);
        // The best of three runs of the same search: what the search costs,
        // without the pauses the system puts into one run or another.
        double best = 1e9;
        bool stands = false;
        long positions = 0;
        for (int run = 0; run < 3; run++) {
            const auto t0 = std::chrono::steady_clock::now();
            stands = all_tricks(w, ClaimRules(), &positions);
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        ms.push_back(best);
        accepted += stands;
        searched += positions;
        if (positions > most)
            most = positions, most_case = i;
    }
    std::sort(ms.begin(), ms.end());
    const long over = ms.end() - std::upper_bound(ms.begin(), ms.end(), 50.0);
    printf("claim search, %2d tricks left, N-S points >= %2d: %d positions, %d claims stand, "
           "median %.3f ms, slowest %.3f ms, %ld over 50 ms; %ld positions searched, %ld at most (case %d)\n",
           left, min_ns_points, count, accepted, ms[ms.size() / 2], ms.back(), over, searched, most, most_case);
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? atoi(argv[1]) : 2000;
    Win* w = new Win();
    for (int min_points : {0, 30})
        for (int left : {13, 8, 4})
            measure(*w, left, min_points, count);
    delete w;
}
