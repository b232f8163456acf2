// Reading pixels back from the X server: a rectangle of a drawable as
// 0xRRGGBB values on any visual, and the check that a drawable shows a
// rectangle of a sprite sheet pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "app/win.h"
#include "tests/harness.h"

// A rectangle of a drawable as 0xRRGGBB values, addressed in the drawable's
// own coordinates.
struct Pixels {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<uint32_t> rgb;
    uint32_t at(int x, int y) const { return rgb[(size_t)(y - y0) * w + (x - x0)]; }
};

inline int mask_shift(unsigned long m)
{
    int s = 0;
    while (m && !(m & 1)) {
        m >>= 1;
        s++;
    }
    return s;
}

inline uint32_t channel8(unsigned long p, unsigned long m)
{
    unsigned long v = (p & m) >> mask_shift(m);
    unsigned long top = m >> mask_shift(m);
    return (uint32_t)((v * 255 + top / 2) / top);
}

inline Pixels grab(Win* win, Drawable d, int x, int y, int w, int h)
{
    Pixels px;
    px.x0 = x;
    px.y0 = y;
    px.w = w;
    px.h = h;
    XImage* img = XGetImage(win->display, d, x, y, w, h, AllPlanes, ZPixmap);
    if (img == nullptr) {
        ADD_FAILURE() << "cannot read the drawable";
        px.rgb.assign((size_t)w * h, 0);
        return px;
    }
    Visual* v = DefaultVisual(win->display, win->screen);
    std::vector<XColor> cells;
    if (v->c_class != TrueColor) {
        cells.resize((size_t)1 << win->depth);
        for (size_t i = 0; i < cells.size(); i++)
            cells[i].pixel = i;
        XQueryColors(win->display, win->cmap, cells.data(), (int)cells.size());
    }
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            unsigned long p = XGetPixel(img, i, j);
            uint32_t c;
            if (cells.empty())
                c = channel8(p, v->red_mask) << 16 | channel8(p, v->green_mask) << 8 |
                    channel8(p, v->blue_mask);
            else
                c = (uint32_t)(cells[p].red >> 8) << 16 | (uint32_t)(cells[p].green >> 8) << 8 |
                    (uint32_t)(cells[p].blue >> 8);
            px.rgb.push_back(c);
        }
    XDestroyImage(img);
    return px;
}

// The back buffer (or window) at (x, y) shows the sheet's rectangle.
inline void expect_shows(Win* w, Drawable d, int x, int y, const Pixels& sheet, const Sprite& r)
{
    Pixels got = grab(w, d, x, y, r.w, r.h);
    int wrong = 0;
    for (int j = 0; j < r.h; j++)
        for (int i = 0; i < r.w; i++)
            wrong += got.at(x + i, y + j) != sheet.at(r.x + i, r.y + j);
    EXPECT_EQ(wrong, 0) << "sprite at " << r.x << "," << r.y << " drawn at " << x << "," << y;
}


// A sheet as the game loaded it, read back from its pixmap once all of it
// is there.
inline Pixels grab_sheet(Win* w, int image)
{
    w->send_sheets(INT_MAX);
    Window root;
    int x, y;
    unsigned width = 0, height = 0, border, depth;
    XGetGeometry(w->display, w->images[image]->pixmap, &root, &x, &y, &width, &height, &border, &depth);
    return grab(w, w->images[image]->pixmap, 0, 0, (int)width, (int)height);
}

// Both sheets as the game loaded them.
struct SheetPixels {
    Pixels cards, table;
    explicit SheetPixels(Win* w) : cards(grab_sheet(w, w->sheet1)), table(grab_sheet(w, w->sheet2)) {}
};

// A window on a server of its own, with both sheets read back from it.
class SheetScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!HasFatalFailure() && w != nullptr)
            sheets = new SheetPixels(w);
    }
    void TearDown() override
    {
        delete sheets;
        sheets = nullptr;
        ScreenTest::TearDown();
    }
    // The game made anew in another window size, and its sheets read again.
    void remake_game(int width)
    {
        close_game_display(w);
        delete w;
        make_game(width);
        delete sheets;
        sheets = new SheetPixels(w);
    }

    SheetPixels* sheets = nullptr;
};
