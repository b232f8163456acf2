// Test helper: acts as a window manager would towards one window.
//   wm_close --intern   interns WM_PROTOCOLS and WM_DELETE_WINDOW on the display
//   wm_close WINDOW     sends WINDOW (decimal or 0x hex id) the delete request
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: wm_close --intern | WINDOW\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        fprintf(stderr, "wm_close: cannot open display\n");
        return 1;
    }
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    if (strcmp(argv[1], "--intern") != 0) {
        Window w = (Window)strtoul(argv[1], nullptr, 0);
        XEvent ev;
        memset(&ev, 0, sizeof ev);
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = protocols;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = (long)del;
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &ev);
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
