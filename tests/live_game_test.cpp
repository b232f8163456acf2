// Whole games through the real binary: real key presses and clicks in, the
// window read back. What the screen shows decides the next input, as it does
// for a person at the table.
#include <sys/stat.h>

#include <chrono>
#include <set>

#include "tests/live_game.h"

namespace {

using namespace sprites;
class Table : public LiveGame {
protected:
    // After the last trick: the summary's pictures, and the four cards of the
    // last trick at their spots, each a different card.
    void expect_summary()
    {
        settle(50);
        EXPECT_TRUE(shows(W / 2 - 34, H - 92, button_replay, true));
        EXPECT_TRUE(shows(W / 2 - 34, H - 120, button_continue, true));
        std::set<int> cards;
        const int spots[4][2] = {{W / 2 - 26, H / 2}, {W / 2 - 77, H / 2 - 43}, {W / 2 - 26, H / 2 - 86},
                                 {W / 2 + 25, H / 2 - 43}};
        for (const auto& spot : spots) {
            int f = face_at(spot[0], spot[1]);
            EXPECT_GE(f, 0) << "no card at " << spot[0] << "," << spot[1];
            cards.insert(f);
        }
        EXPECT_EQ(cards.size(), 4u);
    }
};

TEST_F(Table, AnAuctionBidToItsEndWithKeys)
{
    start(settings_with_pause(0));
    for (int step = 0; step < 40 && view() == View::AUCTION_CALL; step++)
        keys("p");
    ASSERT_EQ(view(), View::AUCTION_OVER);
    // South passed last; three of the four call spots show a pass at least.
    const int spots[4][2] = {{W / 2 - 8, H / 2 + 56}, {W / 2 - 86, H / 2 - 4}, {W / 2 - 8, H / 2 - 64},
                             {W / 2 + 78, H / 2 - 4}};
    EXPECT_TRUE(shows(spots[0][0] - 8, spots[0][1], bid_pass, true));
    int passes = 0;
    for (const auto& s : spots)
        passes += shows(s[0] - 8, s[1], bid_pass, true);
    EXPECT_GE(passes, 3);
    EXPECT_EQ(close().status, 0);
}

TEST_F(Table, AHandPlayedWithKeysEndsOnTheSummary)
{
    start(settings_with_pause(0));
    ASSERT_TRUE(bid_to_a_contract(false));
    play_to_summary(false);
    expect_summary();
    EXPECT_EQ(close().status, 0);
}

TEST_F(Table, AHandPlayedWithTheMouseEndsOnTheSummary)
{
    start(settings_with_pause(0));
    ASSERT_TRUE(bid_to_a_contract(true));
    play_to_summary(true);
    expect_summary();
    EXPECT_EQ(close().status, 0);
}

// A rubber through to its final score, then one more hand; closing the
// window writes the settings.
TEST_F(Table, ARubberPlayedWithKeysReachesTheFinalScore)
{
    start(settings_with_pause(0));
    const int v = 16;  // the score sheet's row unit for a 14-pixel font
    auto final_score = [&] {
        Pixels row = grab(viewer, window, W / 2 - 60, 20 * v, 120, 14);
        for (uint32_t c : row.rgb)
            if (c == 0xFF0000u)
                return true;
        return false;
    };
    int sheets_seen = 0;
    bool final_seen = false;
    for (int step = 0; step < 3000 && !final_seen; step++) {
        View s = wait_view();
        switch (s) {
        case View::AUCTION_CALL: keys("p"); break;
        case View::PLAY_SOUTH:
        case View::PLAY_NORTH: keys("space"); break;
        case View::SCORE_SHEET:
            sheets_seen++;
            final_seen = final_score();
            if (!final_seen)
                keys("Return");
            break;
        case View::AUCTION_OVER:
        case View::TRICK_DONE:
        case View::SUMMARY:
        case View::DEAL_DIAGRAM: keys("Return"); break;
        default: FAIL() << "stuck on " << view_name(s) << " after " << sheets_seen << " score sheets";
        }
    }
    ASSERT_TRUE(final_seen) << sheets_seen << " score sheets without a final score";
    EXPECT_GE(sheets_seen, 2) << "a rubber takes two games";
    keys("Return");
    EXPECT_EQ(wait_view(), View::AUCTION_CALL) << "the next hand's auction";
    RunResult r = close();
    EXPECT_EQ(r.status, 0);
    struct stat st;
    ASSERT_EQ(stat(dir->file("vdm.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 48);
}

}  // namespace
