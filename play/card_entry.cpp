// The user's card from the keyboard, the card the computer recommends for
// him, and the commit of every card played: out of the hand tables, into the
// trick, and on its way to the table.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/win.h"
#include "gfx/layout.h"

namespace {

// The keys that name a rank (and the space key: the computer chooses), and
// the keys that name a suit after a rank.
constexpr char card_keys[] = "23456789tjqka ";
constexpr char suit_keys[] = "sdhc";

// The key as a character of keys, or 0 when it is none of them.
int key_in(unsigned long key, const char* keys)
{
    if (key == 0 || key > 0x7f || strchr(keys, (int)key) == nullptr)
        return 0;
    return (int)key;
}

}  // namespace

void Win::cardck()
{
    suit_param = 0;
    for (n = 0; n < 13; n++)
        if (rank_keys[n] == key_char)
            suit_param = n + 2;
    if (suit_param == 0)
        key_char = 0;
    else
        pick_rank = suit_param;
}

void Win::getcard(unsigned long key)
{
    lay_w = win_w;
    lay_h = win_h;
    const int s = to_play;

    if (mode == MODE_PLAY_CARD) {
        const int c = key_in(key, card_keys);
        if (c == 0)
            return;
        if (c == ' ') {
            // The computer chooses the card for the user's seat.
            assist_mode = ASSIST_AUTOPLAY;
            play();
            assist_mode = ASSIST_NONE;
            mode = MODE_PLAY_CHOSEN;
            showplay();
            return;
        }

        // The suit is implied when following with the suit led, or when
        // every card left is of one suit.
        int implied = -1;
        if (cards_in_trick != 1 && suit_count[s][trick_suit[1]] > 0)
            implied = trick_suit[1];
        for (int u = SUIT_SPADES; u <= SUIT_CLUBS; u++)
            if (suit_count[s][u] == 14 - trick_no)
                implied = u;

        key_char = toupper(c);
        cardck();
        if (implied < 0) {
            bool held = false;
            for (int u = SUIT_SPADES; u <= SUIT_CLUBS; u++)
                held = held || hand[s][u][pick_rank] != 0;
            if (!held)
                return;
        }

        typed_rank();

        if (implied < 0) {
            mode = MODE_PLAY_SUIT;
            return;
        }
        pick_suit = implied;
    } else if (mode == MODE_PLAY_SUIT) {
        const int c = key_in(key, suit_keys);
        if (c == 0)
            return;
        key_char = toupper(c);
        cardst();
        pick_suit = rank_idx;
    } else {
        return;
    }

    // The card, if the seat holds it; otherwise the user starts again.
    if (hand[s][pick_suit][pick_rank] != 0) {
        mode = MODE_PLAY_CHOSEN;
        trick_suit[cards_in_trick] = pick_suit;
        trick_rank[cards_in_trick] = pick_rank;
        showplay();
    } else {
        putquestion();
        mode = MODE_PLAY_CARD;
    }
}

void Win::display_card()
{
    lay_w = win_w;
    lay_h = win_h;
    const int W = lay_w, H = lay_h, s = to_play;
    const int u = trick_suit[cards_in_trick], r = trick_rank[cards_in_trick];

    // The flight starts where the card lies in its fan, shown or not.
    fan_place(s, u, r);
    const int start_x = place_x, start_y = place_y;

    hand[s][u][r] = 0;
    suit_count[s][u] -= 1;
    played[u][r - 2] = 1;

    // A hand that lies face up is drawn again without the card.
    bool face_up;
    if (s == SEAT_SOUTH)
        face_up = true;
    else if ((s == SEAT_WEST && show_west) || (s == SEAT_NORTH && show_north) ||
             (s == SEAT_EAST && show_east))
        face_up = true;
    else
        face_up = s == dummy || (s == SEAT_NORTH && declarer == SEAT_NORTH);
    if (face_up) {
        l22200(s);
        l22100(s);
    }

    if (cards_in_trick == 1)
        history[trick_no].leader = s;
    history[trick_no].cards[cards_in_trick - 1][0] = u;
    history[trick_no].cards[cards_in_trick - 1][1] = r;

    const Point to = trick_spot(s, W, H);
    DrawCard(s, r, u, start_x, start_y, to.x, to.y);

    // Dummy is laid down after the opening lead.
    if (trick_no == 1 && cards_in_trick == 1 && second_hand != SEAT_SOUTH)
        l22100(second_hand);
}

void Win::recommend()
{
    lay_w = win_w;
    lay_h = win_h;
    assist_mode = ASSIST_RECOMMEND;

    // The computer chooses on a copy of the game, so that the choice leaves
    // no trace: the trick and the plans that the card-choice rules keep from
    // trick to trick stay as they were.
    const auto trial = std::make_unique<Win>(*this);
    trial->play();
    const int at_position = cards_in_trick;
    const Sprite face = sprites::card_on_table(trial->trick_suit[at_position], trial->trick_rank[at_position]);

    const Point at = trick_spot(to_play, lay_w, lay_h);
    DrawImage4(at.x, at.y, face.w, face.h, face.x, face.y, sheet1);
}
