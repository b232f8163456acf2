// Sprite sheets in the X server: loading a sheet into an Image, and blits of
// its rectangles into the back buffer or onto the window.
#include <X11/xpm.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/win.h"

Image::Image(Win* game) : owner(game) {}

// A sheet colour on a screen where the game knows the server's answer: its
// pixel computed here instead of asked for.
static int alloc_sheet_colour(Display* display, Colormap cmap, char* name, XColor* c, void* closure)
{
    if (name != nullptr && !XParseColor(display, cmap, name, c))
        return -1;
    c->flags = DoRed | DoGreen | DoBlue;
    return static_cast<Win*>(closure)->alloc_local(*c) ? 1 : 0;
}

// Rows of a sheet sent to its pixmap at each step of the background.
constexpr int BAND = 32;

// A sheet of one character a pixel and only "c #rrggbb" colours, on a screen
// whose pixels are computed here: an empty pixmap, filled a band at a time,
// which is what the library makes of the data without its per-pixel work.
// Returns false, leaving no pixmap, for data of any other form; a character
// of no colour, found only when its rows are decoded, sends the whole sheet
// to the library then.
bool Image::start_plain(char** data)
{
    int width = 0, height = 0, ncolours = 0, cpp = 0;
    char rest = 0;
    if (sscanf(data[0], "%d %d %d %d %c", &width, &height, &ncolours, &cpp, &rest) != 4 || cpp != 1 ||
        width <= 0 || height <= 0 || ncolours <= 0 || ncolours > 256)
        return false;
    Win* w = owner;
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
        pixel_[key] = c.pixel;
        known[key] = true;
    }
    for (int y = 0; y < height; y++)
        if (strlen(data[1 + ncolours + y]) != (size_t)width)
            return false;

    memcpy(known_, known, sizeof known_);
    data_ = data;
    width_ = width;
    height_ = height;
    first_row_ = 1 + ncolours;
    sent_rows_ = 0;
    pixmap = XCreatePixmap(w->display, w->window, (unsigned)width, (unsigned)height, (unsigned)w->depth);
    return true;
}

// Decodes the sheet's rectangle at (sx, sy) and puts it into the drawable at
// (x, y), which is what a blit of it from the pixmap draws: the sheet has no
// mask and the context no clip. False, with nothing drawn and the sheet
// handed to the library, when the rectangle holds a character of no colour.
bool Image::put(Drawable target, int x, int y, int sx, int sy, int width, int height)
{
    Display* d = owner->display;
    XImage* image = XCreateImage(d, DefaultVisual(d, owner->screen), (unsigned)owner->depth, ZPixmap, 0, nullptr,
                                 (unsigned)width, (unsigned)height, 32, 0);
    if (image == nullptr) {
        fall_back();
        return false;
    }
    buffer_.resize((size_t)image->bytes_per_line * (size_t)height);
    image->data = buffer_.data();
    const int native_order = htonl(1) == 1 ? MSBFirst : LSBFirst;
    const int bpp = image->byte_order == native_order ? image->bits_per_pixel : 0;
    bool stray = false;
    for (int j = 0; j < height; j++) {
        const unsigned char* row = reinterpret_cast<const unsigned char*>(data_[first_row_ + sy + j]) + sx;
        char* line = image->data + (size_t)j * (size_t)image->bytes_per_line;
        if (bpp == 32) {
            uint32_t* dst = reinterpret_cast<uint32_t*>(line);
            for (int i = 0; i < width; i++) {
                stray |= !known_[row[i]];
                dst[i] = (uint32_t)pixel_[row[i]];
            }
        } else if (bpp == 16) {
            uint16_t* dst = reinterpret_cast<uint16_t*>(line);
            for (int i = 0; i < width; i++) {
                stray |= !known_[row[i]];
                dst[i] = (uint16_t)pixel_[row[i]];
            }
        } else {
            for (int i = 0; i < width; i++) {
                stray |= !known_[row[i]];
                XPutPixel(image, i, j, pixel_[row[i]]);
            }
        }
    }
    if (!stray)
        XPutImage(d, target, gc, image, 0, 0, x, y, (unsigned)width, (unsigned)height);
    image->data = nullptr;  // the buffer is ours
    XDestroyImage(image);
    if (stray)
        fall_back();
    return !stray;
}

// A character of no colour in the data: the library makes the whole sheet,
// as it does every sheet the game does not decode itself.
void Image::fall_back()
{
    char** data = data_;
    release();
    XFreePixmap(owner->display, pixmap);
    pixmap = None;
    XFreeGC(owner->display, gc);
    gc = nullptr;
    from_library(data);
}

// The sheet is all on the server, or in the library's hands: its data is not
// read again.
void Image::release()
{
    data_ = nullptr;
    std::vector<char>().swap(buffer_);
}

bool Image::send_bands(int bands)
{
    for (; data_ != nullptr && bands > 0; bands--) {
        const int rows = std::min(BAND, height_ - sent_rows_);
        if (!put(pixmap, 0, sent_rows_, 0, sent_rows_, width_, rows))
            break;
        sent_rows_ += rows;
        if (sent_rows_ == height_)
            release();
    }
    return data_ == nullptr;
}

int Image::create(char** data)
{
    if (start_plain(data)) {
        mask = None;
        gc = XCreateGC(owner->display, owner->window, 0, nullptr);
        XSetFillStyle(owner->display, gc, FillTiled);
        XSetTile(owner->display, gc, pixmap);
        return 1;
    }
    return from_library(data);
}

// Makes the pixmap and the tiling context of a sheet through the library. A
// colour that cannot be allocated exactly takes the nearest one; Xpm reports
// that as a warning (a positive status), and the sheet is made all the same.
int Image::from_library(char** data)
{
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
    if (data_ != nullptr) {
        const bool inside = sx >= 0 && sy >= 0 && sx + width <= width_ && sy + height <= height_;
        if (!inside)
            send_bands(height_);  // the tile repeats: all of it
        else if (sy + height > sent_rows_ && put(drawable, x, y, sx, sy, width, height))
            return;
    }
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

bool Win::send_sheets(int bands)
{
    bool all = true;
    for (int i = 0; i < nimages; i++)
        all &= images[i]->send_bands(bands);
    return all;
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
