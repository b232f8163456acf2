// Pictures of the running game for the documentation: the real binary played
// with real keys under Xvfb, its window captured at the screens worth showing.
//   SHOTS_DIR=docs build/tests/docs_shots
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/live_game.h"

namespace {

std::string out(const char* name)
{
    const char* dir = getenv("SHOTS_DIR");
    return std::string(dir ? dir : ".") + "/" + name;
}

class Shots : public LiveGame {};

TEST_F(Shots, AuctionInTheSmallWindow)
{
    start(settings_with_pause(0), {"6"});
    ASSERT_EQ(wait_view(), View::AUCTION_CALL);
    capture(out("auction-small.png"));
    ASSERT_TRUE(changes([&] { keys("F1"); }));
    capture(out("help-small.png"));
    close();
}

// With the cards flying: one in flight, then the finished trick once every
// card has landed.
TEST_F(Shots, ACardInFlightAndAFinishedTrick)
{
    std::vector<unsigned char> settings = settings_with_pause(0);
    settings[40] = 0;  // the cards fly
    start(settings);
    ASSERT_TRUE(bid_to_a_contract(false));
    for (int step = 0; step < 20; step++) {
        View s = wait_view();  // the prompt shows when the computer's cards have landed
        if (s == View::PLAY_SOUTH || s == View::PLAY_NORTH)
            break;
        ASSERT_EQ(s, View::TRICK_DONE);
        next_trick(false);
    }
    // The picture is taken a moment after the card has left the hand.
    ASSERT_TRUE(changes([&] { keys("space"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    capture(out("play-flight.png"));
    // North may still be to play when North and South declare.
    for (int step = 0; step < 4; step++) {
        View s = wait_view();
        if (s == View::TRICK_DONE)
            break;
        keys("space");
        wait_played(s == View::PLAY_SOUTH ? SEAT_SOUTH : SEAT_NORTH);
    }
    ASSERT_EQ(wait_view(), View::TRICK_DONE);
    ASSERT_TRUE(wait_for([&] { return trick_shown(); }));
    capture(out("trick-done.png"));
    close();
}

// The large window from the first hand to the end of a rubber.
TEST_F(Shots, TheLargeWindowThroughARubber)
{
    start(settings_with_pause(0));
    ASSERT_EQ(wait_view(), View::AUCTION_CALL);
    capture(out("auction.png"));
    ASSERT_TRUE(changes([&] { keys("F1"); }));
    capture(out("help.png"));
    auto back = [&] {
        keys("Escape");
        return wait_for([&] { return view() == View::AUCTION_CALL; });
    };
    ASSERT_TRUE(back());
    ASSERT_TRUE(changes([&] { keys("F9"); }));
    capture(out("bidding-system.png"));
    ASSERT_TRUE(back());
    ASSERT_TRUE(changes([&] { keys("o"); }));
    capture(out("odds.png"));
    ASSERT_TRUE(back());

    bool auction = false, summary = false, game_sheet = false;
    const int v = 16;  // the score sheet's row unit for a 14-pixel font
    for (int step = 0; step < 3000; step++) {
        View s = wait_view();
        if (s == View::AUCTION_CALL) {
            pass();
        } else if (s == View::PLAY_SOUTH || s == View::PLAY_NORTH) {
            keys("space");
            wait_played(s == View::PLAY_SOUTH ? SEAT_SOUTH : SEAT_NORTH);
        } else if (s == View::TRICK_DONE) {
            next_trick(false);
        } else if (s == View::AUCTION_OVER) {
            if (!auction)
                capture(out("auction-finished.png"));
            auction = true;
            keys("Return");
            leave(s);
        } else if (s == View::SUMMARY) {
            ASSERT_TRUE(wait_for([&] { return trick_shown(); }));
            if (!summary)
                capture(out("summary.png"));
            keys("Return");
            leave(s);
            if (!summary)
                capture(out("deal-diagram.png"));
            summary = true;
        } else if (s == View::SCORE_SHEET) {
            // A third rule line under the first games: a side has a game.
            Pixels rule = grab(viewer, window, W / 2 - 40, 16 * v, 80, 14);
            bool games = false;
            for (uint32_t c : rule.rgb)
                games = games || c != 0;
            Pixels fin = grab(viewer, window, W / 2 - 60, 20 * v, 120, 14);
            bool final_score = false;
            for (uint32_t c : fin.rgb)
                final_score = final_score || c == 0xFF0000u;
            if (final_score) {
                capture(out("final-score.png"));
                break;
            }
            if (games && !game_sheet) {
                capture(out("score-sheet.png"));
                game_sheet = true;
            }
            keys("Return");
            leave(s);
        } else {
            keys("Return");
            leave(s);
        }
    }
    close();
}

}  // namespace
