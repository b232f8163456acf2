// Three information screens that only read the game: the recap of the
// auction so far, the tricks played in this hand and the counts of the
// session. Each is drawn whole into the back buffer and copied to the window,
// in the style of the other information screens: a black page, the red
// frame, the logo, the title, the lines and the Continue picture.
#include <cstdio>
#include <cstring>

#include "app/win.h"

namespace {

const char* const seat_names[4] = {"South", "West", "North", "East"};

// Rows of the pages: the title, the first row of the body, and the lowest
// top of a body row, above the Continue picture.
constexpr int TITLE_Y = 106;
constexpr int BODY_TOP = 130;
constexpr int BODY_BOTTOM_DY = 88;  // from the bottom of the window

const char HEADING[] = "#BBBBBB";
const char BODY[] = "#888888";

// The black page, the frame, the logo and the title; returns the text unit.
int page_head(Win& w, const char* title)
{
    const int u = w.page_start();
    w.page_frame(40, 40, w.lay_w - 80, w.lay_h - 80);
    w.page_logo(w.lay_w / 2 - 73, 50);
    snprintf(w.textbuf, sizeof w.textbuf, "%s", title);
    w.TextOut(w.lay_w / 2, TITLE_Y, w.textbuf, HEADING);
    return u;
}

void page_end(Win& w)
{
    w.page_continue(w.lay_w / 2 - 30, w.lay_h - 70);
    w.DrawWindow();
}

int body_bottom(const Win& w) { return w.lay_h - BODY_BOTTOM_DY; }

// Text with its left edge at x, copied into textbuf first.
void left_text(Win& w, int x, int y, const char* text, const char* colour)
{
    snprintf(w.textbuf, sizeof w.textbuf, "%s", text);
    w.DrawText(x, y, w.textbuf, colour, FONT_14);
}

void centred_text(Win& w, int x, int y, const char* text, const char* colour)
{
    snprintf(w.textbuf, sizeof w.textbuf, "%s", text);
    w.TextOut(x, y, w.textbuf, colour);
}

int text_width(const Win& w, const char* text) { return XTextWidth(w.font14, text, (int)strlen(text)); }

// A text followed by the small suit picture, starting at x; the picture
// stands 2 pixels after the text and 2 below its top.
constexpr int ICON_GAP = 2, ICON_DY = 2;

int with_icon_width(const Win& w, const char* text)
{
    return text_width(w, text) + ICON_GAP + sprites::suit_icon_dark(0).w;
}

void text_and_icon(Win& w, int x, int y, const char* text, int suit)
{
    left_text(w, x, y, text, BODY);
    const Sprite icon = sprites::suit_icon_dark(suit);
    w.DrawImage2(x + text_width(w, text) + ICON_GAP, y + ICON_DY, icon.w, icon.h, icon.x, icon.y, w.sheet1);
}

// ---- the auction ----

// The columns from left to right, and the column of each seat.
const int column_seat[4] = {SEAT_WEST, SEAT_NORTH, SEAT_EAST, SEAT_SOUTH};
int column_of(int seat) { return (seat + 3) % 4; }

// Centre of column c: four columns 9 units apart around the middle.
int column_x(int x, int u, int c) { return x + (2 * c - 3) * 9 * u / 2; }

// One call centred on x: a pass, a double, a redouble, a bid in no trump as
// text, a bid in a suit as its level and the suit picture.
void call_at(Win& w, int x, int y, const Call& call)
{
    const int level = call[0], strain = call[1];
    if (level == 'N' || level == 'D' || level == 'R') {
        centred_text(w, x, y, level == 'N' ? "Pass" : level == 'D' ? "Dbl" : "Rdbl", BODY);
        return;
    }
    char text[4] = {(char)level, 0, 0, 0};
    if (strain == 'N') {
        strcpy(text + 1, "NT");
        centred_text(w, x, y, text, BODY);
        return;
    }
    const int suit = (int)(strchr(w.suit_chars, strain) - w.suit_chars);
    text_and_icon(w, x - with_icon_width(w, text) / 2, y, text, suit);
}

// ---- the tricks ----

// Columns of a trick line, in text units from the middle: the number and
// the two seats are centred, the cards start at their column.
constexpr int TRICK_NO_X = -21, LEADER_X = -14, WINNER_X = 18;
int card_x(int x, int u, int position) { return x + (-16 + 11 * position) * u / 2; }

// A card as its rank ("10" for the ten) and its suit picture.
void card_at(Win& w, int x, int y, int suit, int rank)
{
    char text[3] = {0, 0, 0};
    if (rank == 10)
        strcpy(text, "10");
    else
        text[0] = w.rank_chars[rank - 1];
    text_and_icon(w, x, y, text, suit);
}

// ---- the session ----

// A count, centred on x.
void count_at(Win& w, int x, int y, int value)
{
    snprintf(w.textbuf, sizeof w.textbuf, "%d", value);
    w.TextOut(x, y, w.textbuf, BODY);
}

}  // namespace

// The calls made so far in rows of four under the seat names, West to South,
// the first call in the dealer's column. An auction longer than the page
// shows its last rows.
void Win::recap_screen()
{
    const int u = page_head(*this, "Bidding");
    info_page = INFO_RECAP;
    const int x = lay_w / 2;
    const int row_h = 2 * u;
    for (int c = 0; c < 4; c++)
        centred_text(*this, column_x(x, u, c), BODY_TOP, seat_names[column_seat[c]], HEADING);

    const int top = BODY_TOP + row_h;
    const int fit = (body_bottom(*this) - top) / row_h + 1;
    const int calls = call_no < 1 ? 0 : (call_no < AUCTION_SLOTS ? call_no : AUCTION_SLOTS) - 1;
    const int start = column_of(dealer);
    const int rows = calls == 0 ? 0 : (start + calls + 3) / 4;
    const int first = rows > fit ? rows - fit : 0;
    for (int k = 1; k <= calls; k++) {
        const int cell = start + k - 1;
        if (cell / 4 < first)
            continue;
        call_at(*this, column_x(x, u, cell % 4), top + (cell / 4 - first) * row_h, bid[k]);
    }
    page_end(*this);
}

// One line for every trick played in this hand and for the trick in
// progress once a card of it is down: its number, its leader, its cards in
// the order played and, when it is over, its winner.
void Win::tricks_screen()
{
    const int u = page_head(*this, "Tricks played");
    info_page = INFO_TRICKS;
    const int x = lay_w / 2;
    centred_text(*this, x + TRICK_NO_X * u, BODY_TOP, "Trick", HEADING);
    centred_text(*this, x + LEADER_X * u, BODY_TOP, "Led by", HEADING);
    left_text(*this, card_x(x, u, 0), BODY_TOP, "Cards", HEADING);
    centred_text(*this, x + WINNER_X * u, BODY_TOP, "Won by", HEADING);

    // The first line two units under the headings, and room for thirteen,
    // two units apart when they fit.
    const int top = BODY_TOP + 2 * u;
    const int room = (body_bottom(*this) - top) / 12;
    const int row_h = room < 2 * u ? room : 2 * u;
    int y = top;
    const int last = trick_no < 13 ? trick_no : 13;
    for (int t = 1; t <= last; t++) {
        const TrickRecord& r = history[t];
        if (r.cards[0][1] == 0)
            continue;  // not a card of it down yet
        const bool over = r.cards[3][1] != 0;  // a trick cut short by a claim has no winner
        snprintf(textbuf, sizeof textbuf, "%d", t);
        TextOut(x + TRICK_NO_X * u, y, textbuf, BODY);
        centred_text(*this, x + LEADER_X * u, y, seat_names[r.leader], BODY);
        for (int p = 0; p < 4 && r.cards[p][1] != 0; p++)
            card_at(*this, card_x(x, u, p), y, r.cards[p][0], r.cards[p][1]);
        if (over)
            centred_text(*this, x + WINNER_X * u, y, seat_names[r.winner], BODY);
        y += row_h;
    }
    page_end(*this);
}

// The counts of the session: hands dealt, played and passed out, then for
// each side the contracts it made and lost as declarer, the rubbers it won
// and its points.
void Win::session_screen()
{
    const int u = page_head(*this, "Session data");
    info_page = INFO_SESSION;
    const int x = lay_w / 2;
    const int label_x = x - 18 * u, one_x = x + 12 * u;
    const int side_x[2] = {x + 8 * u, x + 16 * u};
    const int row_h = 2 * u;
    int y = BODY_TOP;

    const struct {
        const char* label;
        int value;
    } hands[] = {
        {"Hands dealt", session_dealt},
        {"Hands played", session_played},
        {"Hands passed out", session_passed_out},
    };
    for (const auto& line : hands) {
        left_text(*this, label_x, y, line.label, HEADING);
        count_at(*this, one_x, y, line.value);
        y += row_h;
    }

    y += row_h;
    centred_text(*this, side_x[SIDE_NS], y, "N/S", HEADING);
    centred_text(*this, side_x[SIDE_WE], y, "W/E", HEADING);
    y += row_h;
    const struct {
        const char* label;
        const int* by_side;
        int scale;
    } sides[] = {
        {"Contracts made", session_made, 1},
        {"Contracts defeated", session_defeated, 1},
        {"Rubbers won", session_rubbers, 1},
        {"Points", session_points, 10},
    };
    for (const auto& line : sides) {
        left_text(*this, label_x, y, line.label, HEADING);
        for (int side = SIDE_NS; side <= SIDE_WE; side++)
            count_at(*this, side_x[side], y, line.by_side[side] * line.scale);
        y += row_h;
    }
    page_end(*this);
}
