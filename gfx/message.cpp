// A short answer to a command (a changed setting, a refused claim, a file
// that cannot be read), drawn on the window at the right above South's
// frame, where no card lies; the next redraw of the screen removes it.
#include <cstring>

#include "app/win.h"

void Win::say(const char* text)
{
    const int W = win_w, H = win_h;
    const int len = (int)strnlen(text, sizeof message - 1);
    memcpy(message, text, (size_t)len);
    message[len] = 0;
    const int width = font14 ? XTextWidth(font14, message, len) : 0;
    // Black under the line, so that an earlier answer does not show through.
    const int left = W - 8 - width < W / 2 + 40 ? W - 8 - width : W / 2 + 40;
    XSetForeground(display, gc, get_color("#000000"));
    XFillRectangle(display, window, gc, left, H - 119, W - 2 - left, 17);
    TextOu2(W - 6 - width / 2, H - 118, message, "#DDDDDD");
}
