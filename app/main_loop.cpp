// The tick loop: each tick sleeps what is left of 2000 microseconds after the
// previous tick's work (an overrun is not carried), then handles the events
// that are waiting.
#include "app/main_loop.h"

#include <sys/select.h>
#include <sys/time.h>

Main::Main(int argc, char** argv)
{
    quit = 0;
    int width = (argc > 1 && argv[1][0] == '6') ? 640 : 790;
    if (win.create(width) == 0)
        return;
    gettimeofday(&last, nullptr);
    carry = 0;
    while (quit == 0)
        tick();
    win.close();
}

int Main::time_diff()
{
    gettimeofday(&now, nullptr);
    int d = (int)(now.tv_sec - last.tv_sec) * 1000000 + (int)(now.tv_usec - last.tv_usec);
    last = now;
    return d;
}

void Main::tick()
{
    gettimeofday(&now, nullptr);
    int d = time_diff();
    int request = 2000 - d + carry;
    carry = win.delay(request);
    last = now;
    win.eventloop();
}

int Win::delay(int request)
{
    anim_tick += 1;
    if (anim_tick >= anim_period)
        anim_tick = 0;
    if (request > 0) {
        timeval tv;
        tv.tv_sec = request / 1000000;
        tv.tv_usec = request % 1000000;
        select(0, nullptr, nullptr, nullptr, &tv);
        return request;
    }
    return 0;
}

void Win::delay2(int n)
{
    if (n == 0)
        return;
    XFlush(display);
    timeval tv;
    tv.tv_sec = n / 2;
    tv.tv_usec = (n % 2) * 500000;
    select(0, nullptr, nullptr, nullptr, &tv);
}
