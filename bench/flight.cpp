// A card's flight through the running tick loop: pixels travelled per second
// beside the nominal 500 (one pixel a tick of 2 ms).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/idle_main.h"
#include "bench/bench.h"

int main(int argc, char** argv)
{
    int flights = argc > 1 ? atoi(argv[1]) : 9;
    if (!enter_scratch_dir())
        return 1;
    Main* m = idle_main();
    if (m == nullptr)
        return 1;
    Win& w = m->win;
    w.animation = 0;
    w.l22000(6);
    w.DrawWindow();
    XSync(w.display, False);
    std::vector<double> rates;
    for (int f = 0; f < flights; f++) {
        // From South's hand to East's place at the trick: 269 pixels along x.
        const bool out = f % 2 == 0;
        w.DrawCard(SEAT_EAST, 14, 0, out ? 100 : 369, out ? 400 : 265, out ? 369 : 100, out ? 265 : 400);
        auto t = std::chrono::steady_clock::now();
        while (w.anim_slot[0].rank != 0)
            m->tick();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        rates.push_back(269.0 / s);
    }
    std::sort(rates.begin(), rates.end());
    double median = rates[rates.size() / 2];
    printf("card flight through the tick loop, %d flights of 269 pixels: median %.0f pixels/s, %.2f of the "
           "nominal 500\n",
           flights, median, median / 500.0);
    return 0;
}
