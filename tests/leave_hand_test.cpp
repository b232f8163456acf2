// Leaving the pages of a finished hand by a command: a hand played to its
// thirteenth trick is scored exactly once whichever key leaves it, and the
// points entry of an HCP deal gives way to whatever is not one of its keys.
#include <X11/keysym.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/table_events.h"

namespace {

using namespace deals;

class LeaveHand : public AtTheTable<GameTest> {
protected:
    std::vector<int> rubber() const { return std::vector<int>(w->rubber, w->rubber + 20); }

    // A new rubber and session, then West and East bid and play their contract.
    void play_a_hand()
    {
        memset(w->rubber, 0, sizeof w->rubber);
        w->session_played = 0;
        w->hand_no = 1;
        start(WEST_STRONG, SEAT_EAST);
        pass_out_the_auction();
        play_the_hand();
    }
};

TEST_F(LeaveHand, EveryCommandScoresAPlayedHandOnceFromEveryPage)
{
    key(XK_F7);  // the hand that F8 loads back
    ASSERT_EQ(w->message, std::string("Saved game 1 to tenace.pbn"));
    // The rubber after the hand went the usual way, summary, deal diagram and
    // score sheet: one scoring.
    play_a_hand();
    const std::vector<int> unscored = rubber();
    key(XK_Return);
    key(XK_Return);
    ASSERT_EQ(w->session_played, 1);
    const std::vector<int> once = rubber();
    ASSERT_NE(once, unscored);

    struct Page {
        const char* name;
        int returns;  // Returns after the summary
    };
    const Page pages[] = {{"summary", 0}, {"deal diagram", 1}, {"score sheet", 2}};
    struct Command {
        const char* name;
        std::function<void()> press;
        int hand_no_after;
    };
    const Command commands[] = {
        {"Control-N", [this] { key(XK_n, ControlMask); }, 2},
        {"Control-R", [this] { key(XK_r, ControlMask); }, 1},
        {"F5", [this] { key(XK_F5); }, 1},
        {"F6 10 Return",
         [this] {
             key(XK_F6);
             key(XK_1);
             key(XK_0);
             key(XK_Return);
         },
         2},
        {"F8", [this] { key(XK_F8); }, 2},
    };
    for (const Page& page : pages)
        for (const Command& c : commands) {
            const std::string what = std::string(c.name) + " on the " + page.name;
            play_a_hand();
            for (int i = 0; i < page.returns; i++)
                key(XK_Return);
            c.press();
            EXPECT_EQ(w->mode, MODE_BID) << what << ": a new auction";
            EXPECT_EQ(w->hand_no, c.hand_no_after) << what;
            EXPECT_EQ(rubber(), once) << what;
            EXPECT_EQ(w->session_played, 1) << what;
            // The next deal's pages do not score the finished hand again.
            EXPECT_EQ(w->trick_no, 0) << what;
        }
}

// What stays unscored: the summary's Replay picture plays the same cards
// again, a hand left during the play was never finished, and a hand passed
// out has nothing to score.
TEST_F(LeaveHand, ReplayAndUnfinishedHandsStayUnscored)
{
    const std::vector<int> none(20, 0);
    play_a_hand();
    release(400, w->win_h - 93);
    EXPECT_EQ(w->mode, MODE_BID) << "replayed";
    EXPECT_EQ(rubber(), none);

    memset(w->rubber, 0, sizeof w->rubber);
    start(WEST_STRONG, SEAT_EAST);
    pass_out_the_auction();
    key(XK_Return);
    for (int i = 0; i < 12; i++) {  // some tricks into the play
        if (w->mode == MODE_TRICK_DONE)
            key(XK_Return);
        else
            key(XK_space);
        land();
    }
    ASSERT_LT(w->trick_no, 13);
    key(XK_n, ControlMask);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(rubber(), none);
    EXPECT_EQ(w->session_played, 0);

    start(FLAT, SEAT_SOUTH);
    pass_out_the_auction();
    key(XK_Return);  // the deal diagram of the passed-out hand
    ASSERT_EQ(w->mode, MODE_HAND_OVER);
    key(XK_n, ControlMask);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(rubber(), none);
    EXPECT_EQ(w->session_played, 0);
}

// A load that fails on the summary still scores the hand: its score sheet is
// up, with the fault, and the next Return deals a new hand.
TEST_F(LeaveHand, AFailedLoadLeavesTheScoreSheetUp)
{
    play_a_hand();
    key(XK_F8);  // no tenace.pbn in the scratch directory
    EXPECT_NE(std::string(w->message).find("tenace.pbn"), std::string::npos) << w->message;
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(w->phase, PHASE_NONE) << "the score sheet";
    EXPECT_EQ(w->session_played, 1);
    const std::vector<int> scored = rubber();
    key(XK_Return);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->hand_no, 2);
    EXPECT_EQ(rubber(), scored);
}

// After F6 and a digit, every event that is not a key of the entry ends it:
// the next level key is a call, not a point.
TEST_F(LeaveHand, ThePointsEntryEndsWithAnyOtherEvent)
{
    struct Case {
        const char* what;
        std::function<void()> event;
        int mode_after;
    };
    const int H = 530;
    const Case cases[] = {
        {"a click on the pack", [this, H] { release(30, H - 20); }, MODE_BID},
        {"a click on the table", [this] { release(400, 300); }, MODE_INFO},
        {"a right click", [this] { release(400, 300, 3); }, MODE_INFO},
        {"another command", [this] { key(XK_F3); }, MODE_BID},
        {"a call key", [this] { key(XK_p); }, MODE_BID},
        {"the odds", [this] { key(XK_o); }, MODE_INFO},
        {"the help page", [this] { key(XK_F1); }, MODE_INFO},
        {"the bidding system", [this] { key(XK_F9); }, MODE_BIDDING_SYSTEM},
        {"the recap", [this] { key(XK_b, ControlMask); }, MODE_INFO},
    };
    for (const Case& c : cases) {
        start(FLAT, SEAT_SOUTH);
        const int hand_no = w->hand_no;
        key(XK_F6);
        key(XK_1);
        key(XK_Shift_L);  // a modifier alone is part of typing
        ASSERT_EQ(w->hcp_entry, 2) << c.what;
        c.event();
        EXPECT_EQ(w->hcp_entry, 0) << c.what;
        EXPECT_EQ(w->mode, c.mode_after) << c.what;
        if (on_info_screen(w->mode))
            key(XK_Escape);  // back to the auction
        ASSERT_LE(w->mode, 99) << c.what;
        if (w->phase != PHASE_NONE)
            continue;  // the call ended the auction
        const int call_no = w->call_no, hand_after = w->hand_no;
        key(XK_1);
        EXPECT_EQ(w->mode, MODE_BID_STRAIN) << c.what << ": the 1 is a level";
        key(XK_Return);
        EXPECT_EQ(w->hand_no, hand_after) << c.what << ": no HCP deal";
        EXPECT_EQ(w->call_no, call_no) << c.what;
        EXPECT_GE(w->hand_no, hand_no);
    }
}

// Every digit is answered: one past 30 is refused with the limit, and a
// count of one point is singular.
TEST_F(LeaveHand, ThePointsEntryAnswersEveryDigit)
{
    start(FLAT, SEAT_SOUTH);
    key(XK_F6);
    key(XK_3);
    key(XK_1);
    EXPECT_EQ(w->hcp_typed, 3);
    EXPECT_EQ(std::string(w->message), "At most 30 points, then Return: 3");
    key(XK_0);
    EXPECT_EQ(std::string(w->message), "South's points (0 to 30), Return: 30");
    key(XK_5);
    EXPECT_EQ(w->hcp_typed, 30);
    EXPECT_EQ(std::string(w->message), "At most 30 points, then Return: 30");
    key(XK_BackSpace);
    key(XK_BackSpace);
    key(XK_1);
    key(XK_Return);
    EXPECT_EQ(w->hcp[SEAT_SOUTH], 1);
    EXPECT_EQ(std::string(w->message), "HCP deal: South holds 1 point");
}

}  // namespace
