// The play driver: asks the play step for one card after another, commits
// each, closes each trick and stops whenever the user has to act; after the
// thirteenth trick it shows the hand summary.
#include <cstring>

#include "app/win.h"

namespace {

// The Continue picture, shown when a trick or the hand has ended.
void draw_continue(Win& w)
{
    const Sprite& b = sprites::button_continue;
    w.DrawImage4(w.lay_w / 2 - 34, w.lay_h - 120, b.w, b.h, b.x, b.y, w.sheet2);
}

}  // namespace

void Win::showplay()
{
    lay_w = win_w;
    lay_h = win_h;

    // The hand is over: no trick is started and the trick state stays. After
    // a played hand the table and the summary are drawn as they stood when
    // the play ended. The dealt hands were restored for the end-of-hand
    // pages, but the table shows the hands as the play left them: empty
    // after the thirteenth trick, and after a claim the cards left, every
    // hand face up as the claim showed them. The summary restores the dealt
    // hands again. A passed-out hand has no table.
    if (mode == MODE_HAND_OVER) {
        if (trick_no > 12) {
            bool cards_left = false;
            for (int seat = 0; seat < 4; seat++)
                for (int suit = 0; suit < 4; suit++) {
                    suit_count[seat][suit] = 0;
                    for (int rank = 2; rank <= 14; rank++) {
                        hand[seat][suit][rank] = played[suit][rank - 2] ? 0 : hand_saved[seat][suit][rank];
                        suit_count[seat][suit] += hand[seat][suit][rank] != 0;
                    }
                    cards_left = cards_left || suit_count[seat][suit] != 0;
                }
            const int kept[3] = {show_west, show_north, show_east};
            if (cards_left)
                show_west = show_north = show_east = 1;
            displ4();
            show_west = kept[0], show_north = kept[1], show_east = kept[2];
            hand_summary();
            draw_continue(*this);
        }
        return;
    }

    if (mode != MODE_PLAY_START && mode != MODE_PLAY_CHOSEN)
        displ4();
    if (mode == MODE_PLAY_CARD || mode == MODE_PLAY_SUIT || mode == MODE_TRICK_DONE)
        return;

    bool trick_full = false;
    if (mode == MODE_PLAY_CHOSEN) {
        mode = MODE_PLAY_CARD;
        display_card();
        trick_full = cards_in_trick == 4;
    } else if (mode == MODE_TRICK_NEXT) {
        mode = MODE_PLAY_CARD;
        l22000(6);
    } else if (mode != MODE_PLAY_START) {
        return;
    }

    // The card loop, until the trick is full or the user must choose.
    while (!trick_full) {
        if (play() == PLAY_HUMAN) {
            const int led = trick_suit[1];
            if (cards_in_trick != 1 && suit_count[to_play][led] == 1) {
                // A single card of the suit led: the user is not asked.
                suit_param = led;
                n = 1;
                lowest_card();
            } else {
                if (cards_in_trick == 1)
                    putquestion();
                return;
            }
        }
        display_card();
        trick_full = cards_in_trick == 4;
    }

    // The end of the trick.
    trick_end();
    cards_in_trick = 0;
    if (trick_no > 12) {
        hand_over();
        return;
    }
    mode = MODE_TRICK_DONE;
    draw_continue(*this);
    phase = PHASE_CONTINUE;
}

// The play has ended, after the thirteenth trick or a claim: the summary,
// then the Continue picture for the end-of-hand pages.
void Win::hand_over()
{
    // The last cards played go to their places at once: the summary and the
    // pages after it are not to be crossed by a flying card.
    land_flights();
    hand_summary();
    mode = MODE_HAND_OVER;
    draw_continue(*this);
    phase = PHASE_CONTINUE;
}

void Win::hand_summary()
{
    using namespace sprites;
    const int W = lay_w, H = lay_h;

    // After a claim South still holds cards: his row is cleared, so that the
    // Replay and Continue pictures lie on the felt as after the last trick.
    bool south_holds = false;
    for (int suit = 0; suit < 4; suit++)
        south_holds = south_holds || suit_count[SEAT_SOUTH][suit] != 0;
    if (south_holds)
        l22200(SEAT_SOUTH);

    // The tricks won and the last trick, as the table shows them.
    trick_piles(true);
    trick_record(true, -5);

    // The dealt hands again, for the end-of-hand pages.
    memcpy(suit_count, suit_count_saved, sizeof suit_count);
    memcpy(hand, hand_saved, sizeof hand);

    DrawImage4(W / 2 - 34, H - 92, button_replay.w, button_replay.h, button_replay.x, button_replay.y,
               sheet2);
}
