/*
 * Gives tests two ways to exercise the game: inside the test process, where made-up X events go
 * straight to the window's event handler, and as a child process watched through its window, exit
 * status and standard error. For the first way, setup starts a server if asked, points DISPLAY at
 * it, enters a scratch directory and then creates the game; teardown undoes this in reverse, since
 * the game's display must close while its server still runs. DISPLAY, TENACE_SEED and the working
 * directory belong to the whole process, so the code that changes them also puts them back.
 */
#include "tests/harness.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

// TENACE_SEED of a run of the binary whose test gives none.
static const char GAME_SEED[] = "1";

// The ":unscaled" suffix makes the server offer the bitmap fonts of that directory at their real
// sizes only.
static const char FONT_PATH[] =
    "/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi/:unscaled,/usr/share/fonts/X11/100dpi/:unscaled";

// The server picks a free display number itself and writes it to the pipe named by -displayfd. On
// a failure before that, the name stays empty, which is what ok() tests.
XvfbServer::XvfbServer(const std::string& screen)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Taken before the fork so that the child has the test's own process id to compare with.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The server ends with the test, also when the test dies.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the test died before prctl took effect, no death signal will come. The child then has
        // a new parent, and this check ends it.
        if (getppid() != parent)
            _exit(1);
        ::close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
               "tcp", "-noreset", "-fp", FONT_PATH, (char*)nullptr);
        // Reached when exec fails. _exit skips the exit handlers and buffered output that the
        // child copied from the test.
        _exit(127);
    }
    ::close(fds[1]);
    std::string number;
    char c;
    // The number ends with a newline, so "99\n" becomes ":99". If the server dies first, the read
    // meets end of file instead of blocking, because the parent has closed its own copy of the
    // write end.
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty())
        return;
    name_ = ":" + number;
    // Intern the delete protocol as a window manager would, so that the game
    // finds WM_DELETE_WINDOW; -noreset keeps it when the last client leaves.
    Display* d = XOpenDisplay(name_.c_str());
    if (d) {
        XInternAtom(d, "WM_PROTOCOLS", False);
        XInternAtom(d, "WM_DELETE_WINDOW", False);
        XSync(d, False);
        XCloseDisplay(d);
    }
}

XvfbServer::~XvfbServer()
{
    // After a failed fork pid_ is -1, and kill with -1 would signal every process the user may
    // signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

DisplayScope::DisplayScope(const std::string& name)
{
    // The value is copied into a string because setenv may invalidate the pointer from getenv. An
    // unset DISPLAY is remembered apart from an empty one.
    const char* old = getenv("DISPLAY");
    had_ = old != nullptr;
    if (had_)
        saved_ = old;
    setenv("DISPLAY", name.c_str(), 1);
}

DisplayScope::~DisplayScope()
{
    if (had_)
        setenv("DISPLAY", saved_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

ScratchDir::ScratchDir()
{
    // mkdtemp writes the chosen name over the X characters, so the template must be a writable
    // array.
    char tmpl[] = "/tmp/tenace-test-XXXXXX";
    path_ = mkdtemp(tmpl);
    char cwd[4096];
    old_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (chdir(path_.c_str()) != 0)
        ADD_FAILURE() << "cannot enter " << path_;
}

ScratchDir::~ScratchDir()
{
    // The old directory is entered again first, so that the process does not stay in a directory
    // that is about to be removed.
    if (chdir(old_.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << old_;
    if (!remove_tree(path_))
        ADD_FAILURE() << "cannot remove " << path_;
}

// Before the walk: every directory made writable and searchable by its owner,
// so that the files of a read-only one can be removed.
static int open_up(const char* path, const struct stat* st, int type, FTW*)
{
    // FTW_DNR marks a directory that could not be read. Owner bits are added to the existing mode,
    // so 0555 becomes 0755.
    if ((type == FTW_D || type == FTW_DNR) && (st->st_mode & S_IRWXU) != S_IRWXU)
        chmod(path, st->st_mode | S_IRWXU);
    return 0;
}

static int remove_entry(const char* path, const struct stat*, int type, FTW*)
{
    // FTW_DP is a directory whose contents have been visited already, so rmdir finds it empty. A
    // nonzero result stops the walk and makes remove_tree return false.
    return (type == FTW_DP ? rmdir(path) : unlink(path)) == 0 ? 0 : -1;
}

bool remove_tree(const std::string& path)
{
    // FTW_PHYS keeps both walks from following symbolic links, so a link is removed but its target
    // is left alone.
    nftw(path.c_str(), open_up, 16, FTW_PHYS);
    return nftw(path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS) == 0;
}

// A program that cannot be executed gives 127; a failed fork or death by a signal gives -1.
int run_program(const std::vector<std::string>& argv, const std::string& display, bool quiet)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (quiet) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
        }
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<unsigned char> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

// Server resources are freed while the connection is still open. Clearing the display pointer at
// the end tells TearDown that this has been done, so a test may call it early.
void close_game_display(Win* w)
{
    Display* d = w->display;
    for (int i = 0; i < w->nimages; i++) {
        Image* img = w->images[i];
        if (img->gc)
            XFreeGC(d, img->gc);
        delete img;
        w->images[i] = nullptr;
    }
    w->nimages = 0;
    for (XFontStruct** f : {&w->font14, &w->font18, &w->font24})
        if (*f) {
            XFreeFont(d, *f);
            *f = nullptr;
        }
    if (w->gc)
        XFreeGC(d, w->gc);
    if (w->gc_copy)
        XFreeGC(d, w->gc_copy);
    w->gc = w->gc_copy = nullptr;
    XCloseDisplay(d);
    w->display = nullptr;
}

unsigned long pixel_at(Display* d, Drawable draw, int x, int y)
{
    XImage* img = XGetImage(d, draw, x, y, 1, 1, AllPlanes, ZPixmap);
    if (img == nullptr)
        return ~0UL;
    unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    return p;
}

unsigned long rgb_at(Display* d, Drawable draw, int x, int y)
{
    unsigned long p = pixel_at(d, draw, x, y);
    XColor c;
    c.pixel = p;
    XQueryColor(d, DefaultColormap(d, DefaultScreen(d)), &c);
    // X colour channels have 16 bits; the high byte of each is kept, so a red of 0xFFFF alone
    // gives 0xFF0000.
    return ((unsigned long)(c.red >> 8) << 16) | ((unsigned long)(c.green >> 8) << 8) | (c.blue >> 8);
}

void GameTest::SetUp()
{
    if (own_server) {
        server = new XvfbServer(screen_size);
        ASSERT_TRUE(server->ok()) << "Xvfb did not start";
        scope = new DisplayScope(server->name());
    }
    ASSERT_NE(getenv("DISPLAY"), nullptr) << "the tests need an X display";
    scratch = new ScratchDir();
    if (create_in_setup)
        make_game();
}

// The seed is in the environment only while the game is created. The old value is restored before
// the assertion, so a failed creation does not leave the test's seed behind for later tests.
void GameTest::make_game(int width)
{
    // Every game starts from the same first deal and dealer.
    const char* old = getenv("TENACE_SEED");
    const std::string saved = old ? old : "";
    setenv("TENACE_SEED", seed.c_str(), 1);
    w = new Win();  // zero-filled, as the entry gives it
    const int made = w->create(width);
    if (old)
        setenv("TENACE_SEED", saved.c_str(), 1);
    else
        unsetenv("TENACE_SEED");
    ASSERT_NE(made, 0);
    XSync(w->display, False);
}

// Handles a setup that stopped halfway: pointers not yet filled are null, and deleting null does
// nothing.
void GameTest::TearDown()
{
    if (w != nullptr) {
        if (w->display)
            close_game_display(w);
        delete w;
        w = nullptr;
    }
    delete scratch;
    scratch = nullptr;
    delete scope;
    scope = nullptr;
    delete server;
    server = nullptr;
}

// The event bypasses the X queue, so its effect is complete when the call returns. The keycode
// comes from the server's keyboard map; a modifier counts only if it is passed in state. XSync
// then makes the server finish the drawing before pixels are read.
void GameTest::key(KeySym sym, unsigned state)
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xkey.type = KeyPress;
    ev.xkey.display = w->display;
    ev.xkey.window = w->window;
    ev.xkey.root = RootWindow(w->display, w->screen);
    ev.xkey.keycode = XKeysymToKeycode(w->display, sym);
    ev.xkey.state = state;
    ev.xkey.same_screen = True;
    w->process_event(ev);
    XSync(w->display, False);
}

void GameTest::release(int x, int y, unsigned button)
{
    button_event(ButtonRelease, x, y, button);
}

void GameTest::press(int x, int y, unsigned button)
{
    button_event(ButtonPress, x, y, button);
}

void GameTest::button_event(int type, int x, int y, unsigned button)
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xbutton.type = type;
    ev.xbutton.display = w->display;
    ev.xbutton.window = w->window;
    ev.xbutton.x = x;
    ev.xbutton.y = y;
    ev.xbutton.button = button;
    ev.xbutton.same_screen = True;
    w->process_event(ev);
    XSync(w->display, False);
}

// Covers the whole window. The zeroed count field means that no further expose events follow.
void GameTest::expose()
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xexpose.type = Expose;
    ev.xexpose.display = w->display;
    ev.xexpose.window = w->window;
    ev.xexpose.width = w->win_w;
    ev.xexpose.height = w->win_h;
    w->process_event(ev);
    XSync(w->display, False);
}

// Format 32 means the word is read from data.l; the message type is left at zero.
void GameTest::client_message(long word)
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.display = w->display;
    ev.xclient.window = w->window;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = word;
    w->process_event(ev);
    XSync(w->display, False);
}

unsigned long GameTest::window_rgb(int x, int y)
{
    return rgb_at(w->display, w->window, x, y);
}

unsigned long GameTest::backbuf_rgb(int x, int y)
{
    return rgb_at(w->display, w->backbuf, x, y);
}

GameProcess::GameProcess(const std::string& display, const std::string& dir,
                         const std::vector<std::string>& args, bool as_nobody)
    : display_(display)
{
    // The error file lies beside the game's directory, not in it, so a test that lists or locks
    // the directory does not meet it.
    err_path_ = dir + ".stderr";
    pid_ = fork();
    if (pid_ == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        int devnull = open("/dev/null", O_RDWR);
        int err = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(err, 2);
        // The directory and the error file are opened before the drop to the other user, who might
        // have no right to either. The exit codes 125, 126 and 127 tell a failed user change,
        // chdir and exec apart.
        if (as_nobody && geteuid() == 0 && setuid(65534) != 0)
            _exit(125);
        // Set after the change of user, which clears it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A run of the game deals the same hands unless the test gives a seed.
        setenv("TENACE_SEED", GAME_SEED, 0);
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back((char*)TENACE_BINARY);
        for (const std::string& a : args)
            argv.push_back((char*)a.c_str());
        argv.push_back(nullptr);
        execv(TENACE_BINARY, argv.data());
        _exit(127);
    }
}

GameProcess::~GameProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (d_)
        XCloseDisplay(d_);
    unlink(err_path_.c_str());
}

// Polls every 10 ms for the first viewable child of the root window and returns it, so the display
// should have no other client's window on it. The connection is opened once and kept for later
// calls.
Window GameProcess::find_window(int timeout_ms)
{
    if (d_ == nullptr)
        d_ = XOpenDisplay(display_.c_str());
    if (d_ == nullptr)
        return 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < until) {
        Window root_ret, parent;
        Window* kids = nullptr;
        unsigned count = 0;
        if (XQueryTree(d_, DefaultRootWindow(d_), &root_ret, &parent, &kids, &count)) {
            for (unsigned i = 0; i < count; i++) {
                XWindowAttributes at;
                if (XGetWindowAttributes(d_, kids[i], &at) && at.map_state == IsViewable) {
                    Window found = kids[i];
                    XFree(kids);
                    return found;
                }
            }
            if (kids)
                XFree(kids);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

void GameProcess::close_window(Window w)
{
    if (run_program({WM_CLOSE_BINARY, std::to_string(w)}, display_) != 0)
        ADD_FAILURE() << "wm_close failed";
}

// Polls without blocking so that the time limit holds. On a timeout the status stays -1 and pid_
// is kept, which leaves the kill to the destructor; after a normal end pid_ becomes -1 so that the
// id is not signalled again. The error text is read in both cases, before the destructor deletes
// the file.
RunResult GameProcess::wait(int timeout_ms)
{
    RunResult r;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (pid_ > 0 && std::chrono::steady_clock::now() < until) {
        int status;
        pid_t got = waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            pid_ = -1;
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<unsigned char> err = read_file(err_path_);
    r.err.assign(err.begin(), err.end());
    return r;
}
