// The long soak: random events into the real window until a number of hands
// (1000 by default) have been played and scored. Reports the events handled,
// hands and rubbers played, the faults found (a run goes on after one with a
// fresh game and the next seed), events per second, and the resident size
// after 100 hands and at the end. SOAK_SEED sets the first seed; without it
// each run takes a new one from the clock.
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/win.h"
#include "tests/soak.h"

namespace {

// Resident size of this process in kB.
long resident_kb()
{
    long pages = 0, resident = 0;
    if (FILE* f = fopen("/proc/self/statm", "r")) {
        if (fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A step that never returns ends the run with where it stood.
const Soak* watched = nullptr;

void on_watchdog(int)
{
    if (watched)
        (void)!write(2, watched->status, strlen(watched->status));
    _exit(3);
}

// A game made with the game seed of a run of seed.
Win* new_game(uint64_t seed)
{
    setenv("TENACE_SEED", std::to_string(soak_game_seed(seed)).c_str(), 1);
    Win* w = new Win();
    if (w->create(790) == 0) {
        delete w;
        return nullptr;
    }
    return w;
}

void end_game(Win* w)
{
    XCloseDisplay(w->display);
    delete w;
}

}  // namespace

int main(int argc, char** argv)
{
    const int target = argc > 1 ? atoi(argv[1]) : 1000;
    const int early = target / 10;
    char dir[] = "/tmp/tenace-soak-XXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
        return 1;

    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t seed = soak_seed((uint64_t)now.tv_sec * 1000003u + (uint64_t)now.tv_nsec / 1000);
    const uint64_t first_seed = seed;
    long events = 0, faults = 0;
    int hands = 0, rubbers = 0;
    long rss_early = 0, rss_end = 0;
    const auto start = std::chrono::steady_clock::now();

    Win* w = new_game(seed);
    if (w == nullptr)
        return 1;
    Soak* soak = new Soak(w, seed);
    watched = soak;
    signal(SIGALRM, on_watchdog);
    int hands_before = 0, rubbers_before = 0;  // of the games ended after a fault
    long events_before = 0;
    for (;;) {
        alarm(20);
        const std::string fault = soak->step();
        hands = hands_before + soak->hands_played();
        rubbers = rubbers_before + soak->rubbers();
        events = events_before + soak->events();
        if (rss_early == 0 && hands >= early)
            rss_early = resident_kb();
        if (hands >= target)
            break;
        if (!fault.empty()) {
            // The game state is not to be trusted after a fault: a new game.
            faults += 1;
            fprintf(stderr, "fault: %s\n", fault.c_str());
            hands_before = hands;
            rubbers_before = rubbers;
            events_before = events;
            delete soak;
            end_game(w);
            seed += 1;
            w = new_game(seed);
            if (w == nullptr)
                return 1;
            soak = new Soak(w, seed);
            watched = soak;
        }
    }
    alarm(0);
    rss_end = resident_kb();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    delete soak;
    end_game(w);

    printf("soak from seed %llu: %ld events, %d hands played, %d rubbers, %ld faults, %.0f events/s over %.1f s; "
           "resident %ld kB after %d hands, %ld kB after %d (%+ld kB)\n",
           (unsigned long long)first_seed, events, hands, rubbers, faults, events / seconds, seconds, rss_early,
           early, rss_end, hands, rss_end - rss_early);
    std::string cmd = std::string("rm -rf '") + dir + "'";
    if (chdir("/") != 0 || system(cmd.c_str()) != 0)
        return 1;
    return faults == 0 ? 0 : 2;
}
