// The drawing layer: back buffer, rectangles, text and the nearest-colour
// lookup in a fixed palette of 253 allocated colours.
#include <X11/Xcms.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/win.h"

unsigned long Win::get_color(const char* spec)
{
    XColor parsed = {};  // a string that does not parse stays black
    XParseColor(display, cmap, spec, &parsed);
    unsigned long best = (unsigned long)-1;
    double best_d = 196608.0;
    for (int i = 0; i < 256; i++) {
        double dr = (palette[i].red - (int)parsed.red) / 256.0;
        double dg = (palette[i].green - (int)parsed.green) / 256.0;
        double db = (palette[i].blue - (int)parsed.blue) / 256.0;
        double d = dr * dr + dg * dg + db * db;
        if (d < best_d) {
            best = palette[i].pixel;
            best_d = d;
            if (d == 0.0)
                break;
        }
    }
    return best;
}

// A channel of a TrueColor pixel as the server makes it: the value at 8-bit
// precision goes to the nearest of the channel's levels, each level being its
// bits repeated to 8 bits; a tie goes to the lower level.
static unsigned long true_channel(unsigned long mask, unsigned short value)
{
    if (mask == 0)
        return 0;
    int shift = 0, bits = 0;
    while (!((mask >> shift) & 1))
        shift++;
    while ((mask >> (shift + bits)) & 1)
        bits++;
    const int top = (1 << bits) - 1, v = value >> 8;
    auto level = [bits](int i) {
        int r = 0;
        for (int pos = 8 - bits; pos > -bits; pos -= bits)
            r |= pos >= 0 ? i << pos : i >> -pos;
        return r & 255;
    };
    int best = 0, best_d = 256;
    for (int i = v * top / 255 - 1; i <= v * top / 255 + 1; i++) {
        if (i < 0 || i > top)
            continue;
        const int d = abs(level(i) - v);
        if (d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return (unsigned long)best << shift;
}

static unsigned long true_pixel(const Visual* v, const XColor& c)
{
    return true_channel(v->red_mask, c.red) | true_channel(v->green_mask, c.green) |
           true_channel(v->blue_mask, c.blue);
}

bool Win::alloc_local(XColor& c)
{
    Visual* v = DefaultVisual(display, screen);
    if (colour_math == 0) {
        // Known to hold when a few allocations that the rounding tells apart
        // come back as computed here; otherwise each colour asks the server.
        static const unsigned short probes[][3] = {
            {49151, 16383, 60415}, {55295, 32767, 1279}, {1280, 768, 65535}, {3327, 60415, 767}};
        colour_math = v->c_class == TrueColor ? 2 : 4;
        for (const auto& p : probes) {
            if (colour_math != 2)
                break;
            XColor s = {};
            s.red = p[0];
            s.green = p[1];
            s.blue = p[2];
            s.flags = DoRed | DoGreen | DoBlue;
            const unsigned long mine = true_pixel(v, s);
            if (!XAllocColor(display, cmap, &s) || s.pixel != mine)
                colour_math = 4;
        }
    }
    if (colour_math != 2)
        return false;
    c.pixel = true_pixel(v, c);
    return true;
}

void Win::alloc_color(int index, int red, int green, int blue)
{
    XColor c;
    c.red = (unsigned short)red;
    c.green = (unsigned short)green;
    c.blue = (unsigned short)blue;
    c.flags = DoRed | DoGreen | DoBlue;
    if (alloc_local(c) || XAllocColor(display, cmap, &c)) {
        palette[index].pixel = c.pixel;
        return;
    }
    if (cmap != DefaultColormap(display, screen))
        return;
    // Set up Xlib's colour management for the screen first: doing it inside
    // XCopyColormapAndFree takes the display lock twice and hangs.
    XcmsDefaultCCC(display, screen);
    cmap = XCopyColormapAndFree(display, cmap);
    XSetWindowColormap(display, window, cmap);
    c.red = (unsigned short)red;
    c.green = (unsigned short)green;
    c.blue = (unsigned short)blue;
    c.flags = DoRed | DoGreen | DoBlue;
    if (XAllocColor(display, cmap, &c))
        palette[index].pixel = c.pixel;
}

static void set_entry(PaletteEntry& e, int r, int g, int b)
{
    e.red = r;
    e.green = g;
    e.blue = b;
}

void Win::private_colormap()
{
    for (int i = 0; i < 256; i++)
        palette[i].pixel = 0;

    // A 5 x 5 x 5 colour cube: levels 65535, 49151, 32767, 16383, 0.
    auto cube = [](int step) { int v = 65535 - 16384 * step; return v < 0 ? 0 : v; };
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++)
            for (int k = 0; k < 5; k++) {
                int e = 25 * i + 5 * j + k;
                set_entry(palette[e], cube(i), cube(j), cube(k));
                alloc_color(e, palette[e].red, palette[e].green, palette[e].blue);
            }

    // Two finer 4 x 4 x 4 grids, interleaved.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            for (int k = 0; k < 4; k++) {
                int m = 16 * i + 4 * j + k;
                int a = 125 + 2 * m, b = 126 + 2 * m;
                set_entry(palette[a], 60415 - 16384 * i, 60415 - 16384 * j, 60415 - 16384 * k);
                alloc_color(a, palette[a].red, palette[a].green, palette[a].blue);
                set_entry(palette[b], 55295 - 16384 * i, 55295 - 16384 * j, 55295 - 16384 * k);
                alloc_color(b, palette[b].red, palette[b].green, palette[b].blue);
            }
}

void Win::FillRectangle(int x, int y, int width, int height, const char* colour)
{
    XSetForeground(display, gc, get_color(colour));
    XFillRectangle(display, backbuf, gc, x, y, width, height);
}

void Win::clear_screen() { FillRectangle(0, 0, win_w, win_h, "#000000"); }

void Win::DrawRectangle(int x, int y, int width, int height, const char* colour)
{
    XSetForeground(display, gc, get_color(colour));
    XDrawRectangle(display, backbuf, gc, x, y, width, height);
}

// Draws text in a font with its top at y, centred on x when asked.
static void draw_string(Win* w, Drawable target, XFontStruct* font, int x, int y, const char* text,
                        const char* colour, bool centre)
{
    XSetForeground(w->display, w->gc, w->get_color(colour));
    if (font == nullptr)
        return;
    XSetFont(w->display, w->gc, font->fid);
    int len = (int)strlen(text);
    if (centre) {
        int width = XTextWidth(w->font14, text, len);
        if (width > 0)
            x -= width / 2;
    }
    XDrawString(w->display, target, w->gc, x, y + font->ascent, text, len);
}

void Win::TextOut(int x, int y, const char* text, const char* colour)
{
    draw_string(this, backbuf, font14, x, y, text, colour, true);
}

void Win::TextOu2(int x, int y, const char* text, const char* colour)
{
    draw_string(this, window, font14, x, y, text, colour, true);
}

// The bold Helvetica of the given pixel size, in any Latin charset. The
// Latin-1 name is asked for first: it is what the library itself asks for
// when given "any charset" in the C locale the game runs in, but only after
// reading the locale database from disk, which takes longer than the rest of
// the start.
XFontStruct* Win::load_font(int size)
{
    char name[64];
    snprintf(name, sizeof name, "-*-helvetica-bold-r-*-*-%d-*-*-*-*-*-iso8859-1", size);
    XFontStruct* font = XLoadQueryFont(display, name);
    if (font == nullptr) {
        name[strlen(name) - 1] = '*';
        font = XLoadQueryFont(display, name);
    }
    return font;
}

void Win::DrawText(int x, int y, const char* text, const char* colour, int size)
{
    if (size != FONT_14 && !big_fonts_asked) {
        font18 = load_font(18);
        font24 = load_font(24);
        big_fonts_asked = true;
    }
    XFontStruct* font = size == FONT_14 ? font14 : size == FONT_18 ? font18 : font24;
    draw_string(this, backbuf, font, x, y, text, colour, false);
}

void Win::DrawWindow()
{
    XSetFillStyle(display, gc_copy, FillTiled);
    XSetTile(display, gc_copy, backbuf);
    XSetTSOrigin(display, gc_copy, 0, 0);
    XFillRectangle(display, window, gc_copy, 0, 0, 790, 530);
    message_shown = false;  // the screen covers any answer
}
