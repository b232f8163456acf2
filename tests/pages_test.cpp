// The full-window pages: the key list, the diagram of the deal and the score
// sheet with the end of the rubber, in both window sizes.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/decks.h"
#include "tests/screen_checks.h"

namespace {

// A game in the large window (790) or the small one (640 asks for it).
class Pages : public ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        create_in_setup = false;
        ScreenTest::SetUp();
        make_game(GetParam());
        W = w->win_w;
        H = w->win_h;
        u = XTextWidth(w->font14, "X", 1);
    }
    bool small() const { return GetParam() == 640; }

    // Draws the page that mode and phase ask for and waits until it is up.
    void show(int mode, int phase)
    {
        w->mode = mode;
        w->phase = phase;
        w->showall();
        XSync(w->display, False);
    }

    int W = 0, H = 0, u = 0;
};

INSTANTIATE_TEST_SUITE_P(BothWindows, Pages, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

// ---- the key list ----

const char* const help_left[] = {
    "F1 .. Key control",    "F2 .. Bid rate",      "F3 .. Toggle animation", "F4 .. Display all hands",
    "F5 .. Revolve hands",  "F6 .. HCP Deal",      "F7 .. Save hand",        "F8 .. Load hand",
    "F9 .. Bidding system", "F10 .. Display West", "F11 .. Display North",   "F12 .. Display East",
};
const char* const help_right[] = {
    "Control B .. Recap bidding",      "Control R .. Replay hand",
    "Control N .. New hand",           "Control S .. Session data",
    "Control O .. Odds",               "Control C .. Tricks played",
    "Control P .. Claim tricks",       "D .. Double",
    "R .. Redouble, Recommend card",   "Enter .. Click trick end button",
    "Spacebar .. Nobid, autoplay card", "Right click .. Display all hands",
};

TEST_P(Pages, HelpPageListsTheKeysInTwoColumns)
{
    w->lay_w = w->lay_h = 100;  // the page lays itself out on the window size
    memset(w->rubber, 0, sizeof w->rubber);
    show(MODE_HELP, PHASE_SCORE);  // the help page wins over the score sheet
    EXPECT_EQ(w->lay_w, W);
    EXPECT_EQ(w->lay_h, H);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(w->rubber[i], 0) << "the help page scored the hand";

    if (small())
        expect_frame(w, w->window, 20, 80, W - 40, H - 160, "#880000");
    else
        expect_frame(w, w->window, 100, 100, W - 200, H - 200, "#880000");
    SheetPixels sp(w);
    expect_shows(w, w->window, W / 2 - 73, 25, sp.table, sprites::logo);
    expect_shows(w, w->window, W / 2 - 30, H - 70, sp.table, sprites::button_continue);

    const int r0 = small() ? 10 : 13;
    expect_centred(w, w->window, W / 2, u * r0, "Key control", "#FFFFFF");
    for (int i = 0; i < 12; i++) {
        expect_text(w, w->window, W / 2 - 26 * u, u * (r0 + 4 + 2 * i), help_left[i], "#BBBBBB");
        expect_text(w, w->window, W / 2, u * (r0 + 4 + 2 * i), help_right[i], "#BBBBBB");
    }
}

TEST_P(Pages, HelpRowsStartLowerWithANarrowRowUnit)
{
    // A row unit below 8, as a narrow fallback font would give. The lines
    // then stand as close as their ink is high: only the rows of each
    // one's own ink are looked at.
    w->line_u = 7;
    show(MODE_HELP, PHASE_NONE);
    const int r0 = small() ? 25 : 28;
    expect_centred(w, w->window, W / 2, 7 * r0, "Key control", "#FFFFFF");
    // In the small window the last two rows run into the frame's bottom line.
    for (int i = 0; i < (small() ? 10 : 12); i++) {
        expect_text(w, w->window, W / 2 - 26 * u, 7 * (r0 + 4 + 2 * i), help_left[i], "#BBBBBB", {}, 0);
        expect_text(w, w->window, W / 2, 7 * (r0 + 4 + 2 * i), help_right[i], "#BBBBBB", {}, 0);
    }
}

// ---- the diagram of the deal ----

// One seat of a known deal: its cards by suit, as the deck takes them, and
// the line the diagram writes for each suit.
struct SeatLines {
    const char* cards[4];
    const char* lines[4];
};

// South holds AK10943 of spades and no heart; East's longest suit has 6 cards.
const SeatLines deal_a[4] = {
    {{"AKT943", "", "QJ2", "8765"}, {" AK10943 ", "  ", " QJ2 ", " 8765 "}},
    {{"QJ", "AKQJ", "AK", "AKQJT"}, {" QJ ", " AKQJ ", " AK ", " AKQJ10 "}},
    {{"8765", "T98", "T98", "943"}, {" 8765 ", " 1098 ", " 1098 ", " 943 "}},
    {{"2", "765432", "76543", "2"}, {" 2 ", " 765432 ", " 76543 ", " 2 "}},
};
// Every seat 4-3-3-3; East's longest suit has 4 cards.
const SeatLines deal_b[4] = {
    {{"AKQJ", "AKQ", "AKQ", "AKQ"}, {" AKQJ ", " AKQ ", " AKQ ", " AKQ "}},
    {{"T98", "JT9", "JT9", "JT98"}, {" 1098 ", " J109 ", " J109 ", " J1098 "}},
    {{"765", "876", "876", "7654"}, {" 765 ", " 876 ", " 876 ", " 7654 "}},
    {{"432", "5432", "5432", "32"}, {" 432 ", " 5432 ", " 5432 ", " 32 "}},
};

void deal_seats(Win* w, const SeatLines (&seats)[4])
{
    std::vector<std::vector<std::string>> hands;
    for (int p = 0; p < 4; p++)
        hands.push_back({seats[p].cards[0], seats[p].cards[1], seats[p].cards[2], seats[p].cards[3]});
    deal_deck(w, make_deck(hands));
}

class DealDiagram : public Pages {
protected:
    // Top-left anchor of seat's lines; east_longest is East's longest suit.
    void anchor(int seat, int east_longest, int& x, int& y) const
    {
        switch (seat) {
        case SEAT_SOUTH: x = W / 2 - 4 * u, y = H / 2 + 40; break;
        case SEAT_WEST: x = 208, y = H / 2 - 30; break;
        case SEAT_NORTH: x = W / 2 - 4 * u, y = small() ? 120 : 160; break;
        default: x = (small() ? 452 : 600) - (5 + east_longest) * u, y = H / 2 - 30; break;
        }
    }

    // Each suit of each seat: the dark suit icon, and the line of ranks
    // starting at x + 20 (nothing else in the row between the icon and 10
    // pixels past the line).
    void expect_seats(const SeatLines (&seats)[4], int east_longest, const SheetPixels& sp)
    {
        for (int seat = 0; seat < 4; seat++)
            for (int s = 0; s < 4; s++) {
                const std::string line = seats[seat].lines[s];
                SCOPED_TRACE("seat " + std::to_string(seat) + " suit " + std::to_string(s) + " \"" + line + "\"");
                int x, y;
                anchor(seat, east_longest, x, y);
                y += s * (u + 4);
                expect_shows(w, w->window, x + (s == SUIT_DIAMONDS ? 3 : 2), y + 1, sp.cards,
                             sprites::suit_icon_dark(s));
                const int width = XTextWidth(w->font14, line.c_str(), (int)line.size());
                const Box row{x + 16, y, x + 20 + width + 10, y + u + 4};
                if (line.find_first_not_of(' ') == std::string::npos)
                    expect_blank(w, w->window, row, "void suit");
                else
                    expect_text(w, w->window, x + 20, y, line, "#BBBBBB", row);
            }
    }
};

INSTANTIATE_TEST_SUITE_P(BothWindows, DealDiagram, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

TEST_P(DealDiagram, ShowsTheFourHandsAroundTheCompass)
{
    deal_seats(w, deal_a);
    w->hand_no = 7;
    w->dealer = SEAT_WEST;
    memset(w->rubber, 0, sizeof w->rubber);
    w->rubber[4] = 6;
    show(MODE_HAND_OVER, PHASE_CONTINUE);
    EXPECT_EQ(w->rubber[4], 6) << "the diagram does not score";

    expect_frame(w, w->window, 160, 100, W - 320, H - 200, "#880000");
    SheetPixels sp(w);
    expect_shows(w, w->window, W / 2 - 73, 12, sp.table, sprites::logo);
    expect_shows(w, w->window, W / 2 - 34, H - 80, sp.table, sprites::button_continue);
    // South's 10 points and North's none.
    expect_centred(w, w->window, W / 2, 68, "Hand 7,  Dealer: West,  N/S: 10 hcps", "#FFFFFF");

    const int c = H / 2 - 30;
    expect_centred(w, w->window, W / 2, c + 4, "N", "#888888");
    expect_centred(w, w->window, W / 2 - 1 - 3 * u / 2, c + 3 * u / 2 + 4, "W", "#888888");
    expect_centred(w, w->window, W / 2 + 1 + 3 * u / 2, c + 3 * u / 2 + 4, "E", "#888888");
    expect_centred(w, w->window, W / 2, c + 3 * u + 4, "S", "#888888");

    expect_seats(deal_a, 6, sp);
}

TEST_P(DealDiagram, EastStandsLeftByItsLongestSuit)
{
    deal_seats(w, deal_b);
    show(MODE_INFO, PHASE_NONE);
    SheetPixels sp(w);
    expect_seats(deal_b, 4, sp);
}

TEST_P(DealDiagram, NamesEachDealer)
{
    deal_seats(w, deal_b);  // South 37 points, North none
    const char* const names[4] = {"South", "West", "North", "East"};
    for (int dealer = 0; dealer < 4; dealer++) {
        w->dealer = dealer;
        w->hand_no = 10 + dealer;
        show(MODE_INFO, PHASE_CONTINUE);
        expect_centred(w, w->window, W / 2, 68,
                       "Hand " + std::to_string(10 + dealer) + ",  Dealer: " + names[dealer] + ",  N/S: 37 hcps",
                       "#FFFFFF");
    }
}

TEST_P(DealDiagram, DuringThePlayShowsTheCardsStillHeld)
{
    deal_seats(w, deal_a);
    w->hand[SEAT_SOUTH][SUIT_SPADES][RANK_ACE] = 0;
    w->hand[SEAT_SOUTH][SUIT_SPADES][10] = 0;
    w->hand[SEAT_SOUTH][SUIT_DIAMONDS][12] = w->hand[SEAT_SOUTH][SUIT_DIAMONDS][11] = 0;
    w->hand[SEAT_SOUTH][SUIT_DIAMONDS][2] = 0;
    show(MODE_INFO, PHASE_NONE);
    SeatLines seats[4];
    memcpy(seats, deal_a, sizeof seats);
    seats[SEAT_SOUTH].lines[SUIT_SPADES] = " K943 ";
    seats[SEAT_SOUTH].lines[SUIT_DIAMONDS] = "  ";
    SheetPixels sp(w);
    expect_seats(seats, 6, sp);
}

// ---- the score sheet ----

// One hand scored by the sheet and what the sheet then shows, in points;
// nullptr: nothing written there.
struct SheetStep {
    const char* contract;  // "4S", "3N"
    int declarer, doubled, taken;
    const char* above[2];   // row 10, N/S and W/E
    const char* first[2];   // row 14
    const char* second[2];  // row 18
    bool games;             // a side has a game: the rule at row 16
    const char* bonus[2];   // row 20, under the winner of the rubber
    const char* total[2];   // row 22
};

class ScoreSheet : public Pages {
protected:
    void SetUp() override
    {
        Pages::SetUp();
        memset(w->rubber, 0, sizeof w->rubber);
        memset(w->hand, 0, sizeof w->hand);  // no honours
        v = u <= 13 ? 16 : u;
    }

    // The contract is call 3; the declaring side takes `taken` tricks.
    void score(const SheetStep& s)
    {
        w->bid[3][0] = s.contract[0];
        w->bid[3][1] = s.contract[1];
        w->contract_idx = 6;
        w->trumps = int(strchr("SHDCN", s.contract[1]) - "SHDCN");
        w->declarer = s.declarer;
        w->doubled = s.doubled;
        if (s.declarer % 2 == SIDE_NS)
            w->ns_tricks = s.taken, w->ew_tricks = 13 - s.taken;
        else
            w->ew_tricks = s.taken, w->ns_tricks = 13 - s.taken;
        show(MODE_HAND_OVER, PHASE_SCORE);
    }

    // Row y in column x (W/4 or 3W/4) holds the figure, or nothing.
    void expect_cell(int x, int y, const char* figure, const char* what)
    {
        SCOPED_TRACE(what);
        const Box cell{x - 30, y, x + 30, y + v};
        if (figure)
            expect_centred(w, w->window, x, y, figure, "#888888", cell);
        else
            expect_blank(w, w->window, cell, what);
    }

    void expect_rule(int row, bool drawn, const char* colour)
    {
        const std::string rule(20, '-');
        const Box band{centred_left(w, W / 2, rule) - 10, row * v, W / 2 + 100, row * v + v};
        if (drawn)
            expect_centred(w, w->window, W / 2, row * v, rule, colour, band);
        else if (!above_button(band).empty())
            expect_blank(w, w->window, above_button(band), "rule row " + std::to_string(row));
    }

    // The part of a band above the Continue picture of a sheet that goes on
    // with the rubber; in the small window it reaches up into row 20.
    Box above_button(Box b) const
    {
        b.bottom = std::min(b.bottom, H - 100);
        return b;
    }

    void expect_sheet(const SheetStep& s)
    {
        const int col[2] = {W / 4, 3 * W / 4};
        for (int side = 0; side < 2; side++) {
            expect_cell(col[side], 10 * v, s.above[side], "above the line");
            expect_cell(col[side], 14 * v, s.first[side], "first games");
            expect_cell(col[side], 18 * v, s.second[side], "second games");
            expect_cell(col[side], 22 * v, s.total[side], "final totals");
        }
        expect_rule(16, s.games, "#BBBBBB");
        SheetPixels sp(w);
        const bool final_score = s.total[0] != nullptr;
        expect_rule(21, final_score, "#888888");
        if (final_score) {
            expect_centred(w, w->window, W / 2, 20 * v, "FINAL SCORE", "#FF0000", {W / 2 - 70, 20 * v, W / 2 + 70, 21 * v});
            for (int side = 0; side < 2; side++)
                expect_cell(col[side], 20 * v, s.bonus[side], "rubber bonus");
            expect_shows(w, w->window, W / 2 - 34, H - 70, sp.table, sprites::button_continue);
            for (int i = 0; i < 20; i++)
                EXPECT_EQ(w->rubber[i], 0) << "the rubber is not cleared at " << i;
        } else {
            expect_blank(w, w->window, above_button({col[0] - 30, 20 * v, col[1] + 30, 21 * v}), "final score row");
            expect_shows(w, w->window, W / 2 - 34, H - 100, sp.table, sprites::button_continue);
        }
    }

    void walk(const std::vector<SheetStep>& steps)
    {
        int hand = 1;
        for (const SheetStep& s : steps) {
            SCOPED_TRACE("hand " + std::to_string(hand++) + ": " + s.contract + " by seat " +
                         std::to_string(s.declarer) + " taking " + std::to_string(s.taken));
            score(s);
            expect_sheet(s);
        }
    }

    int v = 16;
};

INSTANTIATE_TEST_SUITE_P(BothWindows, ScoreSheet, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

TEST_P(ScoreSheet, FrameHeadsAndRules)
{
    score({"1N", SEAT_SOUTH, 0, 7, {}, {}, {}, false, {}, {}});
    if (small())
        expect_frame(w, w->window, 120, 40, W - 240, H - 80, "#880000");
    else
        expect_frame(w, w->window, 160, 40, W - 320, H - 80, "#880000");
    SheetPixels sp(w);
    expect_shows(w, w->window, W / 2 - 73, 48, sp.table, sprites::logo);
    expect_centred(w, w->window, W / 2, 6 * v, "SCORE", "#FF0000");
    expect_centred(w, w->window, W / 4, 7 * v, "N/S", "#BB0000");
    expect_centred(w, w->window, 3 * W / 4, 7 * v, "W/E", "#BB0000");
    expect_rule(8, true, "#BBBBBB");
    expect_rule(12, true, "#BBBBBB");
}

// West-East win a game first, North-South then both games, West-East the
// rubber two games to one.
TEST_P(ScoreSheet, RubberWonTwoGamesToOne)
{
    walk({
        // North-South 60 toward game; nobody has one: both first-game totals, 0 too.
        {"2S", SEAT_SOUTH, 0, 8, {"0", "0"}, {"60", "0"}, {}, false, {}, {}},
        // West down two: 100 above for North-South.
        {"4H", SEAT_WEST, 0, 8, {"100", "0"}, {"60", "0"}, {}, false, {}, {}},
        // West-East game: North-South's 60 is cut off and no longer shown.
        {"4S", SEAT_EAST, 0, 10, {"100", "0"}, {nullptr, "120"}, {}, true, {}, {}},
        // North-South's new part-score stands below the rule.
        {"1N", SEAT_NORTH, 0, 7, {"100", "0"}, {nullptr, "120"}, {"40", nullptr}, true, {}, {}},
        // North-South game: both first games in row 14.
        {"3N", SEAT_SOUTH, 0, 9, {"100", "0"}, {"140", "120"}, {}, true, {}, {}},
        // West-East's second game begins.
        {"2C", SEAT_EAST, 0, 8, {"100", "0"}, {"140", "120"}, {nullptr, "40"}, true, {}, {}},
        // West-East's second game: 100 + 60 + 140 + 60 cut off = 300; 120 + 160 + 500.
        {"4S", SEAT_WEST, 0, 10, {"100", "0"}, {"140", "120"}, {nullptr, "160"}, true, {nullptr, "500"},
         {"300", "780"}},
        // The next sheet starts from an empty rubber.
        {"1N", SEAT_SOUTH, 0, 7, {"0", "0"}, {"40", "0"}, {}, false, {}, {}},
    });
}

// North-South win both games; West-East's part-score stands below the rule.
TEST_P(ScoreSheet, RubberWonTwoGamesToNone)
{
    walk({
        {"4S", SEAT_NORTH, 0, 10, {"0", "0"}, {"120", nullptr}, {}, true, {}, {}},
        {"2D", SEAT_WEST, 0, 8, {"0", "0"}, {"120", nullptr}, {nullptr, "40"}, true, {}, {}},
        // One overtrick at clubs: 20 above, 20 into the second game.
        {"1C", SEAT_SOUTH, 0, 8, {"20", "0"}, {"120", nullptr}, {"20", "40"}, true, {}, {}},
        // 20 + 120 + 140 + 750 = 1030; West-East 40.
        {"4H", SEAT_SOUTH, 0, 10, {"20", "0"}, {"120", nullptr}, {"140", "40"}, true, {"750", nullptr},
         {"1030", "40"}},
    });
}

// Doubled undertricks and a slam above the line: the figures are the rubber
// totals in points, several digits wide.
TEST_P(ScoreSheet, LargeFiguresAboveTheLine)
{
    walk({
        {"3D", SEAT_EAST, 1, 5, {"700", "0"}, {"0", "0"}, {}, false, {}, {}},
        {"7N", SEAT_WEST, 0, 13, {"700", "1000"}, {nullptr, "220"}, {}, true, {}, {}},
    });
}

}  // namespace
