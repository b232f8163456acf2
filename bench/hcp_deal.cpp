// The HCP deal: the slowest and the median of many deals at each target from
// 0 to 30 points for South.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/win.h"
#include "bench/bench.h"

// Times hcp_deal on a single game, so each deal starts from the state the one before left. The
// times of all targets go into one list: with 200 deals a target that is 31 × 200 = 6200 times,
// and the median is taken over them together. It exits with 1 if set-up fails and 2 if South's
// points miss the target.
int main(int argc, char** argv)
{
    int deals = argc > 1 ? atoi(argv[1]) : 200;
    if (!enter_scratch_dir())
        return 1;
    Win* w = new Win();
    if (w->create(790) == 0)
        return 1;
    double slowest = 0;
    int slowest_target = 0;
    std::vector<double> all;
    for (int t = 0; t <= 30; t++)
        for (int i = 0; i < deals; i++) {
            w->hcp_target = t;
            auto a = std::chrono::steady_clock::now();
            w->hcp_deal();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
            if (w->hcp[SEAT_SOUTH] != t)
                return 2;
            all.push_back(ms);
            if (ms > slowest) {
                slowest = ms;
                slowest_target = t;
            }
        }
    std::sort(all.begin(), all.end());
    printf("HCP deal, %d deals at each target 0 to 30: median %.3f ms, slowest %.3f ms (target %d)\n", deals,
           all[all.size() / 2], slowest, slowest_target);
    return 0;
}
