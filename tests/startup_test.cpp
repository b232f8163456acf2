// The quick start leaves every pixel as it was: the sheets the game decodes
// itself equal what the Xpm library makes of the same data (pixels and mask),
// the first auction screen is the same with either, on screens of depth 24,
// 16 and 8; data the game does not decode itself goes to the library; and
// the larger fonts, loaded at their first use, draw as when loaded up front.
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/pixels.h"
#include "tests/first_expose.h"

#include <X11/xpm.h>

namespace {

// The raw pixel values of a drawable (0 x 0 when it is None).
std::vector<unsigned long> raw(Display* d, Drawable draw, int width, int height)
{
    std::vector<unsigned long> v;
    if (draw == None)
        return v;
    XImage* img = XGetImage(d, draw, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (img == nullptr) {
        ADD_FAILURE() << "cannot read the drawable";
        return v;
    }
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            v.push_back(XGetPixel(img, x, y));
    XDestroyImage(img);
    return v;
}

int differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); i++)
        n += a[i] != b[i];
    return n;
}

// What the Xpm library makes of the data in the game's colormap, asking the
// server for every colour as closely as it can.
struct LibrarySheet {
    Pixmap pixmap = None, mask = None;
    int status = 0;
    LibrarySheet(Win* w, const char* const* data)
    {
        XpmAttributes attr;
        attr.valuemask = XpmColormap | XpmCloseness;
        attr.colormap = w->cmap;
        attr.closeness = 65535;
        status = XpmCreatePixmapFromData(w->display, w->window, const_cast<char**>(data), &pixmap, &mask, &attr);
    }
};

// Both sheets as the library made them when it loaded them itself, each colour
// asked of the server, right after the palette: on a server of their own of
// the same depth, by a client that does only that.
std::vector<std::vector<unsigned long>> sheets_by_library(const char* screen, std::vector<XColor>* cells)
{
    XvfbServer x(screen);
    EXPECT_TRUE(x.ok());
    std::vector<std::vector<unsigned long>> out;
    Win* r = new Win();
    r->display = XOpenDisplay(x.name().c_str());
    if (r->display == nullptr) {
        ADD_FAILURE() << "cannot open " << x.name();
        delete r;
        return out;
    }
    r->screen = DefaultScreen(r->display);
    r->depth = DefaultDepth(r->display, r->screen);
    r->cmap = DefaultColormap(r->display, r->screen);
    r->window = XCreateSimpleWindow(r->display, RootWindow(r->display, r->screen), 0, 0, 10, 10, 0, 0, 0);
    r->colour_math = 4;  // the palette asked of the server, colour by colour
    r->private_colormap();
    const char* const* data[2] = {cards_xpm, card2_xpm};
    const int widths[2] = {640, 639};
    for (int s = 0; s < 2; s++) {
        LibrarySheet lib(r, data[s]);
        EXPECT_GE(lib.status, 0);
        out.push_back(raw(r->display, lib.pixmap, widths[s], 480));
    }
    if (DefaultVisual(r->display, r->screen)->c_class != TrueColor) {
        cells->resize((size_t)1 << r->depth);
        for (size_t i = 0; i < cells->size(); i++)
            (*cells)[i].pixel = i;
        XQueryColors(r->display, r->cmap, cells->data(), (int)cells->size());
    }
    close_game_display(r);
    delete r;
    return out;
}

class FirstScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(FirstScreen, SheetsAreWhatTheLibraryMadeOnAFreshServer)
{
    std::vector<XColor> want_cells;
    const auto want = sheets_by_library(GetParam(), &want_cells);
    ASSERT_EQ(want.size(), 2u);

    XvfbServer x(GetParam());
    ASSERT_TRUE(x.ok());
    DisplayScope scope(x.name());
    ScratchDir dir;
    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    w->send_sheets(INT_MAX);
    const int widths[2] = {640, 639};
    for (int s = 0; s < 2; s++)
        EXPECT_EQ(differing(raw(w->display, w->images[s]->pixmap, widths[s], 480), want[s]), 0) << "sheet " << s;
    // On a colormapped screen the same pixels mean the same colours only with
    // the same colormap.
    int cells_differ = 0;
    if (!want_cells.empty()) {
        std::vector<XColor> cells(want_cells.size());
        for (size_t i = 0; i < cells.size(); i++)
            cells[i].pixel = i;
        XQueryColors(w->display, w->cmap, cells.data(), (int)cells.size());
        for (size_t i = 0; i < cells.size(); i++)
            cells_differ += cells[i].red != want_cells[i].red || cells[i].green != want_cells[i].green ||
                            cells[i].blue != want_cells[i].blue;
    }
    EXPECT_EQ(cells_differ, 0);
    close_game_display(w);
    delete w;
}

// Only on TrueColor screens: on a colormapped one a second load would find
// the colormap fuller, and the test above covers it.
class TrueColourScreen : public ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    TrueColourScreen() { screen_size = GetParam(); }
};

TEST_P(TrueColourScreen, IsTheSameWithSheetsMadeByTheLibrary)
{
    ASSERT_EQ(DefaultVisual(w->display, w->screen)->c_class, TrueColor);
    first_expose(w);
    EXPECT_EQ(w->mode, MODE_BID);
    // The screen drawn again as it stands, still before the sheets are all
    // there: the first expose of some auctions shows the computer's calls
    // being made, which a redraw shows made.
    w->expose_redraw();
    XSync(w->display, False);
    const std::vector<unsigned long> first = raw(w->display, w->window, w->win_w, w->win_h);
    EXPECT_FALSE(w->send_sheets(0)) << "the first screen was drawn before the sheets were all there";
    w->send_sheets(INT_MAX);

    // Each sheet against the library's make of its data: every pixel, and no
    // mask on either side (the sheets have no transparent colour).
    const char* const* data[2] = {cards_xpm, card2_xpm};
    const int widths[2] = {640, 639};
    for (int s = 0; s < 2; s++) {
        SCOPED_TRACE(testing::Message() << "sheet " << s);
        LibrarySheet lib(w, data[s]);
        ASSERT_GE(lib.status, 0);
        Image* im = w->images[s];
        EXPECT_EQ(differing(raw(w->display, im->pixmap, widths[s], 480), raw(w->display, lib.pixmap, widths[s], 480)),
                  0);
        EXPECT_EQ(im->mask, (Pixmap)None);
        EXPECT_EQ(lib.mask, (Pixmap)None);
        // From here on the game draws from the library's pixmap.
        XFreePixmap(w->display, im->pixmap);
        im->pixmap = lib.pixmap;
        XSetTile(w->display, im->gc, im->pixmap);
    }

    // The same screen drawn again from the library's sheets.
    w->expose_redraw();
    XSync(w->display, False);
    EXPECT_EQ(differing(raw(w->display, w->window, w->win_w, w->win_h), first), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreen,
                         testing::Values("1024x768x24", "1024x768x16", "1024x768x15", "1024x768x8"));
INSTANTIATE_TEST_SUITE_P(Screens, TrueColourScreen, testing::Values("1024x768x24", "1024x768x16", "1024x768x15"));

// Small sheets, each loaded by the game and by the library on the same screen.
struct SheetCase {
    const char* what;
    std::vector<const char*> data;
};

class SheetForms : public ScreenTest {};

TEST_F(SheetForms, LoadAsTheLibraryMakesThem)
{
    const SheetCase cases[] = {
        {"plain colours", {"3 2 3 1", "a c #FF0000", "b c #00FF80", "c c #123456", "abc", "cba"}},
        {"one colour", {"2 2 1 1", ". c #FFFFFF", "..", ".."}},
        {"a transparent colour", {"3 2 2 1", "a c #FF0000", "  c None", "a a", " a "}},
        {"a colour by name", {"2 2 2 1", "a c red", "b c #0000FF", "ab", "ba"}},
        {"a short hex colour", {"2 1 2 1", "a c #F00", "b c #00F", "ab"}},
        {"a mono key as well", {"2 1 2 1", "a c #FF0000 m white", "b c #0000FF m black", "ab"}},
        {"two characters a pixel", {"2 1 2 2", "aa c #FF0000", "bb c #0000FF", "aabb"}},
        {"lowercase hex", {"2 1 2 1", "a c #ff8000", "b c #0080ff", "ab"}},
        {"a short row", {"3 2 2 1", "a c #FF0000", "b c #0000FF", "aba", "ab"}},
        {"a long row", {"3 2 2 1", "a c #FF0000", "b c #0000FF", "abab", "bab"}},
        {"a pixel of no colour", {"3 2 2 1", "a c #FF0000", "b c #0000FF", "aba", "bxb"}},
        {"a colour twice", {"2 1 2 1", "a c #FF0000", "a c #0000FF", "aa"}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        int width = 0, height = 0;
        ASSERT_EQ(sscanf(c.data[0], "%d %d", &width, &height), 2);
        testing::internal::CaptureStderr();
        const int index = w->LoadImage(const_cast<char**>(c.data.data()));
        w->send_sheets(INT_MAX);
        testing::internal::GetCapturedStderr();
        ASSERT_GE(index, 0);
        Image* im = w->images[index];
        LibrarySheet lib(w, c.data.data());
        if (lib.status < 0) {
            EXPECT_EQ(im->gc, nullptr) << "refused as the library refuses it";
            continue;
        }
        ASSERT_NE(im->gc, nullptr);
        EXPECT_EQ(differing(raw(w->display, im->pixmap, width, height), raw(w->display, lib.pixmap, width, height)),
                  0);
        EXPECT_EQ(im->mask == None, lib.mask == None);
        EXPECT_EQ(differing(raw(w->display, im->mask, width, height), raw(w->display, lib.mask, width, height)), 0);
        XFreePixmap(w->display, lib.pixmap);
        if (lib.mask != None)
            XFreePixmap(w->display, lib.mask);
    }
}

TEST_F(SheetForms, BrokenDataIsStillRefusedWithOneLine)
{
    const SheetCase cases[] = {
        {"no colours", {"4 4 1 1", "no colours here"}},
        {"an unknown colour name", {"1 1 1 1", "a c #GGGGGG", "a"}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        const int index = w->LoadImage(const_cast<char**>(c.data.data()));
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_GE(index, 0);
        EXPECT_EQ(w->images[index]->gc, nullptr);
        EXPECT_NE(err.find("sprite sheet"), std::string::npos) << err;
    }
}

// ---- blits while the sheets are still on their way ----

// Rectangles of both sheets drawn before any of the sheet is on the server,
// with a few bands of it there (rectangles across the edge of what was
// sent), and once it is all there: each the same as its rectangle of the
// whole sheet. A rectangle reaching past the sheet's edge repeats it as a
// tile, and sends all of it first.
class SheetsOnTheirWay : public ScreenTest {};

TEST_F(SheetsOnTheirWay, BlitsDrawTheSameAsFromTheWholeSheet)
{
    ASSERT_FALSE(w->send_sheets(0)) << "nothing is sent before it is needed";
    struct Blit {
        int sheet, sx, sy, width, height;
    };
    std::mt19937 rng(2026);
    auto some = [&](std::vector<Blit>& v, int n) {
        for (int i = 0; i < n; i++) {
            const int sheet = int(rng() % 2), width = 1 + int(rng() % 120), height = 1 + int(rng() % 120);
            v.push_back({sheet, int(rng() % (639 - width)), int(rng() % (480 - height)), width, height});
        }
    };
    std::vector<Blit> before, across = {{0, 0, 90, 640, 12}, {1, 300, 60, 50, 81}, {0, 17, 95, 2, 2}}, after;
    some(before, 25);
    before.push_back({0, 0, 0, 640, 480});  // a whole sheet, in one piece
    some(after, 10);

    // Each blit into the back buffer at the top left, read back at once.
    std::vector<Pixels> drawn;
    auto draw = [&](const std::vector<Blit>& blits) {
        for (const Blit& b : blits) {
            w->FillRectangle(0, 0, 790, 530, "#000000");
            w->DrawImage2(0, 0, b.width, b.height, b.sx, b.sy, b.sheet == 0 ? w->sheet1 : w->sheet2);
            drawn.push_back(grab(w, w->backbuf, 0, 0, b.width, b.height));
        }
    };
    draw(before);
    EXPECT_FALSE(w->send_sheets(3));  // rows 0 to 95 of each
    draw(across);
    // Past the right edge of the card sheet: the tile repeats.
    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->DrawImage2(0, 0, 60, 20, 600, 200, w->sheet1);
    const Pixels wrapped = grab(w, w->backbuf, 0, 0, 60, 20);
    EXPECT_TRUE(w->images[w->sheet1]->send_bands(0)) << "a tiled blit sends the whole sheet";
    EXPECT_TRUE(w->send_sheets(INT_MAX));
    draw(after);

    const SheetPixels sheets(w);
    std::vector<Blit> all = before;
    all.insert(all.end(), across.begin(), across.end());
    all.insert(all.end(), after.begin(), after.end());
    ASSERT_EQ(all.size(), drawn.size());
    for (size_t i = 0; i < all.size(); i++) {
        const Blit& b = all[i];
        const Pixels& sheet = b.sheet == 0 ? sheets.cards : sheets.table;
        int wrong = 0;
        for (int y = 0; y < b.height; y++)
            for (int x = 0; x < b.width; x++)
                wrong += drawn[i].at(x, y) != sheet.at(b.sx + x, b.sy + y);
        EXPECT_EQ(wrong, 0) << "blit " << i << ": sheet " << b.sheet << " at " << b.sx << "," << b.sy << ", "
                            << b.width << " x " << b.height;
    }
    int wrong = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 60; x++)
            wrong += wrapped.at(x, y) != sheets.cards.at((600 + x) % 640, 200 + y);
    EXPECT_EQ(wrong, 0) << "the tile past the edge";
}

// ---- the larger fonts ----

class BigFonts : public ScreenTest {};

TEST_F(BigFonts, AreLoadedAtFirstUseAndDrawAsLoadedUpFront)
{
    EXPECT_EQ(w->font18, nullptr) << "not needed before the first use";
    EXPECT_EQ(w->font24, nullptr);
    struct Want {
        int size;
        const char* pattern;
    };
    const Want wants[] = {
        {FONT_18, "-*-helvetica-bold-r-*-*-18-*-*-*-*-*-iso8859-*"},
        {FONT_24, "-*-helvetica-bold-r-*-*-24-*-*-*-*-*-iso8859-*"},
    };
    for (const Want& want : wants) {
        SCOPED_TRACE(want.pattern);
        XFontStruct* own = XLoadQueryFont(w->display, want.pattern);
        ASSERT_NE(own, nullptr) << "the test server has the font";
        // The game's text, then the same text by hand in the font loaded here.
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->DrawText(40, 50, "Rubber 1NT", "#FFFFFF", want.size);
        XSync(w->display, False);
        const std::vector<unsigned long> game = raw(w->display, w->backbuf, 400, 120);
        EXPECT_NE(w->font18, nullptr);
        EXPECT_NE(w->font24, nullptr);

        w->FillRectangle(0, 0, 790, 530, "#000000");
        XSetForeground(w->display, w->gc, w->get_color("#FFFFFF"));
        XSetFont(w->display, w->gc, own->fid);
        XDrawString(w->display, w->backbuf, w->gc, 40, 50 + own->ascent, "Rubber 1NT", 10);
        XSync(w->display, False);
        const std::vector<unsigned long> hand = raw(w->display, w->backbuf, 400, 120);
        const unsigned long white = w->get_color("#FFFFFF");
        int lit = 0;
        for (unsigned long p : hand)
            lit += p == white;
        EXPECT_GT(lit, 50) << "the text shows";
        EXPECT_EQ(differing(game, hand), 0);
        XFreeFont(w->display, own);
    }
}

}  // namespace

