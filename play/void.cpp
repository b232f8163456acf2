// Play when void in the suit led: ruff low, overruff or discard. Like the
// following-suit rules it looks at all four hands.
#include "app/win.h"

namespace {
enum VoidPlay { RUFF_LOW, OVERRUFF, DISCARD };
}

void Win::l40000()
{
    const int s = to_play;
    const int led = trick_suit[1];
    const int t1 = trick_rank[1];
    const int t2 = trick_rank[2];
    const int t3 = trick_rank[3];
    auto top = [this](int seat, int suit) {
        seat_param = seat;
        suit_param = suit;
        l48000();
        return high_rank;
    };
    auto holds = [this](int seat, int suit) { return suit_count[seat][suit] > 0; };

    if (trump_contract != 1 || led == trumps || !holds(s, trumps))
        return discard();

    int choice = RUFF_LOW;
    int over = 0;  // the trump to overruff
    if (cards_in_trick == 2) {
        // Second hand: leave the trick to partner when he will win or ruff it.
        if (holds(third_hand, led) && holds(fourth_hand, led)) {
            const int partner = top(fourth_hand, led);
            if (partner > t1 && partner > top(third_hand, led))
                choice = DISCARD;
        } else if (!holds(fourth_hand, led) && holds(fourth_hand, trumps)) {
            choice = DISCARD;
        } else if (holds(third_hand, led)) {
            choice = RUFF_LOW;
        } else if (holds(third_hand, trumps)) {
            const int theirs = top(third_hand, trumps);
            if (top(s, trumps) > theirs) {
                choice = OVERRUFF;
                over = theirs;
            }
        } else if (top(fourth_hand, led) > t1) {
            choice = DISCARD;
        }
    } else if (cards_in_trick == 3) {
        // Third hand: partner led. Ruff an opponent's winning card, over the
        // fourth hand's trumps when it can ruff too.
        if (trick_suit[2] == led && t2 > t1) {
            if (!holds(fourth_hand, led) && holds(fourth_hand, trumps)) {
                const int theirs = top(fourth_hand, trumps);
                if (top(s, trumps) > theirs) {
                    choice = OVERRUFF;
                    over = theirs;
                }
            }
        } else if (trick_suit[2] == trumps) {
            choice = OVERRUFF;
            over = t2;
        } else if (top(fourth_hand, led) <= t1) {
            // Partner's card leads the trick (the second hand played low or
            // discarded) and the fourth hand cannot beat it.
            choice = DISCARD;
        }
    } else {
        // Fourth hand: ruff unless partner's card is winning.
        const bool second_follows = trick_suit[2] == led;
        const bool third_follows = trick_suit[3] == led;
        const bool second_ruffs = trick_suit[2] == trumps;
        const bool third_ruffs = trick_suit[3] == trumps;
        if (second_follows && third_follows) {
            if (!(t1 > t2 || t3 > t2))
                choice = DISCARD;
        } else if (third_follows) {
            if (second_ruffs)
                choice = DISCARD;
        } else if (!second_follows) {
            if (third_ruffs) {
                choice = OVERRUFF;
                over = t3;
            } else if (second_ruffs) {
                choice = DISCARD;
            }
        } else if (third_ruffs) {
            choice = OVERRUFF;
            over = t3;
        } else if (!(t1 > t2)) {
            choice = DISCARD;
        }
    }

    if (choice == DISCARD)
        return discard();
    suit_param = trumps;
    n = choice == OVERRUFF ? over : 1;
    lowest_card();
    if (result == 0)
        discard();
}

// The discard of a seat void in the suit led that does not ruff.
void Win::discard()
{
    const int s = to_play;
    auto play_lowest = [this](int suit) {
        suit_param = suit;
        n = 1;
        lowest_card();
    };
    // The highest card of the suit that has not been played yet.
    auto top_out = [this](int suit) {
        int rank = RANK_ACE;
        while (rank > 2 && played[suit][rank - 2] == 1)
            rank--;
        return rank;
    };
    auto honours = [this](int suit) {
        n = suit;
        cksuit2();
        return honour_points;
    };

    if (trick_no == 12) {
        // Two cards left: keep the card of the suit the leader still holds.
        bool pair = trump_contract == 1 && suit_count[s][trumps] == 1;
        for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++)
            pair = pair || suit_count[s][suit] == 2;
        int kept = -1;
        for (int suit = SUIT_CLUBS; suit >= SUIT_SPADES; suit--)
            if (suit_count[leader][suit] > 0)
                kept = suit;
        if (!pair && kept >= 0 && suit_count[s][kept] > 0)
            for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++)
                if (suit != kept && suit_count[s][suit] > 0)
                    return play_lowest(suit);
    } else if (trump_contract == 1 && suit_count[s][trumps] > 0) {
        // Throw a short side suit that cannot take a trick.
        for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++)
            if (suit != trumps && (suit_count[s][suit] == 1 || suit_count[s][suit] == 2) &&
                hand[s][suit][top_out(suit)] == 0)
                return play_lowest(suit);
    }

    // The general discard: from the longest side suit, clubs first among
    // equals, or a weaker suit of that length, or a suit without honours
    // that cannot take a trick.
    int p = SUIT_SPADES;
    int length = 0;
    for (int suit = SUIT_CLUBS; suit >= SUIT_SPADES; suit--)
        if (suit != trumps && suit_count[s][suit] > length) {
            p = suit;
            length = suit_count[s][suit];
        }
    to_call = s;
    for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++)
        if (suit != trumps && suit_count[s][suit] == length) {
            if (honours(suit) < honours(p))
                p = suit;
            break;
        }
    if (honours(p) > 0)
        for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++)
            if (suit != trumps && suit_count[s][suit] > 0 && honours(suit) == 0 &&
                hand[s][suit][top_out(suit)] == 0) {
                p = suit;
                break;
            }
    if (suit_count[s][p] == 0)
        p = trumps;
    play_lowest(p);
}
