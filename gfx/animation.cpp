// The card animation queue: cards played wait in up to 26 slots, and each
// step moves the first of them one pixel towards its place at the trick,
// repainted through a scratch corner of the back buffer so that it never
// flickers. A card that has landed frees its slot, may bring up the prompt
// for the user's next card, and has its corners rounded against the felt.
#include <cstdlib>

#include "app/win.h"

namespace {

// One pixel towards the target, or none when there.
int towards(int from, int to) { return from < to ? 1 : from > to ? -1 : 0; }

// The scratch corner of the back buffer: room for a card and the pixel
// it moves on each side.
constexpr int SCRATCH_W = 53, SCRATCH_H = 83;

// A landed card's corners rounded off against the felt, on the window.
void round_corners(Win& w, int x, int y)
{
    const Sprite* corners[4] = {&sprites::felt_corner_tl, &sprites::felt_corner_bl, &sprites::felt_corner_tr,
                                &sprites::felt_corner_br};
    const int at[4][2] = {{x, y}, {x, y + 75}, {x + 44, y}, {x + 44, y + 75}};
    for (int k = 0; k < 4; k++)
        w.DrawImage4(at[k][0], at[k][1], corners[k]->w, corners[k]->h, corners[k]->x, corners[k]->y, w.sheet2);
}

}  // namespace

bool Win::DrawCard(int seat, int rank, int suit, int x, int y, int tx, int ty)
{
    int i = 0;
    while (i < ANIM_SLOTS && anim_slot[i].rank != 0)
        i++;
    if (i == ANIM_SLOTS)
        return true;
    AnimSlot& s = anim_slot[i];
    s.rank = rank;
    s.suit = suit;
    s.x = x;
    s.y = y;
    s.tx = tx;
    s.ty = ty;
    s.saved = 0;
    // The user plays next after East, and after West when North-South
    // declare, unless the card ends the trick.
    const bool ns_declare = declarer == SEAT_SOUTH || declarer == SEAT_NORTH;
    const bool user_next = (seat == SEAT_WEST && ns_declare) || seat == SEAT_EAST;
    s.ask = user_next && cards_in_trick != 4 ? 2 : 0;
    if (animation == ANIMATION_OFF) {
        s.x = tx;
        s.y = ty;
    }
    return true;
}

bool Win::DrawCar2()
{
    int i = 0;
    while (i < ANIM_SLOTS && anim_slot[i].rank == 0)
        i++;
    if (i == ANIM_SLOTS)
        return true;
    AnimSlot& s = anim_slot[i];

    // The window as it is now is the background of the whole flight.
    if (s.saved == 0) {
        XCopyArea(display, window, backbuf, gc_copy, 0, 0, 790, 530, 0, 0);
        s.saved = 2;
    }

    const int x0 = s.x, y0 = s.y;
    const int dx = abs(s.x - s.tx), dy = abs(s.y - s.ty);
    // The longer axis moves at every step, the other with a chance that
    // follows the slope.
    if (dx < dy) {
        s.y += towards(s.y, s.ty);
        float ratio = (float)dx / (float)dy;
        int t = (int)(ratio * 1000.0);
        int r = rand() & 1000;
        if (t > r)
            s.x += towards(s.x, s.tx);
    } else {
        s.x += towards(s.x, s.tx);
        float ratio = dy < dx ? (float)dy / (float)dx : 1.0f;
        int t = (int)(ratio * 1000.0);
        int r = rand() & 1000;
        if (t > r)
            s.y += towards(s.y, s.ty);
    }

    // Background round the old place into the scratch corner, the card at
    // its new place over it, and the whole onto the window in one copy.
    XCopyArea(display, backbuf, backbuf, gc_copy, x0 - 1, y0 - 1, SCRATCH_W, SCRATCH_H, 0, 0);
    const Sprite face = sprites::card_on_table(s.suit, s.rank);
    DrawImage2(s.x - x0 + 1, s.y - y0 + 1, face.w, face.h, face.x, face.y, sheet1);
    XCopyArea(display, backbuf, window, gc_copy, 0, 0, SCRATCH_W, SCRATCH_H, x0 - 1, y0 - 1);

    if (dx == 0 && dy == 0) {
        s.rank = 0;
        if (s.ask != 0) {
            s.ask = 0;
            const bool user = to_play == SEAT_SOUTH ||
                              (to_play == SEAT_NORTH && (declarer == SEAT_SOUTH || declarer == SEAT_NORTH));
            if (user) {
                putquestion();
                // A rank the user typed before the card landed stays on
                // the prompt.
                if (mode == MODE_PLAY_SUIT)
                    typed_rank();
            }
        }
        round_corners(*this, x0, y0);
    }
    return true;
}

void Win::land_flights()
{
    for (AnimSlot& s : anim_slot) {
        if (s.rank == 0)
            continue;
        // A card in flight is shown where it was last drawn, over the
        // window as it was when the flight began.
        const Sprite face = sprites::card_on_table(s.suit, s.rank);
        if (s.saved != 0)
            XCopyArea(display, backbuf, window, gc_copy, s.x, s.y, face.w, face.h, s.x, s.y);
        DrawImage4(s.tx, s.ty, face.w, face.h, face.x, face.y, sheet1);
        round_corners(*this, s.tx, s.ty);
        s.rank = 0;
    }
}

void Win::drop_flights()
{
    for (AnimSlot& s : anim_slot)
        s.rank = 0;
}
