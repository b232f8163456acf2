// A table laid for card-play tests: four hands, a contract and the trick so
// far, on the real game object. Cards are written "SK", "HT", "C2"; a hand is
// "spades.hearts.diamonds.clubs", e.g. "AK2.QJ..T98". Every card that no hand
// holds counts as played already.
#pragma once

#include <string>
#include <vector>

#include "tests/cards.h"
#include "tests/harness.h"

// Seats by their initials, for tables of cases.
constexpr int S = SEAT_SOUTH, W = SEAT_WEST, N = SEAT_NORTH, E = SEAT_EAST;

struct PlayCase;

class PlayTable : public GameTest {
protected:
    // Lays each case and checks the card the play step chooses next.
    void check(const std::vector<PlayCase>& cases);

    // Hands of South, West, North and East.
    void lay(const std::string& south, const std::string& west, const std::string& north,
             const std::string& east)
    {
        const std::string hands[4] = {south, west, north, east};
        for (int seat = 0; seat < 4; seat++)
            for (int suit = 0; suit < 4; suit++) {
                w->suit_count[seat][suit] = 0;
                for (int rank = 0; rank < 15; rank++)
                    w->hand[seat][suit][rank] = 0;
            }
        for (int seat = 0; seat < 4; seat++) {
            int suit = 0;
            for (char c : hands[seat]) {
                if (c == '.') {
                    suit++;
                    continue;
                }
                int rank = rank_of(c);
                ASSERT_TRUE(suit < 4 && rank != 0) << "bad hand " << hands[seat];
                w->hand[seat][suit][rank] = rank;
                w->suit_count[seat][suit]++;
            }
        }
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 2; rank <= 14; rank++) {
                bool held = false;
                for (int seat = 0; seat < 4; seat++)
                    held = held || w->hand[seat][suit][rank] != 0;
                w->played[suit][rank - 2] = held ? 0 : 1;
            }
    }

    // The contract: declarer and strain letter ("SHDCN"), and the trick in
    // progress. No hold-up and no finesse plan.
    void contract(int declarer, char strain, int trick_no = 1)
    {
        w->mode = MODE_PLAY_CARD;
        w->declarer = declarer;
        w->dummy = (declarer + 2) % 4;
        w->dummy_seat = w->dummy;
        w->trumps = strain == 'N' ? STRAIN_NT : suit_of(strain);
        w->trump_contract = strain == 'N' ? 0 : 1;
        w->trick_no = trick_no;
        for (int& h : w->holdup)
            h = 0;
        for (int& f : w->finesse)
            f = 0;
    }

    // The cards played so far to the trick, from the leader on; the next
    // card, at position cards.size() + 1, is to_play's.
    void trick(int leader, const std::vector<std::string>& cards)
    {
        w->leader = leader;
        w->second_hand = (leader + 1) % 4;
        w->third_hand = (leader + 2) % 4;
        w->fourth_hand = (leader + 3) % 4;
        for (size_t k = 0; k < cards.size(); k++) {
            w->trick_suit[k + 1] = suit_of(cards[k][0]);
            w->trick_rank[k + 1] = rank_of(cards[k][1]);
        }
        w->cards_in_trick = static_cast<int>(cards.size()) + 1;
        w->to_play = (leader + static_cast<int>(cards.size())) % 4;
    }

    // The auction from the dealer on, calls written "1H", "3N", "NB" (pass),
    // "DB" (double), "RD" (redouble), as the play finds it when it starts.
    void auction(int dealer, const std::vector<std::string>& calls)
    {
        for (int k = 0; k < AUCTION_SLOTS; k++) {
            w->bid[k][0] = w->bid[k][1] = 0;
            w->bid_seat[k] = 0;
        }
        for (size_t k = 0; k < calls.size(); k++) {
            w->bid[k + 1][0] = calls[k][0];
            w->bid[k + 1][1] = calls[k][1];
            w->bid_seat[k + 1] = (dealer + static_cast<int>(k)) % 4;
        }
        w->call_no = static_cast<int>(calls.size()) + 1;
        w->mode = MODE_PLAY_START;
    }

    // The same trick as the play step finds it before it moves on to the
    // next card: the position and the seat of the card last played.
    void before_next(int leader, const std::vector<std::string>& cards)
    {
        trick(leader, cards);
        w->cards_in_trick -= 1;
        w->to_play = (w->to_play + 3) % 4;
    }

    // Asks the play step for the next card of the trick laid with
    // before_next; a seat of the user's gets the card that the space key
    // lets the computer choose for him.
    void next_card()
    {
        if (w->play() == PLAY_HUMAN) {
            w->assist_mode = ASSIST_AUTOPLAY;
            EXPECT_EQ(w->play(), PLAY_CARD);
            w->assist_mode = ASSIST_NONE;
        }
    }

    // Takes the card at position cards_in_trick out of to_play's hand and
    // marks it played, as the card commit of the play does.
    void take_card()
    {
        const int suit = w->trick_suit[w->cards_in_trick];
        const int rank = w->trick_rank[w->cards_in_trick];
        ASSERT_NE(w->hand[w->to_play][suit][rank], 0) << card_name(suit, rank) << " is not held";
        w->hand[w->to_play][suit][rank] = 0;
        w->suit_count[w->to_play][suit] -= 1;
        w->played[suit][rank - 2] = 1;
    }

    // The card stored at position cards_in_trick.
    std::string chosen() const
    {
        return card_name(w->trick_suit[w->cards_in_trick], w->trick_rank[w->cards_in_trick]);
    }
};

// One position of a hand for a table of cases.
struct PlayCase {
    const char* name;
    int declarer;
    char strain;
    int trick_no;
    const char* hands[4];  // South, West, North, East, as left after the trick so far
    int leader;
    std::vector<std::string> so_far;
    const char* expected;
};

inline std::ostream& operator<<(std::ostream& os, const PlayCase& c) { return os << c.name; }

inline void PlayTable::check(const std::vector<PlayCase>& cases)
{
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        lay(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
        contract(c.declarer, c.strain, c.trick_no);
        before_next(c.leader, c.so_far);
        next_card();
        EXPECT_EQ(chosen(), c.expected);
    }
}
