// A short answer to a command (a changed setting, a refused claim, a file
// that cannot be read), drawn on the window at the right above South's
// frame, where no card lies; the next redraw of the screen removes it. What
// lay under the answer is kept, and put back when the next answer replaces
// it, so that no part of a longer answer stays beside a shorter one and no
// frame or table is left cut.
#include <cstring>

#include "app/win.h"

namespace {

// The answer's band: its top from the bottom of the window, and its height.
constexpr int ANSWER_DY = 119, ANSWER_H = 17;
// Where the room of an answer begins, from the middle of the window: right of
// the Continue picture, which trick ends draw at W / 2 - 34 .. W / 2 + 34.
constexpr int ANSWER_ROOM_DX = 36;

}  // namespace

void Win::say(const char* text)
{
    const int W = win_w, H = win_h, y = H - ANSWER_DY;
    const int len = (int)strnlen(text, sizeof message - 1);
    memmove(message, text, (size_t)len);
    message[len] = 0;

    if (message_under == 0)
        message_under = XCreatePixmap(display, window, 790, ANSWER_H, depth);
    if (message_shown)
        XCopyArea(display, message_under, window, gc, 0, 0, message_w, ANSWER_H, message_x, y);

    message_shown = false;
    if (len == 0)
        return;  // an empty answer only takes the last one away

    // The answers fit right of the Continue picture, where they are drawn
    // over what lies there (the black, the small window's table legs). A
    // longer one, such as a file's name, reaches further left, on black so
    // that it reads over the table.
    const int width = font14 ? XTextWidth(font14, message, len) : 0;
    message_x = W - 8 - width < 0 ? 0 : W - 8 - width;
    message_w = W - 2 - message_x;
    XCopyArea(display, window, message_under, gc, message_x, y, message_w, ANSWER_H, 0, 0);
    message_shown = true;
    if (message_x < W / 2 + ANSWER_ROOM_DX) {
        XSetForeground(display, gc, get_color("#000000"));
        XFillRectangle(display, window, gc, message_x, y, message_w, ANSWER_H);
    }
    TextOu2(W - 6 - width / 2, y + 1, message, "#DDDDDD");
}
