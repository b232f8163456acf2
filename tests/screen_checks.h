// Checks of what a full-window screen shows: a text by the extent and colour
// of its ink, an empty area, and a frame line in its colour.
#pragma once

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

#include "tests/pixels.h"

// A rectangle of pixels, right and bottom exclusive.
struct Box {
    int left, top, right, bottom;
    bool operator==(const Box& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    Box grown(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    bool empty() const { return left >= right || top >= bottom; }
};

inline std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "[" << b.left << "," << b.top << " - " << b.right << "," << b.bottom << ")";
}

// The 0xRRGGBB colour of the palette entry that the game draws spec with.
inline uint32_t rgb_of(Win* w, const char* spec)
{
    XColor c;
    c.pixel = w->get_color(spec);
    XQueryColor(w->display, w->cmap, &c);
    return (uint32_t)(c.red >> 8) << 16 | (uint32_t)(c.green >> 8) << 8 | (uint32_t)(c.blue >> 8);
}

// The box that the glyphs of text cover when XDrawString draws it in font
// with its left edge at x and its top (the font's ascent above the baseline)
// at y, from the font's own metrics. Blanks have no ink; empty when none.
inline Box text_box(XFontStruct* font, int x, int y, const std::string& text)
{
    Box b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int pen = x;
    for (char ch : text) {
        int dir, asc, desc;
        XCharStruct cs;
        XTextExtents(font, &ch, 1, &dir, &asc, &desc, &cs);
        if (ch != ' ') {
            b.left = std::min(b.left, pen + cs.lbearing);
            b.right = std::max(b.right, pen + cs.rbearing);
            b.top = std::min(b.top, y + font->ascent - cs.ascent);
            b.bottom = std::max(b.bottom, y + font->ascent + cs.descent);
        }
        pen += cs.width;
    }
    return b;
}

// Left edge of a text that Win::TextOut centres on x.
inline int centred_left(Win* w, int x, const std::string& text)
{
    int width = XTextWidth(w->font14, text.c_str(), (int)text.size());
    return width > 0 ? x - width / 2 : x;
}

// What a rectangle of a drawable holds apart from black: the box around
// those pixels, their number and how many of them differ from rgb.
struct Ink {
    Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int pixels = 0;
    int off_colour = 0;
};

inline Ink ink_in(Win* w, Drawable d, const Box& area, uint32_t rgb)
{
    Ink ink;
    if (area.left < 0 || area.top < 0 || area.right > w->win_w || area.bottom > w->win_h || area.empty()) {
        ADD_FAILURE() << "area " << area << " is not inside the window";
        return ink;
    }
    Pixels px = grab(w, d, area.left, area.top, area.right - area.left, area.bottom - area.top);
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++) {
            uint32_t c = px.at(x, y);
            if (c == 0)
                continue;
            ink.pixels++;
            ink.off_colour += c != rgb;
            ink.box.left = std::min(ink.box.left, x);
            ink.box.right = std::max(ink.box.right, x + 1);
            ink.box.top = std::min(ink.box.top, y);
            ink.box.bottom = std::max(ink.box.bottom, y + 1);
        }
    return ink;
}

// The drawable shows text in the 14-pixel font with its left edge at x and
// its top at y, in the colour of spec: inside area (by default the text's
// box and 8 pixels to each side, dy above and below) nothing else is drawn.
inline void expect_text(Win* w, Drawable d, int x, int y, const std::string& text, const char* spec,
                        Box area = {0, 0, 0, 0}, int dy = 2)
{
    const Box want = text_box(w->font14, x, y, text);
    if (area.empty())
        area = want.grown(8, dy);
    const Ink ink = ink_in(w, d, area, rgb_of(w, spec));
    EXPECT_GT(ink.pixels, 0) << "no ink for \"" << text << "\" at " << x << "," << y;
    EXPECT_EQ(ink.box, want) << "\"" << text << "\" at " << x << "," << y;
    EXPECT_EQ(ink.off_colour, 0) << "\"" << text << "\" is not all in " << spec;
}

// The same for a text that Win::TextOut centres on x.
inline void expect_centred(Win* w, Drawable d, int x, int y, const std::string& text, const char* spec,
                           Box area = {0, 0, 0, 0}, int dy = 2)
{
    expect_text(w, d, centred_left(w, x, text), y, text, spec, area, dy);
}

// Nothing but black inside area.
inline void expect_blank(Win* w, Drawable d, const Box& area, const std::string& what)
{
    const Ink ink = ink_in(w, d, area, 0);
    EXPECT_EQ(ink.pixels, 0) << what << ": something drawn in " << area << " at " << ink.box;
}

// An outline that Win::DrawRectangle drew with a line 4 wide: at the middle
// and the quarters of each side the 4 pixels across the line are in the
// colour of spec, and 4 pixels beyond the line, inside and outside, is black.
inline void expect_frame(Win* w, Drawable d, int x, int y, int width, int height, const char* spec)
{
    const uint32_t rgb = rgb_of(w, spec);
    const Pixels px = grab(w, d, 0, 0, w->win_w, w->win_h);
    auto at = [&](int px_x, int px_y) -> int64_t {
        if (px_x < 0 || px_y < 0 || px_x >= w->win_w || px_y >= w->win_h)
            return -1;  // off the window: counts as black
        return px.at(px_x, px_y);
    };
    for (int q = 1; q <= 3; q++) {
        const int along_x = x + width * q / 4, along_y = y + height * q / 4;
        for (int side = 0; side < 4; side++) {
            const bool vertical = side < 2;
            const int line = side == 0 ? x : side == 1 ? x + width : side == 2 ? y : y + height;
            for (int off = -2; off <= 1; off++) {
                const int cx = vertical ? line + off : along_x, cy = vertical ? along_y : line + off;
                EXPECT_EQ(at(cx, cy), (int64_t)rgb) << "frame line at " << cx << "," << cy;
            }
            for (int off : {-6, 5}) {
                const int cx = vertical ? line + off : along_x, cy = vertical ? along_y : line + off;
                const int64_t c = at(cx, cy);
                EXPECT_TRUE(c == 0 || c == -1) << "beside the frame at " << cx << "," << cy;
            }
        }
    }
}
