// Auction-screen benchmark: a full redraw of the auction screen at South's
// turn (clear, the screen into the back buffer, the copy to the window and the
// server's reply), beside a bare clear and copy of the same size on the same
// display. Prints the medians and their ratio.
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

int main(int argc, char** argv)
{
    int runs = argc > 1 ? atoi(argv[1]) : 201;
    if (!enter_scratch_dir())
        return 1;
    Win* w = new Win();
    if (w->create(790) == 0)
        return 1;
    w->bid_rate = 0;
    // The first run makes the computer's calls before South's turn; the
    // redraws after it only draw the screen and the prompt.
    w->clear_screen();
    w->showbid();
    XSync(w->display, False);
    if (w->to_call != SEAT_SOUTH || w->phase != PHASE_NONE)
        return 1;

    std::vector<double> screen, bare;
    for (int i = 0; i < runs; i++) {
        // Alternate the two, so that load on the machine falls on both alike.
        auto t = Clock::now();
        w->clear_screen();
        w->showbid();
        XSync(w->display, False);
        screen.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());

        t = Clock::now();
        w->clear_screen();
        w->DrawWindow();
        XSync(w->display, False);
        bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    double s = median(screen), b = median(bare);
    printf("auction screen redraw, %d runs: median %.3f ms; bare clear and copy %.3f ms; ratio %.2f\n", runs, s,
           b, s / b);
    XCloseDisplay(w->display);
    delete w;
    return 0;
}
