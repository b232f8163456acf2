// The full-window pages: the key list, the diagram of the deal and the score
// sheet of the rubber. Each is composed in the back buffer and then copied to
// the window.
#include <cstdio>
#include <cstring>

#include "app/win.h"

namespace {

// Lines of the key list, left and right column.
const char* const help_left[] = {
    "F1 .. Key control",     "F2 .. Bid rate",       "F3 .. Toggle animation", "F4 .. Display all hands",
    "F5 .. Revolve hands",   "F6 .. HCP Deal",       "F7 .. Save hand",        "F8 .. Load hand",
    "F9 .. Bidding system",  "F10 .. Display West",  "F11 .. Display North",   "F12 .. Display East",
};
const char* const help_right[] = {
    "Control B .. Recap bidding",
    "Control R .. Replay hand",
    "Control N .. New hand",
    "Control S .. Session data",
    "Control O .. Odds",
    "Control C .. Tricks played",
    "Control P .. Claim tricks",
    "D .. Double",
    "R .. Redouble, Recommend card",
    "Enter .. Click trick end button",
    "Spacebar .. Nobid, autoplay card",
    "Right click .. Display all hands",
};

const char* const seat_names[4] = {"South", "West", "North", "East"};

const char RULE_LINE[] = "--------------------";

bool small_window(const Win& w) { return w.lay_w < 790; }

void help_screen(Win& w, int u)
{
    const int W = w.lay_w, H = w.lay_h;
    const bool small = small_window(w);
    w.page_logo(W / 2 - 73, 25);

    int r = w.line_u < 8 ? 28 : 13;
    if (small)
        r -= 3;
    if (small)
        w.page_frame(20, 80, W - 40, H - 160);
    else
        w.page_frame(100, 100, W - 200, H - 200);

    w.TextOut(W / 2, w.line_u * r, "Key control", "#FFFFFF");
    r += 4;
    for (const char* line : help_left) {
        w.DrawText(W / 2 - 26 * u, w.line_u * r, line, "#BBBBBB", FONT_14);
        r += 2;
    }

    // The right column starts on the same row as the left one.
    r = w.line_u < 8 ? 32 : 17;
    if (small)
        r -= 3;
    for (const char* line : help_right) {
        w.DrawText(W / 2, w.line_u * r, line, "#BBBBBB", FONT_14);
        r += 2;
    }

    w.page_continue(W / 2 - 30, H - 70);
}

// One suit of a hand: a blank, the ranks from the ace down ("10" for the
// ten), a blank; at most 17 bytes with the zero.
void suit_text(Win& w, int seat, int suit, char* out)
{
    size_t k = 0;
    out[k++] = ' ';
    for (int rank = RANK_ACE; rank >= 2; rank--) {
        if (w.hand[seat][suit][rank] == 0)
            continue;
        if (rank == 10) {
            out[k++] = '1';
            out[k++] = '0';
        } else {
            out[k++] = w.rank_chars[rank - 1];
        }
    }
    out[k++] = ' ';
    out[k] = 0;
}

void deal_diagram(Win& w, int u)
{
    const int W = w.lay_w, H = w.lay_h;
    const bool small = small_window(w);
    w.page_logo(W / 2 - 73, 12);

    snprintf(w.textbuf, sizeof w.textbuf, "Hand %d,  Dealer: %s,  N/S: %d hcps", w.hand_no,
             seat_names[w.dealer], w.hcp[SEAT_SOUTH] + w.hcp[SEAT_NORTH]);
    w.TextOut(W / 2, 68, w.textbuf, "#FFFFFF");

    // Top-left anchor of each hand, by seat. East stands left of its
    // anchor by as much as its longest suit needs.
    int east_longest = 0;
    for (int s = 0; s < 4; s++)
        if (w.suit_count[SEAT_EAST][s] > east_longest)
            east_longest = w.suit_count[SEAT_EAST][s];
    int ax[4], ay[4];
    ax[SEAT_SOUTH] = W / 2 - 4 * u, ay[SEAT_SOUTH] = H / 2 + 40;
    ax[SEAT_WEST] = 208, ay[SEAT_WEST] = H / 2 - 30;
    ax[SEAT_NORTH] = W / 2 - 4 * u, ay[SEAT_NORTH] = small ? 120 : 160;
    ax[SEAT_EAST] = (small ? 452 : 600) - (5 + east_longest) * u, ay[SEAT_EAST] = H / 2 - 30;

    w.page_frame(160, 100, W - 320, H - 200);

    const int c = H / 2 - 30;
    w.TextOut(W / 2, c + 4, "N", "#888888");
    w.TextOut(W / 2 - 1 - 3 * u / 2, c + 3 * u / 2 + 4, "W", "#888888");
    w.TextOut(W / 2 + 1 + 3 * u / 2, c + 3 * u / 2 + 4, "E", "#888888");
    w.TextOut(W / 2, c + 3 * u + 4, "S", "#888888");

    for (int seat = SEAT_SOUTH; seat <= SEAT_EAST; seat++)
        for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++) {
            const int x = ax[seat];
            const int y = ay[seat] + suit * (u + 4);
            const Sprite icon = sprites::suit_icon_dark(suit);
            w.DrawImage2(x + (suit == SUIT_DIAMONDS ? 3 : 2), y + 1, icon.w, icon.h, icon.x, icon.y, w.sheet1);
            suit_text(w, seat, suit, w.textbuf2);
            const int width = XTextWidth(w.font14, w.textbuf2, (int)strlen(w.textbuf2));
            w.TextOut(x + 20 + width / 2, y, w.textbuf2, "#BBBBBB");
        }

    w.page_continue(W / 2 - 34, H - 80);
}

// A score figure: units of 10 printed in points, centred on x.
void figure(Win& w, int x, int y, int units)
{
    snprintf(w.textbuf, sizeof w.textbuf, "%d", units * 10);
    w.TextOut(x, y, w.textbuf, "#888888");
}

void rule_line(Win& w, int y, const char* colour)
{
    memcpy(w.textbuf3, RULE_LINE, sizeof RULE_LINE);
    w.TextOut(w.lay_w / 2, y, w.textbuf3, colour);
}

// Scores the hand into the rubber and keeps the rubber as the sheet shows
// it; a rubber won gets its final totals and a new rubber starts. The
// session counts the hand, its contract and its points for each side.
void score_hand(Win& w)
{
    w.l62000();
    memcpy(w.scored_rubber, w.rubber, sizeof w.scored_rubber);
    w.session_played += 1;
    // score_tmp: [1] tricks contracted, [2] taken, [8] declaring side 1 N-S or
    // 2 W-E; this hand's N-S score above and below [9], [10], W-E's [13], [11].
    const int declaring = w.score_tmp[8] == 2 ? SIDE_WE : SIDE_NS;
    if (w.score_tmp[2] >= w.score_tmp[1])
        w.session_made[declaring] += 1;
    else
        w.session_defeated[declaring] += 1;
    w.session_points[SIDE_NS] += w.score_tmp[9] + w.score_tmp[10];
    w.session_points[SIDE_WE] += w.score_tmp[11] + w.score_tmp[13];
    if (w.rubber[8] > 9 || w.rubber[10] > 9) {
        w.rubber_end();
        w.session_rubbers[w.rubber_winner] += 1;
        w.session_points[w.rubber_winner] += w.rubber_bonus;
    }
}

// The sheet of the rubber as the latest scoring left it.
void score_sheet(Win& w, int u)
{
    const int W = w.lay_w, H = w.lay_h;
    const int v = u <= 13 ? 16 : u;
    const int ns = W / 4, we = 3 * W / 4;
    const int* rubber = w.scored_rubber;

    w.page_logo(W / 2 - 73, 48);
    if (small_window(w))
        w.page_frame(120, 40, W - 240, H - 80);
    else
        w.page_frame(160, 40, W - 320, H - 80);

    w.TextOut(W / 2, 6 * v, "SCORE", "#FF0000");
    w.TextOut(ns, 7 * v, "N/S", "#BB0000");
    w.TextOut(we, 7 * v, "W/E", "#BB0000");
    rule_line(w, 8 * v, "#BBBBBB");
    rule_line(w, 12 * v, "#BBBBBB");

    figure(w, ns, 10 * v, rubber[0]);
    figure(w, we, 10 * v, rubber[2]);

    const bool ns_game = rubber[4] > 9, we_game = rubber[6] > 9;
    if (!ns_game && !we_game) {
        figure(w, ns, 14 * v, rubber[4]);
        figure(w, we, 14 * v, rubber[6]);
        w.page_continue(W / 2 - 34, H - 100);
        return;
    }

    rule_line(w, 16 * v, "#BBBBBB");
    if (ns_game && !we_game) {
        figure(w, ns, 14 * v, rubber[4]);
        if (rubber[6] > 0)
            figure(w, we, 18 * v, rubber[6]);
        if (rubber[8] > 0)
            figure(w, ns, 18 * v, rubber[8]);
    } else if (we_game && !ns_game) {
        figure(w, we, 14 * v, rubber[6]);
        if (rubber[4] > 0)
            figure(w, ns, 18 * v, rubber[4]);
        if (rubber[10] > 0)
            figure(w, we, 18 * v, rubber[10]);
    } else {
        figure(w, ns, 14 * v, rubber[4]);
        figure(w, we, 14 * v, rubber[6]);
        if (rubber[8] > 0)
            figure(w, ns, 18 * v, rubber[8]);
        if (rubber[10] > 0)
            figure(w, we, 18 * v, rubber[10]);
    }

    if (rubber[8] <= 9 && rubber[10] <= 9) {
        w.page_continue(W / 2 - 34, H - 100);
        return;
    }

    // The rubber is won: the final totals with the bonus.
    rule_line(w, 21 * v, "#888888");
    w.TextOut(W / 2, 20 * v, "FINAL SCORE", "#FF0000");
    figure(w, w.rubber_winner == SIDE_WE ? we : ns, 20 * v, w.rubber_bonus);
    figure(w, ns, 22 * v, w.final_total[SIDE_NS]);
    figure(w, we, 22 * v, w.final_total[SIDE_WE]);
    w.page_continue(W / 2 - 34, H - 70);
}

}  // namespace

void Win::showall()
{
    if (mode == MODE_HELP) {
        draw_help();
    } else if (phase == PHASE_SCORE) {
        const int u = page_start();
        score_hand(*this);
        score_sheet(*this, u);
        DrawWindow();
    } else {
        draw_deal_diagram();
    }
}

// The help page and the deal diagram only read the game, so an expose can
// draw them again as they are.
void Win::draw_help()
{
    help_screen(*this, page_start());
    DrawWindow();
    info_page = INFO_HELP;
}

void Win::draw_deal_diagram()
{
    deal_diagram(*this, page_start());
    DrawWindow();
    info_page = INFO_DEAL_DIAGRAM;
}

void Win::redraw_score_sheet()
{
    const int u = page_start();
    score_sheet(*this, u);
    DrawWindow();
}
