// The real binary on an X server of its own, driven with real key and button
// events (xdotool through the XTEST extension) and read back from its window.
// Every input is followed by a wait for what the screen must show next, never
// by a fixed pause; a wait gives up only after a long time, when the game hangs.
#pragma once

#include <functional>
#include <set>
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

// The four hands of a deal by seat, each card as 13 * suit + rank - 2.
struct Hands {
    std::set<int> cards[4];
};
// The hands of a PBN Deal value such as "N:AK32.KJ3.Q74.K82 ...".
Hands hands_of(const std::string& pbn_deal);

class LiveGame : public ::testing::Test {
protected:
    // Long enough for any screen on a loaded machine: only a hang runs out.
    static constexpr int WAIT_MS = 20000;

    void SetUp() override;
    void TearDown() override;

    // Starts the game with this settings file (empty: none) and arguments,
    // and waits for its first screen that takes input.
    void start(const std::vector<unsigned char>& settings, const std::vector<std::string>& args = {});
    // Real key events to the focused game window, all in one process, e.g. "space Return".
    void keys(const std::string& names);
    // A real click (press and release) at window coordinates.
    void click(int x, int y, int button = 1);
    // Polls the window until done() holds; false when it never does.
    bool wait_for(const std::function<bool()>& done, int timeout_ms = WAIT_MS);
    // Sends input and waits until the window differs from what it showed before.
    bool changes(const std::function<void()>& input);
    // Does the game window show the sheet rectangle at (x, y), pixel for pixel?
    bool shows(int x, int y, const Sprite& r, bool table_sheet);
    // Closes the window as a window manager does and waits for the exit.
    RunResult close();

    // Reading the table, as a person at it does.
    View view();
    View wait_view(int timeout_ms = WAIT_MS);  // until a screen that takes input
    View leave(View from);                      // until one that takes input and is not from
    bool prompt_at(int seat);
    int face_at(int x, int y);  // card face there, corners aside: 13 * suit + rank - 2, or -1
    int face_at_spot(int seat);  // the card at seat's place at the trick, or -1
    bool trick_shown();          // a card at each of the four places
    // South passes until there is a contract; hands passed out are skipped.
    bool bid_to_a_contract(bool use_mouse);
    // South's call: a pass, which the screen shows changed (another call, or the end).
    void pass();
    // The played card at the seat's place, after the key or click that chose it.
    void wait_played(int seat);
    // Continue after a trick once all its cards have landed.
    void next_trick(bool use_mouse);
    void play_to_summary();  // every card with the automatic-card key

    // The chosen deal: tenace.pbn in the game's directory, loaded with F8;
    // waits until South's fan shows its cards.
    void write_deal(const std::string& pbn_deal, char dealer);
    void load_deal(const Hands& hands);
    // The viewer holds seat's cards, laid out as the game lays out the fan.
    void hold(int seat, const std::set<int>& cards);
    bool fan_shows(int seat, const std::set<int>& cards);  // each suit's last card, whole

    // Captures the window as a picture file.
    void capture(const std::string& path);

    // The defaults of a first start, with the pause between calls set.
    static std::vector<unsigned char> settings_with_pause(int half_seconds);

    XvfbServer* server = nullptr;
    ScratchDir* dir = nullptr;
    GameProcess* game = nullptr;
    Win* viewer = nullptr;     // a hidden game object on the same server: sheets, colours, fan layout
    SheetPixels* sheets = nullptr;
    Window window = 0;
    int W = 790, H = 530;
};
