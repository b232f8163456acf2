// The play screen: the prompt card at the human's trick spot, and the full
// redraw of the table with the contract box, the hands, the hidden players,
// the trick counts, the last-trick panel and the cards of the trick.
#include <cstdio>

#include "app/win.h"
#include "gfx/layout.h"

namespace {

// Places of the contract box, for the small window and the wide one.
struct ContractBox {
    int bottom_x, bottom_y, top_x, top_y;
    bool logo;
    int nt_x, level_x, suit_x, text_y, suit_y;
    int seat_x, seat_y, doubled_x, redoubled_x, doubled_y;
};
constexpr ContractBox box_small = {4, 50, 4, 8, false, 44, 40, 46, 35, 34, 46, 58, 46, 44, 92};
constexpr ContractBox box_wide = {40, 110, 40, 68, true, 80, 76, 82, 95, 94, 82, 118, 82, 80, 142};

const char* const seat_names[4] = {"South", "West", "North", "East"};

// Places on the last-trick panel of a seat's rank text, its "10", and its
// suit icon, relative to the panel's point (W - 64, H - 78). West's rank
// text stands where the caller says.
struct PanelPlace {
    int rank_x, rank_y, ten_x, icon_x, icon_y;
};
constexpr PanelPlace panel_places[4] = {
    {20, 32, 18, 15, 48},  // South
    {0, 13, -5, -9, 30},   // West
    {20, -4, 18, 15, 12},  // North
    {43, 15, 42, 38, 30},  // East
};

void back(Win& w, int x, int y, const Sprite& s, int sheet) { w.DrawImage2(x, y, s.w, s.h, s.x, s.y, sheet); }
void front(Win& w, int x, int y, const Sprite& s, int sheet) { w.DrawImage4(x, y, s.w, s.h, s.x, s.y, sheet); }

bool ns_declare(const Win& w) { return w.declarer == SEAT_SOUTH || w.declarer == SEAT_NORTH; }

}  // namespace

void Win::putquestion()
{
    lay_w = win_w;
    lay_h = win_h;
    const int seat = to_play == SEAT_NORTH ? SEAT_NORTH : SEAT_SOUTH;
    const Point at = trick_spot(seat, lay_w, lay_h);
    Sprite card = sprites::prompt_card_any;
    if (cards_in_trick > 1 && suit_count[seat][trick_suit[1]] > 0)
        card = sprites::prompt_card(trick_suit[1]);
    for (int suit = 0; suit < 4; suit++)
        if (suit_count[seat][suit] == 14 - trick_no)
            card = sprites::prompt_card(suit);
    front(*this, at.x, at.y, card, sheet1);
}

void Win::displ4()
{
    char_w = XTextWidth(font14, "X", 1);
    line_u = char_w;
    lay_w = win_w;
    lay_h = win_h;
    const int W = lay_w, H = lay_h;

    // The table is drawn afresh, and the cards of the trick are queued again
    // below: a card still on its way belongs to the picture being replaced.
    drop_flights();

    trick_piles(false);

    // The contract box.
    const ContractBox& box = W > 640 ? box_wide : box_small;
    back(*this, box.bottom_x, box.bottom_y, sprites::contract_box_bottom, sheet1);
    back(*this, box.top_x, box.top_y, sprites::contract_box_top, sheet1);
    if (box.logo)
        back(*this, 8, 12, sprites::logo, sheet2);
    const int* call = &bid[0][0];
    const int level = call[contract_idx], strain = call[contract_idx + 1];
    if (strain == 'N') {
        snprintf(textbuf, sizeof textbuf, "%cNT", level);
        TextOut(box.nt_x, box.text_y, textbuf, "#BBBBBB");
    } else {
        snprintf(textbuf, sizeof textbuf, "%c", level);
        TextOut(box.level_x, box.text_y, textbuf, "#BBBBBB");
        putsuit(strain, box.suit_x, box.suit_y);
    }
    TextOut(box.seat_x, box.seat_y, seat_names[declarer], "#AA0000");
    if (doubled == DBL_DOUBLED)
        TextOut(box.doubled_x, box.doubled_y, "Doubled", "#AA0000");
    else if (doubled == DBL_REDOUBLED)
        TextOut(box.redoubled_x, box.doubled_y, "Re-doubled", "#AA0000");

    // The hands shown face up: South's always, the others as the settings
    // ask, North's also as declarer or dummy, and a West or East dummy once
    // the opening lead is on the table. The first trick counts from the
    // moment its lead is asked for, so only a second card in it, or its
    // end, or a later trick shows that the lead is down.
    bool shown[4] = {true, show_west != 0, show_north != 0, show_east != 0};
    if (ns_declare(*this))
        shown[SEAT_NORTH] = true;
    const bool lead_down = trick_no > 1 || (trick_no == 1 && cards_in_trick != 1);
    if ((dummy == SEAT_WEST || dummy == SEAT_EAST) && lead_down)
        shown[dummy] = true;
    for (int seat = 0; seat < 4; seat++)
        if (shown[seat])
            l22000(seat);

    l22000(6);

    // The hidden players.
    if (!shown[SEAT_WEST])
        back(*this, 0, H / 2 - 102, sprites::player_west, sheet2);
    if (!shown[SEAT_NORTH])
        back(*this, W / 2 - 104, 0, sprites::player_north, sheet2);
    if (!shown[SEAT_EAST])
        back(*this, W - 100, H / 2 - 120, sprites::player_east, sheet2);

    // The tricks won and the last trick.
    trick_record(false, -4);

    DrawWindow();

    // The cards played to the trick so far, put at their spots by the queue.
    const int by_position[4] = {0, leader, second_hand, third_hand};
    for (int k = 1; k < cards_in_trick; k++) {
        const Point at = trick_spot(by_position[k], W, H);
        DrawCard(by_position[k], trick_rank[k], trick_suit[k], at.x, at.y, at.x, at.y);
    }

    if (mode == MODE_PLAY_CARD || mode == MODE_PLAY_SUIT) {
        if (to_play == SEAT_SOUTH || (to_play == SEAT_NORTH && ns_declare(*this)))
            putquestion();
    }
    if (mode == MODE_PLAY_SUIT)
        typed_rank();
    if (mode == MODE_TRICK_DONE)
        front(*this, W / 2 - 34, H - 120, sprites::button_continue, sheet2);
}

void Win::typed_rank()
{
    const int W = lay_w, H = lay_h;
    front(*this, W / 2 - 8, H / 2 - 43 * to_play + 12, sprites::white_patch, sheet1);
    snprintf(textbuf2, sizeof textbuf2, "%c", rank_chars[pick_rank - 1]);
    // Where card entry first showed it, so that a redraw puts it back there.
    TextOu2(W / 2 - 2, H / 2 - 42 * to_play + 16, textbuf2, "#DDDDDD");
}

void Win::trick_piles(bool on_window)
{
    const int W = lay_w, H = lay_h;
    const Sprite& pile = sprites::trick_pile;
    const Sprite west_east{pile.x, pile.y, 88, pile.h};
    if (on_window) {
        front(*this, 0, H - 82, pile, sheet1);
        front(*this, W - 80, 20, west_east, sheet1);
    } else {
        back(*this, 0, H - 82, pile, sheet1);
        back(*this, W - 80, 20, west_east, sheet1);
    }
}

void Win::trick_record(bool on_window, int west_rank_x)
{
    const int W = lay_w, H = lay_h;
    auto sprite = [&](int x, int y, const Sprite& s) {
        if (on_window)
            front(*this, x, y, s, sheet1);
        else
            back(*this, x, y, s, sheet1);
    };
    auto text = [&](int x, int y, const char* colour) {
        if (on_window)
            TextOu2(x, y, textbuf2, colour);
        else
            TextOut(x, y, textbuf2, colour);
    };

    // The count of each side's pile, unless it is 0.
    if (ns_tricks != 0) {
        snprintf(textbuf2, sizeof textbuf2, "%d", ns_tricks);
        text(41, H - 60, "#000000");
    }
    if (ew_tricks != 0) {
        snprintf(textbuf2, sizeof textbuf2, "%d", ew_tricks);
        text(W - 40, 41, "#000000");
    }

    // The last complete trick of the deal on the last-trick panel, empty
    // until the first trick is complete.
    sprite(W - 80, H - 86, sprites::last_trick_panel);
    const int px = W - 64, py = H - 78;
    for (int seat = 0; seat < 4; seat++) {
        const PanelPlace& p = panel_places[seat];
        const int rank_char = table_card[seat][0];
        if (rank_char == 0)
            continue;
        if (rank_char == 'T') {
            snprintf(textbuf2, sizeof textbuf2, "10");
            text(px + p.ten_x, py + p.rank_y, "#101010");
        } else {
            snprintf(textbuf2, sizeof textbuf2, "%c", rank_char);
            text(px + (seat == SEAT_WEST ? west_rank_x : p.rank_x), py + p.rank_y, "#101010");
        }
        sprite(px + p.icon_x, py + p.icon_y, sprites::suit_icon_light(table_card[seat][1]));
    }
}
