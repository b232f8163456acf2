// The game's start as its own loop makes it: the events up to the first
// expose, each handled as the game handles it, then a sync so that the first
// screen is on the server. Shared by the start-up tests and benchmark.
#pragma once

#include <X11/Xlib.h>

#include "app/win.h"

inline void first_expose(Win* w)
{
    for (;;) {
        XEvent ev;
        XNextEvent(w->display, &ev);
        w->process_event(ev);
        if (ev.type == Expose)
            break;
    }
    XSync(w->display, False);
}
