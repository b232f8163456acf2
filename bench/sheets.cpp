// Sprite-sheet benchmark: the time to make both built-in sheets into images
// and send all of them to the server (Win::LoadImage of each, then every
// band, up to the server's reply), on the current display.
// Prints the median and the slowest of the runs.
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/win.h"
#include "bench/bench.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    int runs = argc > 1 ? atoi(argv[1]) : 21;
    if (!enter_scratch_dir())
        return 1;
    std::vector<double> took;
    for (int i = 0; i < runs; i++) {
        Win* w = new Win();
        if (w->create(790) == 0)
            return 1;
        XSync(w->display, False);
        // The game's own sheets are loaded by create; load them once more,
        // timed, into a fresh image table.
        w->nimages = 0;
        auto t = Clock::now();
        w->LoadImage(const_cast<char**>(cards_xpm));
        w->LoadImage(const_cast<char**>(card2_xpm));
        w->send_sheets(INT_MAX);
        XSync(w->display, False);
        took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        XCloseDisplay(w->display);
        delete w;
    }
    std::sort(took.begin(), took.end());
    printf("both sprite sheets loaded, %d runs on a %d-bit screen: median %.2f ms, slowest %.2f ms\n", runs,
           DefaultDepth(XOpenDisplay(nullptr), 0), took[took.size() / 2], took.back());
    return 0;
}
