// A Main whose constructor found no display (so it returned at once),
// zero-filled as the entry's is, with its game then given a window: the tick
// loop can be run step by step.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "app/main_loop.h"

inline Main* idle_main()
{
    const char* display = getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    static char arg0[] = "tenace";
    char* argv[] = {arg0, nullptr};
    // Its "Failed to open display" goes nowhere.
    fflush(stderr);
    const int err = dup(2), null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    void* zeroed = ::operator new(sizeof(Main));
    memset(zeroed, 0, sizeof(Main));
    Main* m = new (zeroed) Main(1, argv);
    dup2(err, 2);
    close(err);
    close(null);
    setenv("DISPLAY", saved.c_str(), 1);
    if (m->win.create(790) == 0)
        return nullptr;
    gettimeofday(&m->last, nullptr);
    return m;
}

// The auction of a fresh deal passed through by South, until a deal whose
// play waits for South's card; the table drawn as the game draws it.
inline void to_souths_card(Win& w)
{
    w.bid_rate = 0;
    for (;;) {
        w.clear_screen();
        w.showbid();
        for (int i = 0; i < 30 && w.phase == PHASE_NONE; i++)
            w.getbid(' ');
        if (w.nbids != 0) {
            w.phase = PHASE_NONE;
            w.mode = MODE_PLAY_START;
            w.clear_screen();
            w.showplay();
            if (w.mode == MODE_PLAY_CARD && w.to_play == SEAT_SOUTH)
                return;
        }
        w.hand_no += 1;
        w.deal();
    }
}
