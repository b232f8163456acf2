// One sprite sheet in the X server, and the two sheets built into the game.
#pragma once

#include <X11/Xlib.h>

#include <vector>

class Win;

// A sheet made into a pixmap with its mask, and a graphics context that fills
// with the pixmap as tile; a blit shifts the tile origin so that the wanted
// rectangle of the sheet lands in the target.
//
// A sheet the game decodes itself reaches its pixmap a band of rows at a
// time between events; until a blit's rows are there, the blit decodes its
// rectangle and puts it straight into the target, so that the first screen
// waits only for its own sprites. Every pixel is the same as a blit from the
// whole sheet.
class Image {
public:
    explicit Image(Win* game);
    int create(char** data);
    void draw2(unsigned long drawable, int x, int y, int sx, int sy, int width, int height);
    // Sends up to `bands` more bands of rows still missing from the server;
    // true once the whole sheet is there.
    bool send_bands(int bands);

    Win* owner;
    Pixmap pixmap = None;
    Pixmap mask = None;  // None: the sheet has no transparent colour
    GC gc = nullptr;     // stays null when the sheet could not be made
    XGCValues values;    // tile and clip origins of the next blit

private:
    bool start_plain(char** data);
    int from_library(char** data);
    bool put(Drawable target, int x, int y, int sx, int sy, int width, int height);
    void fall_back();
    void release();

    // While a decoded sheet is not all on the server: its data, the pixel of
    // each character, and how many of its rows are there.
    char** data_ = nullptr;
    int width_ = 0, height_ = 0, first_row_ = 0;
    int sent_rows_ = 0;
    unsigned long pixel_[256] = {};
    bool known_[256] = {};
    std::vector<char> buffer_;  // the decoded rectangle
};

// The two sheets as XPM data (assets/, written by tools/sheetgen).
extern const char* const cards_xpm[];  // the card sheet, 640 x 480
extern const char* const card2_xpm[];  // the table sheet, 639 x 480
