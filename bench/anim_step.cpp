// Animation-step benchmark: the time of one step of a flying card
// (Win::DrawCar2: two 53 x 83 copies and one card blit, up to the server's
// reply), beside the 2 ms tick that runs it; and, apart, the first step of a
// flight, which also copies the whole window into the back buffer.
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
    int steps = argc > 1 ? atoi(argv[1]) : 5000;
    if (!enter_scratch_dir())
        return 1;
    Win* w = new Win();
    if (w->create(790) == 0)
        return 1;
    w->animation = 0;
    w->declarer = SEAT_WEST;
    w->to_play = SEAT_WEST;
    for (AnimSlot& s : w->anim_slot)
        s.rank = 0;
    w->l22000(6);
    w->DrawWindow();
    XSync(w->display, False);

    // Flights from South's hand to North's trick spot and back, over and
    // over; each step timed up to the server's reply.
    std::vector<double> step, first;
    int flight = 0;
    while ((int)step.size() < steps) {
        bool up = flight++ % 2 == 0;
        w->DrawCard(SEAT_NORTH, 14, 0, up ? 150 : 369, up ? 440 : 179, up ? 369 : 150, up ? 179 : 440);
        bool at_start = true;
        while (w->anim_slot[0].rank != 0) {
            auto t = Clock::now();
            w->DrawCar2();
            XSync(w->display, False);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
            (at_start ? first : step).push_back(ms);
            at_start = false;
        }
    }
    printf("animation step, %zu steps on a %d-bit screen: median %.3f ms (%.1f%% of the 2 ms tick); "
           "first step of a flight, %zu flights: median %.3f ms\n",
           step.size(), w->depth, median(step), 100.0 * median(step) / 2.0, first.size(), median(first));
    XCloseDisplay(w->display);
    delete w;
    return 0;
}
