// The floor of the 2 ms tick design: a bare loop that sleeps 2 ms with select
// and polls XPending, nothing else, on a mapped window.
#include <X11/Xlib.h>
#include <sys/select.h>

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr)
        return 1;
    int s = DefaultScreen(d);
    Window win = XCreateSimpleWindow(d, RootWindow(d, s), 10, 10, 790, 530, 5, BlackPixel(d, s),
                                     BlackPixel(d, s));
    XSelectInput(d, win, KeyPressMask | ButtonPressMask | ButtonReleaseMask | ExposureMask);
    XMapWindow(d, win);
    for (;;) {
        timeval tv = {0, 2000};
        select(0, nullptr, nullptr, nullptr, &tv);
        int pending = XPending(d);
        for (int i = 0; i < pending; i++) {
            XEvent ev;
            XNextEvent(d, &ev);
        }
    }
}
