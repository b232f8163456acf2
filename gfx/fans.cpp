// Hand fans: the cards of a seat laid out as overlapping faces, drawn into the
// back buffer or onto the window, the clear of a hand area, the card under a
// click, and the place of one card in its fan. One layout serves them all.
#include "app/win.h"

int hand_xpos;

namespace {

// The longest suit a West or East fan shows in a row of its own.
constexpr int ROW_SUIT_MAX = 8;
// A long-suit West or East fan puts this many cards in its first row.
constexpr int LONG_FIRST_ROW = 7;

// One card of a fan as the layout places it.
struct FanCard {
    int suit, rank;
    int x, y;      // window position of its top-left corner
    int nth;       // 1 .. 13 in layout order
    bool first;    // first card of its suit
    bool last;     // last card of its suit
};

enum FanKind { FAN_ROW, FAN_BY_SUIT, FAN_LONG };

// Width of seat's fan laid out in one row: per non-void suit 26 per card
// plus 24 for its last card's uncovered part, and 6 between two suits.
int fan_width(const Win& w, int seat)
{
    int width = 0, suits = 0;
    for (int suit = 0; suit < 4; suit++) {
        int len = w.suit_count[seat][suit];
        if (len == 0)
            continue;
        width += len == 1 ? 50 : 26 * len + 24;
        suits++;
    }
    return suits > 0 ? width + 6 * (suits - 1) : 0;
}

FanKind fan_kind(const Win& w, int seat, bool row)
{
    if (row)
        return FAN_ROW;
    for (int suit = 0; suit < 4; suit++)
        if (w.suit_count[seat][suit] > ROW_SUIT_MAX)
            return FAN_LONG;
    return FAN_BY_SUIT;
}

// Lays out seat's cards, spades to clubs, each suit from the ace down, and
// calls visit for each in drawing order. row: the South and North layout
// (also used by the hit test for either); otherwise West's or East's.
// Leaves the fan's one-row width in hand_xpos.
template <class Visit>
void lay_out(Win& w, int seat, FanKind kind, Visit visit)
{
    const int W = w.lay_w, H = w.lay_h;
    hand_xpos = fan_width(w, seat);
    const int side_x = seat == SEAT_EAST ? W - 160 : 10;
    const int side_y = (H - 190) / 2;
    int x = kind == FAN_ROW ? (W - hand_xpos - 4) / 2 : side_x;
    int nth = 0;
    bool any_suit = false;
    for (w.draw_suit = 0; w.draw_suit < 4; w.draw_suit++) {
        const int suit = w.draw_suit;
        const int len = w.suit_count[seat][suit];
        w.suit_drawn = 0;
        if (kind == FAN_BY_SUIT)
            x = side_x;
        for (w.draw_rank = 14; w.draw_rank >= 2; w.draw_rank--) {
            if (w.hand[seat][suit][w.draw_rank] == 0)
                continue;
            nth++;
            if (kind == FAN_ROW) {
                if (w.suit_drawn == 0 && any_suit)
                    x += 30;
                w.draw_y = seat == SEAT_SOUTH ? H - 92 : 10;
            } else if (kind == FAN_BY_SUIT) {
                w.draw_y = side_y + 36 * suit;
            } else {
                if (nth == LONG_FIRST_ROW + 1)
                    x = side_x;
                w.draw_y = nth > LONG_FIRST_ROW ? side_y + 36 : side_y;
            }
            FanCard c;
            c.suit = suit;
            c.rank = w.draw_rank;
            c.x = x;
            c.y = w.draw_y;
            c.nth = nth;
            c.first = w.suit_drawn == 0;
            c.last = w.suit_drawn == len - 1;
            visit(c);
            w.suit_drawn++;
            any_suit = true;
            x += kind == FAN_ROW ? 26 : 16;
        }
    }
}

// A patch of the card sheet at (x, y) of the back buffer or the window.
void patch(Win& w, bool onto_window, int x, int y, const Sprite& s)
{
    if (onto_window)
        w.DrawImage4(x, y, s.w, s.h, s.x, s.y, w.sheet1);
    else
        w.DrawImage2(x, y, s.w, s.h, s.x, s.y, w.sheet1);
}

const Sprite tr_narrow = {sprites::fan_patch_tr.x, sprites::fan_patch_tr.y, 3, 4};
const Sprite& tr_wide = sprites::fan_patch_tr;

// The rounded left corners of a card that lies over the card before it.
// A spade's sprite starts at its face, the others one row higher.
void left_corners(Win& w, bool onto_window, const FanCard& c)
{
    int dy = c.suit == SUIT_SPADES ? 0 : 1;
    patch(w, onto_window, c.x, c.y + dy, sprites::fan_patch_tl);
    patch(w, onto_window, c.x, c.y + 77 + dy, sprites::fan_patch_bl);
}

// The fix-ups of a West or East card in its suit's row: where it lies over
// the row of the suit above, its top corners are drawn over that row.
void by_suit_corners(Win& w, bool onto_window, int seat, const FanCard& c)
{
    if (!c.first)
        left_corners(w, onto_window, c);
    if (c.suit == SUIT_SPADES)
        return;
    const int* len = w.suit_count[seat];
    if (c.first && len[c.suit - 1] != 0)
        patch(w, onto_window, c.x + 1, c.y, sprites::fan_patch_tl);
    if (!c.last)
        return;
    const int here = len[c.suit];
    if (len[c.suit - 1] == here)
        patch(w, onto_window, c.x + 46, c.y, tr_narrow);
    else if (len[c.suit - 1] > here)
        patch(w, onto_window, c.x + 46, c.y, tr_wide);
    if (c.suit >= SUIT_DIAMONDS && here > len[c.suit - 1]) {
        if (len[c.suit - 2] == here)
            patch(w, onto_window, c.x + 46, c.y, tr_narrow);
        else if (len[c.suit - 2] > here)
            patch(w, onto_window, c.x + 46, c.y, tr_wide);
    }
}

// The fix-ups of a West or East card in the two rows of a long-suit hand.
void long_corners(Win& w, bool onto_window, const FanCard& c)
{
    if (c.nth != 1 && c.nth != LONG_FIRST_ROW + 1)
        left_corners(w, onto_window, c);
    if (c.nth == LONG_FIRST_ROW + 1)
        patch(w, onto_window, c.x + 1, c.y, sprites::fan_patch_tl);
    if (c.nth == 12)
        patch(w, onto_window, c.x + 48, c.y, sprites::fan_patch_black);
}

// The play-screen table, or seat's fan with its corner fix-ups.
void draw_fan(Win& w, int seat, bool onto_window)
{
    w.lay_w = w.win_w;
    w.lay_h = w.win_h;
    if (seat == 6) {
        const Sprite& t = sprites::card_table_play;
        int x = w.lay_w / 2 - 136, y = w.lay_h / 2 - 94;
        if (onto_window)
            w.DrawImage4(x, y, t.w, t.h, t.x, t.y, w.sheet2);
        else
            w.DrawImage2(x, y, t.w, t.h, t.x, t.y, w.sheet2);
        return;
    }
    if (seat < 0 || seat > 3)
        return;
    const bool row = seat == SEAT_SOUTH || seat == SEAT_NORTH;
    const FanKind kind = fan_kind(w, seat, row);
    lay_out(w, seat, kind, [&](const FanCard& c) {
        patch(w, onto_window, c.x, c.y, sprites::card_in_hand(c.suit, c.rank));
        if (kind == FAN_ROW) {
            if (!c.first)
                left_corners(w, onto_window, c);
        } else if (kind == FAN_BY_SUIT) {
            by_suit_corners(w, onto_window, seat, c);
        } else {
            long_corners(w, onto_window, c);
        }
    });
}

// Hand areas cleared on the window, by seat (x, y, width, height).
struct Area {
    int x, y, w, h;
};
Area hand_area(int seat, int W, int H)
{
    const int y0 = (H - 190) / 2;
    switch (seat) {
    case SEAT_SOUTH: return {80, H - 92, W - 160, 90};
    case SEAT_WEST: return {0, y0 - 2, 184, 192};
    case SEAT_EAST: return {W - 160, y0 - 14, 160, 204};
    case SEAT_NORTH: return W > 640 ? Area{154, 10, W - 234, 100} : Area{86, 10, W - 164, 100};
    default: return {0, 0, 0, 0};
    }
}

}  // namespace

void Win::l22000(int seat) { draw_fan(*this, seat, false); }

void Win::l22100(int seat) { draw_fan(*this, seat, true); }

void Win::l22200(int seat)
{
    lay_w = win_w;
    lay_h = win_h;
    Area a = hand_area(seat, lay_w, lay_h);
    if (a.w <= 0)
        return;
    XSetForeground(display, gc, get_color("#000000"));
    XFillRectangle(display, window, gc, a.x, a.y, a.w, a.h);
}

// The topmost card of seat's one-row fan strictly covering column x: the
// last in layout order whose span (x0, x0 + 50) holds it.
int Win::cardbyposition(int seat, int x)
{
    int found = 0;
    lay_out(*this, seat, FAN_ROW, [&](const FanCard& c) {
        if (c.x < x && x < c.x + 50) {
            found = c.rank;
            hit_suit = c.suit;
        }
    });
    return found;
}

// The window corner of one card of seat's fan as it is drawn now; left as
// it was when the seat does not hold the card.
void Win::fan_place(int seat, int suit, int rank)
{
    lay_w = win_w;
    lay_h = win_h;
    if (seat < 0 || seat > 3)
        return;
    const bool row = seat == SEAT_SOUTH || seat == SEAT_NORTH;
    lay_out(*this, seat, fan_kind(*this, seat, row), [&](const FanCard& c) {
        if (c.suit == suit && c.rank == rank) {
            place_x = c.x;
            place_y = c.y;
        }
    });
}
