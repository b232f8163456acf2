// Following suit: the computer's second, third and fourth card of a trick
// when the seat on play holds two or more cards of the suit led. The rules
// look at all four hands; the first rule that applies decides.
#include <algorithm>

#include "app/win.h"

// high_rank = the highest rank that seat_param holds in suit suit_param, 0
// when it holds none; rank_idx is left at that rank, or at 1.
void Win::l48000()
{
    for (rank_idx = RANK_ACE; rank_idx >= 2; rank_idx--)
        if (hand[seat_param][suit_param][rank_idx] != 0)
            break;
    high_rank = rank_idx >= 2 ? rank_idx : 0;
}

// The no-trump hold-up of the declaring side in the first four tricks:
// result 2 (duck) while the suit led still has a hold-up to make, counting it.
void Win::hold2()
{
    result = 0;
    if (trick_no <= 4 && (to_play == declarer || to_play == dummy) && trump_contract == 0 &&
        holdup[trick_suit[1]] != 0) {
        result = 2;
        holdup[trick_suit[1]] -= 1;
    }
}

// Stores at the trick position the lowest card of to_play in suit suit_param
// whose rank is above n: result 2, or 0 with nothing stored when there is none.
void Win::lowest_card()
{
    result = 0;
    for (int rank = n < 2 ? 2 : n + 1; rank <= RANK_ACE; rank++)
        if (hand[to_play][suit_param][rank] != 0) {
            trick_suit[cards_in_trick] = suit_param;
            trick_rank[cards_in_trick] = rank;
            result = 2;
            return;
        }
}

// to_play plays its lowest card of the suit led above rank n, or its lowest
// card of that suit when none is higher.
void Win::follow_above()
{
    suit_param = trick_suit[1];
    lowest_card();
    if (result == 0) {
        n = 1;
        lowest_card();
    }
}

void Win::follow_low()
{
    n = 1;
    follow_above();
}

// The outstanding-card scan of scan_kind: below to_play's top card of the
// suit led, the highest card still out against it (not played, not its own,
// not the skipped seat's) is the one to beat, and to_play plays just above it.
void Win::scan()
{
    const int led = trick_suit[1];
    const int s = to_play;
    const int t1 = trick_rank[1];
    const int t2 = trick_rank[2];
    const int skipped = scan_kind == SCAN_PARTNER_FOURTH ? fourth_hand : dummy_seat;
    seat_param = s;
    suit_param = led;
    l48000();
    for (int r = high_rank - 1;; r--) {
        if (r <= 1) {
            follow_low();
            return;
        }
        if (scan_kind == SCAN_THIRD_HAND) {
            if (s == dummy_seat && hand[leader][led][r] != 0)
                continue;
            if (t1 > t2 && r == t1) {
                follow_low();
                return;
            }
            if (t1 <= t2 && r == t2) {
                n = t2;
                follow_above();
                return;
            }
        } else if (r == t1) {
            n = t1;
            follow_above();
            return;
        }
        if (played[led][r - 2] == 1 || hand[skipped][led][r] != 0 || hand[s][led][r] != 0)
            continue;
        n = r;
        follow_above();
        return;
    }
}

// The highest card of a seat in a suit (l48000 through the work members).
static int top(Win& w, int seat, int suit)
{
    w.seat_param = seat;
    w.suit_param = suit;
    w.l48000();
    return w.high_rank;
}

// The cheapest card above a rank in the suit led (follow_above through n).
static void above(Win& w, int rank)
{
    w.n = rank;
    w.follow_above();
}

// Second hand.
void Win::follow2()
{
    const int led = trick_suit[1];
    const int s = to_play;
    const int t1 = trick_rank[1];
    auto play_rank = [this, led](int rank) {
        trick_suit[cards_in_trick] = led;
        trick_rank[cards_in_trick] = rank;
    };

    hold2();
    if (result == 2)
        return follow_low();
    if (trump_contract == 1 && suit_count[third_hand][led] == 0 &&
        suit_count[third_hand][trumps] > 0)
        return above(*this, t1);
    const int own = top(*this, s, led);
    int beat = top(*this, third_hand, led);
    if (t1 > own)
        return follow_low();

    // Cover an honour led through the king when partner holds the ace.
    if (s != declarer && s != dummy && (t1 == RANK_JACK || t1 == RANK_QUEEN) &&
        hand[s][led][RANK_KING] != 0 && hand[third_hand][led][RANK_ACE] != 0 &&
        suit_count[third_hand][led] >= 3) {
        if (hand[s][led][RANK_QUEEN] != 0)
            return play_rank(RANK_KING);
        const int other = t1 == RANK_JACK ? RANK_QUEEN : RANK_JACK;
        if (hand[dummy_seat][led][other] != 0)
            return follow_low();
        return play_rank(RANK_KING);
    }

    if (beat <= t1)
        beat = t1;
    const int high = top(*this, fourth_hand, led);
    if (high > beat)
        return follow_low();

    if (beat > own) {
        if (high > own)
            return follow_low();
        if (fourth_hand != dummy_seat)
            return own <= 8 ? play_rank(own) : above(*this, t1);
        int r = 0;
        for (int k = beat - 2; k >= 2 && r == 0; k--)
            if (hand[third_hand][led][k] != 0)
                r = k;
        if (r == 0 || high > r || r > 8 || t1 + 1 >= r)
            return follow_low();
        return above(*this, r);
    }

    if (suit_count[fourth_hand][led] == 1 && high >= RANK_KING)
        return follow_low();
    if (fourth_hand == dummy_seat || leader == dummy_seat || s == dummy_seat) {
        scan_kind = leader == dummy_seat ? SCAN_DUMMY_LEADS : SCAN_PARTNER_FOURTH;
        return scan();
    }
    above(*this, beat);
}

// Third hand.
void Win::follow3()
{
    const int led = trick_suit[1];
    const int t1 = trick_rank[1];
    const int t2 = trick_rank[2];
    int own = 0;
    int high = 0;
    auto third_scan = [this] {
        scan_kind = SCAN_THIRD_HAND;
        scan();
    };
    // Our top card beats the cards against it.
    auto group_e = [&] {
        if (fourth_hand == dummy_seat)
            return above(*this, high);
        third_scan();
    };
    // The fourth hand's top card beats ours.
    auto group_f = [&] {
        if (suit_count[fourth_hand][led] == 1)
            return follow_low();
        if (fourth_hand != dummy_seat)
            return third_scan();
        above(*this, std::max(t1, t2));
    };
    // The card led is the best so far.
    auto group_c = [&] {
        if (t1 > own || own == t1 + 1)
            return follow_low();
        if (high > t1)
            return own > high ? group_e() : group_f();
        if (fourth_hand == dummy_seat)
            return follow_low();
        if (second_hand == dummy_seat)
            return third_scan();
        const int m = std::max(top(*this, second_hand, led), high);
        if (t1 > m)
            return follow_low();
        third_scan();
    };

    if (trick_suit[2] == led) {
        hold2();
        if (result == 2)
            return follow_low();
        if (finesse[0] == FINESSE_ON)
            return above(*this, std::max(finesse[2], t2) - 1);
        own = top(*this, to_play, led);
        high = top(*this, fourth_hand, led);
        if (t2 <= t1)
            return group_c();
        // The second card beats the card led.
        if (high < t2)
            high = t2;
        if (own > high)
            return group_e();
        if (t2 > own)
            return follow_low();
        return group_f();
    }

    if (led != trumps && trick_suit[2] == trumps)
        return follow_low();
    if (trump_contract == 1 && suit_count[fourth_hand][led] == 0 &&
        suit_count[fourth_hand][trumps] > 0)
        return follow_low();
    own = top(*this, to_play, led);
    high = top(*this, fourth_hand, led);
    group_c();
}

// Fourth hand.
void Win::follow4()
{
    const int led = trick_suit[1];
    const int t1 = trick_rank[1];
    const int t2 = trick_rank[2];
    const int t3 = trick_rank[3];
    const bool second_follows = trick_suit[2] == led;
    const bool third_follows = trick_suit[3] == led;

    if (second_follows && third_follows) {
        hold2();
        if (result == 2 || (t2 > t1 && t2 > t3))
            return follow_low();
        return above(*this, std::max(t1, t3));
    }
    if (led != trumps && (trick_suit[2] == trumps || trick_suit[3] == trumps))
        return follow_low();
    if (!second_follows && !third_follows)
        return above(*this, t1);
    seat_param = to_play;
    suit_param = led;
    l48000();
    const int own = high_rank;
    if (t1 > own)
        return follow_low();
    if (!second_follows) {
        const int best = std::max(t1, t3);
        return own > best ? above(*this, best) : follow_low();
    }
    if (t2 > t1)
        return follow_low();
    above(*this, t1);
}
