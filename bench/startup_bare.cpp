// The bare Xlib program the game's start-up is measured against: it maps a
// window of the game's size and draws one rectangle on its first expose.
// Started by bench_startup, it writes one byte to descriptor 3 once the
// rectangle is on the screen.
#include <X11/Xlib.h>
#include <unistd.h>

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr)
        return 1;
    int s = DefaultScreen(d);
    Window win = XCreateSimpleWindow(d, RootWindow(d, s), 10, 10, 790, 530, 5, BlackPixel(d, s), BlackPixel(d, s));
    XSelectInput(d, win, ExposureMask);
    XMapWindow(d, win);
    GC gc = XCreateGC(d, win, 0, nullptr);
    for (;;) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == Expose)
            break;
    }
    XSetForeground(d, gc, WhitePixel(d, s));
    XFillRectangle(d, win, gc, 10, 10, 100, 100);
    XSync(d, False);
    const char done = 1;
    if (write(3, &done, 1) != 1)
        return 1;
    XCloseDisplay(d);
    return 0;
}
