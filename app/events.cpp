// The event loop and input dispatch by screen mode.
#include "app/win.h"

void Win::eventloop()
{
    int pending = XPending(display);
    for (int i = 0; i < pending; i++) {
        XEvent event;
        XNextEvent(display, &event);
        process_event(event);
    }
}

void Win::process_event(XEvent event)
{
    switch (event.type) {
    case KeyPress:
        break;
    case ButtonRelease:
        break;
    case Expose:
        // Until the screens exist, an expose shows a black window.
        FillRectangle(0, 0, win_w, win_h, "#000000");
        DrawWindow();
        break;
    case ClientMessage:
        if ((Atom)event.xclient.data.l[0] == del_atom)
            close();
        break;
    default:
        break;
    }
}
