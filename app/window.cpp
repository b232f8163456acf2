// Window set-up and teardown: the only way in (create) and out (close).
#include <X11/Xatom.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/win.h"

Atom del_atom;
XSizeHints size_hints;

// The window title is the product's web address.
static const char WINDOW_TITLE[] = "https://tenace.games";

int Win::create(int width)
{
    nimages = 0;
    win_w = 790;
    win_h = 530;

    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fwrite("Failed to open display\n", 1, 23, stderr);
        return 0;
    }

    screen = DefaultScreen(display);
    depth = DefaultDepth(display, screen);
    cmap = DefaultColormap(display, screen);
    Window root = RootWindow(display, screen);

    if (DisplayWidth(display, screen) <= 789 || DisplayHeight(display, screen) <= 529 || width == 640) {
        win_w = 630;
        win_h = 430;
    }
    lay_w = win_w;
    lay_h = win_h;

    unsigned long black = BlackPixel(display, screen);
    window = XCreateSimpleWindow(display, root, 10, 10, win_w, win_h, 5, black, black);

    XSetWindowColormap(display, window, cmap);
    private_colormap();

    gc = XCreateGC(display, window, 0, nullptr);
    gc_copy = XCreateGC(display, window, 0, nullptr);

    size_hints.flags = PSize | PMinSize | PMaxSize;
    size_hints.min_width = size_hints.max_width = win_w;
    size_hints.min_height = size_hints.max_height = win_h;

    XSetStandardProperties(display, window, WINDOW_TITLE, "window", None, nullptr, 0, &size_hints);
    // The class by which desktops match the window to its desktop entry, and
    // the title as the newer window managers read it.
    XClassHint class_hint;
    class_hint.res_name = const_cast<char*>("tenace");
    class_hint.res_class = const_cast<char*>("Tenace");
    XSetClassHint(display, window, &class_hint);
    char* names[2] = {const_cast<char*>("_NET_WM_NAME"), const_cast<char*>("UTF8_STRING")};
    Atom atoms[2];
    XInternAtoms(display, names, 2, False, atoms);  // one round trip for both
    XChangeProperty(display, window, atoms[0], atoms[1], 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(WINDOW_TITLE), (int)strlen(WINDOW_TITLE));
    XSelectInput(display, window, KeyPressMask | ButtonPressMask | ButtonReleaseMask | ExposureMask);

    del_atom = XInternAtom(display, "WM_DELETE_WINDOW", True);
    if (del_atom != 0)
        XSetWMProtocols(display, window, &del_atom, 1);

    font14 = load_font(14);
    font18 = font24 = nullptr;  // not needed for the first screen: DrawText loads them
    big_fonts_asked = false;
    if (font14 == nullptr)
        font14 = XLoadQueryFont(display, "9x15");
    if (font14 == nullptr)
        font14 = XLoadQueryFont(display, "fixed");
    char_w = line_u = font14 ? XTextWidth(font14, "X", 1) : 0;

    // Mapped once the answers asked of the server above are in: a round trip
    // after the map would wait for the server to paint the window first.
    XMapWindow(display, window);
    backbuf = XCreatePixmap(display, window, 790, 530, depth);

    // The sprite sheets; Xpm's data type is not const, it only reads them.
    sheet1 = LoadImage(const_cast<char**>(cards_xpm));
    sheet2 = LoadImage(const_cast<char**>(card2_xpm));

    hand_no = 1;
    mode = MODE_BID;

    // Settings defaults: every convention on for both sides except Jacoby.
    static const unsigned char conv_defaults[12] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1};
    memcpy(conv_on, conv_defaults, sizeof conv_on);
    show_hcp = 1;
    show_qts = 1;
    show_west = show_north = show_east = 0;
    bid_rate = 1;
    cfg_spare1 = cfg_spare2 = 0;
    animation = ANIMATION_OFF;
    cfg_spare3 = 0;

    // Letter tables of the codes, each with its terminating zero.
    static const int level_limit_init[6] = {'3', '3', '4', '4', '2', 0};
    memcpy(level_limit, level_limit_init, sizeof level_limit);
    memcpy(suit_chars, "SHDCN", sizeof suit_chars);
    memcpy(level_chars, "1234567N", sizeof level_chars);
    memcpy(rank_chars, "023456789TJQKA", sizeof rank_chars);
    memcpy(rank_keys, "23456789TJQKA", sizeof rank_keys);

    anim_tick = 0;
    anim_period = 1;

    load_settings();

    // TENACE_SEED repeats a run: the same seed deals the same hands.
    const char* seed_text = getenv("TENACE_SEED");
    seed = seed_text ? (unsigned)strtoul(seed_text, nullptr, 10) : 0;

    indeal();
    deal();
    return 1;
}

void Win::close()
{
    save_settings();
    XCloseDisplay(display);
    exit(0);
}
