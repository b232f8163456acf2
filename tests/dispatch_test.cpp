// Input dispatch through events: which key, click or expose does what in each
// screen mode, and that the end-of-hand pages score a hand exactly once.
#include <X11/keysym.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/pixels.h"
#include "tests/table_events.h"

namespace {

using namespace deals;

class Dispatch : public AtTheTable<GameTest> {
protected:
    std::vector<int> rubber() const { return std::vector<int>(w->rubber, w->rubber + 20); }
    int H() const { return w->win_h; }
};

TEST_F(Dispatch, TheFirstExposeRunsTheComputersCallsUpToSouth)
{
    start(FLAT, SEAT_WEST);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->phase, PHASE_NONE);
    EXPECT_EQ(w->call_no, 4) << "West, North and East have called";
    EXPECT_EQ(w->to_call, SEAT_SOUTH);
}

// Keys that open or close an information screen, with and without modifiers.
TEST_F(Dispatch, InformationScreensOpenAndCloseByKey)
{
    start(FLAT, SEAT_SOUTH);
    struct Case {
        const char* what;
        int mode_before;
        KeySym key;
        unsigned state;
        int mode_after;
    };
    const Case cases[] = {
        {"o", MODE_BID, XK_o, 0, MODE_INFO},
        {"Shift-O", MODE_BID, XK_o, ShiftMask, MODE_INFO},
        {"Control-O", MODE_BID, XK_o, ControlMask, MODE_INFO},
        {"Shift-F1", MODE_BID, XK_F1, ShiftMask, MODE_INFO},
        {"F9", MODE_BID, XK_F9, 0, MODE_BIDDING_SYSTEM},
        {"Shift alone closes", MODE_INFO, XK_Shift_L, 0, MODE_BID},
        {"Control alone closes", MODE_INFO, XK_Control_L, 0, MODE_BID},
        {"F1 closes", MODE_INFO, XK_F1, 0, MODE_BID},
        {"F9 closes", MODE_INFO, XK_F9, 0, MODE_BID},
        {"F1 draws the system again", MODE_BIDDING_SYSTEM, XK_F1, 0, MODE_BIDDING_SYSTEM},
        {"a letter draws the system again", MODE_BIDDING_SYSTEM, XK_x, 0, MODE_BIDDING_SYSTEM},
        {"Escape closes the system", MODE_BIDDING_SYSTEM, XK_Escape, 0, MODE_BID},
        {"Return closes the system", MODE_BIDDING_SYSTEM, XK_Return, 0, MODE_BID},
    };
    for (const Case& c : cases) {
        w->mode = c.mode_before;
        w->saved_mode = MODE_BID;
        key(c.key, c.state);
        EXPECT_EQ(w->mode, c.mode_after) << c.what;
        EXPECT_EQ(w->saved_mode, MODE_BID) << c.what;
        EXPECT_EQ(w->call_no, 1) << c.what << ": no call is made";
    }
}

TEST_F(Dispatch, ControlPPassesLikeP)
{
    start(FLAT, SEAT_SOUTH);
    key(XK_p, ControlMask);
    EXPECT_EQ(w->bid[1][0], 'N');
    EXPECT_EQ(w->bid_seat[1], SEAT_SOUTH);
    EXPECT_EQ(w->to_call, SEAT_SOUTH) << "the computer's three calls followed";
    EXPECT_EQ(w->call_no, 5);
}

TEST_F(Dispatch, AButtonPressDoesNothing)
{
    start(FLAT, SEAT_SOUTH);
    press(20, H() - 30);   // on the new-hand picture
    press(400, 300, 3);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->hand_no, 1);
}

// Clicks during the auction: the new-hand picture reaches x 71 and from 59
// pixels above the bottom edge down; anywhere else any button opens the help.
TEST_F(Dispatch, AuctionClicksDealANewHandOrOpenTheHelp)
{
    struct Case {
        int x, dy;  // y = H - dy
        unsigned button;
        bool new_hand;
    };
    const Case cases[] = {
        {71, 59, 1, true}, {0, 1, 2, true}, {71, 59, 3, true},
        {72, 59, 1, false}, {71, 60, 1, false}, {72, 59, 3, false}, {400, 300, 1, false},
    };
    start(FLAT, SEAT_SOUTH);
    for (const Case& c : cases) {
        const int hand_no = w->hand_no, dealer = w->dealer;
        w->mode = MODE_BID;
        w->phase = PHASE_NONE;
        release(c.x, H() - c.dy, c.button);
        if (c.new_hand) {
            EXPECT_EQ(w->hand_no, hand_no + 1) << c.x << "," << c.dy;
            EXPECT_EQ(w->dealer, (dealer + 1) % 4);
            EXPECT_EQ(w->mode, MODE_BID);
        } else {
            EXPECT_EQ(w->hand_no, hand_no) << c.x << "," << c.dy;
            EXPECT_EQ(w->mode, MODE_INFO) << "the help page, whatever the button";
            EXPECT_EQ(w->saved_mode, MODE_BID);
            key(XK_Escape);
            EXPECT_EQ(w->mode, MODE_BID) << "any key closes it";
        }
    }
}

// On the finished auction y 143 still replays and 144 goes on.
TEST_F(Dispatch, TheFinishedAuctionReplaysAboveY144AndPlaysBelow)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    ASSERT_NE(w->nbids, 0);
    int hcp_west = w->hcp[SEAT_WEST];
    release(600, 143, 3);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->phase, PHASE_NONE);
    EXPECT_EQ(w->hand_no, 1) << "a replay keeps the hand number";
    EXPECT_EQ(w->dealer, SEAT_WEST) << "and the dealer";
    EXPECT_EQ(w->hcp[SEAT_WEST], hcp_west) << "the same cards";
    pass_out_the_auction();
    release(10, 144);
    EXPECT_GT(w->mode, MODE_PLAY_START);
    EXPECT_GE(w->trick_no, 1) << "the play has begun";
}

TEST_F(Dispatch, KeypadEnterDoesNothingWhereReturnIsAwaited)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    key(XK_KP_Enter);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    key(XK_Return);
    for (int i = 0; i < 20 && w->mode != MODE_TRICK_DONE; i++)
        key(XK_space);
    ASSERT_EQ(w->mode, MODE_TRICK_DONE);
    key(XK_KP_Enter);
    EXPECT_EQ(w->mode, MODE_TRICK_DONE);
    key(XK_Return);
    EXPECT_NE(w->mode, MODE_TRICK_DONE);
}

// A played hand: summary, then three Returns give the deal diagram, the score
// sheet (which scores the hand) and a new hand with the next dealer.
TEST_F(Dispatch, ThreeReturnsAfterTheLastTrick)
{
    start(WEST_STRONG, SEAT_EAST);
    pass_out_the_auction();
    play_the_hand();
    const std::vector<int> before = rubber();
    key(XK_KP_Enter);
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    key(XK_Return);
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(w->phase, PHASE_SCORE);
    EXPECT_EQ(rubber(), before) << "the deal diagram scores nothing";
    key(XK_Return);
    EXPECT_EQ(w->phase, PHASE_NONE);
    EXPECT_NE(rubber(), before) << "the score sheet scored the hand";
    key(XK_Return);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->hand_no, 2);
    EXPECT_EQ(w->dealer, SEAT_SOUTH) << "the dealer after East is South";
}

// Opening and closing every information screen on every end-of-hand page
// returns to that page and leaves the rubber as one scoring made it.
TEST_F(Dispatch, InformationScreensOnTheEndPagesScoreNothing)
{
    start(WEST_STRONG, SEAT_EAST);
    pass_out_the_auction();
    play_the_hand();
    const std::vector<int> unscored = rubber();
    auto visit_every_screen = [&](int phase) {
        const std::vector<std::function<void()>> visits = {
            [&] { key(XK_F1); key(XK_space); },
            [&] { key(XK_F9); key(XK_F3); key(XK_Escape); },
            [&] { key(XK_F9); release(300, 300); },
            [&] { key(XK_o); release(10, 10, 2); },
            [&] { key(XK_o, ShiftMask); key(XK_Return); },
        };
        for (const auto& visit : visits) {
            visit();
            EXPECT_EQ(w->mode, MODE_HAND_OVER);
            EXPECT_EQ(w->phase, phase);
            EXPECT_EQ(w->trick_no, 13) << "no trick is started";
            EXPECT_EQ(w->ns_tricks + w->ew_tricks, 13);
        }
    };
    visit_every_screen(PHASE_CONTINUE);
    EXPECT_EQ(rubber(), unscored);
    key(XK_Return);
    visit_every_screen(PHASE_SCORE);
    EXPECT_EQ(rubber(), unscored);
    key(XK_Return);
    const std::vector<int> scored = rubber();
    ASSERT_NE(scored, unscored);
    visit_every_screen(PHASE_NONE);
    EXPECT_EQ(rubber(), scored);
    key(XK_Return);
    EXPECT_EQ(w->hand_no, 2);
    EXPECT_EQ(rubber(), scored);
}

// A passed-out hand: Return shows the deal diagram and the next a new hand;
// a click goes through the same pages, or replays from the bottom band.
TEST_F(Dispatch, APassedOutHandIsNeverScored)
{
    struct Case {
        const char* what;
        std::function<void()> first, second;
        int hand_no_after;
    };
    const int bottom = 530 - 93;
    const Case cases[] = {
        {"Return, Return", [&] { key(XK_Return); }, [&] { key(XK_Return); }, 2},
        {"click, click", [&] { release(400, 200); }, [&] { release(400, 200); }, 2},
        {"click in the bottom band replays", [&] { release(400, bottom); }, nullptr, 1},
    };
    for (const Case& c : cases) {
        w->hand_no = 1;
        start(FLAT, SEAT_SOUTH);
        pass_out_the_auction();
        ASSERT_EQ(w->nbids, 0) << "the flat deal is passed out";
        c.first();
        if (c.second) {
            EXPECT_EQ(w->mode, MODE_HAND_OVER) << c.what;
            c.second();
        }
        EXPECT_EQ(w->mode, MODE_BID) << c.what;
        EXPECT_EQ(w->hand_no, c.hand_no_after) << c.what;
        EXPECT_EQ(rubber(), std::vector<int>(20, 0)) << c.what;
    }
}

// The hand summary's Replay picture: from 93 pixels above the bottom down.
TEST_F(Dispatch, TheSummaryReplaysFromItsBottomBand)
{
    start(WEST_STRONG, SEAT_EAST);
    pass_out_the_auction();
    play_the_hand();
    release(400, H() - 94);
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(w->phase, PHASE_SCORE) << "the deal diagram";

    start(WEST_STRONG, SEAT_EAST);
    pass_out_the_auction();
    play_the_hand();
    release(400, H() - 93);
    EXPECT_EQ(w->mode, MODE_BID) << "replayed";
    EXPECT_EQ(w->hand_no, 1);
    EXPECT_EQ(w->dealer, SEAT_EAST);
    EXPECT_EQ(rubber(), std::vector<int>(20, 0));
}

// Clicks in card entry: in the band of the seat on turn a card or nothing;
// outside it the help page or, with another button, all hands.
TEST_F(Dispatch, CardEntryClicks)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->to_play, SEAT_SOUTH);
    const int trick = w->trick_no, pos = w->cards_in_trick;

    struct Case {
        const char* what;
        int x, y;
        unsigned button;
        int mode_after;
    };
    const Case nothing[] = {
        {"left of the row", 5, H() - 50, 1, MODE_PLAY_CARD},
        {"right of the row", 785, H() - 50, 3, MODE_PLAY_CARD},
        {"outside, left button: help", 400, 300, 1, MODE_INFO},
        {"outside, middle button: all hands", 400, 300, 2, MODE_INFO},
        {"outside, right button: all hands", 400, H() - 101, 3, MODE_INFO},
    };
    for (const Case& c : nothing) {
        release(c.x, c.y, c.button);
        EXPECT_EQ(w->mode, c.mode_after) << c.what;
        EXPECT_EQ(w->cards_in_trick, pos) << c.what;
        if (w->mode == MODE_INFO) {
            EXPECT_EQ(w->saved_mode, MODE_PLAY_CARD);
            key(XK_Shift_L);
            EXPECT_EQ(w->mode, MODE_PLAY_CARD);
        }
    }

    // Every card of another suit than the one led is refused, clicked where
    // the user sees it (above the window still counts as South's band); then
    // one of the suit led is played.
    const int led = w->trick_suit[1];
    ASSERT_GT(w->suit_count[SEAT_SOUTH][led], 0) << "South can follow";
    int refused = 0, others = 13 - (trick - 1) - w->suit_count[SEAT_SOUTH][led];
    w->lay_w = w->win_w;
    for (int x = 80; x < 720; x += 2) {
        int rank = w->cardbyposition(SEAT_SOUTH, x);
        if (rank == 0 || w->hit_suit == led)
            continue;
        const int suit = w->hit_suit;
        release(x, -5);
        EXPECT_EQ(w->mode, MODE_PLAY_CARD);
        EXPECT_EQ(w->cards_in_trick, pos);
        EXPECT_NE(w->hand[SEAT_SOUTH][suit][rank], 0) << "still held";
        refused++;
    }
    EXPECT_GE(refused, others > 0 ? 1 : 0);
    for (int x = 80; x < 720; x += 2) {
        int rank = w->cardbyposition(SEAT_SOUTH, x);
        if (rank == 0 || w->hit_suit != led)
            continue;
        const int suit = w->hit_suit;
        release(x, H() - 1);
        EXPECT_EQ(w->hand[SEAT_SOUTH][suit][rank], 0) << "played";
        EXPECT_EQ(w->table_card[SEAT_SOUTH][1], suit);
        EXPECT_EQ(w->table_card[SEAT_SOUTH][0], w->rank_chars[rank - 1]);
        return;
    }
    ADD_FAILURE() << "no card of the suit led was found in the row";
}

// An expose draws the screen of every mode that an event can find again,
// and only once for each expose.
class ExposeRedraw : public ScreenTest {};

TEST_F(ExposeRedraw, EveryScreenIsRedrawn)
{
    const int modes[] = {MODE_BID, MODE_BID_STRAIN, MODE_HAND_OVER, MODE_INFO, MODE_BIDDING_SYSTEM};
    w->bid_rate = 0;
    w->bid[1][0] = '3';
    for (int mode : modes) {
        w->FillRectangle(0, 0, 790, 530, "#FFFFFF");
        w->DrawWindow();
        w->mode = mode;
        w->phase = PHASE_NONE;
        w->trick_no = 0;
        expose();
        EXPECT_NE(window_rgb(5, 5), 0xFFFFFFu) << "mode " << mode;
    }
}

}  // namespace
