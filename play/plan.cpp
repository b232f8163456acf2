// First-trick planning of the declaring side: tricks needed, sure winners,
// tricks short, whether to set up a long suit, no-trump hold-ups; and the
// partnership long-suit chooser.
#include "app/win.h"

// Sure winners by the top honours held by declarer and dummy together,
// indexed by ace 8 + king 4 + queen 2 + jack 1.
static const int SURE_WINNERS[16] = {0, 0, 0, 1, 0, 1, 1, 2, 1, 1, 1, 2, 2, 2, 3, 4};

void Win::l46000()
{
    zflags();
    sure_winners = 0;
    establish_plan = 0;
    sure_trump_tricks = 0;
    for (int& c : cashing)
        c = 0;

    tricks_needed = (&bid[0][0])[contract_idx] - 42;

    if (trump_contract != 0) {
        suit_idx = trumps;
        fworth();
        sure_winners = suit_idx;
        sure_trump_tricks = suit_idx;
    }
    for (int suit = 0; suit < 4; suit++) {
        if (suit == trumps)
            continue;
        suit_idx = suit;
        fworth();
        sure_winners += suit_idx;
    }

    // At no trump, hold up once in a suit stopped by a lone ace or king.
    for (int suit = 0; suit < 4; suit++)
        holdup[suit] = 0;
    if (trump_contract == 0) {
        for (int suit = 0; suit < 4; suit++) {
            suit_param = suit;
            akqrs();
            if (no_queen == 4 && no_jack == 4 && (no_ace == 4) != (no_king == 4))
                holdup[suit] = 1;
        }
    }

    if (trump_contract != 0)
        first_trump_round = TRUMP_ROUND_PENDING;
    tricks_short = tricks_needed > sure_winners ? tricks_needed - sure_winners : 0;
    long_suit = LONG_SUIT_NONE;
    if (tricks_short != 0) {
        if (trump_contract != 0 && sure_trump_tricks <= 1)
            return;
        establish_plan = 1;
    }
}

void Win::fworth()
{
    suit_param = suit_idx;
    akqrs();
    int held = (no_ace ? 0 : 8) + (no_king ? 0 : 4) + (no_queen ? 0 : 2) + (no_jack ? 0 : 1);
    int winners = SURE_WINNERS[held];
    // With all four top trumps every trump of the longer holding is a winner.
    if (held == 15 && trump_contract != 0 && suit_idx == trumps) {
        int decl = suit_count[declarer][trumps];
        int dumm = suit_count[dummy][trumps];
        winners = decl > dumm ? decl : dumm;
    }
    suit_idx = winners;
}

void Win::akqrs()
{
    int* flag[4] = {&no_jack, &no_queen, &no_king, &no_ace};
    for (n = RANK_JACK; n <= RANK_ACE; n++) {
        seat_param = declarer;
        int held = hand[seat_param][suit_param][n];
        seat_param = dummy;
        held |= hand[seat_param][suit_param][n];
        *flag[n - RANK_JACK] = held ? 0 : 4;
    }
}

void Win::zflags()
{
    no_ace = no_king = no_queen = no_jack = 0;
}

void Win::jlongs()
{
    int p = n;
    int q = p + 2;
    int longest = -1;
    int best = 0;
    for (int suit = 0; suit < 4; suit++) {
        int len = suit_count[p][suit] + suit_count[q][suit];
        if (suit != trumps && len > best) {
            best = len;
            longest = suit;
        }
    }
    to_call = q;
    // Every card of the side is a trump: the trump suit is the only suit it
    // can lead.
    if (longest < 0) {
        n = trumps;
        return;
    }
    int second = -1;
    best = 0;
    for (int suit = 0; suit < 4; suit++) {
        int len = suit_count[p][suit] + suit_count[q][suit];
        if (suit != trumps && suit != longest && len >= best) {
            best = len;
            second = suit;
        }
    }
    int points[2];
    int cand[2] = {longest, second};
    for (int i = 0; i < 2; i++) {
        n = cand[i];
        to_call = p;
        cksuit2();
        points[i] = honour_points;
        to_call = q;
        cksuit2();
        points[i] += honour_points;
    }
    n = points[0] > points[1] ? longest : second;
}
