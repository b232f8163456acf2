// Test harness: a private Xvfb server, the real game window driven by
// synthesized events, pixels read back, and the real binary run black-box.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "app/win.h"

// An Xvfb server of its own, on a free display chosen by the server.
class XvfbServer {
public:
    // screen is "WxHxD", e.g. "1024x768x24".
    explicit XvfbServer(const std::string& screen = "1024x768x24");
    ~XvfbServer();
    const std::string& name() const { return name_; }
    bool ok() const { return !name_.empty(); }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Sets DISPLAY for the scope of the object.
class DisplayScope {
public:
    explicit DisplayScope(const std::string& name);
    ~DisplayScope();

private:
    std::string saved_;
    bool had_ = false;
};

// A scratch working directory, entered for the scope of the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string old_;
};

// Removes a directory and everything in it, read-only parts too.
bool remove_tree(const std::string& path);

// Runs a program (found on PATH) with its arguments, no shell, on display
// when one is given, its standard output discarded when quiet; returns its
// exit status, or -1 when it did not exit.
int run_program(const std::vector<std::string>& argv, const std::string& display = "", bool quiet = false);

std::vector<unsigned char> read_file(const std::string& path);
void write_file(const std::string& path, const std::vector<unsigned char>& bytes);

// Frees the memory that Win::create took and the game keeps until it exits
// (graphics contexts, fonts, the sheets' images), then closes its display;
// without it the sanitizer's leak check counts every game a test drops.
void close_game_display(Win* w);

// Pixel of a drawable at (x, y), as the server holds it.
unsigned long pixel_at(Display* d, Drawable draw, int x, int y);
// The same pixel as 0xRRGGBB on a TrueColor visual.
unsigned long rgb_at(Display* d, Drawable draw, int x, int y);

// The real window, created through Win::create on the current DISPLAY inside a
// scratch directory, and events sent into Win::process_event. Tests that read
// window pixels use ScreenTest, whose window has an X server of its own, so
// that no other test's window can cover it.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates the game (done by SetUp unless create_in_setup is false).
    void make_game(int width = 790);

    void key(KeySym sym, unsigned state = 0);  // state: ShiftMask, ControlMask ...
    void release(int x, int y, unsigned button = 1);
    void press(int x, int y, unsigned button = 1);
    void expose();
    void client_message(long word);
    unsigned long window_rgb(int x, int y);
    unsigned long backbuf_rgb(int x, int y);

    void button_event(int type, int x, int y, unsigned button);

    bool create_in_setup = true;
    std::string screen_size = "1024x768x24";  // of the server of its own
    bool own_server = false;
    std::string seed = "1";  // TENACE_SEED of the game made
    XvfbServer* server = nullptr;
    DisplayScope* scope = nullptr;
    ScratchDir* scratch = nullptr;
    Win* w = nullptr;
};

class ScreenTest : public GameTest {
protected:
    ScreenTest() { own_server = true; }
};

// The real binary run in a directory on a display (empty: no DISPLAY). As root,
// as_nobody drops to the user nobody so that file permissions apply. The run
// gets a fixed TENACE_SEED unless the test has set one.
struct RunResult {
    int status = -1;     // exit status, or -1 when it did not exit
    std::string err;     // standard error
};

class GameProcess {
public:
    GameProcess(const std::string& display, const std::string& dir,
                const std::vector<std::string>& args = {}, bool as_nobody = false);
    ~GameProcess();
    // The game's top-level window, waited for up to timeout_ms (a bound for a
    // game that hangs, not a measure); 0 if none.
    Window find_window(int timeout_ms = 30000);
    // Waits for the process to end, up to timeout_ms.
    RunResult wait(int timeout_ms = 30000);
    void close_window(Window w);  // through the wm_close helper

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string err_path_;
    Display* d_ = nullptr;
};
