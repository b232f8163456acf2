// The colours of the palette and of the sprite sheets come out as the X
// server allocates them, on screens of depth 24, 16, 15 and 8, whether the
// game computes a pixel itself or asks the server for it.
#include <climits>
#include <string>

#include "tests/harness.h"
#include "tests/pixels.h"

#include <X11/xpm.h>

namespace {

// A game on a server of its own, of the depth given.
class Colours : public ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    Colours() { screen_size = GetParam(); }
};

TEST_P(Colours, AreThePixelsTheServerGives)
{
    const bool true_colour = DefaultVisual(w->display, w->screen)->c_class == TrueColor;
    EXPECT_EQ(w->colour_math, true_colour ? 2 : 4) << "computed exactly where the screen allows it";

    // Every palette entry: the pixel the server gives for its components.
    int wrong = 0;
    for (int i = 0; i < 253; i++) {
        XColor c = {};
        c.red = (unsigned short)w->palette[i].red;
        c.green = (unsigned short)w->palette[i].green;
        c.blue = (unsigned short)w->palette[i].blue;
        c.flags = DoRed | DoGreen | DoBlue;
        ASSERT_TRUE(XAllocColor(w->display, w->cmap, &c));
        wrong += c.pixel != w->palette[i].pixel;
    }
    EXPECT_EQ(wrong, 0) << "palette entries whose pixel differs";

    // Both sheets: pixel for pixel what the library makes when it asks the
    // server for every colour. (On an 8-bit screen the game asks the server
    // itself, and a second load would find the colormap fuller.)
    const char* const* data[2] = {cards_xpm, card2_xpm};
    for (int s = 0; s < 2 && true_colour; s++) {
        Pixmap plain = None, mask = None;
        XpmAttributes attr;
        attr.valuemask = XpmColormap | XpmCloseness;
        attr.colormap = w->cmap;
        attr.closeness = 65535;
        ASSERT_GE(XpmCreatePixmapFromData(w->display, w->window, const_cast<char**>(data[s]), &plain, &mask, &attr), 0);
        const int width = s == 0 ? 640 : 639, height = 480;
        XImage* a = XGetImage(w->display, plain, 0, 0, width, height, AllPlanes, ZPixmap);
        w->send_sheets(INT_MAX);
        XImage* b = XGetImage(w->display, w->images[s]->pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
        ASSERT_TRUE(a && b);
        int differ = 0;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                differ += XGetPixel(a, x, y) != XGetPixel(b, x, y);
        EXPECT_EQ(differ, 0) << "sheet " << s;
        XDestroyImage(a);
        XDestroyImage(b);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Colours,
                         testing::Values("1024x768x24", "1024x768x16", "1024x768x15", "1024x768x8"));

}  // namespace
