// The palette on a screen with few colours: the move to a private colormap.
#include "tests/harness.h"

namespace {

TEST(PrivateColormap, EightBitScreenMovesToAPrivateCopyOnce)
{
    XvfbServer x("1024x768x8");
    ASSERT_TRUE(x.ok());
    DisplayScope scope(x.name());
    ScratchDir dir;
    // Another client takes most of the default colormap first, as a desktop
    // full of programs would.
    Display* hog = XOpenDisplay(x.name().c_str());
    ASSERT_NE(hog, nullptr);
    Colormap def = DefaultColormap(hog, DefaultScreen(hog));
    unsigned long pixels[180];
    unsigned long planes[1];
    ASSERT_TRUE(XAllocColorCells(hog, def, False, planes, 0, pixels, 180));
    XSync(hog, False);

    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    EXPECT_NE(w->cmap, DefaultColormap(w->display, w->screen));
    XWindowAttributes at;
    XGetWindowAttributes(w->display, w->window, &at);
    EXPECT_EQ(at.colormap, w->cmap);
    // Black and white are still there to draw with.
    w->FillRectangle(0, 0, 10, 10, "#FFFFFF");
    XColor c;
    c.pixel = pixel_at(w->display, w->backbuf, 5, 5);
    XQueryColor(w->display, w->cmap, &c);
    EXPECT_GT(c.red, 0xE000);
    close_game_display(w);
    delete w;
    XCloseDisplay(hog);
}

TEST(PrivateColormap, TrueColorKeepsTheDefault)
{
    ScratchDir dir;
    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    EXPECT_EQ(w->cmap, DefaultColormap(w->display, w->screen));
    close_game_display(w);
    delete w;
}

}  // namespace
