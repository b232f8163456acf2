// One sprite sheet in the X server, and the two sheets built into the game.
#pragma once

#include <X11/Xlib.h>

class Win;

// A sheet made into a pixmap with its mask, and a graphics context that fills
// with the pixmap as tile; a blit shifts the tile origin so that the wanted
// rectangle of the sheet lands in the target.
class Image {
public:
    explicit Image(Win* owner);
    int create(char** data);
    void draw2(unsigned long drawable, int x, int y, int sx, int sy, int width, int height);

    Win* owner;
    Pixmap pixmap = None;
    Pixmap mask = None;  // None: the sheet has no transparent colour
    GC gc = nullptr;     // stays null when the sheet could not be made
    XGCValues values;    // tile and clip origins of the next blit
};

// The two sheets as XPM data (assets/, written by tools/sheetgen).
extern const char* const cards_xpm[];  // the card sheet, 640 x 480
extern const char* const card2_xpm[];  // the table sheet, 639 x 480
