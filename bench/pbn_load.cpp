// PBN load benchmark: the time to load the last game of a file of 100,000
// games (each with its tag pairs, auction and play, as a program exports
// them), and the peak memory of the process before and after the loads.
// Prints the median and the slowest of the runs.
#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/win.h"
#include "bench/bench.h"

using Clock = std::chrono::steady_clock;

// The kernel keeps this figure as a high-water mark that never falls, in kilobytes on Linux. A
// load therefore shows in it only where it pushes memory above every earlier peak.
static long peak_kb()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Builds the file first, then loads its last game repeatedly into one Win, so that writing and
// window set-up stay out of the timings. A load that doesn't reach the expected game ends the run
// with 1.
int main(int argc, char** argv)
{
    const int runs = argc > 1 ? atoi(argv[1]) : 11;
    const int games = argc > 2 ? atoi(argv[2]) : 100000;
    if (!enter_scratch_dir())
        return 1;

    FILE* f = fopen("tenace.pbn", "wb");
    if (f == nullptr)
        return 1;
    fputs("% PBN 2.1\n% EXPORT\n\n", f);
    // The same four hands each time, listed clockwise from a different first seat, so the deals
    // differ in text but not in cards.
    const char* deals[4] = {
        "N:KQT2.AT.J6542.85 A8764.53.T98.KQJ J9.K9874.AK.9732 53.QJ62.Q73.AT64",
        "E:A8764.53.T98.KQJ J9.K9874.AK.9732 53.QJ62.Q73.AT64 KQT2.AT.J6542.85",
        "S:J9.K9874.AK.9732 53.QJ62.Q73.AT64 KQT2.AT.J6542.85 A8764.53.T98.KQJ",
        "W:53.QJ62.Q73.AT64 KQT2.AT.J6542.85 A8764.53.T98.KQJ J9.K9874.AK.9732",
    };
    for (int g = 1; g <= games; g++) {
        // One index picks both the dealer and the deal text, so the two name the same seat: game 1
        // gives E and the "E:" string, game 4 gives N and "N:".
        fprintf(f,
                "[Event \"Club night\"]\n[Site \"Town hall\"]\n[Date \"2024.03.01\"]\n[Round \"?\"]\n"
                "[Board \"%d\"]\n[West \"Ann\"]\n[North \"Bob\"]\n[East \"Cy\"]\n[South \"Di\"]\n"
                "[Dealer \"%c\"]\n[Vulnerable \"None\"]\n[Deal \"%s\"]\n[Scoring \"Rubber\"]\n"
                "[Declarer \"S\"]\n[Contract \"4H\"]\n[Result \"10\"]\n"
                "[Auction \"N\"]\nPass 1H 1S 2S\n4H Pass Pass Pass\n"
                "[Play \"W\"]\nS5 SK SA S9\nC4 C5 CK C2\nSJ S6 S3 S2\nH2 HA H3 H4\nD3 D2 D8 DA\n"
                "H6 HT H5 HK\nHQ D4 C3 H7\nCA C8 CJ C7\nHJ S7 D9 H8\nQ7 D5 DT DK\n*\n\n",
                g, "NESW"[g % 4], deals[g % 4]);
    }
    // Buffered text may reach the disk only here, so a failed write can first show at the close.
    if (fclose(f) != 0)
        return 1;
    struct stat st;
    stat("tenace.pbn", &st);

    Win* w = new Win();
    if (w->create(790) == 0)
        return 1;
    XSync(w->display, False);
    const long peak_before = peak_kb();
    std::vector<double> took;
    for (int i = 0; i < runs; i++) {
        // Set again before each run, because a successful load leaves pbn_game at games: 99999
        // before, 100000 after.
        w->pbn_game = games - 1;  // the next game is the last
        auto t = Clock::now();
        w->load_pbn();
        took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        if (w->pbn_game != games) {
            fprintf(stderr, "not loaded: %s\n", w->message);
            return 1;
        }
    }
    const long peak_after = peak_kb();
    std::sort(took.begin(), took.end());
    printf("PBN load of game %d of %d (%.1f MB): median %.1f ms, slowest %.1f ms; "
           "peak RSS %ld KB before, %ld KB after (goal: at most 1000 ms)\n",
           games, games, st.st_size / 1e6, took[took.size() / 2], took.back(), peak_before, peak_after);
    XCloseDisplay(w->display);
    delete w;
    unlink("tenace.pbn");
    return 0;
}
