// The drawing layer: palette, nearest colour, rectangles and text placement.
#include <cstring>

#include "tests/harness.h"

namespace {

using Drawing = ScreenTest;

TEST_F(Drawing, PaletteHoldsTheCubeAndTheTwoGrids)
{
    struct Entry {
        int index, r, g, b;
    };
    for (Entry e : {Entry{0, 65535, 65535, 65535}, Entry{1, 65535, 65535, 49151}, Entry{24, 65535, 0, 0},
                    Entry{49, 49151, 0, 0}, Entry{124, 0, 0, 0}, Entry{125, 60415, 60415, 60415},
                    Entry{126, 55295, 55295, 55295}, Entry{127, 60415, 60415, 44031},
                    Entry{251, 11263, 11263, 11263}, Entry{252, 6143, 6143, 6143}, Entry{253, 0, 0, 0},
                    Entry{255, 0, 0, 0}}) {
        EXPECT_EQ(w->palette[e.index].red, e.r) << e.index;
        EXPECT_EQ(w->palette[e.index].green, e.g) << e.index;
        EXPECT_EQ(w->palette[e.index].blue, e.b) << e.index;
    }
    EXPECT_EQ(w->palette[253].pixel, 0u);
    EXPECT_EQ(w->palette[255].pixel, 0u);
    // On a TrueColor screen every allocated entry's pixel is its colour.
    for (int i : {0, 31, 62, 74, 126, 252})
        EXPECT_EQ(w->palette[i].pixel, (unsigned long)(((w->palette[i].red >> 8) << 16) |
                                                       ((w->palette[i].green >> 8) << 8) |
                                                       (w->palette[i].blue >> 8)))
            << i;
}

TEST_F(Drawing, EachColourOfTheGameResolvesToItsEntry)
{
    struct Colour {
        const char* spec;
        int entry;
    };
    for (Colour c : {Colour{"#000000", 124}, Colour{"#101010", 252}, Colour{"#880000", 74},
                     Colour{"#888888", 62}, Colour{"#AA0000", 49}, Colour{"#BB0000", 49},
                     Colour{"#BBBBBB", 31}, Colour{"#DDDDDD", 126}, Colour{"#FF0000", 24},
                     Colour{"#FFFFFF", 0}})
        EXPECT_EQ(w->get_color(c.spec), w->palette[c.entry].pixel) << c.spec;
    EXPECT_EQ(w->get_color("#AA0000"), w->get_color("#BB0000"));
}

TEST_F(Drawing, AnUnparsableColourIsBlack)
{
    // White is resolved just before each case, so that a lookup which kept
    // the last parse would give white again.
    for (const char* spec : {"#", "no colour", "#12345G", ""}) {
        EXPECT_EQ(w->get_color("#FFFFFF"), w->palette[0].pixel);
        EXPECT_EQ(w->get_color(spec), w->palette[124].pixel) << "\"" << spec << "\"";
    }
}

TEST_F(Drawing, EqualDistancesGoToTheLowestEntry)
{
    // Entries 10 and 11 at the same colour with different pixels, near but
    // not at "#123456": the lower entry wins the tie. At the exact colour the
    // first exact entry ends the search.
    w->palette[10] = PaletteEntry{0x111111, 0x1240, 0x3440, 0x5640};
    w->palette[11] = PaletteEntry{0x222222, 0x1240, 0x3440, 0x5640};
    EXPECT_EQ(w->get_color("#123456"), 0x111111u);
    w->palette[11] = PaletteEntry{0x333333, 0x1200, 0x3400, 0x5600};
    w->palette[12] = PaletteEntry{0x444444, 0x1200, 0x3400, 0x5600};
    EXPECT_EQ(w->get_color("#123456"), 0x333333u);
}

TEST_F(Drawing, FilledRectangleReadsBackInThePaletteColour)
{
    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->FillRectangle(20, 30, 40, 50, "#880000");
    EXPECT_EQ(backbuf_rgb(20, 30), 0x7F0000u);
    EXPECT_EQ(backbuf_rgb(59, 79), 0x7F0000u);
    EXPECT_EQ(backbuf_rgb(60, 79), 0x000000u);
    EXPECT_EQ(backbuf_rgb(19, 30), 0x000000u);
    w->DrawWindow();
    XSync(w->display, False);
    EXPECT_EQ(window_rgb(21, 31), 0x7F0000u);
    EXPECT_EQ(window_rgb(100, 100), 0x000000u);
}

TEST_F(Drawing, RectangleOutlineLeavesTheInside)
{
    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->DrawRectangle(10, 10, 20, 20, "#FFFFFF");
    EXPECT_EQ(backbuf_rgb(10, 10), 0xFFFFFFu);
    EXPECT_EQ(backbuf_rgb(30, 30), 0xFFFFFFu);
    EXPECT_EQ(backbuf_rgb(20, 20), 0x000000u);
}

// The columns of the back buffer in a strip that hold any non-black pixel.
std::vector<int> inked_columns(Win* w, Drawable d, int y, int h)
{
    XImage* img = XGetImage(w->display, d, 0, y, 400, h, AllPlanes, ZPixmap);
    std::vector<int> cols;
    for (int x = 0; x < 400; x++)
        for (int j = 0; j < h; j++)
            if (XGetPixel(img, x, j) != w->palette[124].pixel) {
                cols.push_back(x);
                break;
            }
    XDestroyImage(img);
    return cols;
}

TEST_F(Drawing, TextIsCentredOnXWithItsTopAtY)
{
    ASSERT_NE(w->font14, nullptr);
    // Find a text 11 pixels wide in the text font.
    std::string text;
    for (const char* t : {"ll", "il", "Il", "tt", "rt", "1i", "ii", "jj", "fi", "ri", "x"})
        if (XTextWidth(w->font14, t, (int)strlen(t)) == 11)
            text = t;
    if (text.empty())
        for (char a = '!'; a <= '~' && text.empty(); a++)
            for (char b = '!'; b <= '~' && text.empty(); b++) {
                char t[3] = {a, b, 0};
                if (XTextWidth(w->font14, t, 2) == 11)
                    text = t;
            }
    ASSERT_FALSE(text.empty());

    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->TextOut(100, 40, text.c_str(), "#FFFFFF");
    std::vector<int> centred = inked_columns(w, w->backbuf, 40, 20);
    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->DrawText(95, 40, text.c_str(), "#FFFFFF", FONT_14);
    std::vector<int> at95 = inked_columns(w, w->backbuf, 40, 20);
    ASSERT_FALSE(centred.empty());
    EXPECT_EQ(centred, at95) << "\"" << text << "\" centred on 100 starts at 95";
    EXPECT_GE(centred.front(), 95);

    // The top of the text is at y: nothing above it, ink within the ascent.
    EXPECT_TRUE(inked_columns(w, w->backbuf, 0, 40).empty());

    // The window variant draws the same onto the window.
    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->DrawWindow();
    w->TextOu2(100, 40, text.c_str(), "#FFFFFF");
    XSync(w->display, False);
    EXPECT_EQ(inked_columns(w, w->window, 40, 20), centred);
}

TEST_F(Drawing, EmptyTextDrawsNothing)
{
    w->FillRectangle(0, 0, 790, 530, "#000000");
    w->TextOut(100, 40, "", "#FFFFFF");
    w->DrawText(100, 40, "", "#FFFFFF", FONT_14);
    EXPECT_TRUE(inked_columns(w, w->backbuf, 30, 40).empty());
}

TEST_F(Drawing, ExposeClearsTheWindowBeforeTheAuctionIsDrawn)
{
    w->bid_rate = 0;
    w->FillRectangle(0, 0, 790, 530, "#FFFFFF");
    w->DrawWindow();
    XSync(w->display, False);
    ASSERT_EQ(window_rgb(5, 5), 0xFFFFFFu);
    expose();
    EXPECT_EQ(window_rgb(5, 5), 0x000000u);
    EXPECT_EQ(window_rgb(789, 5), 0x000000u);
    EXPECT_EQ(window_rgb(100, 400), 0x000000u) << "between West's picture and South's frame";
}

}  // namespace
