// The real binary on an X server of its own, driven with real key and button
// events (xdotool through the XTEST extension) and read back from its window.
#pragma once

#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/pixels.h"

// What the game window shows, as far as the next input depends on it.
enum class View {
    AUCTION_CALL,  // South's call is awaited
    AUCTION_OVER,  // Replay and Continue beside the table
    PLAY_SOUTH,    // the prompt card at South's place at the trick
    PLAY_NORTH,    // the prompt card at North's place
    TRICK_DONE,    // Continue under the trick
    SUMMARY,       // the hand summary: Replay and Continue under the table
    DEAL_DIAGRAM,
    SCORE_SHEET,
    OTHER,         // nothing that takes input yet: cards still landing
};
const char* view_name(View s);

class LiveGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game with this settings file (empty: none) and arguments.
    void start(const std::vector<unsigned char>& settings, const std::vector<std::string>& args = {});
    // Real key events to the focused game window, e.g. "space Return".
    void keys(const std::string& names);
    // A real click (press and release) at window coordinates.
    void click(int x, int y, int button = 1);
    // Lets the game handle what was sent: a few ticks.
    void settle(int ms = 30);
    // Does the game window show the sheet rectangle at (x, y), pixel for pixel?
    bool shows(int x, int y, const Sprite& r, bool table_sheet);
    // Closes the window as a window manager does and waits for the exit.
    RunResult close();

    // Reading the table, as a person at it does.
    View view();
    View wait_view(int timeout_ms = 3000);  // until a screen that takes input
    bool prompt_at(int seat);
    int face_at(int x, int y);  // card face there, corners aside: 13 * suit + rank - 2, or -1
    // South passes until there is a contract; hands passed out are skipped.
    bool bid_to_a_contract(bool use_mouse);
    bool click_a_card(int seat);  // clicks along the seat's band until its card is taken
    void play_to_summary(bool use_mouse);
    // Captures the window as a picture file.
    void capture(const std::string& path);

    // The defaults of a first start, with the pause between calls set.
    static std::vector<unsigned char> settings_with_pause(int half_seconds);

    XvfbServer* server = nullptr;
    ScratchDir* dir = nullptr;
    GameProcess* game = nullptr;
    Win* viewer = nullptr;     // a hidden game object on the same server: sheets and colours
    SheetPixels* sheets = nullptr;
    Window window = 0;
    int W = 790, H = 530;
};
