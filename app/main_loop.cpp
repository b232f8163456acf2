// The tick loop: each tick sleeps what is left of 2000 microseconds after the
// previous tick's work (an overrun is not carried), then handles the events
// that are waiting, then sends a band of the sheets while some are missing.
#include "app/main_loop.h"

#include <sys/select.h>
#include <sys/time.h>

#include <climits>
#include <cstring>

Main::Main(int argc, char** argv)
{
    quit = 0;
    int width = (argc > 1 && argv[1][0] == '6') ? 640 : 790;
    // The first argument ending in ".pbn" names the file of the save and
    // load commands (a name too long to be a path is not taken).
    for (int i = 1; i < argc; i++) {
        const size_t len = strlen(argv[i]);
        if (len >= 4 && strcmp(argv[i] + len - 4, ".pbn") == 0) {
            if (len < sizeof win.pbn_path)
                memcpy(win.pbn_path, argv[i], len + 1);
            break;
        }
    }
    if (win.create(width) == 0)
        return;
    gettimeofday(&last, nullptr);
    carry = 0;
    while (quit == 0)
        tick();
    win.close();
}

// Microseconds as an int, held at the ends of its range: a jump of the
// system clock by more than 35 minutes must not wrap round.
static int clamp_int(long long us)
{
    return us > INT_MAX ? INT_MAX : us < INT_MIN ? INT_MIN : (int)us;
}

int Main::time_diff()
{
    gettimeofday(&now, nullptr);
    long long d = (long long)(now.tv_sec - last.tv_sec) * 1000000 + (now.tv_usec - last.tv_usec);
    last = now;
    return clamp_int(d);
}

void Main::tick()
{
    gettimeofday(&now, nullptr);
    int d = time_diff();
    // A clock set back makes the elapsed time negative: the tick then sleeps
    // one tick, not the hour the clock went back.
    int request = clamp_int(2000LL - d + carry);
    if (request > 2000)
        request = 2000;
    carry = win.delay(request);
    last = now;
    win.eventloop();
    // What the first screen did not need of the sheets follows between events.
    win.send_sheets(1);
}

int Win::delay(int request)
{
    anim_tick += 1;
    if (anim_tick >= anim_period) {
        anim_tick = 0;
        DrawCar2();
    }
    if (request > 0) {
        timeval tv;
        tv.tv_sec = request / 1000000;
        tv.tv_usec = request % 1000000;
        select(0, nullptr, nullptr, nullptr, &tv);
        return request;
    }
    return 0;
}

void Win::delay2(int half_seconds)
{
    if (half_seconds == 0)
        return;
    XFlush(display);
    timeval tv;
    tv.tv_sec = half_seconds / 2;
    tv.tv_usec = (half_seconds % 2) * 500000;
    select(0, nullptr, nullptr, nullptr, &tv);
}
