// The application shell: window size, settings file, close request, exit
// status, and the tick.
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <new>

#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include "app/main_loop.h"

namespace {

const std::vector<unsigned char> DEFAULT_SETTINGS = {
    1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  // switches, pad
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // West, North, East hidden
    1, 0, 0, 0,                                      // bid pause 1
    0, 0, 0, 0, 0, 0, 0, 0,                          // spares
    2, 0, 0, 0,                                      // animation off
    0, 0, 0, 0};

// Runs the real binary once in dir on display and closes it like a window
// manager; returns the exit status and standard error.
RunResult run_and_close(const std::string& display, const std::string& dir,
                        const std::vector<std::string>& args = {}, bool as_nobody = false,
                        int* width = nullptr, int* height = nullptr)
{
    GameProcess game(display, dir, args, as_nobody);
    Window win = game.find_window();
    EXPECT_NE(win, 0u) << "the game's window did not appear";
    if (win == 0)
        return RunResult();
    if (width || height) {
        Display* d = XOpenDisplay(display.c_str());
        XWindowAttributes at;
        XGetWindowAttributes(d, win, &at);
        if (width)
            *width = at.width;
        if (height)
            *height = at.height;
        XCloseDisplay(d);
    }
    game.close_window(win);
    return game.wait();
}

struct SizeCase {
    const char* screen;
    std::vector<std::string> args;
    int w, h;
};

class WindowSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSize, FollowsScreenAndArgument)
{
    const SizeCase& c = GetParam();
    XvfbServer x(c.screen);
    ASSERT_TRUE(x.ok());
    ScratchDir dir;
    int width = 0, height = 0;
    RunResult r = run_and_close(x.name(), dir.path(), c.args, false, &width, &height);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(width, c.w);
    EXPECT_EQ(height, c.h);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowSize,
    ::testing::Values(SizeCase{"1024x768x24", {}, 790, 530}, SizeCase{"790x530x24", {}, 790, 530},
                      SizeCase{"789x768x24", {}, 630, 430}, SizeCase{"1024x529x24", {}, 630, 430},
                      SizeCase{"1024x768x24", {"6"}, 630, 430}, SizeCase{"1024x768x24", {"600"}, 630, 430},
                      SizeCase{"1024x768x24", {"6x"}, 630, 430}, SizeCase{"1024x768x24", {"7"}, 790, 530},
                      SizeCase{"1024x768x24", {"790", "6"}, 790, 530}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return "case" + std::to_string(param.index); });

TEST(BackBuffer, IsFullSizeEvenOnTheSmallWindow)
{
    for (const char* screen : {"1024x768x24", "700x500x24"}) {
        XvfbServer x(screen);
        ASSERT_TRUE(x.ok());
        DisplayScope scope(x.name());
        ScratchDir dir;
        Win* w = new Win();
        ASSERT_NE(w->create(790), 0);
        Window root;
        int gx, gy;
        unsigned gw, gh, border, depth;
        XGetGeometry(w->display, w->backbuf, &root, &gx, &gy, &gw, &gh, &border, &depth);
        EXPECT_EQ(gw, 790u) << screen;
        EXPECT_EQ(gh, 530u) << screen;
        EXPECT_EQ((int)depth, w->depth);
        EXPECT_EQ(w->lay_w, w->win_w);
        EXPECT_EQ(w->lay_h, w->win_h);
        close_game_display(w);
        delete w;
    }
}

TEST(Window, HasFixedSizeHintsTitleAndProtocol)
{
    ScratchDir dir;
    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    XSizeHints hints;
    long supplied;
    ASSERT_TRUE(XGetWMNormalHints(w->display, w->window, &hints, &supplied));
    EXPECT_EQ(hints.flags & (PMinSize | PMaxSize), PMinSize | PMaxSize);
    EXPECT_EQ(hints.min_width, 790);
    EXPECT_EQ(hints.max_width, 790);
    EXPECT_EQ(hints.min_height, 530);
    EXPECT_EQ(hints.max_height, 530);
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(w->display, w->window, &name));
    EXPECT_STREQ(name, "https://tenace.games");
    XFree(name);
    char* icon = nullptr;
    ASSERT_TRUE(XGetIconName(w->display, w->window, &icon));
    EXPECT_STREQ(icon, "window");
    XFree(icon);
    Atom* protocols = nullptr;
    int count = 0;
    ASSERT_NE(del_atom, 0u) << "the harness interns WM_DELETE_WINDOW";
    ASSERT_TRUE(XGetWMProtocols(w->display, w->window, &protocols, &count));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(protocols[0], del_atom);
    XFree(protocols);
    XWindowAttributes at;
    XGetWindowAttributes(w->display, w->window, &at);
    EXPECT_EQ(at.border_width, 5);
    EXPECT_EQ(at.your_event_mask, 0x800D);
    close_game_display(w);
    delete w;
}

// The window names its class for the desktop, which the desktop entry gives
// as the class that starts it, and its title as the newer managers read it.
TEST(Window, NamesItsClassAndTitleForTheDesktop)
{
    ScratchDir dir;
    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    XClassHint hint;
    ASSERT_TRUE(XGetClassHint(w->display, w->window, &hint));
    EXPECT_STREQ(hint.res_name, "tenace");
    EXPECT_STREQ(hint.res_class, "Tenace");
    const std::string wm_class = hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);

    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* title = nullptr;
    ASSERT_EQ(XGetWindowProperty(w->display, w->window, XInternAtom(w->display, "_NET_WM_NAME", False), 0, 256,
                                 False, AnyPropertyType, &type, &format, &count, &after, &title),
              Success);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(type, XInternAtom(w->display, "UTF8_STRING", False));
    EXPECT_EQ(format, 8);
    EXPECT_EQ(std::string((const char*)title, count), "https://tenace.games");
    XFree(title);
    close_game_display(w);
    delete w;

    std::vector<unsigned char> entry = read_file(SOURCE_DIR "/assets/tenace.desktop");
    EXPECT_NE(std::string(entry.begin(), entry.end()).find("\nStartupWMClass=" + wm_class + "\n"),
              std::string::npos);
}

// ---- the settings file, through the real binary ----

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        cfg = dir.file("vdm.cfg");
    }
    XvfbServer x;
    ScratchDir dir;
    std::string cfg;
};

TEST_F(SettingsFile, FirstStartWritesTheDefaults)
{
    RunResult r = run_and_close(x.name(), dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(cfg), DEFAULT_SETTINGS);
    struct stat st;
    ASSERT_EQ(stat(cfg.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsFile, ShortFileZeroesTheMissingFields)
{
    std::vector<unsigned char> shortfile = {0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1};
    write_file(cfg, shortfile);
    EXPECT_EQ(run_and_close(x.name(), dir.path()).status, 0);
    std::vector<unsigned char> expect = shortfile;
    expect.resize(48, 0);
    EXPECT_EQ(read_file(cfg), expect);
}

TEST_F(SettingsFile, EmptyFileTurnsEverythingOff)
{
    write_file(cfg, {});
    EXPECT_EQ(run_and_close(x.name(), dir.path()).status, 0);
    EXPECT_EQ(read_file(cfg), std::vector<unsigned char>(48, 0));
}

TEST_F(SettingsFile, LongFileIsCutToTheRecord)
{
    std::vector<unsigned char> longfile(60);
    for (int i = 0; i < 60; i++)
        longfile[i] = (unsigned char)(i * 7 + 3);
    write_file(cfg, longfile);
    EXPECT_EQ(run_and_close(x.name(), dir.path()).status, 0);
    EXPECT_EQ(read_file(cfg), std::vector<unsigned char>(longfile.begin(), longfile.begin() + 48));
}

TEST_F(SettingsFile, TwoRunsKeepEveryByteIncludingThePad)
{
    std::vector<unsigned char> file = DEFAULT_SETTINGS;
    file[14] = 0xA5;
    file[15] = 0x5A;
    file[28] = 4;     // bid pause
    file[40] = 0;     // cards fly
    file[45] = 0x7F;  // spare integer
    write_file(cfg, file);
    EXPECT_EQ(run_and_close(x.name(), dir.path()).status, 0);
    EXPECT_EQ(read_file(cfg), file);
    EXPECT_EQ(run_and_close(x.name(), dir.path()).status, 0);
    EXPECT_EQ(read_file(cfg), file);
}

TEST_F(SettingsFile, UnwritableDirectoryKeepsTheFileAndSaysSo)
{
    std::vector<unsigned char> old = DEFAULT_SETTINGS;
    old[28] = 3;
    for (bool existing : {false, true}) {
        if (existing)
            write_file(cfg, old);
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        RunResult r = run_and_close(x.name(), dir.path(), {}, true);
        chmod(dir.path().c_str(), 0755);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find("The settings could not be saved in vdm.cfg"), std::string::npos) << r.err;
        if (existing)
            EXPECT_EQ(read_file(cfg), old) << "the previous file stays whole";
        else
            EXPECT_EQ(access(cfg.c_str(), F_OK), -1) << "nothing may be written";
    }
}

// A process killed between writing the new file and renaming it into place
// leaves the previous settings whole.
TEST_F(SettingsFile, AKillDuringTheSaveKeepsThePreviousFile)
{
    std::vector<unsigned char> old = DEFAULT_SETTINGS;
    old[28] = 4;
    old[20] = 1;
    write_file(cfg, old);
    const char* asan = getenv("ASAN_OPTIONS");
    const std::string asan_options = asan ? asan : "";
    setenv("LD_PRELOAD", KILL_AT_RENAME, 1);
    setenv("ASAN_OPTIONS", (asan_options + ":verify_asan_link_order=0").c_str(), 1);
    GameProcess game(x.name(), dir.path());
    unsetenv("LD_PRELOAD");
    if (asan)
        setenv("ASAN_OPTIONS", asan_options.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    Window win = game.find_window();
    ASSERT_NE(win, 0u);
    game.close_window(win);
    RunResult r = game.wait();
    EXPECT_EQ(r.status, -1) << "killed";
    EXPECT_EQ(read_file(cfg), old);
}

TEST(SettingsMirror, LoadedFileReachesTheMembers)
{
    ScratchDir dir;
    std::vector<unsigned char> file = DEFAULT_SETTINGS;
    file[4] = 1;   // Jacoby for North-South
    file[12] = 0;  // no HCP display
    file[20] = 1;  // North face up
    file[28] = 3;  // bid pause
    file[40] = 0;  // cards fly
    write_file("vdm.cfg", file);
    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    EXPECT_EQ(w->conv_on[CONV_JACOBY][0], 1);
    EXPECT_EQ(w->conv_on[CONV_JACOBY][1], 0);
    EXPECT_EQ(w->conv_on[CONV_GERBER][1], 1);
    EXPECT_EQ(w->show_hcp, 0);
    EXPECT_EQ(w->show_qts, 1);
    EXPECT_EQ(w->show_north, 1);
    EXPECT_EQ(w->show_west, 0);
    EXPECT_EQ(w->bid_rate, 3);
    EXPECT_EQ(w->animation, 0);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->hand_no, 1);
    EXPECT_EQ(w->anim_period, 1);
    close_game_display(w);
    delete w;
}

// ---- exit paths ----

TEST(NoDisplay, PrintsTheMessageAndExitsOne)
{
    ScratchDir dir;
    for (std::string display : {std::string(), std::string(":4711")}) {
        GameProcess game(display, dir.path());
        RunResult r = game.wait();
        EXPECT_EQ(r.status, 1) << display;
        EXPECT_EQ(r.err, "Failed to open display\n") << display;
    }
    EXPECT_EQ(access("vdm.cfg", F_OK), -1) << "the settings file is not touched";
}

using CloseRequest = GameTest;

TEST_F(CloseRequest, OtherClientMessageDoesNothing)
{
    client_message((long)del_atom + 1);
    client_message(0);
    EXPECT_EQ(access("vdm.cfg", F_OK), -1);
    EXPECT_EQ(w->mode, MODE_BID);
}

// A server without the delete atom: no client message closes the game, one
// whose first word is 0 included.
TEST_F(CloseRequest, WithoutTheDeleteAtomNothingCloses)
{
    EXPECT_EXIT(
        {
            Win* own = new Win();
            own->create(790);
            del_atom = 0;
            XEvent ev;
            memset(&ev, 0, sizeof ev);
            ev.xclient.type = ClientMessage;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = 0;
            own->process_event(ev);
            fprintf(stderr, "still open\n");
            exit(3);
        },
        ::testing::ExitedWithCode(3), "still open");
    EXPECT_EQ(access("vdm.cfg", F_OK), -1) << "no settings were written";
}

TEST_F(CloseRequest, DeleteMessageWritesSettingsAndExitsZero)
{
    ASSERT_NE(del_atom, 0u);
    EXPECT_EXIT(
        {
            Win* own = new Win();
            own->create(790);
            XEvent ev;
            memset(&ev, 0, sizeof ev);
            ev.xclient.type = ClientMessage;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = (long)del_atom;
            own->process_event(ev);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_file("vdm.cfg"), DEFAULT_SETTINGS);
}

// ---- the tick ----

// Microseconds from a to b.
long long micros(const timeval& a, const timeval& b)
{
    return (long long)(b.tv_sec - a.tv_sec) * 1000000 + (b.tv_usec - a.tv_usec);
}

// Only a lower bound is read off the clock: a sleep never ends early, but
// a busy machine can make any step take longer.
long long micros_since(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t).count();
}

TEST_F(GameTest, DelayReturnsTheRequestClampedAtZero)
{
    struct Case {
        int request, result;
    };
    for (Case c : {Case{0, 0}, Case{-5, 0}, Case{INT_MIN, 0}, Case{1500, 1500}}) {
        auto t = std::chrono::steady_clock::now();
        EXPECT_EQ(w->delay(c.request), c.result) << c.request;
        EXPECT_GE(micros_since(t), c.result) << c.request;
    }
}

// Whether the name the game last gave its window is on the server, seen
// through a connection of its own.
bool title_on_server(Window win, const char* title)
{
    Display* d = XOpenDisplay(nullptr);
    char* name = nullptr;
    const bool on = d && XFetchName(d, win, &name) && name && strcmp(name, title) == 0;
    if (name)
        XFree(name);
    if (d)
        XCloseDisplay(d);
    return on;
}

// A pause of 0 returns at once, not even sending the requests queued; a
// pause sends them first, so that the screen shows what was drawn, and lasts
// its half seconds.
TEST_F(GameTest, Delay2PausesHalfSeconds)
{
    XStoreName(w->display, w->window, "queued");
    w->delay2(0);
    EXPECT_FALSE(title_on_server(w->window, "queued")) << "no pause sends nothing";
    auto t = std::chrono::steady_clock::now();
    w->delay2(1);
    EXPECT_GE(micros_since(t), 500000);
    EXPECT_TRUE(title_on_server(w->window, "queued")) << "the pause sends what is queued";
}

// A Main whose constructor found no display, zero-filled as the entry's is;
// the test then gives its game a window and runs ticks by hand.
Main* idle_main()
{
    const char* display = getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    static char arg0[] = "tenace";
    char* argv[] = {arg0, nullptr};
    testing::internal::CaptureStderr();
    void* zeroed = ::operator new(sizeof(Main));
    memset(zeroed, 0, sizeof(Main));
    Main* m = new (zeroed) Main(1, argv);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Failed to open display\n");
    setenv("DISPLAY", saved.c_str(), 1);
    return m;
}

// A Main of the entry's kind with its window up and the map's expose
// handled, on which the tests run ticks by hand.
class Tick : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = idle_main();
        ASSERT_EQ(m->win.display, nullptr);
        ASSERT_NE(m->win.create(790), 0);
        XSync(m->win.display, False);
        m->win.eventloop();
    }
    void TearDown() override
    {
        if (m->win.display != nullptr)
            close_game_display(&m->win);
        m->~Main();
        ::operator delete(m);
    }

    ScratchDir dir;
    Main* m = nullptr;
};

TEST_F(Tick, AClockJumpNeitherWrapsNorFreezes)
{
    m->win.send_sheets(INT_MAX);  // no work left for the ticks below

    // Clock stamps an hour apart, either way: the difference is held at the
    // ends of the int range instead of wrapping round.
    gettimeofday(&m->last, nullptr);
    m->last.tv_sec -= 3600;
    EXPECT_EQ(m->time_diff(), INT_MAX);
    m->last.tv_sec += 3600;
    EXPECT_EQ(m->time_diff(), INT_MIN);

    // A forward jump of an hour: the next tick asks for no sleep.
    gettimeofday(&m->last, nullptr);
    m->last.tv_sec -= 3600;
    m->carry = 2000;
    m->tick();
    EXPECT_EQ(m->carry, 0);

    // The clock set back an hour: the next tick sleeps one tick, not an hour.
    gettimeofday(&m->last, nullptr);
    m->last.tv_sec += 3600;
    m->carry = 2000;
    m->tick();
    EXPECT_EQ(m->carry, 2000);
}

// After the first screen, each tick sends one more band of each sheet until
// both are all on the server: 480 rows, 32 a tick.
TEST_F(Tick, SendsTheRestOfTheSheetsABandATick)
{
    int ticks = 0;
    while (!m->win.send_sheets(0) && ticks < 100) {
        m->tick();
        ticks++;
    }
    EXPECT_EQ(ticks, 15);
}

// Each tick sleeps what is left of 2 ms after the work since the previous
// one, which is measured from that tick's stamp, so that its own sleep counts
// as the carry it asked for; an overrun asks for no sleep and is not carried.
TEST_F(Tick, AnOverrunIsNotCarried)
{
    m->win.send_sheets(INT_MAX);  // no work left for the ticks below
    struct Case {
        const char* what;
        long long since_us;  // the previous tick's stamp, this long ago
        int carry;           // the sleep it asked for
    };
    for (Case c : {Case{"after a quick tick", 0, 0}, Case{"after a tick that slept 1.5 ms", 1500, 1500},
                   Case{"after 5 ms of work", 5000, 0}, Case{"after 5 ms of work and a sleep", 5000, 1500},
                   Case{"after 1 ms of work", 1000, 0}}) {
        SCOPED_TRACE(c.what);
        gettimeofday(&m->last, nullptr);
        m->last.tv_usec -= (suseconds_t)c.since_us;
        while (m->last.tv_usec < 0) {
            m->last.tv_usec += 1000000;
            m->last.tv_sec -= 1;
        }
        const timeval before = m->last;
        m->carry = c.carry;
        m->tick();
        const long long elapsed = micros(before, m->now);
        EXPECT_GE(elapsed, c.since_us);
        EXPECT_EQ(m->carry, std::max(0LL, 2000 - elapsed + c.carry)) << elapsed << " us since the last stamp";
        EXPECT_EQ(micros(m->now, m->last), 0) << "the next tick is measured from this one's stamp";
    }
}

}  // namespace
