// Sprite sheets in the X server: loading a sheet into an Image, and blits of
// its rectangles into the back buffer or onto the window.
#include <X11/xpm.h>

#include <arpa/inet.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/win.h"

Image::Image(Win* owner) : owner(owner) {}

// Makes the pixmap and the tiling context of a sheet. A colour that cannot be
// allocated exactly takes the nearest one; Xpm reports that as a warning
// (a positive status), and the sheet is made all the same.
// A sheet colour on a screen where the game knows the server's answer: its
// pixel computed here instead of asked for.
static int alloc_sheet_colour(Display* display, Colormap cmap, char* name, XColor* c, void* closure)
{
    if (name != nullptr && !XParseColor(display, cmap, name, c))
        return -1;
    c->flags = DoRed | DoGreen | DoBlue;
    return static_cast<Win*>(closure)->alloc_local(*c) ? 1 : 0;
}

// A sheet of one character a pixel and only "c #rrggbb" colours, on a screen
// whose pixels are computed here: decoded into an image in memory and sent to
// a pixmap, which is what the library makes of it, without its per-pixel
// work. Returns false, leaving no pixmap, for data of any other form.
static bool put_plain_sheet(Win* w, char** data, Pixmap* out)
{
    int width = 0, height = 0, ncolours = 0, cpp = 0;
    char rest = 0;
    if (sscanf(data[0], "%d %d %d %d %c", &width, &height, &ncolours, &cpp, &rest) != 4 || cpp != 1 ||
        width <= 0 || height <= 0 || ncolours <= 0 || ncolours > 256)
        return false;
    unsigned long pixel[256] = {};
    uint32_t pixel32[256] = {};  // the same, as 32-bit and 16-bit images hold them
    bool known[256] = {};
    for (int i = 1; i <= ncolours; i++) {
        const char* line = data[i];
        char spec[8];
        int used = 0;
        if (line[0] == '\0' || sscanf(line + 1, " c %7s%n", spec, &used) != 1 || line[1 + used] != '\0' ||
            spec[0] != '#' || strlen(spec) != 7)
            return false;
        XColor c = {};
        if (!XParseColor(w->display, w->cmap, spec, &c))
            return false;
        c.flags = DoRed | DoGreen | DoBlue;
        if (!w->alloc_local(c))
            return false;
        const unsigned char key = (unsigned char)line[0];
        if (known[key])
            return false;
        pixel[key] = c.pixel;
        pixel32[key] = (uint32_t)c.pixel;
        known[key] = true;
    }
    // Sent in bands of rows through one small buffer, which stays in the cache
    // and is not faulted in afresh for every sheet.
    const int band = height < 32 ? height : 32;
    Display* d = w->display;
    XImage* image = XCreateImage(d, DefaultVisual(d, w->screen), (unsigned)w->depth, ZPixmap, 0, nullptr,
                                 (unsigned)width, (unsigned)band, 32, 0);
    if (image == nullptr)
        return false;
    image->data = static_cast<char*>(malloc((size_t)image->bytes_per_line * (size_t)band));
    if (image->data == nullptr) {
        XDestroyImage(image);
        return false;
    }
    const int native_order = htonl(1) == 1 ? MSBFirst : LSBFirst;
    const int bpp = image->byte_order == native_order ? image->bits_per_pixel : 0;
    *out = XCreatePixmap(d, w->window, (unsigned)width, (unsigned)height, (unsigned)w->depth);
    GC put = XCreateGC(d, *out, 0, nullptr);
    bool whole = true;  // every pixel a colour of the table, every row as wide as the sheet
    for (int top = 0; top < height && whole; top += band) {
        const int rows = height - top < band ? height - top : band;
        for (int y = 0; y < rows && whole; y++) {
            const char* text = data[1 + ncolours + top + y];
            if (strlen(text) != (size_t)width) {
                whole = false;
                break;
            }
            const unsigned char* row = reinterpret_cast<const unsigned char*>(text);
            char* line = image->data + (size_t)y * (size_t)image->bytes_per_line;
            // Every pixel is written and checked; a character of no colour
            // spoils the whole sheet, which then goes to the library.
            bool stray = false;
            if (bpp == 32) {
                uint32_t* dst = reinterpret_cast<uint32_t*>(line);
                for (int x = 0; x < width; x++) {
                    stray |= !known[row[x]];
                    dst[x] = pixel32[row[x]];
                }
            } else if (bpp == 16) {
                uint16_t* dst = reinterpret_cast<uint16_t*>(line);
                for (int x = 0; x < width; x++) {
                    stray |= !known[row[x]];
                    dst[x] = (uint16_t)pixel32[row[x]];
                }
            } else {
                for (int x = 0; x < width; x++) {
                    stray |= !known[row[x]];
                    XPutPixel(image, x, y, pixel[row[x]]);
                }
            }
            whole = !stray;
        }
        if (whole)
            XPutImage(d, *out, put, image, 0, 0, 0, top, (unsigned)width, (unsigned)rows);
    }
    XFreeGC(d, put);
    XDestroyImage(image);
    if (!whole) {
        XFreePixmap(d, *out);
        *out = None;
    }
    return whole;
}

int Image::create(char** data)
{
    if (put_plain_sheet(owner, data, &pixmap)) {
        mask = None;
        gc = XCreateGC(owner->display, owner->window, 0, nullptr);
        XSetFillStyle(owner->display, gc, FillTiled);
        XSetTile(owner->display, gc, pixmap);
        return 1;
    }
    XpmAttributes attr;
    attr.valuemask = XpmColormap | XpmCloseness;
    attr.colormap = owner->cmap;
    attr.closeness = 65535;
    XColor probe = {};
    if (owner->alloc_local(probe)) {
        attr.valuemask |= XpmAllocColor | XpmColorClosure;
        attr.alloc_color = alloc_sheet_colour;
        attr.color_closure = owner;
    }
    int status = XpmCreatePixmapFromData(owner->display, owner->window, data, &pixmap, &mask, &attr);
    if (status < 0) {
        fprintf(stderr, "Cannot make a sprite sheet: %s\n", XpmGetErrorString(status));
        return 0;
    }
    gc = XCreateGC(owner->display, owner->window, 0, nullptr);
    XSetFillStyle(owner->display, gc, FillTiled);
    XSetTile(owner->display, gc, pixmap);
    XSetClipMask(owner->display, gc, mask);
    return 1;
}

// Fills the target rectangle with the sheet as tile, shifted so that the
// sheet's point (sx, sy) lands on (x, y). A sheet that could not be made
// draws nothing.
void Image::draw2(unsigned long drawable, int x, int y, int sx, int sy, int width, int height)
{
    if (gc == nullptr)
        return;
    values.ts_x_origin = x - sx;
    values.ts_y_origin = y - sy;
    values.clip_x_origin = x - sx;
    values.clip_y_origin = y - sy;
    XChangeGC(owner->display, gc, GCTileStipXOrigin | GCTileStipYOrigin | GCClipXOrigin | GCClipYOrigin,
              &values);
    XFillRectangle(owner->display, drawable, gc, x, y, width, height);
}

int Win::LoadImage(char** data)
{
    if (nimages > 255)
        return -1;
    images[nimages] = new Image(this);
    images[nimages]->create(data);
    nimages++;
    return nimages - 1;
}

void Win::DrawImage2(int x, int y, int width, int height, int sx, int sy, int image)
{
    images[image]->draw2(backbuf, x, y, sx, sy, width, height);
}

void Win::DrawImage4(int x, int y, int width, int height, int sx, int sy, int image)
{
    images[image]->draw2(window, x, y, sx, sy, width, height);
}
