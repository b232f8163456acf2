// Start-up benchmark: time from the start of Win::create to the first expose
// handled and on the screen, against a minimal Xlib program that maps a window
// and draws one rectangle on its first expose. Prints the median of runs.
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/win.h"
#include "bench/bench.h"

using Clock = std::chrono::steady_clock;

static double ms_since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

static double game_once()
{
    auto t = Clock::now();
    Win* w = new Win();
    if (w->create(790) == 0)
        exit(1);
    for (;;) {
        XEvent ev;
        XNextEvent(w->display, &ev);
        w->process_event(ev);
        if (ev.type == Expose)
            break;
    }
    XSync(w->display, False);
    double took = ms_since(t);
    XCloseDisplay(w->display);
    delete w;
    return took;
}

static double minimal_once()
{
    auto t = Clock::now();
    Display* d = XOpenDisplay(nullptr);
    int s = DefaultScreen(d);
    Window win = XCreateSimpleWindow(d, RootWindow(d, s), 10, 10, 790, 530, 5, BlackPixel(d, s),
                                     BlackPixel(d, s));
    XSelectInput(d, win, ExposureMask);
    XMapWindow(d, win);
    GC gc = XCreateGC(d, win, 0, nullptr);
    for (;;) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == Expose)
            break;
    }
    XSetForeground(d, gc, WhitePixel(d, s));
    XFillRectangle(d, win, gc, 10, 10, 100, 100);
    XSync(d, False);
    double took = ms_since(t);
    XCloseDisplay(d);
    return took;
}

int main(int argc, char** argv)
{
    int runs = argc > 1 ? atoi(argv[1]) : 21;
    if (!enter_scratch_dir())
        return 1;
    std::vector<double> game, minimal;
    for (int i = 0; i < runs; i++) {
        minimal.push_back(minimal_once());
        game.push_back(game_once());
    }
    printf("start to first expose handled, median of %d runs: game %.2f ms, minimal Xlib program %.2f ms\n",
           runs, median(game), median(minimal));
    return 0;
}
