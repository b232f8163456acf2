// The Bidding System screen (the convention switches of both partnerships)
// and the Odds screen (a fixed table of suit splits). Each is drawn whole
// into the back buffer and copied to the window; neither changes any state.
#include <cstdio>
#include <cstring>

#include "app/win.h"

namespace {

// Names of the conventions, by Convention.
const char* const convention_names[6] = {"Stayman", "Baron", "Jacoby", "Gambling", "Blackwood", "Gerber"};

// The odds table: its top row in units of the row unit and its text.
struct OddsLine {
    int row;
    const char* text;
};
const OddsLine odds_lines[] = {
    {18, "Cards                 Percentages"},
    {22, "2              1/1 52%    2/0 48%"},
    {24, "3              2/1 78%    3/0 22%"},
    {26, "4              2/2 40%    3/1 50%    4/0 10%"},
    {28, "5              3/2 68%    4/1 28%    5/0 4%"},
    {30, "6              3/3 36%    4/2 48%    5/1 15%    6/0 1%"},
    {32, "7              4/3 62%    5/2 31%    6/1 7%"},
    {34, "8              4/4 33%    5/3 47%    6/2 17%    7/1 3%"},
    {36, "9              5/4 59%    6/3 31%    7/2 9%     8/1 1%"},
};

}  // namespace

void Win::bidding_system_screen()
{
    page_start();
    const int u = line_u;
    const int x = lay_w / 2;
    page_frame(160, 40, win_w - 320, win_h - 80);

    // Every line is copied whole into textbuf and drawn from there.
    auto line = [&](int y, const char* text, const char* colour) {
        snprintf(textbuf, sizeof textbuf, "%s", text);
        TextOut(x, y, textbuf, colour);
    };
    line(6 * u, "Bidding System", "#BBBBBB");
    // Each partnership: its heading, then one line per switch, two rows apart.
    const int heading_row[2] = {10, 26};
    const char* const heading[2] = {"North and South", "West and East"};
    for (int side = SIDE_NS; side <= SIDE_WE; side++) {
        line(heading_row[side] * u, heading[side], "#BBBBBB");
        for (int c = CONV_STAYMAN; c <= CONV_GERBER; c++) {
            snprintf(textbuf, sizeof textbuf, "F%d .. %s %s", 6 * side + c + 1, convention_names[c],
                     conv_on[c][side] != 0 ? "(Active)" : "(Inactive)");
            TextOut(x, (heading_row[side] + 2 + 2 * c) * u, textbuf, "#FF0000");
        }
    }
    line(lay_h - 2 * u - 16, "Use F1-F12 to toggle a setting.", "#BBBBBB");
    line(lay_h - u - 10, "Settings are retained between sessions.", "#BBBBBB");

    page_continue(x - 30, lay_h - 70);
    DrawWindow();
}

void Win::odds_screen()
{
    page_start();
    const int x = lay_w / 2;
    // The frame keeps the line attributes that the other screens set.
    DrawRectangle(40, 40, win_w - 80, win_h - 80, "#880000");

    page_logo(x - 73, 50);
    strcpy(textbuf, "Odds");
    TextOut(x, 14 * line_u, textbuf, "#BBBBBB");
    for (const OddsLine& line : odds_lines) {
        strcpy(textbuf, line.text);
        DrawText(x - 25 * char_w, line.row * line_u, textbuf, "#888888", FONT_14);
    }

    page_continue(x - 30, lay_h - 80);
    DrawWindow();
    info_page = INFO_ODDS;
}
