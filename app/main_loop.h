// The owner object: builds the game and runs the 2-millisecond tick loop.
#pragma once

#include <sys/time.h>

#include "app/win.h"

class Main {
public:
    int quit;        // the loop runs while this is 0
    Win win;         // the whole table
    int carry;       // sleep the previous tick asked for, microseconds
    timeval last;    // mark the next tick's elapsed time is measured from
    timeval now;     // stamp of the current tick

    Main(int argc, char** argv);
    int time_diff();
    void tick();
};
