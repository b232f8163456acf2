// The Bidding System screen with the convention switches and the Odds screen
// with the table of suit splits, in both window sizes.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <string>

#include "tests/screen_checks.h"

namespace {

// A game in the large window (790) or the small one (640 asks for it).
class InfoScreens : public ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        create_in_setup = false;
        ScreenTest::SetUp();
        make_game(GetParam());
    }
    bool small() const { return GetParam() == 640; }
    int u() const { return w->line_u; }
    // Something on the back buffer that a screen must cover.
    void litter() { w->FillRectangle(0, 0, 790, 530, "#FFFFFF"); }
};

INSTANTIATE_TEST_SUITE_P(BothWindows, InfoScreens, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

const char* const switch_names[6] = {"Stayman", "Baron", "Jacoby", "Gambling", "Blackwood", "Gerber"};

// The line of function key f (1 to 12) naming convention c.
std::string switch_line(int f, int c, bool on)
{
    return "F" + std::to_string(f) + " .. " + switch_names[c] + (on ? " (Active)" : " (Inactive)");
}

TEST_P(InfoScreens, BiddingSystemFrameAndContinueOnBlack)
{
    litter();
    const int mode = w->mode;
    w->bidding_system_screen();
    XSync(w->display, False);
    ASSERT_EQ(w->win_w, small() ? 630 : 790);
    if (small())
        expect_frame(w, w->window, 160, 40, 310, 350, "#880000");
    else
        expect_frame(w, w->window, 160, 40, 470, 450, "#880000");
    SheetPixels sp(w);
    expect_shows(w, w->window, w->lay_w / 2 - 30, w->lay_h - 70, sp.table, sprites::button_continue);
    expect_blank(w, w->window, {0, 0, w->win_w, 30}, "above the frame");
    expect_blank(w, w->window, {0, 60, 150, w->win_h}, "left of the frame");
    EXPECT_EQ(w->mode, mode) << "the dispatcher sets the mode, not the screen";
}

TEST_P(InfoScreens, BiddingSystemDefaultsLeaveJacobyInactive)
{
    w->bidding_system_screen();
    XSync(w->display, False);
    const int x = w->lay_w / 2;
    expect_centred(w, w->window, x, 6 * u(), "Bidding System", "#BBBBBB");
    expect_centred(w, w->window, x, 10 * u(), "North and South", "#BBBBBB");
    expect_centred(w, w->window, x, 26 * u(), "West and East", "#BBBBBB");
    for (int side = 0; side < 2; side++)
        for (int c = 0; c < 6; c++) {
            const int f = 6 * side + c + 1;
            SCOPED_TRACE("F" + std::to_string(f));
            const int row = (side == 0 ? 12 : 28) + 2 * c;
            expect_centred(w, w->window, x, row * u(), switch_line(f, c, c != CONV_JACOBY), "#FF0000");
        }
    // The two notes stand closer than a line's height: only the rows of
    // each one's own ink are looked at.
    expect_centred(w, w->window, x, w->lay_h - 2 * u() - 16, "Use F1-F12 to toggle a setting.", "#BBBBBB", {}, 0);
    expect_centred(w, w->window, x, w->lay_h - u() - 10, "Settings are retained between sessions.", "#BBBBBB", {},
                   0);
}

TEST_P(InfoScreens, AnyNonZeroSwitchByteReadsActive)
{
    const unsigned char bytes[6][2] = {{0, 1}, {2, 0}, {0x80, 0xFF}, {0, 0}, {7, 0}, {0x40, 3}};
    memcpy(w->conv_on, bytes, sizeof bytes);
    w->bidding_system_screen();
    XSync(w->display, False);
    for (int side = 0; side < 2; side++)
        for (int c = 0; c < 6; c++) {
            const int f = 6 * side + c + 1;
            SCOPED_TRACE("F" + std::to_string(f) + " byte " + std::to_string(bytes[c][side]));
            const int row = (side == 0 ? 12 : 28) + 2 * c;
            expect_centred(w, w->window, w->lay_w / 2, row * u(), switch_line(f, c, bytes[c][side] != 0),
                           "#FF0000");
        }
    EXPECT_EQ(memcmp(w->conv_on, bytes, sizeof bytes), 0) << "the screen only reads the switches";
}

// The nine lines of the odds table, with their rows in units of u.
struct OddsRow {
    int row;
    const char* text;
};
const OddsRow odds_rows[] = {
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

TEST_P(InfoScreens, OddsFrameLogoAndContinue)
{
    // The frame keeps the line that the screen drawn before it set.
    w->bidding_system_screen();
    litter();
    w->odds_screen();
    XSync(w->display, False);
    if (small())
        expect_frame(w, w->window, 40, 40, 550, 350, "#880000");
    else
        expect_frame(w, w->window, 40, 40, 710, 450, "#880000");
    SheetPixels sp(w);
    expect_shows(w, w->window, w->lay_w / 2 - 73, 50, sp.table, sprites::logo);
    expect_shows(w, w->window, w->lay_w / 2 - 30, w->lay_h - 80, sp.table, sprites::button_continue);
    expect_blank(w, w->window, {0, 0, w->win_w, 30}, "above the frame");
}

TEST_P(InfoScreens, OddsTableKeepsItsSpacing)
{
    w->odds_screen();
    XSync(w->display, False);
    expect_centred(w, w->window, w->lay_w / 2, 14 * u(), "Odds", "#BBBBBB");
    const int left = w->lay_w / 2 - 25 * w->char_w;
    for (const OddsRow& r : odds_rows) {
        SCOPED_TRACE(r.text);
        expect_text(w, w->window, left, r.row * u(), r.text, "#888888");
    }
}

}  // namespace
