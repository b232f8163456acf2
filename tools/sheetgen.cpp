// Draws the game's two sprite sheets and writes them as XPM C source:
//   sheetgen OUTDIR [PNGDIR]
// writes OUTDIR/cards_xpm.cpp (the card sheet) and OUTDIR/card2_xpm.cpp (the
// table sheet), and with PNGDIR also cards.png and table.png there. All the
// artwork is drawn here with cairo and the DejaVu fonts, and each sheet is
// reduced to a palette of its own by a fixed procedure, so the output is the
// same byte for byte on every run.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gfx/sheets.h"

namespace {

using sprites::card_sheet_h;
using sprites::card_sheet_w;
using sprites::table_sheet_h;
using sprites::table_sheet_w;

// ---- colours ----

using RGB = uint32_t;

constexpr RGB BLACK = 0x000000;
constexpr RGB WHITE = 0xFFFFFF;
constexpr RGB FELT = 0x1C6B3C;       // the one flat felt of table, strip and patches
constexpr RGB INK_RED = 0xCE1426;    // hearts and diamonds
constexpr RGB INK_BLACK = 0x181818;  // spades and clubs
constexpr RGB GOLD = 0xD8A533;
constexpr RGB GOLD_DARK = 0x8C6316;
constexpr RGB GOLD_LIGHT = 0xF6DD86;
constexpr RGB COURT_RED = 0xC62B2B;
constexpr RGB COURT_BLUE = 0x2B4EA0;
constexpr RGB FLESH = 0xF6D6B2;
constexpr RGB BACK_BLUE = 0x1F3F86;   // card backs
constexpr RGB BACK_LINE = 0x7296DA;
constexpr RGB WOOD = 0x5E1612;
constexpr RGB WOOD_DARK = 0x380B08;
constexpr RGB WOOD_LIGHT = 0x8E3325;
constexpr RGB NAVY = 0x1E2E66;
constexpr RGB GREY_ICON = 0xA8A8A8;
constexpr RGB YELLOW = 0xF2D418;

// Colours that large areas are filled with: they stay exact when a sheet is
// reduced to its palette.
const RGB BASE_COLOURS[] = {BLACK,      WHITE,    FELT,      INK_RED,   INK_BLACK, GOLD,
                            GOLD_DARK,  GOLD_LIGHT, COURT_RED, COURT_BLUE, FLESH,  BACK_BLUE,
                            BACK_LINE,  WOOD,     WOOD_DARK, WOOD_LIGHT, NAVY,    GREY_ICON,
                            YELLOW};

void set(cairo_t* cr, RGB c, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fill_rect(cairo_t* cr, double x, double y, double w, double h, RGB c)
{
    set(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// ---- fonts ----

const char FONT_DIR[] = "/usr/share/fonts/truetype/dejavu/";

struct Fonts {
    FT_Library lib = nullptr;
    cairo_font_face_t* sans_bold = nullptr;
    cairo_font_face_t* sans = nullptr;
    cairo_font_face_t* serif_bold = nullptr;
    cairo_font_face_t* serif = nullptr;
    std::vector<FT_Face> faces;

    bool load()
    {
        if (FT_Init_FreeType(&lib) != 0)
            return false;
        return (sans_bold = face("DejaVuSans-Bold.ttf")) && (sans = face("DejaVuSans.ttf")) &&
               (serif_bold = face("DejaVuSerif-Bold.ttf")) && (serif = face("DejaVuSerif.ttf"));
    }
    cairo_font_face_t* face(const char* file)
    {
        std::string path = std::string(FONT_DIR) + file;
        FT_Face f;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) {
            fprintf(stderr, "sheetgen: cannot load %s\n", path.c_str());
            return nullptr;
        }
        faces.push_back(f);
        return cairo_ft_font_face_create_for_ft_face(f, 0);
    }
};

Fonts fonts;

enum Align { LEFT, CENTRE, RIGHT };

struct TextStyle {
    cairo_font_face_t* face;
    double size;          // pixels per em
    double slant = 0.0;   // italic: horizontal shear per pixel of height
    double xscale = 1.0;  // narrower or wider letters
    bool hinted = true;
};

void use_style(cairo_t* cr, const TextStyle& s)
{
    cairo_set_font_face(cr, s.face);
    cairo_matrix_t m;
    cairo_matrix_init(&m, s.size * s.xscale, 0, -s.slant * s.size, s.size, 0, 0);
    cairo_set_font_matrix(cr, &m);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, s.hinted ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Ink width of a text in a style.
double text_width(cairo_t* cr, const TextStyle& s, const char* t)
{
    use_style(cr, s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, t, &e);
    return e.width;
}

// Draws a text with its baseline at y; x is its ink's left edge, centre or
// right edge.
void text(cairo_t* cr, const TextStyle& s, const char* t, double x, double y, Align a, RGB c)
{
    use_style(cr, s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, t, &e);
    double left = a == LEFT ? x : a == CENTRE ? x - e.width / 2 : x - e.width;
    set(cr, c);
    cairo_move_to(cr, left - e.x_bearing, y);
    cairo_show_text(cr, t);
}

// The path of a text, for outlines and gradients.
void text_path(cairo_t* cr, const TextStyle& s, const char* t, double x, double y, Align a)
{
    use_style(cr, s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, t, &e);
    double left = a == LEFT ? x : a == CENTRE ? x - e.width / 2 : x - e.width;
    cairo_move_to(cr, left - e.x_bearing, y);
    cairo_text_path(cr, t);
}

// ---- suit symbols ----

RGB suit_ink(int suit) { return suit == 1 || suit == 2 ? INK_RED : INK_BLACK; }

// The path of a suit symbol in a box w wide centred on (cx, cy), point or
// stem down when flipped. The symbols are about 1.1 w high.
void suit_path(cairo_t* cr, int suit, double cx, double cy, double w, bool flip = false)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w, flip ? -w : w);
    cairo_new_path(cr);
    switch (suit) {
    case 0:  // spade: a heart upside down on a flared stem
        cairo_move_to(cr, 0, -0.56);
        cairo_curve_to(cr, 0.16, -0.30, 0.50, -0.14, 0.50, 0.12);
        cairo_curve_to(cr, 0.50, 0.34, 0.24, 0.44, 0.05, 0.24);
        cairo_curve_to(cr, 0.07, 0.38, 0.14, 0.48, 0.24, 0.55);
        cairo_line_to(cr, -0.24, 0.55);
        cairo_curve_to(cr, -0.14, 0.48, -0.07, 0.38, -0.05, 0.24);
        cairo_curve_to(cr, -0.24, 0.44, -0.50, 0.34, -0.50, 0.12);
        cairo_curve_to(cr, -0.50, -0.14, -0.16, -0.30, 0, -0.56);
        cairo_close_path(cr);
        break;
    case 1:  // heart
        cairo_move_to(cr, 0, -0.26);
        cairo_curve_to(cr, -0.06, -0.52, -0.50, -0.58, -0.50, -0.18);
        cairo_curve_to(cr, -0.50, 0.10, -0.18, 0.26, 0, 0.54);
        cairo_curve_to(cr, 0.18, 0.26, 0.50, 0.10, 0.50, -0.18);
        cairo_curve_to(cr, 0.50, -0.58, 0.06, -0.52, 0, -0.26);
        cairo_close_path(cr);
        break;
    case 2:  // diamond, its sides slightly drawn in
        cairo_move_to(cr, 0, -0.56);
        cairo_curve_to(cr, 0.12, -0.36, 0.26, -0.18, 0.42, 0);
        cairo_curve_to(cr, 0.26, 0.18, 0.12, 0.36, 0, 0.56);
        cairo_curve_to(cr, -0.12, 0.36, -0.26, 0.18, -0.42, 0);
        cairo_curve_to(cr, -0.26, -0.18, -0.12, -0.36, 0, -0.56);
        cairo_close_path(cr);
        break;
    default:  // club: three leaves on a flared stem
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -0.29, 0.235, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.265, 0.10, 0.235, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.265, 0.10, 0.235, 0, 2 * M_PI);
        cairo_move_to(cr, -0.12, -0.10);
        cairo_line_to(cr, 0.12, -0.10);
        cairo_line_to(cr, 0.12, 0.12);
        cairo_line_to(cr, -0.12, 0.12);
        cairo_close_path(cr);
        cairo_move_to(cr, -0.05, 0.10);
        cairo_curve_to(cr, -0.05, 0.34, -0.12, 0.46, -0.24, 0.55);
        cairo_line_to(cr, 0.24, 0.55);
        cairo_curve_to(cr, 0.12, 0.46, 0.05, 0.34, 0.05, 0.10);
        cairo_close_path(cr);
        break;
    }
    cairo_restore(cr);
}

void suit_symbol(cairo_t* cr, int suit, double cx, double cy, double w, RGB c, bool flip = false)
{
    suit_path(cr, suit, cx, cy, w, flip);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set(cr, c);
    cairo_fill(cr);
}

// ---- card corners ----

// The rounded corner of every card: these pixels of a 48 x 80 face, counted
// from its top-left corner, are cut away (mirrored for the other corners).
const int CUT[3][2] = {{0, 0}, {1, 0}, {0, 1}};

bool corner_cut(int fx, int fy)
{
    if (fx < 0 || fy < 0 || fx >= 48 || fy >= 80)
        return true;
    int cx = fx < 24 ? fx : 47 - fx;
    int cy = fy < 40 ? fy : 79 - fy;
    for (const auto& c : CUT)
        if (c[0] == cx && c[1] == cy)
            return true;
    return false;
}

// ---- the pixel buffer of a sheet ----

struct Sheet {
    int w, h;
    cairo_surface_t* surface;
    cairo_t* cr;

    Sheet(int width, int height) : w(width), h(height)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(surface);
        fill_rect(cr, 0, 0, w, h, BLACK);
    }
    ~Sheet()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    uint32_t* row(int y)
    {
        return (uint32_t*)(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    }
    RGB get(int x, int y) { return row(y)[x] & 0xFFFFFF; }
    void put(int x, int y, RGB c) { row(y)[x] = c; }
};

// Pixels set directly (corners and patches) are set after the cairo drawing:
// flush before, mark dirty after.
void begin_pixels(Sheet& s) { cairo_surface_flush(s.surface); }
void end_pixels(Sheet& s) { cairo_surface_mark_dirty(s.surface); }

// Cuts the four rounded corners of a face at (x, y) to the colour around it.
void cut_corners(Sheet& s, int x, int y, RGB around)
{
    for (int fy = 0; fy < 80; fy++)
        for (int fx = 0; fx < 48; fx++)
            if (corner_cut(fx, fy))
                s.put(x + fx, y + fy, around);
}

// A white card 48 x 80 at (x, y); its corners are cut later.
void blank_card(cairo_t* cr, int x, int y) { fill_rect(cr, x, y, 48, 80, WHITE); }

// ---- card faces ----

const char* RANK_TEXT[15] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// The index of a card: rank and suit in the top-left corner, and the same
// turned round in the bottom-right corner. (x, y) is the face's top-left.
void card_index(cairo_t* cr, int x, int y, int suit, int rank)
{
    RGB ink = suit_ink(suit);
    for (int turn = 0; turn < 2; turn++) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (turn) {
            cairo_translate(cr, 48, 80);
            cairo_rotate(cr, M_PI);
        }
        TextStyle st{fonts.sans_bold, 12.5};
        const char* t = RANK_TEXT[rank];
        double w = text_width(cr, st, t);
        if (w > 8.2)
            st.xscale = 8.2 / w;
        text(cr, st, t, 6.5, 14.5, CENTRE, ink);
        suit_symbol(cr, suit, 6.5, 20.5, 7.0, ink);
        cairo_restore(cr);
    }
}

// Pip positions of the cards 2 to 10 on a 48 x 80 face: left, centre and
// right columns, four rows; pips in the lower half are turned round.
struct Pip {
    double x, y;
};

std::vector<Pip> pip_layout(int rank)
{
    const double L = 17, C = 24, R = 31;
    const double r1 = 13, r2 = 31, r3 = 49, r4 = 67, mid = 40;
    switch (rank) {
    case 2: return {{C, r1}, {C, r4}};
    case 3: return {{C, r1}, {C, mid}, {C, r4}};
    case 4: return {{L, r1}, {R, r1}, {L, r4}, {R, r4}};
    case 5: return {{L, r1}, {R, r1}, {C, mid}, {L, r4}, {R, r4}};
    case 6: return {{L, r1}, {R, r1}, {L, mid}, {R, mid}, {L, r4}, {R, r4}};
    case 7: return {{L, r1}, {R, r1}, {C, 26.5}, {L, mid}, {R, mid}, {L, r4}, {R, r4}};
    case 8: return {{L, r1}, {R, r1}, {C, 26.5}, {L, mid}, {R, mid}, {C, 53.5}, {L, r4}, {R, r4}};
    case 9:
        return {{L, r1}, {R, r1}, {L, r2}, {R, r2}, {C, mid}, {L, r3}, {R, r3}, {L, r4}, {R, r4}};
    default:
        return {{L, r1}, {R, r1}, {C, 22}, {L, r2}, {R, r2}, {L, r3}, {R, r3}, {C, 58}, {L, r4}, {R, r4}};
    }
}

void pips(cairo_t* cr, int x, int y, int suit, int rank)
{
    // The ten's two centre pips are a little smaller, to stay clear of the
    // side columns.
    for (const Pip& p : pip_layout(rank)) {
        double w = rank == 10 && p.x == 24 ? 7.5 : 8.5;
        suit_symbol(cr, suit, x + p.x, y + p.y, w, suit_ink(suit), p.y > 40);
    }
}

void ace(cairo_t* cr, int x, int y, int suit)
{
    if (suit == 0) {
        // The ace of spades: a large spade in a thin gold ring.
        set(cr, GOLD);
        cairo_set_line_width(cr, 1.0);
        cairo_arc(cr, x + 24, y + 40, 15.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        suit_symbol(cr, 0, x + 24, y + 39.5, 21, INK_BLACK);
        return;
    }
    suit_symbol(cr, suit, x + 24, y + 40, 19, suit_ink(suit));
}

// Court figures: a framed double-headed portrait, the upper half drawn and
// then turned round for the lower half.
void court_half(cairo_t* cr, int suit, int rank)
{
    bool red_suit = suit == 1 || suit == 2;
    RGB robe = rank == 12 ? (red_suit ? COURT_BLUE : COURT_RED) : (red_suit ? COURT_RED : COURT_BLUE);
    RGB trim = robe == COURT_RED ? COURT_BLUE : COURT_RED;
    RGB ink = suit_ink(suit);

    // Shoulders and robe, outlined in dark ink like a printed court card.
    cairo_move_to(cr, 13, 40);
    cairo_line_to(cr, 13, 31);
    cairo_curve_to(cr, 13, 26.5, 17, 24.5, 21, 24);
    cairo_line_to(cr, 27, 24);
    cairo_curve_to(cr, 31, 24.5, 35, 26.5, 35, 31);
    cairo_line_to(cr, 35, 40);
    cairo_close_path(cr);
    set(cr, robe);
    cairo_fill_preserve(cr);
    set(cr, INK_BLACK, 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // Sleeves in the trim colour with gold cuffs.
    for (double sx : {13.4, 30.6}) {
        fill_rect(cr, sx, 29.5, 4, 10.5, trim);
        fill_rect(cr, sx, 29.5, 4, 1, GOLD);
    }
    // A gold collar and a band down the front, with the trim colour beside it.
    set(cr, GOLD);
    cairo_move_to(cr, 18.5, 24.4);
    cairo_curve_to(cr, 21, 28, 27, 28, 29.5, 24.4);
    cairo_line_to(cr, 28.5, 24);
    cairo_curve_to(cr, 26, 26.2, 22, 26.2, 19.5, 24);
    cairo_close_path(cr);
    cairo_fill(cr);
    fill_rect(cr, 22.5, 27, 3, 13, GOLD);
    fill_rect(cr, 21.5, 27.5, 1, 12.5, trim);
    fill_rect(cr, 25.5, 27.5, 1, 12.5, trim);
    // Gold studs on the robe.
    set(cr, GOLD_LIGHT);
    for (double dy : {32.5, 37.0})
        for (double dx : {19.3, 28.7}) {
            cairo_arc(cr, dx, dy, 0.75, 0, 2 * M_PI);
            cairo_fill(cr);
        }

    // What each holds: the king a sword, the queen a flower, the jack a staff.
    if (rank == 13) {
        set(cr, GREY_ICON);
        cairo_rectangle(cr, 32.2, 17, 1.2, 19);
        cairo_fill(cr);
        fill_rect(cr, 30.6, 30.5, 4.4, 1.2, GOLD_DARK);
    } else if (rank == 12) {
        set(cr, 0x2E7D32);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, 15.5, 38);
        cairo_curve_to(cr, 15, 33, 16, 30, 16.5, 27);
        cairo_stroke(cr);
        for (int i = 0; i < 5; i++) {
            double a = i * 2 * M_PI / 5;
            set(cr, i % 2 ? COURT_RED : GOLD);
            cairo_arc(cr, 16.5 + 1.6 * cos(a), 25.8 + 1.6 * sin(a), 1.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {
        fill_rect(cr, 32, 14, 1.2, 26, GOLD_DARK);
        set(cr, GREY_ICON);
        cairo_move_to(cr, 32.6, 10.5);
        cairo_line_to(cr, 34.6, 15);
        cairo_line_to(cr, 30.6, 15);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // The hand that holds it.
    set(cr, FLESH);
    cairo_arc(cr, rank == 12 ? 16.4 : 32.6, 30.6, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);

    // Head.
    if (rank == 12) {  // the queen's hair falls to her shoulders
        set(cr, GOLD);
        cairo_move_to(cr, 19, 25);
        cairo_curve_to(cr, 17.5, 19, 19, 13.5, 24, 13.5);
        cairo_curve_to(cr, 29, 13.5, 30.5, 19, 29, 25);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    set(cr, FLESH);
    cairo_save(cr);
    cairo_translate(cr, 24, 19);
    cairo_scale(cr, 3.9, 4.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    set(cr, INK_BLACK);
    cairo_rectangle(cr, 22.0, 18.0, 1, 1);
    cairo_rectangle(cr, 25.0, 18.0, 1, 1);
    cairo_fill(cr);
    set(cr, COURT_RED);
    cairo_rectangle(cr, 23.2, 21.3, 1.6, 0.8);
    cairo_fill(cr);
    if (rank == 13) {  // the king's beard
        set(cr, 0x7A4A1E);
        cairo_move_to(cr, 20.3, 20.5);
        cairo_curve_to(cr, 20.5, 24.5, 22.5, 25.5, 24, 25.5);
        cairo_curve_to(cr, 25.5, 25.5, 27.5, 24.5, 27.7, 20.5);
        cairo_curve_to(cr, 26.5, 22.8, 21.5, 22.8, 20.3, 20.5);
        cairo_fill(cr);
    }

    // Headwear: a crown with points for the king, a smaller coronet for the
    // queen, a cap with a feather for the jack.
    if (rank == 13) {
        set(cr, GOLD);
        cairo_move_to(cr, 19.5, 15.5);
        cairo_line_to(cr, 19.2, 10.2);
        cairo_line_to(cr, 21.3, 12.6);
        cairo_line_to(cr, 24, 9.2);
        cairo_line_to(cr, 26.7, 12.6);
        cairo_line_to(cr, 28.8, 10.2);
        cairo_line_to(cr, 28.5, 15.5);
        cairo_close_path(cr);
        cairo_fill(cr);
        set(cr, COURT_RED);
        cairo_arc(cr, 24, 13.4, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (rank == 12) {
        set(cr, GOLD_LIGHT);
        cairo_move_to(cr, 20.5, 15.2);
        cairo_line_to(cr, 21, 12);
        cairo_line_to(cr, 22.6, 13.6);
        cairo_line_to(cr, 24, 11);
        cairo_line_to(cr, 25.4, 13.6);
        cairo_line_to(cr, 27, 12);
        cairo_line_to(cr, 27.5, 15.2);
        cairo_close_path(cr);
        cairo_fill(cr);
        set(cr, GOLD_DARK);
        cairo_set_line_width(cr, 0.6);
        cairo_move_to(cr, 20.5, 15.2);
        cairo_line_to(cr, 27.5, 15.2);
        cairo_stroke(cr);
    } else {
        set(cr, trim);
        cairo_move_to(cr, 19.3, 16.5);
        cairo_curve_to(cr, 19.3, 11.5, 28.7, 11.5, 28.7, 16.5);
        cairo_close_path(cr);
        cairo_fill(cr);
        fill_rect(cr, 19, 15.8, 10, 1.3, GOLD);
        set(cr, GOLD_LIGHT);
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, 27, 13);
        cairo_curve_to(cr, 30, 11, 31, 9, 30.5, 7.8);
        cairo_stroke(cr);
    }

    // The suit beside the head.
    suit_symbol(cr, suit, 16.3, 13.2, 5.0, ink);
}

void court(cairo_t* cr, int x, int y, int suit, int rank)
{
    RGB ink = suit_ink(suit);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The frame of the picture.
    cairo_rectangle(cr, 12, 7, 24, 66);
    cairo_save(cr);
    cairo_clip(cr);
    for (int turn = 0; turn < 2; turn++) {
        cairo_save(cr);
        if (turn) {
            cairo_translate(cr, 48, 80);
            cairo_rotate(cr, M_PI);
        }
        cairo_rectangle(cr, 12, 7, 24, 33);
        cairo_clip(cr);
        court_half(cr, suit, rank);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The line between the halves and the frame.
    set(cr, GOLD_DARK);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 12, 40);
    cairo_line_to(cr, 36, 40);
    cairo_stroke(cr);
    set(cr, ink);
    cairo_rectangle(cr, 11.5, 6.5, 25, 67);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void card_face(cairo_t* cr, int x, int y, int suit, int rank)
{
    blank_card(cr, x, y);
    card_index(cr, x, y, suit, rank);
    if (rank == 14)
        ace(cr, x, y, suit);
    else if (rank > 10)
        court(cr, x, y, suit, rank);
    else
        pips(cr, x, y, suit, rank);
}

// ---- card backs ----

// A card back w x h at (x, y) in the current user space: a white margin, a
// blue field with a fine lattice, and, when asked, a white medallion.
void card_back(cairo_t* cr, double x, double y, double w, double h, bool medallion)
{
    rounded_rect(cr, x, y, w, h, 2.5);
    set(cr, WHITE);
    cairo_fill_preserve(cr);
    set(cr, 0x9090A0);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    double m = 2.5;
    cairo_save(cr);
    rounded_rect(cr, x + m, y + m, w - 2 * m, h - 2 * m, 1.5);
    cairo_clip_preserve(cr);
    set(cr, BACK_BLUE);
    cairo_fill(cr);
    set(cr, BACK_LINE);
    cairo_set_line_width(cr, 0.7);
    for (double d = -h; d < w + h; d += 4) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + h, y + h);
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    cairo_stroke(cr);
    if (medallion) {
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, w * 0.23, h * 0.26);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, WHITE);
        cairo_fill_preserve(cr);
        set(cr, GOLD);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---- the card sheet ----

void prompt_card(Sheet& s, int x, int y, int suit)
{
    cairo_t* cr = s.cr;
    blank_card(cr, x, y);
    set(cr, BACK_LINE);
    cairo_set_line_width(cr, 1);
    rounded_rect(cr, x + 3.5, y + 3.5, 41, 73, 3);
    cairo_stroke(cr);
    TextStyle q{fonts.serif_bold, 22};
    // The question mark lies where the game puts the white patch and the
    // typed rank (x + 18 .. x + 37, y + 12 .. y + 31).
    text(cr, q, "?", x + 27.5, y + 29, CENTRE, NAVY);
    if (suit < 4) {
        suit_symbol(cr, suit, x + 24, y + 54, 17, suit_ink(suit));
    } else {
        text(cr, q, "?", x + 24, y + 63, CENTRE, NAVY);
    }
}

void trick_pile(cairo_t* cr, const Sprite& r)
{
    // Three cards askew under a straight one whose medallion holds the count.
    const double angles[] = {-0.16, 0.11, -0.05};
    const double dx[] = {3, 1, 2}, dy[] = {5, 3, 1.5};
    for (int i = 0; i < 3; i++) {
        cairo_save(cr);
        cairo_translate(cr, r.x + 42 + dx[i], r.y + 31 + dy[i]);
        cairo_rotate(cr, angles[i]);
        card_back(cr, -31, -20, 62, 40, false);
        cairo_restore(cr);
    }
    card_back(cr, r.x + 10.5, r.y + 9.5, 62, 40, true);
}

void last_trick_panel(cairo_t* cr, const Sprite& r)
{
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    // The gold frame.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 72, 73);
    cairo_pattern_add_color_stop_rgb(g, 0, 0xF6 / 255.0, 0xDD / 255.0, 0x86 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0xD8 / 255.0, 0xA5 / 255.0, 0x33 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x8C / 255.0, 0x63 / 255.0, 0x16 / 255.0);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 2);
    rounded_rect(cr, 1, 1, 70, 71, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    // The four places: North, West, East, South; the game writes the ranks
    // and lays the small suit icons on them.
    const Sprite places[4] = {{26, 3, 21, 30}, {3, 19, 19, 32}, {50, 20, 19, 32}, {26, 38, 21, 32}};
    for (const Sprite& p : places) {
        rounded_rect(cr, p.x, p.y, p.w, p.h, 2);
        set(cr, WHITE);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void suit_icon(cairo_t* cr, const Sprite& r, int suit, bool light)
{
    fill_rect(cr, r.x, r.y, r.w, r.h, light ? WHITE : BLACK);
    RGB ink = light ? suit_ink(suit) : (suit == 1 || suit == 2 ? INK_RED : GREY_ICON);
    suit_symbol(cr, suit, r.x + 5.5, r.y + 5.5, 8.6, ink);
}

void vul_tile(cairo_t* cr, const Sprite& r, const char* first, bool vulnerable)
{
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, 0xD4 / 255.0, 0xD4 / 255.0, 0xD4 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x96 / 255.0, 0x96 / 255.0, 0x96 / 255.0);
    rounded_rect(cr, 1, 1, 76, 38, 5);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, 0x505050);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    set(cr, 0xF0F0F0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 6, 2.5);
    cairo_line_to(cr, 72, 2.5);
    cairo_stroke(cr);
    TextStyle st{fonts.sans_bold, 13};
    text(cr, st, first, 39, 17, CENTRE, vulnerable ? 0xA00000 : 0x1E5A28);
    text(cr, st, "Vuln", 39, 33, CENTRE, 0x202020);
    cairo_restore(cr);
}

void contract_box(cairo_t* cr, const Sprite& top, const Sprite& bottom)
{
    const RGB frame = 0x880000;
    // Top: rounded upper corners, the word Contract breaking the line.
    cairo_save(cr);
    cairo_translate(cr, top.x, top.y);
    set(cr, frame);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 1.5, 51);
    cairo_line_to(cr, 1.5, 14);
    cairo_arc(cr, 9.5, 14, 8, M_PI, 3 * M_PI / 2);
    cairo_line_to(cr, 72.5, 6);
    cairo_arc(cr, 72.5, 14, 8, 3 * M_PI / 2, 2 * M_PI);
    cairo_line_to(cr, 80.5, 51);
    cairo_stroke(cr);
    TextStyle st{fonts.serif, 12, 0.22};
    double w = text_width(cr, st, "Contract");
    fill_rect(cr, 41 - w / 2 - 3, 0, w + 6, 12, BLACK);
    text(cr, st, "Contract", 41, 10, CENTRE, 0x9A9A9A);
    cairo_restore(cr);
    // Bottom: rounded lower corners, open at the top.
    cairo_save(cr);
    cairo_translate(cr, bottom.x, bottom.y);
    set(cr, frame);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 1.5, 0);
    cairo_line_to(cr, 1.5, 20);
    cairo_arc_negative(cr, 9.5, 20, 8, M_PI, M_PI / 2);
    cairo_line_to(cr, 72.5, 28);
    cairo_arc_negative(cr, 72.5, 20, 8, M_PI / 2, 0);
    cairo_line_to(cr, 80.5, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void alert_tile(cairo_t* cr, const Sprite& r, const char* letter)
{
    set(cr, YELLOW);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, 10, 10);
    cairo_stroke(cr);
    TextStyle st{fonts.sans_bold, 9.5};
    text(cr, st, letter, r.x + 5.5, r.y + 8.6, CENTRE, YELLOW);
}

// The fan patches, made from the corner shape: a card with its black line
// laid over a white card. A pixel of the patch inside the new card's face
// shows the face; one next to the face (4-neighbour) is its black outline;
// any other shows the white card below.
void fan_patch(Sheet& s, const Sprite& at, int face_x0, int face_y0, int w, int h)
{
    // (face_x0, face_y0): face coordinates of the patch's top-left pixel.
    auto face_white = [](int fx, int fy) { return !corner_cut(fx, fy); };
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            int fx = face_x0 + i, fy = face_y0 + j;
            RGB c;
            if (face_white(fx, fy))
                c = WHITE;
            else if (face_white(fx - 1, fy) || face_white(fx + 1, fy) || face_white(fx, fy - 1) ||
                     face_white(fx, fy + 1))
                c = BLACK;
            else
                c = WHITE;
            s.put(at.x + i, at.y + j, c);
        }
}

void draw_card_sheet(Sheet& s)
{
    cairo_t* cr = s.cr;
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            Sprite f = sprites::card_on_table(suit, rank);
            card_face(cr, f.x, f.y, suit, rank);
        }
    for (int suit = 0; suit < 4; suit++) {
        Sprite p = sprites::prompt_card(suit);
        prompt_card(s, p.x, p.y, suit);
    }
    prompt_card(s, sprites::prompt_card_any.x, sprites::prompt_card_any.y, 4);
    trick_pile(cr, sprites::trick_pile);
    last_trick_panel(cr, sprites::last_trick_panel);
    for (int suit = 0; suit < 4; suit++) {
        suit_icon(cr, sprites::suit_icon_light(suit), suit, true);
        suit_icon(cr, sprites::suit_icon_dark(suit), suit, false);
    }
    vul_tile(cr, sprites::vul_both, "All", true);
    vul_tile(cr, sprites::vul_ns, "N&S", true);
    vul_tile(cr, sprites::vul_none, "Non", false);
    vul_tile(cr, sprites::vul_we, "W&E", true);
    contract_box(cr, sprites::contract_box_top, sprites::contract_box_bottom);
    alert_tile(cr, sprites::alert_s, "S");
    alert_tile(cr, sprites::alert_b, "B");
    alert_tile(cr, sprites::alert_j, "J");
    alert_tile(cr, sprites::alert_g, "G");

    begin_pixels(s);
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            Sprite f = sprites::card_on_table(suit, rank);
            cut_corners(s, f.x, f.y, BLACK);
        }
    // The prompt cards are only ever laid at a place on the felt.
    for (int suit = 0; suit < 5; suit++) {
        Sprite p = suit < 4 ? sprites::prompt_card(suit) : sprites::prompt_card_any;
        cut_corners(s, p.x, p.y, FELT);
    }
    // Top-left: the black line left of the face, face rows 0..2. Bottom-left:
    // face rows 77..79. Top-right: the black line above the face and the one
    // right of it, face columns 45..47 and rows 0..2.
    fan_patch(s, sprites::fan_patch_tl, -1, 0, 3, 3);
    fan_patch(s, sprites::fan_patch_bl, -1, 77, 3, 3);
    fan_patch(s, sprites::fan_patch_tr, 45, -1, 4, 4);
    // fan_patch_black stays as the background left it: black.
    end_pixels(s);
}

// ---- the table sheet ----

// A player's two hands holding a fanned pack, drawn in a 190 x 85 frame
// with the arms coming from the top.
void player(cairo_t* cr, RGB sleeve, RGB cuff)
{
    // Arms.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        cairo_pattern_t* g = cairo_pattern_create_linear(95 + side * 70, 0, 95 + side * 20, 0);
        double r = ((sleeve >> 16) & 255) / 255.0, gr = ((sleeve >> 8) & 255) / 255.0, b = (sleeve & 255) / 255.0;
        cairo_pattern_add_color_stop_rgb(g, 0, r * 0.55, gr * 0.55, b * 0.55);
        cairo_pattern_add_color_stop_rgb(g, 1, r, gr, b);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, 21);
        cairo_move_to(cr, 95 + side * 46, -12);
        cairo_curve_to(cr, 95 + side * 45, 10, 95 + side * 36, 24, 95 + side * 24, 33);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        set(cr, cuff);
        cairo_set_line_width(cr, 19);
        cairo_move_to(cr, 95 + side * 27.5, 30.5);
        cairo_line_to(cr, 95 + side * 24, 33);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The pack, fanned away from the player.
    for (int i = 0; i < 7; i++) {
        cairo_save(cr);
        cairo_translate(cr, 95, 40);
        cairo_rotate(cr, (i - 3) * 0.19);
        card_back(cr, -13, 2, 26, 40, false);
        cairo_restore(cr);
    }
    // Hands: fingers spread on the backs of the cards, palms at the sides of
    // the pack, thumbs across its base.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; k++) {
            double x0 = 95 + side * (16 + k), y0 = 46 + 2 * k;
            double x1 = 95 + side * (12 + 3.5 * k), y1 = 60 + 3 * k;
            for (int pass = 0; pass < 2; pass++) {
                set(cr, pass ? FLESH : 0xB8875E);
                cairo_set_line_width(cr, pass ? 3.2 : 4.4);
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                cairo_stroke(cr);
            }
        }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 95 + side * 15, 44);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 8, 10);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, FLESH);
        cairo_fill_preserve(cr);
        set(cr, 0xB8875E);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        set(cr, FLESH);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, 95 + side * 12, 50);
        cairo_line_to(cr, 95 + side * 3, 56);
        cairo_stroke(cr);
        set(cr, 0xB8875E);
        cairo_set_line_width(cr, 0.7);
        cairo_move_to(cr, 95 + side * 5.5, 56.5);
        cairo_line_to(cr, 95 + side * 3, 57.5);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
}

// Felt edges of the table top: x at the left and right for a row y.
const double FELT_TOP = 97, FELT_BOTTOM = 265;
const double FELT_TOP_L = 312, FELT_TOP_R = 504, FELT_BOTTOM_L = 280, FELT_BOTTOM_R = 536;

void score_pad(cairo_t* cr, double x, double y, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Paper with a red rule down the middle and blue lines.
    fill_rect(cr, 0.5, 0.5, 22, 17, 0x6A6A6A);
    fill_rect(cr, 0, 0, 22, 17, 0xF8F6EC);
    set(cr, 0x6C8CD0);
    cairo_set_line_width(cr, 0.6);
    for (double ly = 4.5; ly < 17; ly += 3) {
        cairo_move_to(cr, 1, ly);
        cairo_line_to(cr, 21, ly);
    }
    cairo_stroke(cr);
    set(cr, 0xD04040);
    cairo_move_to(cr, 11, 1);
    cairo_line_to(cr, 11, 16);
    cairo_move_to(cr, 1, 3);
    cairo_line_to(cr, 21, 3);
    cairo_stroke(cr);
    // The pencil across one corner.
    cairo_translate(cr, 16, 13);
    cairo_rotate(cr, -0.7);
    fill_rect(cr, 0, -1.3, 15, 2.6, 0xF2C230);
    fill_rect(cr, 13, -1.3, 3, 2.6, 0xD08080);
    set(cr, 0xE8C8A0);
    cairo_move_to(cr, 0, -1.3);
    cairo_line_to(cr, -3.5, 0);
    cairo_line_to(cr, 0, 1.3);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, 0x303030);
    cairo_move_to(cr, -2.2, -0.5);
    cairo_line_to(cr, -3.5, 0);
    cairo_line_to(cr, -2.2, 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void card_table(cairo_t* cr)
{
    // Legs: two at the back, inset and shorter, and two at the front corners.
    const double apron = 272, apron_bottom = 280, leg_end = 297;
    auto leg = [&](double x, double top, double bottom, double w, RGB c) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
        double r = ((c >> 16) & 255) / 255.0, gr = ((c >> 8) & 255) / 255.0, b = (c & 255) / 255.0;
        cairo_pattern_add_color_stop_rgb(g, 0, r * 1.3, gr * 1.3, b * 1.3);
        cairo_pattern_add_color_stop_rgb(g, 1, r * 0.6, gr * 0.6, b * 0.6);
        cairo_set_source(cr, g);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w - 1.5, bottom);
        cairo_line_to(cr, x + 1.5, bottom);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    leg(300, apron_bottom - 1, 289, 8, WOOD_DARK);
    leg(508, apron_bottom - 1, 289, 8, WOOD_DARK);
    leg(276, apron_bottom - 1, leg_end, 11, WOOD);
    leg(529, apron_bottom - 1, leg_end, 11, WOOD);

    // The front of the rim.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, apron, 0, apron_bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, 0x5E / 255.0, 0x16 / 255.0, 0x12 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x2A / 255.0, 0x08 / 255.0, 0x06 / 255.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 273, apron, 271, apron_bottom - apron);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    // The rim around the top, lit from the far side.
    cairo_move_to(cr, 304, 90.5);
    cairo_line_to(cr, 512, 90.5);
    cairo_line_to(cr, 544, apron);
    cairo_line_to(cr, 273, apron);
    cairo_close_path(cr);
    g = cairo_pattern_create_linear(0, 90, 0, apron);
    cairo_pattern_add_color_stop_rgb(g, 0, 0x9A / 255.0, 0x3A / 255.0, 0x2A / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0x6E / 255.0, 0x1C / 255.0, 0x15 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x52 / 255.0, 0x12 / 255.0, 0x0E / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A highlight along the outer edge and a dark groove at the felt.
    set(cr, WOOD_LIGHT);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 304.5, 91.5);
    cairo_line_to(cr, 511.5, 91.5);
    cairo_stroke(cr);
    set(cr, WOOD_DARK);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, FELT_TOP_L - 0.8, FELT_TOP - 0.8);
    cairo_line_to(cr, FELT_TOP_R + 0.8, FELT_TOP - 0.8);
    cairo_line_to(cr, FELT_BOTTOM_R + 0.8, FELT_BOTTOM + 0.8);
    cairo_line_to(cr, FELT_BOTTOM_L - 0.8, FELT_BOTTOM + 0.8);
    cairo_close_path(cr);
    cairo_stroke(cr);

    // The felt: one flat colour, so that calls and cards laid on it with
    // felt patches show no seams.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    set(cr, FELT);
    cairo_move_to(cr, FELT_TOP_L, FELT_TOP);
    cairo_line_to(cr, FELT_TOP_R, FELT_TOP);
    cairo_line_to(cr, FELT_BOTTOM_R, FELT_BOTTOM);
    cairo_line_to(cr, FELT_BOTTOM_L, FELT_BOTTOM);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

    // Score pads with their pencils near two corners.
    score_pad(cr, 322, 103, -0.08);
    score_pad(cr, 500, 238, 0.10);
}

void new_hand(cairo_t* cr, const Sprite& r)
{
    for (int i = 0; i < 5; i++) {
        cairo_save(cr);
        cairo_translate(cr, r.x + 36, r.y + 56);
        cairo_rotate(cr, (i - 2) * 0.32);
        card_back(cr, -13, -48, 26, 40, false);
        cairo_restore(cr);
    }
}

void logo(cairo_t* cr, const Sprite& r)
{
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    TextStyle st{fonts.serif_bold, 33, 0.2, 1.0, false};
    text_path(cr, st, "Tenace", 74, 33, CENTRE);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 34);
    cairo_pattern_add_color_stop_rgb(g, 0, 0xF6 / 255.0, 0xDD / 255.0, 0x86 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0xD8 / 255.0, 0xA5 / 255.0, 0x33 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x9C / 255.0, 0x6E / 255.0, 0x1A / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, 0x5A3A08);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // A rule with the four suits under the name.
    set(cr, GOLD_DARK);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 10, 41.5);
    cairo_line_to(cr, 44, 41.5);
    cairo_move_to(cr, 104, 41.5);
    cairo_line_to(cr, 138, 41.5);
    cairo_stroke(cr);
    for (int suit = 0; suit < 4; suit++)
        suit_symbol(cr, suit, 56 + 12 * suit, 41.5, 8, suit == 1 || suit == 2 ? INK_RED : 0xE8E8E8);
    cairo_restore(cr);
}

void button(cairo_t* cr, const Sprite& r, const char* label, RGB face, RGB rim, double rim_w, RGB ink)
{
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    rounded_rect(cr, 0.5 + rim_w / 2, 0.5 + rim_w / 2, 67 - rim_w, 21 - rim_w, 5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 22);
    double fr = ((face >> 16) & 255) / 255.0, fg = ((face >> 8) & 255) / 255.0, fb = (face & 255) / 255.0;
    cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, fr * 1.08), std::min(1.0, fg * 1.08),
                                     std::min(1.0, fb * 1.08));
    cairo_pattern_add_color_stop_rgb(g, 1, fr * 0.82, fg * 0.82, fb * 0.82);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, rim);
    cairo_set_line_width(cr, rim_w);
    cairo_stroke(cr);
    TextStyle st{fonts.sans_bold, 10.5};
    text(cr, st, label, 34, 15, CENTRE, ink);
    cairo_restore(cr);
}

// The glyphs of the calls: white italic serif on the felt.
void bid_strip(cairo_t* cr)
{
    fill_rect(cr, 236, 6, 328, 24, FELT);
    TextStyle st{fonts.serif_bold, 13.5, 0.2};
    for (int d = 1; d <= 7; d++) {
        Sprite g = sprites::bid_digit(d);
        char t[2] = {(char)('0' + d), 0};
        // Ink stays in columns 0..11: the strain glyph covers columns 12, 13.
        text(cr, st, t, g.x + 6.5, g.y + 10.5, CENTRE, WHITE);
    }
    auto word = [&](const Sprite& g, const char* t) { text(cr, st, t, g.x + 1, g.y + 10.5, LEFT, WHITE); };
    word(sprites::bid_double, "DB");
    word(sprites::bid_redouble, "RD");
    word(sprites::bid_pass, "NB");
    text(cr, st, "??", sprites::bid_prompt.x + 8, sprites::bid_prompt.y + 10.5, CENTRE, WHITE);
    word(sprites::bid_nt, "NT");
    for (int suit = 0; suit < 4; suit++) {
        Sprite g = sprites::bid_suit(suit);
        suit_symbol(cr, suit, g.x + 7, g.y + 7.5, 11.5, suit == 1 || suit == 2 ? INK_RED : INK_BLACK);
    }
}

// The felt corners: felt where a card's corner is cut away (and beside the
// card, the fifth column of the right-hand patches), white on the card.
void felt_corner(Sheet& s, const Sprite& at, int face_x0, int face_y0)
{
    for (int j = 0; j < at.h; j++)
        for (int i = 0; i < at.w; i++)
            s.put(at.x + i, at.y + j, corner_cut(face_x0 + i, face_y0 + j) ? FELT : WHITE);
}

void draw_table_sheet(Sheet& s)
{
    cairo_t* cr = s.cr;
    // The players: North at the top, West and East turned towards the table.
    // Their rectangles overlap; the shared pixels are black in all three.
    struct Seat {
        double tx, ty, angle;
        RGB sleeve, cuff;
    };
    const Seat seats[3] = {{5, 0, 0, 0x2F5FA8, 0xE8E8F0},                 // North
                           {0, 103 + 190, -M_PI / 2, 0x2E7A48, 0xF0EEDC},  // West
                           {113 + 85, 90, M_PI / 2, 0x8A3A6A, 0xF0E4EA}};  // East
    for (const Seat& p : seats) {
        cairo_save(cr);
        cairo_translate(cr, p.tx, p.ty);
        cairo_rotate(cr, p.angle);
        cairo_rectangle(cr, 0, 0, 190, 85);
        cairo_clip(cr);
        player(cr, p.sleeve, p.cuff);
        cairo_restore(cr);
    }
    card_table(cr);
    new_hand(cr, sprites::new_hand);
    logo(cr, sprites::logo);
    button(cr, sprites::button_replay, "Replay", 0xD2D2D2, 0x6E6E6E, 1, 0x202020);
    button(cr, sprites::button_continue, "Continue", 0xF2F4F8, 0x2A5CC8, 2, 0x183C8C);
    bid_strip(cr);
    fill_rect(cr, 80, 380, 62, 90, FELT);

    begin_pixels(s);
    felt_corner(s, sprites::felt_corner_tl, 0, 0);
    felt_corner(s, sprites::felt_corner_bl, 0, 75);
    felt_corner(s, sprites::felt_corner_tr, 44, 0);
    felt_corner(s, sprites::felt_corner_br, 44, 75);
    end_pixels(s);
}

// ---- reduction to a palette ----

struct Box {
    std::vector<std::pair<RGB, uint32_t>> colours;  // colour, pixel count
};

int channel(RGB c, int ch) { return (c >> (16 - 8 * ch)) & 255; }

// Splits the colour histogram by median cut into at most n boxes and returns
// the weighted mean of each.
std::vector<RGB> median_cut(std::vector<std::pair<RGB, uint32_t>> hist, size_t n)
{
    std::vector<Box> boxes;
    if (hist.empty() || n == 0)
        return {};
    boxes.push_back({std::move(hist)});
    while (boxes.size() < n) {
        // The box with the widest channel range (weighted by its pixels) goes.
        int best = -1, best_ch = 0;
        double best_score = 0;
        for (size_t b = 0; b < boxes.size(); b++) {
            if (boxes[b].colours.size() < 2)
                continue;
            uint64_t count = 0;
            for (auto& c : boxes[b].colours)
                count += c.second;
            for (int ch = 0; ch < 3; ch++) {
                int lo = 255, hi = 0;
                for (auto& c : boxes[b].colours) {
                    lo = std::min(lo, channel(c.first, ch));
                    hi = std::max(hi, channel(c.first, ch));
                }
                double score = (double)(hi - lo) * std::sqrt((double)count);
                if (score > best_score) {
                    best_score = score;
                    best = (int)b;
                    best_ch = ch;
                }
            }
        }
        if (best < 0)
            break;
        auto& cs = boxes[best].colours;
        std::sort(cs.begin(), cs.end(), [&](const auto& a, const auto& b) {
            int ca = channel(a.first, best_ch), cb = channel(b.first, best_ch);
            return ca != cb ? ca < cb : a.first < b.first;
        });
        uint64_t total = 0, run = 0;
        for (auto& c : cs)
            total += c.second;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < cs.size(); i++) {
            run += cs[i].second;
            cut = i + 1;
            if (run * 2 >= total)
                break;
        }
        Box other{std::vector<std::pair<RGB, uint32_t>>(cs.begin() + (long)cut, cs.end())};
        cs.resize(cut);
        boxes.push_back(std::move(other));
    }
    std::vector<RGB> out;
    for (auto& b : boxes) {
        double sum[3] = {0, 0, 0};
        uint64_t count = 0;
        for (auto& c : b.colours) {
            for (int ch = 0; ch < 3; ch++)
                sum[ch] += (double)channel(c.first, ch) * c.second;
            count += c.second;
        }
        RGB m = 0;
        for (int ch = 0; ch < 3; ch++)
            m |= (RGB)std::lround(sum[ch] / (double)count) << (16 - 8 * ch);
        out.push_back(m);
    }
    return out;
}

int distance(RGB a, RGB b)
{
    int d = 0;
    for (int ch = 0; ch < 3; ch++) {
        int e = channel(a, ch) - channel(b, ch);
        d += e * e;
    }
    return d;
}

// Colours per sheet: each costs the game one allocation (a round trip to the
// server) at start-up, and an 8-bit screen has few to give.
const size_t MAX_COLOURS = 80;

// Maps every pixel of a sheet to a palette of at most MAX_COLOURS: the base
// colours that the sheet uses stay exact, the others share what is left.
std::vector<RGB> reduce(Sheet& s)
{
    cairo_surface_flush(s.surface);
    std::map<RGB, uint32_t> count;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            count[s.get(x, y)]++;
    std::vector<RGB> palette;
    std::vector<std::pair<RGB, uint32_t>> rest;
    for (auto& c : count) {
        bool base = std::find(std::begin(BASE_COLOURS), std::end(BASE_COLOURS), c.first) != std::end(BASE_COLOURS);
        if (base)
            palette.push_back(c.first);
        else
            rest.push_back(c);
    }
    if (palette.size() + rest.size() <= MAX_COLOURS) {
        for (auto& c : rest)
            palette.push_back(c.first);
    } else {
        for (RGB m : median_cut(rest, MAX_COLOURS - palette.size()))
            if (std::find(palette.begin(), palette.end(), m) == palette.end())
                palette.push_back(m);
    }
    std::map<RGB, RGB> nearest;
    for (auto& c : count) {
        RGB best = palette[0];
        int bd = distance(c.first, best);
        for (RGB p : palette) {
            int d = distance(c.first, p);
            if (d < bd) {
                bd = d;
                best = p;
            }
        }
        nearest[c.first] = best;
    }
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            s.put(x, y, nearest[s.get(x, y)]);
    cairo_surface_mark_dirty(s.surface);
    // The palette in order of use, most used first; ties by colour.
    std::map<RGB, uint32_t> used;
    for (auto& c : count)
        used[nearest[c.first]] += c.second;
    std::vector<RGB> order;
    for (auto& u : used)
        order.push_back(u.first);
    std::stable_sort(order.begin(), order.end(), [&](RGB a, RGB b) { return used[a] > used[b]; });
    return order;
}

// ---- XPM output ----

const char KEY_CHARS[] =
    " .XoO+@#$%&*=-;:>,<1234567890qwertyuipasdfghjklzxcvbnmMNBVCZASDFGHJKLPIUYTREWQ!~^/()_`'][{}|";

bool write_xpm(Sheet& s, const std::vector<RGB>& palette, const std::string& path, const char* name,
               const char* what)
{
    FILE* f = fopen(path.c_str(), "w");
    if (f == nullptr) {
        fprintf(stderr, "sheetgen: cannot write %s\n", path.c_str());
        return false;
    }
    // One character a pixel while the keys suffice, else two.
    const size_t nk = strlen(KEY_CHARS);
    const int cpp = palette.size() <= nk ? 1 : 2;
    std::map<RGB, std::string> key;
    for (size_t i = 0; i < palette.size(); i++)
        key[palette[i]] = cpp == 1 ? std::string(1, KEY_CHARS[i])
                                   : std::string(1, KEY_CHARS[i % nk]) + KEY_CHARS[i / nk];
    fprintf(f, "// %s: written by tools/sheetgen, which draws it; regenerate, do not edit.\n", what);
    fprintf(f, "#include \"gfx/image.h\"\n\n");
    fprintf(f, "const char* const %s[] = {\n", name);
    fprintf(f, "\"%d %d %zu %d\",\n", s.w, s.h, palette.size(), cpp);
    for (RGB c : palette)
        fprintf(f, "\"%s c #%06X\",\n", key[c].c_str(), (unsigned)c);
    for (int y = 0; y < s.h; y++) {
        std::string line = "\"";
        for (int x = 0; x < s.w; x++)
            line += key[s.get(x, y)];
        line += y + 1 < s.h ? "\",\n" : "\"\n";
        fputs(line.c_str(), f);
    }
    fprintf(f, "};\n");
    return fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: sheetgen OUTDIR [PNGDIR]\n");
        return 2;
    }
    if (!fonts.load())
        return 1;
    std::string out = argv[1];

    Sheet cards(card_sheet_w, card_sheet_h);
    draw_card_sheet(cards);
    std::vector<RGB> cards_palette = reduce(cards);

    Sheet table(table_sheet_w, table_sheet_h);
    draw_table_sheet(table);
    std::vector<RGB> table_palette = reduce(table);

    bool ok = write_xpm(cards, cards_palette, out + "/cards_xpm.cpp", "cards_xpm", "The card sheet") &&
              write_xpm(table, table_palette, out + "/card2_xpm.cpp", "card2_xpm", "The table sheet");
    if (ok && argc == 3) {
        std::string png = argv[2];
        ok = cairo_surface_write_to_png(cards.surface, (png + "/cards.png").c_str()) == CAIRO_STATUS_SUCCESS &&
             cairo_surface_write_to_png(table.surface, (png + "/table.png").c_str()) == CAIRO_STATUS_SUCCESS;
    }
    return ok ? 0 : 1;
}
