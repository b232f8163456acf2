// Sprite sheets in the X server: loading a sheet into an Image, and blits of
// its rectangles into the back buffer or onto the window.
#include <X11/xpm.h>

#include <cstdio>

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

int Image::create(char** data)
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
