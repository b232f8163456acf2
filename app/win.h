// The game object: the whole state of one table and every routine of the game.
// Win starts zero-filled; Win::create sets up the window, drawing and settings,
// and the deal routines set the game state. Members are grouped by the
// subsystem that owns them.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdint>

// ---- Application shell: screen modes and end-of-step markers ----

// The screen and input state. Dispatch tests ranges (auction <= 99, card entry
// 101..129, information screens 800 and 882), so the numbers matter.
enum Mode {
    MODE_BID = 0,
    MODE_BID_STRAIN = 2,
    MODE_BID_DONE = 4,
    MODE_PLAY_START = 100,
    MODE_PLAY_CARD = 102,
    MODE_PLAY_SUIT = 110,
    MODE_PLAY_CHOSEN = 120,
    MODE_TRICK_DONE = 130,
    MODE_TRICK_NEXT = 140,
    MODE_HAND_OVER = 400,
    MODE_INFO = 800,
    MODE_BIDDING_SYSTEM = 882,
    MODE_HELP = 1000,
};

// What the next Return or click does once a step has ended.
enum Phase {
    PHASE_NONE = 0,
    PHASE_CONTINUE = 2,
    PHASE_SCORE = 4,
};

// Index of the convention switches, conv_on[convention][side].
enum Convention {
    CONV_STAYMAN = 0,
    CONV_BARON = 1,
    CONV_JACOBY = 2,
    CONV_GAMBLING = 3,
    CONV_BLACKWOOD = 4,
    CONV_GERBER = 5,
};

// The animation setting: off puts a played card on the table at once.
enum Animation {
    ANIMATION_OFF = 2,
};

// Size argument of Win::DrawText.
enum FontSize {
    FONT_14 = 1,
    FONT_18 = 2,
    FONT_24 = 3,
};

// The 48-byte settings file image, as it lies in vdm.cfg (little-endian).
struct Settings {
    unsigned char conv_on[12];  // bytes 0..11: byte 2 x convention + side
    unsigned char show_hcp;     // byte 12
    unsigned char show_qts;     // byte 13
    unsigned char pad[2];       // bytes 14, 15: kept as read
    int32_t show_west;          // byte 16
    int32_t show_north;         // byte 20
    int32_t show_east;          // byte 24
    int32_t bid_rate;           // byte 28
    int32_t cfg_spare1;         // byte 32
    int32_t cfg_spare2;         // byte 36
    int32_t animation;          // byte 40
    int32_t cfg_spare3;         // byte 44
};
static_assert(sizeof(Settings) == 48, "the settings record is 48 bytes");

// One palette record: the allocated pixel and the components as requested.
struct PaletteEntry {
    unsigned long pixel;
    int red, green, blue;
};

extern Settings cnfg;          // buffer of the one read and the one write of vdm.cfg
extern Atom del_atom;          // WM_DELETE_WINDOW, or 0 when the server lacks it
extern XSizeHints size_hints;  // fixed-size hints of the window

class Win {
public:
    // ---- Application shell: window (set up by create, closed by close) ----
    Display* display;
    int screen;
    int depth;
    Window window;
    int win_w, win_h;  // 790 x 530 or 630 x 430, fixed for the run

    // ---- Application shell: settings mirror (read at start, written at exit) ----
    unsigned char conv_on[6][2];  // [Convention][Side], 1 on
    unsigned char show_hcp;
    unsigned char show_qts;
    int show_west, show_north, show_east;  // show that hand face up
    int bid_rate;                          // pause before a computer call, half-seconds
    int cfg_spare1, cfg_spare2;
    int animation;
    int cfg_spare3;

    // ---- Application shell: screen mode and tick counters ----
    int mode;        // Mode
    int saved_mode;  // mode to return to when an information screen closes
    int phase;       // Phase
    int hand_no;     // number of the current hand
    int anim_tick;   // ticks counted towards the next animation step
    int anim_period; // ticks per animation step

    // ---- General work variables: arguments and results of the game routines ----
    int n, suit_param, seat_param, result, rank_idx, suit_idx, pos_i, key_char;

    // ---- Graphics: drawing layer, palette and layout units ----
    int lay_w, lay_h;  // layout size, always the window size
    int char_w;        // width of "X" in font14
    int line_u;        // row unit of the information screens
    char textbuf[64];
    char textbuf2[70];
    GC gc;       // drawing context
    GC gc_copy;  // copying context (tiles the back buffer onto the window)
    Colormap cmap;
    PaletteEntry palette[256];
    Pixmap backbuf;  // 790 x 530 back buffer
    XFontStruct* font14;
    XFontStruct* font18;
    XFontStruct* font24;

    // ---- Graphics: sprite sheets and images ----

    // ---- Deal and hand model: letter tables, hand tables, deck and deal ----

    // ---- Auction: record, summary and validation ----

    // ---- Computer bidding: dispatcher, deciders and their state ----

    // ---- Play: contract and trick state ----

    // ---- Play: trick cycle, following suit, play when void ----

    // ---- Play: leads, first-trick planning, two-trick endgame ----

    // ---- Scoring: rubber score ----

    // ---- Application shell routines ----
    int create(int width);
    void close();
    void load_settings();
    void save_settings();
    int delay(int request);
    void delay2(int n);
    void eventloop();
    void process_event(XEvent event);

    // ---- Drawing layer ----
    unsigned long get_color(const char* spec);
    void alloc_color(int index, int red, int green, int blue);
    void private_colormap();
    void FillRectangle(int x, int y, int width, int height, const char* colour);
    void DrawRectangle(int x, int y, int width, int height, const char* colour);
    void TextOut(int x, int y, const char* text, const char* colour);
    void TextOu2(int x, int y, const char* text, const char* colour);
    void DrawText(int x, int y, const char* text, const char* colour, int size);
    void DrawWindow();

    // ---- Sprite sheets, sprite blits and glyphs ----

    // ---- Deal and hand model routines ----

    // ---- Auction record and validation routines ----

    // ---- Computer bidding routines ----

    // ---- Play: trick cycle, following suit, play when void routines ----

    // ---- Play: leads, first-trick planning, two-trick endgame routines ----

    // ---- Scoring routines ----
};
