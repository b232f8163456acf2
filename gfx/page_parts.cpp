// What the full-window pages share: the black page, the red frame, the logo
// and the Continue picture, all drawn into the back buffer.
#include "app/win.h"

int Win::page_start()
{
    lay_w = win_w;
    lay_h = win_h;
    // A card still on its way to the trick is not drawn over the page.
    drop_flights();
    const int u = XTextWidth(font14, "X", 1);
    clear_screen();
    return u;
}

void Win::page_frame(int x, int y, int width, int height)
{
    XSetLineAttributes(display, gc, 4, LineSolid, CapRound, JoinRound);
    DrawRectangle(x, y, width, height, "#880000");
}

void Win::page_logo(int x, int y)
{
    const Sprite& s = sprites::logo;
    DrawImage2(x, y, s.w, s.h, s.x, s.y, sheet2);
}

void Win::page_continue(int x, int y)
{
    const Sprite& s = sprites::button_continue;
    DrawImage2(x, y, s.w, s.h, s.x, s.y, sheet2);
}
