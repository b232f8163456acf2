// The bounded soak: random events of every kind into the real window, in both
// window sizes, with the game state checked after every event. The run's seed
// is fixed unless SOAK_SEED=<seed> gives another; a failure names its seed,
// SOAK_STEPS sets the run's length and SOAK_STEPWISE=1 checks inside bursts of
// events too.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/harness.h"
#include "tests/soak.h"

namespace {

// A step that never returns (the game caught in a loop) fails the run with
// its seed; the X server of the test goes with it.
const Soak* watched = nullptr;
constexpr unsigned STEP_LIMIT_S = 20;
constexpr uint64_t FIXED_SEED = 20261201;

void on_watchdog(int)
{
    if (watched)
        (void)!write(2, watched->status, strlen(watched->status));
    char path[64];
    snprintf(path, sizeof path, "/proc/self/task/%d/children", (int)getpid());
    if (FILE* f = fopen(path, "r")) {
        int child;
        while (fscanf(f, "%d", &child) == 1)
            kill(child, SIGTERM);
        fclose(f);
    }
    _exit(3);
}

class SoakTest : public ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    SoakTest() { create_in_setup = false; }
};

TEST_P(SoakTest, AnyInputLeavesTheGameSound)
{
    const uint64_t run_seed = soak_seed(FIXED_SEED);
    SCOPED_TRACE("SOAK_SEED=" + std::to_string(run_seed) + " replays this run");
    this->seed = std::to_string(soak_game_seed(run_seed));
    make_game(GetParam());
    ASSERT_NE(w, nullptr);
    const char* steps_env = getenv("SOAK_STEPS");
    const long steps = steps_env && *steps_env ? atol(steps_env) : 6000;
    // Printed at once as well, for a run that hangs.
    printf("soak seed %llu, %ld steps\n", (unsigned long long)run_seed, steps);
    fflush(stdout);

    const char* stepwise = getenv("SOAK_STEPWISE");
    Soak soak(w, run_seed, stepwise && *stepwise == '1');
    watched = &soak;
    signal(SIGALRM, on_watchdog);
    std::string fault;
    for (long i = 0; i < steps && fault.empty(); i++) {
        alarm(STEP_LIMIT_S);
        fault = soak.step();
    }
    alarm(0);
    watched = nullptr;
    EXPECT_EQ(fault, "");
    // The run went through the game, not round one screen: hands scored,
    // and every mode that waits for input met.
    EXPECT_GT(soak.hands_played(), 0) << soak.where();
    for (int mode : {MODE_BID, MODE_BID_STRAIN, MODE_PLAY_CARD, MODE_PLAY_SUIT, MODE_TRICK_DONE, MODE_HAND_OVER,
                     MODE_INFO, MODE_BIDDING_SYSTEM})
        EXPECT_EQ(soak.modes_seen().count(mode), 1u) << "mode " << mode << " never met";
    RecordProperty("events", std::to_string(soak.events()));
    RecordProperty("hands", std::to_string(soak.hands_played()));
    printf("soak seed %llu done: %ld events, %d hands played, %d rubbers\n", (unsigned long long)run_seed,
           soak.events(), soak.hands_played(), soak.rubbers());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SoakTest, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& p) { return "width" + std::to_string(p.param); });

}  // namespace
