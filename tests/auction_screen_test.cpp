// The auction screen, South's call entry and the auction driver, on a real
// window: what the screen shows and where, the calls drawn at the seats, the
// prompt, the pauses, the end of the auction and South's asks.
#include "tests/auction_text.h"
#include "tests/harness.h"
#include "tests/pixels.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Four balanced hands of 10 points each: every computer seat passes as long
// as nobody has bid.
const std::vector<std::string> flat_deal = {
    "S A432 H K32 D Q32 C J32",   // South
    "S K765 H Q54 D J54 C A54",   // West
    "S Q98 H J76 D A876 C K76",   // North
    "S JT H AT98 D KT9 C QT98",   // East
};

// Where a seat's calls are drawn, from the window's centre.
struct Spot {
    int dx, dy;
};
constexpr Spot call_spots[4] = {{-8, 56}, {-86, -4}, {-8, -64}, {78, -4}};

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class AuctionScreen : public ScreenTest {
protected:
    AuctionScreen() { create_in_setup = false; }

    // A game on a window of that width, the deal laid with the dealer, no
    // pause between the computer's calls.
    void start(int width = 790, int dealer = SEAT_SOUTH, const std::vector<std::string>& hands = flat_deal)
    {
        make_game(width);
        ASSERT_NE(w, nullptr);
        w->bid_rate = 0;
        lay_deal(w, hands, dealer);
        sheets = std::make_unique<SheetPixels>(w);
    }

    // Closes the game, for a table of cases each with a game of its own.
    void stop()
    {
        close_game_display(w);
        delete w;
        w = nullptr;
    }

    int W() const { return w->win_w; }
    int H() const { return w->win_h; }

    // An expose, and a key press, through input dispatch.
    void redraw() { expose(); }
    void type(KeySym sym) { key(sym); }
    void type(const char* keys)
    {
        for (const char* k = keys; *k; k++)
            type((KeySym)(unsigned char)*k);
    }
    // A key handed to call entry itself, for keys that dispatch would take
    // for itself (F1, o) or that no key of the keyboard sends.
    void enter(KeySym key)
    {
        w->getbid(key);
        XSync(w->display, False);
    }

    std::string calls() const
    {
        std::string text;
        for (int k = 1; k < w->call_no; k++)
            text += (k > 1 ? " " : "") + call_text(w, k);
        return text;
    }

    int spot_x(int seat) const { return W() / 2 + call_spots[seat].dx; }
    int spot_y(int seat) const { return H() / 2 + call_spots[seat].dy; }

    // The number of pixels of a drawable's rectangle that differ from the
    // sprite's rectangle of the sheet, leaving out the pixels inside holes.
    int differing(Drawable d, int x, int y, const Pixels& sheet, const Sprite& r,
                  const std::vector<Rect>& holes = {})
    {
        Pixels got = grab(w, d, x, y, r.w, r.h);
        int wrong = 0;
        for (int j = 0; j < r.h; j++)
            for (int i = 0; i < r.w; i++) {
                bool skip = false;
                for (const Rect& h : holes)
                    skip = skip || h.contains(x + i, y + j);
                if (!skip)
                    wrong += got.at(x + i, y + j) != sheet.at(r.x + i, r.y + j);
            }
        return wrong;
    }

    // A picture made of sprites laid one over another: each pixel of the
    // rectangle shows the last layer that covers it (pixels that no layer
    // covers are not looked at).
    struct Layer {
        const Pixels* sheet;
        Sprite s;
        int x, y;
    };
    void expect_layers(Drawable d, const Rect& r, const std::vector<Layer>& layers)
    {
        Pixels got = grab(w, d, r.x, r.y, r.w, r.h);
        int wrong = 0;
        for (int py = r.y; py < r.y + r.h; py++)
            for (int px = r.x; px < r.x + r.w; px++) {
                const Layer* top = nullptr;
                for (const Layer& l : layers)
                    if (Rect{l.x, l.y, l.s.w, l.s.h}.contains(px, py))
                        top = &l;
                if (top)
                    wrong += got.at(px, py) != top->sheet->at(top->s.x + px - top->x, top->s.y + py - top->y);
            }
        EXPECT_EQ(wrong, 0) << "in the rectangle at " << r.x << "," << r.y;
    }

    // A call at a seat's spot: the level glyph (its columns left of the
    // strain glyph) and, for a level bid, the strain glyph; a pass, double or
    // redouble shows its whole glyph with nothing drawn over it.
    void expect_call(Drawable d, int seat, const std::string& call)
    {
        SCOPED_TRACE("call " + call + " at seat " + std::to_string(seat));
        const int x = spot_x(seat), y = spot_y(seat);
        const Pixels* t = &sheets->table;
        std::vector<Layer> layers = {{t, sprites::felt_patch, x - 8, y}};
        if (call == "P" || call == "X" || call == "XX") {
            Sprite g = call == "P" ? sprites::bid_pass : call == "X" ? sprites::bid_double : sprites::bid_redouble;
            layers.push_back({t, g, x - 8, y});
        } else {
            layers.push_back({t, sprites::bid_digit(call[0] - '0'), x - 8, y});
            const char strain = call[1];
            Sprite g = strain == 'N'   ? sprites::bid_nt
                       : strain == 'H' ? sprites::bid_suit(SUIT_HEARTS)
                       : strain == 'D' ? sprites::bid_suit(SUIT_DIAMONDS)
                       : strain == 'C' ? sprites::bid_suit(SUIT_CLUBS)
                                       : sprites::bid_suit(SUIT_SPADES);
            layers.push_back({t, g, x + 4, y});
        }
        expect_layers(d, {x - 8, y, 40, 14}, layers);
    }

    // The seat's spot shows only the felt of the table (no call).
    void expect_empty_spot(Drawable d, int seat)
    {
        const Sprite& table = sprites::card_table_auction;
        const int tx = W() / 2 - 136, ty = H() / 2 - 100;
        const int x = spot_x(seat) - 8, y = spot_y(seat);
        expect_shows(w, d, x, y, sheets->table, Sprite{table.x + x - tx, table.y + y - ty, 40, 14});
    }

    // The two question marks at South's spot, on the window.
    void expect_prompt()
    {
        SCOPED_TRACE("the call prompt");
        const int x = W() / 2 - 16, y = H() / 2 + 56;
        expect_layers(w->window, {x, y, 40, 14},
                      {{&sheets->table, sprites::felt_patch, x, y}, {&sheets->table, sprites::bid_prompt, x + 8, y}});
    }

    // A level digit just typed, drawn over the prompt a little to its right.
    void expect_echo(int digit)
    {
        SCOPED_TRACE("the typed level");
        const int x = W() / 2 - 16, y = H() / 2 + 56;
        const Pixels* t = &sheets->table;
        expect_layers(w->window, {x, y, 44, 14},
                      {{t, sprites::felt_patch, x, y},
                       {t, sprites::bid_prompt, x + 8, y},
                       {t, sprites::felt_patch, x + 4, y},
                       {t, sprites::bid_digit(digit), x + 4, y}});
    }

    void expect_buttons()
    {
        SCOPED_TRACE("the Replay and Continue buttons");
        expect_shows(w, w->window, 28, 120, sheets->table, sprites::button_replay);
        expect_shows(w, w->window, 28, 148, sheets->table, sprites::button_continue);
    }

    // The text in the text font, centred on cx with its top at top: every
    // pixel of its ink, as the font draws it on its own, is in the colour.
    void expect_text(Drawable d, int cx, int top, const char* text, const char* colour, bool centred = true)
    {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        XFontStruct* f = w->font14;
        ASSERT_NE(f, nullptr);
        const int len = (int)strlen(text);
        const int width = XTextWidth(f, text, len), height = f->ascent + f->descent;
        ASSERT_GT(width, 0);
        Pixmap ink_pixmap = XCreatePixmap(w->display, w->window, width, height, w->depth);
        GC g = XCreateGC(w->display, ink_pixmap, 0, nullptr);
        XSetForeground(w->display, g, BlackPixel(w->display, w->screen));
        XFillRectangle(w->display, ink_pixmap, g, 0, 0, width, height);
        XSetForeground(w->display, g, WhitePixel(w->display, w->screen));
        XSetFont(w->display, g, f->fid);
        XDrawString(w->display, ink_pixmap, g, 0, f->ascent, text, len);
        Pixels ink = grab(w, ink_pixmap, 0, 0, width, height);
        XFreeGC(w->display, g);
        XFreePixmap(w->display, ink_pixmap);

        const int x0 = centred ? cx - width / 2 : cx;
        Pixels got = grab(w, d, x0, top, width, height);
        const uint32_t want = rgb_of(colour);
        int inked = 0, wrong = 0;
        for (int j = 0; j < height; j++)
            for (int i = 0; i < width; i++)
                if (ink.at(i, j) != 0) {
                    inked++;
                    wrong += got.at(x0 + i, top + j) != want;
                }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(wrong, 0) << "of " << inked << " inked pixels at " << x0 << "," << top;
    }

    // The colour that the game draws for a colour string, as read back.
    uint32_t rgb_of(const char* colour)
    {
        Pixmap p = XCreatePixmap(w->display, w->window, 1, 1, w->depth);
        GC g = XCreateGC(w->display, p, 0, nullptr);
        XSetForeground(w->display, g, w->get_color(colour));
        XFillRectangle(w->display, p, g, 0, 0, 1, 1);
        uint32_t c = grab(w, p, 0, 0, 1, 1).at(0, 0);
        XFreeGC(w->display, g);
        XFreePixmap(w->display, p);
        return c;
    }

    std::unique_ptr<SheetPixels> sheets;
};

// Only pauses the game must make are read off the clock, as lower bounds: a
// pause never ends early, but a busy machine can make any step take longer.
using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// ---- the driver's first run after the deal ----

TEST_F(AuctionScreen, ComputerCallsBeforeSouthsTurnThenThePrompt)
{
    struct Case {
        int dealer;
        std::string calls;
        double at_least;  // seconds, with a pause of half a second
    };
    for (Case c : {Case{SEAT_WEST, "P P P", 1.0}, Case{SEAT_NORTH, "P P", 0.5}, Case{SEAT_EAST, "P", 0.0},
                   Case{SEAT_SOUTH, "", 0.0}}) {
        SCOPED_TRACE("dealer " + std::to_string(c.dealer));
        ASSERT_NO_FATAL_FAILURE(start(790, c.dealer));
        w->bid_rate = 1;
        auto t = Clock::now();
        redraw();
        const double took = seconds_since(t);
        EXPECT_GE(took, c.at_least) << "half a second before each computer call but the first";
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(w->to_call, SEAT_SOUTH);
        EXPECT_EQ(w->mode, MODE_BID);
        EXPECT_EQ(w->phase, PHASE_NONE);
        for (int seat = c.dealer; seat != SEAT_SOUTH; seat = (seat + 1) % 4)
            expect_call(w->window, seat, "P");
        expect_prompt();
        stop();
    }
}

TEST_F(AuctionScreen, TheFirstCallOfTheAuctionIsNotDelayed)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_EAST));
    w->bid_rate = 7200;  // an hour: a pause would outlast the test's time limit
    redraw();
    EXPECT_EQ(calls(), "P");
}

// ---- the end of the auction ----

TEST_F(AuctionScreen, FourPassesPassTheHandOut)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_SOUTH));
    redraw();
    type('p');
    EXPECT_EQ(calls(), "P P P P");
    EXPECT_EQ(w->nbids, 0);
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    EXPECT_EQ(w->mode, MODE_BID);
    expect_buttons();
    expect_call(w->window, SEAT_SOUTH, "P");

    // An expose redraws the screen and the buttons again; keys make no call.
    redraw();
    expect_buttons();
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    enter('p');
    enter('1');
    EXPECT_EQ(w->call_no, 5);
    EXPECT_EQ(w->bid[5][0], 0);
    EXPECT_EQ(w->mode, MODE_BID);
}

TEST_F(AuctionScreen, ThreePassesAfterAnyOtherCallEndTheAuction)
{
    struct Case {
        int dealer;
        const char* auction;
        bool over;
    };
    for (Case c : {Case{SEAT_WEST, "1S P P P", true}, Case{SEAT_SOUTH, "P 1S P P", false},
                   Case{SEAT_WEST, "P P P", false}, Case{SEAT_EAST, "1H X P P P", true},
                   Case{SEAT_SOUTH, "1S P P X", false}}) {
        SCOPED_TRACE(c.auction);
        ASSERT_NO_FATAL_FAILURE(start(790, c.dealer));
        play_auction(w, c.auction);
        const int before = w->call_no;
        redraw();
        EXPECT_EQ(w->phase, c.over ? PHASE_CONTINUE : PHASE_NONE);
        EXPECT_EQ(w->call_no, before) << "nobody calls after the end; South is to call otherwise";
        if (c.over)
            expect_buttons();
        else
            expect_prompt();
        stop();
    }
}

// ---- South's call entry ----

TEST_F(AuctionScreen, ALevelWaitsForItsStrainWhateverElseIsTyped)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_SOUTH));
    redraw();
    // Keys that call entry does not take leave the prompt.
    for (KeySym k : {(KeySym)'x', (KeySym)'s', (KeySym)'8', (KeySym)'0', (KeySym)XK_Return})
        type(k);
    for (KeySym k : {(KeySym)XK_F1, (KeySym)'o', (KeySym)0x133, (KeySym)0})
        enter(k);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->bid[1][0], 0);
    expect_prompt();

    type('3');
    EXPECT_EQ(w->mode, MODE_BID_STRAIN);
    EXPECT_EQ(w->bid[1][0], '3');
    expect_echo(3);

    // A stray key, and the keys of a pass or a redouble: nothing moves.
    for (KeySym k : {(KeySym)'x', (KeySym)'p', (KeySym)'r', (KeySym)' ', (KeySym)'4', (KeySym)XK_Return})
        type(k);
    EXPECT_EQ(w->mode, MODE_BID_STRAIN);
    EXPECT_EQ(w->call_no, 1);
    EXPECT_EQ(w->bid[1][0], '3');
    EXPECT_EQ(w->bid[1][1], 0);
    expect_echo(3);

    type('h');
    EXPECT_EQ(w->bid[1][0], '3');
    EXPECT_EQ(w->bid[1][1], 'H');
    EXPECT_EQ(w->bid_seat[1], SEAT_SOUTH);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_GE(w->call_no, 2);
    expect_call(w->window, SEAT_SOUTH, "3H");
}

TEST_F(AuctionScreen, EachKeyOfAPassDoubleOrRedoubleMakesItsCall)
{
    struct Case {
        int dealer;
        const char* before;
        KeySym key;
        const char* call;
    };
    for (Case c : {Case{SEAT_EAST, "P", 'p', "P"}, Case{SEAT_EAST, "P", 'n', "P"}, Case{SEAT_EAST, "P", ' ', "P"},
                   Case{SEAT_EAST, "1H", 'd', "X"}, Case{SEAT_NORTH, "1H X", 'r', "XX"}}) {
        SCOPED_TRACE(std::string(c.before) + " then key " + std::to_string(c.key));
        ASSERT_NO_FATAL_FAILURE(start(790, c.dealer));
        play_auction(w, c.before);
        redraw();
        const int k = w->call_no;
        type(c.key);
        EXPECT_EQ(call_text(w, k), c.call);
        EXPECT_GT(w->call_no, k);
        stop();
    }
}

TEST_F(AuctionScreen, AnIllegalCallIsErasedAndItsSlotReused)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_EAST));
    play_auction(w, "1H");
    redraw();
    ASSERT_EQ(w->call_no, 2);
    type("1c");
    EXPECT_EQ(w->call_no, 2);
    EXPECT_EQ(w->to_call, SEAT_SOUTH);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->phase, PHASE_NONE);
    expect_prompt();  // over all that the typed digit drew

    // A double of partner's pass is refused the same way; then 1S stands.
    type('r');
    EXPECT_EQ(w->call_no, 2);
    expect_prompt();
    type("1s");
    EXPECT_EQ(w->bid[2][0], '1');
    EXPECT_EQ(w->bid[2][1], 'S');
    EXPECT_EQ(w->bid_seat[2], SEAT_SOUTH);
    EXPECT_GT(w->call_no, 2);
}

TEST_F(AuctionScreen, AnExposeWithALevelTypedRedrawsTheDigit)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_SOUTH));
    redraw();
    type('5');
    // Something covers the window; the expose brings the screen back.
    XSetForeground(w->display, w->gc, WhitePixel(w->display, w->screen));
    XFillRectangle(w->display, w->window, w->gc, 0, 0, W(), H());
    redraw();
    EXPECT_EQ(w->mode, MODE_BID_STRAIN);
    EXPECT_EQ(w->call_no, 1);
    // The digit where call entry typed it, over the prompt.
    for (Drawable d : {(Drawable)w->backbuf, (Drawable)w->window}) {
        const int x = W() / 2 - 16, y = H() / 2 + 56;
        const Pixels* t = &sheets->table;
        expect_layers(d, {x, y, 44, 14},
                      {{t, sprites::felt_patch, x, y},
                       {t, sprites::bid_prompt, x + 8, y},
                       {t, sprites::felt_patch, x + 4, y},
                       {t, sprites::bid_digit(5), x + 4, y}});
    }
    type('d');
    EXPECT_EQ(call_text(w, 1), "5D");
}

// ---- the calls at the seats ----

TEST_F(AuctionScreen, EachSeatShowsItsLatestCallAndTheSeatToCallNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_WEST));
    play_auction(w, "1S 2H 3S");
    redraw();
    ASSERT_EQ(w->to_call, SEAT_SOUTH);
    expect_call(w->backbuf, SEAT_WEST, "1S");
    expect_call(w->backbuf, SEAT_NORTH, "2H");
    expect_call(w->backbuf, SEAT_EAST, "3S");
    expect_empty_spot(w->backbuf, SEAT_SOUTH);
    expect_prompt();

    type("4h");
    ASSERT_EQ(w->to_call, SEAT_SOUTH);
    // Each computer call has replaced the seat's earlier one on the window.
    for (int seat = SEAT_WEST; seat <= SEAT_EAST; seat++)
        expect_call(w->window, seat, call_text(w, w->call_no - 4 + seat));
    // Three passes have ended the auction: a redraw shows every seat's last
    // call, South's 4H, the contract, too.
    ASSERT_EQ(w->phase, PHASE_CONTINUE);
    redraw();
    for (int seat = SEAT_WEST; seat <= SEAT_EAST; seat++)
        expect_call(w->backbuf, seat, "P");
    expect_call(w->backbuf, SEAT_SOUTH, "4H");
}

TEST_F(AuctionScreen, SeatsBeforeTheFirstCallShowNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_EAST));
    play_auction(w, "1D");
    redraw();
    expect_call(w->backbuf, SEAT_EAST, "1D");
    expect_empty_spot(w->backbuf, SEAT_WEST);
    expect_empty_spot(w->backbuf, SEAT_NORTH);
    expect_empty_spot(w->backbuf, SEAT_SOUTH);
}

TEST_F(AuctionScreen, AComputerBidRaisedPastSevenIsShownAndCountedAsAPass)
{
    // South has asked for aces with 4NT and West has jumped to 7S: North's
    // answer in diamonds (one ace) finds no room.
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_WEST));
    play_auction(w, "1S P P 4N 7S");
    w->ace_ask = ASK_ACES;  // as South's 4NT left it
    ASSERT_EQ(w->to_call, SEAT_NORTH);
    redraw();
    ASSERT_GE(w->call_no, 8);
    EXPECT_EQ(w->bid[6][0], 'N') << "North's call " << call_text(w, 6);
    EXPECT_EQ(w->bid[6][1], 'D') << "the answer keeps its strain";
    expect_call(w->window, SEAT_NORTH, "P");
    ASSERT_EQ(call_text(w, 7), "P");
    ASSERT_EQ(w->to_call, SEAT_SOUTH);
    EXPECT_EQ(w->phase, PHASE_NONE);
    type('p');
    EXPECT_EQ(w->call_no, 9);
    EXPECT_EQ(w->phase, PHASE_CONTINUE) << "North's, East's and South's passes end the auction";
    expect_buttons();
}

// ---- South's asks and the alert letters ----

TEST_F(AuctionScreen, SouthsAsksAreMarkedWhenTheyAreMade)
{
    struct Case {
        int dealer;
        const char* before;
        const char* keys;
        int blackwood, gerber;
        const Sprite* letter;  // the letter at South's call; nullptr: no ask
    };
    const Sprite* B = &sprites::alert_b;
    const Sprite* G = &sprites::alert_g;
    for (Case c : {// 4NT from the third call on, whatever partner bid
                   Case{SEAT_SOUTH, "", "4n", 1, 1, nullptr}, Case{SEAT_EAST, "P", "4n", 1, 1, nullptr},
                   Case{SEAT_NORTH, "P P", "4n", 1, 1, B}, Case{SEAT_WEST, "P 1S P", "4n", 1, 1, B},
                   Case{SEAT_WEST, "P 1S P", "4n", 0, 1, nullptr},
                   // 5NT after South's own no trump, from the ninth call on
                   Case{SEAT_WEST, "P P P 1N P 3N P 4N P 5D P", "5n", 1, 1, B},
                   Case{SEAT_WEST, "P P P 1N P 3N P 4S P 5D P", "5n", 1, 1, nullptr},
                   Case{SEAT_NORTH, "1N P 4N P 5D P", "5n", 1, 1, nullptr},
                   // 4C over partner's no trump, 5C after it
                   Case{SEAT_NORTH, "1N P", "4c", 1, 1, G}, Case{SEAT_NORTH, "1N P", "4c", 1, 0, nullptr},
                   Case{SEAT_NORTH, "1S P", "4c", 1, 1, nullptr},
                   Case{SEAT_SOUTH, "P P 1N P 4C P 4S P", "5c", 1, 1, G},
                   Case{SEAT_SOUTH, "P P 1S P 4C P 4S P", "5c", 1, 1, nullptr}}) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.keys + ", switches " + std::to_string(c.blackwood) +
                     std::to_string(c.gerber));
        ASSERT_NO_FATAL_FAILURE(start(790, c.dealer));
        w->conv_on[CONV_BLACKWOOD][SIDE_NS] = (unsigned char)c.blackwood;
        w->conv_on[CONV_GERBER][SIDE_NS] = (unsigned char)c.gerber;
        play_auction(w, c.before);
        redraw();
        ASSERT_EQ(w->to_call, SEAT_SOUTH);
        const int k = w->call_no;
        type(c.keys);
        EXPECT_EQ(call_text(w, k), std::string(1, (char)toupper(c.keys[0])) + (char)toupper(c.keys[1]));
        // North's answer clears the ask: see it by the letter at South's call.
        const int bottom = H() - 28;
        if (c.letter) {
            expect_shows(w, w->window, 4, bottom, sheets->cards, *c.letter);
        } else {
            const Sprite& pic = sprites::new_hand;
            expect_shows(w, w->window, 6, bottom, sheets->table, Sprite{pic.x, pic.y + 36, 9, 11});
            EXPECT_EQ(w->ace_ask, ASK_NONE);
        }
        stop();
    }
}

TEST_F(AuctionScreen, TheComputersOwnAskIsMarked)
{
    // West and East have 40 points and spades bid twice: West asks for aces
    // when its Blackwood switch is on.
    for (int blackwood : {1, 0}) {
        SCOPED_TRACE("West-East Blackwood " + std::to_string(blackwood));
        ASSERT_NO_FATAL_FAILURE(start(790, SEAT_WEST,
                                      {"S 76 H T76 D 8765 C 9876", "S AKQJ2 H KQJ D KQ C KQ2", "",
                                       "S T98 H A98 D AJT9 C AJT"}));
        w->conv_on[CONV_BLACKWOOD][SIDE_WE] = (unsigned char)blackwood;
        play_auction(w, "1S P 3S P");
        redraw();
        ASSERT_GE(w->call_no, 6);
        const int bottom = H() - 28;
        if (blackwood) {
            EXPECT_EQ(call_text(w, 5), "4N");
            expect_shows(w, w->window, 4, bottom, sheets->cards, sprites::alert_b);
        } else {
            EXPECT_NE(call_text(w, 5), "4N");
            const Sprite& pic = sprites::new_hand;
            expect_shows(w, w->window, 6, bottom, sheets->table, Sprite{pic.x, pic.y + 36, 9, 11});
        }
        stop();
    }
}

TEST_F(AuctionScreen, AnIllegal4NTAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(790, SEAT_NORTH));
    play_auction(w, "P 5C");
    redraw();
    type("4n");
    EXPECT_EQ(w->call_no, 3);
    EXPECT_EQ(w->ace_ask, ASK_NONE);
    expect_prompt();
}

TEST_F(AuctionScreen, ConventionCallsAreMarkedByTheirLetter)
{
    struct Case {
        const char* before;  // dealer North
        const char* keys;
        int stayman, baron, jacoby;
        const Sprite* letter;  // nullptr: the picture under the spot is bare
    };
    for (Case c : {Case{"1N P", "2c", 1, 1, 0, &sprites::alert_s}, Case{"1N P", "2c", 0, 1, 0, nullptr},
                   Case{"2N P", "3c", 1, 1, 0, &sprites::alert_b}, Case{"2N P", "3c", 1, 0, 0, &sprites::alert_s},
                   Case{"2N P", "3c", 1, 2, 0, &sprites::alert_s}, Case{"1N P", "2h", 1, 1, 1, &sprites::alert_j},
                   Case{"1N P", "2d", 1, 1, 1, &sprites::alert_j}, Case{"1N P", "2d", 1, 1, 0, nullptr}}) {
        SCOPED_TRACE(std::string(c.before) + " " + c.keys + " switches " + std::to_string(c.stayman) +
                     std::to_string(c.baron) + std::to_string(c.jacoby));
        ASSERT_NO_FATAL_FAILURE(start(790, SEAT_NORTH));
        w->conv_on[CONV_STAYMAN][SIDE_NS] = (unsigned char)c.stayman;
        w->conv_on[CONV_BARON][SIDE_NS] = (unsigned char)c.baron;
        w->conv_on[CONV_JACOBY][SIDE_NS] = (unsigned char)c.jacoby;
        play_auction(w, c.before);
        redraw();
        type(c.keys);
        const int bottom = H() - 28;
        if (c.letter) {
            expect_shows(w, w->window, 4, bottom, sheets->cards, *c.letter);
        } else {
            const Sprite& pic = sprites::new_hand;
            // The new-hand picture at (6, H - 64) lies under the letter's place.
            expect_shows(w, w->window, 6, bottom, sheets->table, Sprite{pic.x, pic.y + 36, 9, 11});
        }
        // A redraw shows the letter again, for the rest of the auction.
        redraw();
        if (c.letter) {
            expect_shows(w, w->window, 4, bottom, sheets->cards, *c.letter);
        } else {
            const Sprite& pic = sprites::new_hand;
            expect_shows(w, w->window, 6, bottom, sheets->table, Sprite{pic.x, pic.y + 36, 9, 11});
        }
        stop();
    }
}

// ---- the screen's elements ----

class AuctionScreenSizes : public AuctionScreen, public ::testing::WithParamInterface<int> {};

TEST_P(AuctionScreenSizes, FrameLabelsAndPicturesStandAtTheirPlaces)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), SEAT_SOUTH));
    w->hand_no = 17;
    redraw();
    const Drawable win = w->window;

    // South's frame: 4 pixels wide, with rounded corners.
    const unsigned long frame = w->get_color("#880000");
    for (int x = 0; x <= 3; x++)
        EXPECT_EQ(pixel_at(w->display, win, x, H() - 50), frame) << x;
    EXPECT_NE(pixel_at(w->display, win, 4, H() - 80), frame);
    EXPECT_EQ(pixel_at(w->display, win, W() / 2, H() - 100), frame);
    EXPECT_EQ(pixel_at(w->display, win, W() / 2, H() - 2), frame);
    EXPECT_EQ(pixel_at(w->display, win, W() - 2, H() - 50), frame);
    EXPECT_NE(pixel_at(w->display, win, 0, H() - 102), frame) << "the corner is round";
    EXPECT_EQ(pixel_at(w->display, win, 1, H() - 101), frame);

    expect_text(win, 10, H() - 96, "Hand", "#BB0000", false);
    expect_text(win, 16, H() - 82, "17", "#BB0000", false);
    expect_shows(w, win, 6, H() - 64, sheets->table, sprites::new_hand);
    expect_shows(w, win, W() - 86, 12, sheets->cards, sprites::vul_none);
    expect_shows(w, win, 0, H() / 2 - 102, sheets->table, sprites::player_west);
    expect_shows(w, win, W() / 2 - 104, 0, sheets->table, sprites::player_north);
    expect_shows(w, win, W() - 100, H() / 2 - 112, sheets->table, sprites::player_east);
    const Sprite& logo = sprites::logo;
    expect_shows(w, win, 8, 12, sheets->table, Sprite{logo.x, logo.y, 156, logo.h});

    // The table, under the seat names and the prompt.
    std::vector<Rect> holes;
    struct Name {
        const char* text;
        int dx, dy;
    };
    const Name names[4] = {{"South", 0, 30}, {"West", -80, -30}, {"North", 0, -90}, {"East", 80, -30}};
    for (const Name& n : names) {
        int width = XTextWidth(w->font14, n.text, (int)strlen(n.text));
        holes.push_back({W() / 2 + n.dx - width / 2, H() / 2 + n.dy, width, w->font14->ascent + w->font14->descent});
    }
    holes.push_back({W() / 2 - 16, H() / 2 + 56, 40, 14});
    EXPECT_EQ(differing(win, W() / 2 - 136, H() / 2 - 100, sheets->table, sprites::card_table_auction, holes), 0);

    // South's fan of four suits, 452 pixels wide, is there.
    const int fan_x = (W() - 452 - 4) / 2;
    expect_shows(w, win, fan_x, H() - 92, sheets->cards,
                 Sprite{sprites::card_in_hand(SUIT_SPADES, 14).x, sprites::card_in_hand(SUIT_SPADES, 14).y, 26, 81});
}

TEST_P(AuctionScreenSizes, TheDealerIsNamedInRed)
{
    struct Name {
        const char* text;
        int dx, dy;
    };
    const Name names[4] = {{"South", 0, 30}, {"West", -80, -30}, {"North", 0, -90}, {"East", 80, -30}};
    for (int dealer = 0; dealer < 4; dealer++) {
        SCOPED_TRACE("dealer " + std::to_string(dealer));
        ASSERT_NO_FATAL_FAILURE(start(GetParam(), dealer));
        redraw();
        for (int seat = 0; seat < 4; seat++)
            expect_text(w->window, W() / 2 + names[seat].dx, H() / 2 + names[seat].dy, names[seat].text,
                        seat == dealer ? "#BB0000" : "#000000");
        stop();
    }
}

TEST_P(AuctionScreenSizes, TheVulnerabilityTileFollowsTheRubber)
{
    struct Case {
        int ns_game, we_game;  // first games of the rubber, units of 10
        const Sprite* tile;
    };
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), SEAT_SOUTH));
    for (Case c : {Case{0, 0, &sprites::vul_none}, Case{12, 0, &sprites::vul_ns}, Case{0, 10, &sprites::vul_we},
                   Case{10, 40, &sprites::vul_both}, Case{9, 9, &sprites::vul_none}}) {
        SCOPED_TRACE(std::to_string(c.ns_game) + " " + std::to_string(c.we_game));
        w->rubber[4] = c.ns_game;
        w->rubber[6] = c.we_game;
        redraw();
        expect_shows(w, w->window, W() - 86, 12, sheets->cards, *c.tile);
    }
}

TEST_P(AuctionScreenSizes, PointsAndQuickTricksEndAtTheRightEdge)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), SEAT_SOUTH));
    auto width = [this](const std::string& t, size_t chars) {
        return XTextWidth(w->font14, t.c_str(), (int)chars);
    };
    w->hcp[SEAT_SOUTH] = 23;
    struct Case {
        int qt2;
        std::string text;
        bool ends_at_edge;  // else centred left of the edge by half the text
    };
    for (Case c : {Case{0, "0 qts ", true}, Case{2, "1 qt ", true}, Case{1, " 0.5 qts ", false},
                   Case{4, " 2.0 qts ", false}, Case{7, " 3.5 qts ", false}}) {
        SCOPED_TRACE(c.text);
        w->qt2 = c.qt2;
        redraw();
        std::string hcps = "23 hcps ";
        expect_text(w->window, W() - 4 - width(hcps, hcps.size()) / 2, H() - 96, hcps.c_str(), "#BB0000");
        const int x = c.ends_at_edge ? W() - 4 - width(c.text, c.text.size()) / 2
                                     : W() - 8 - width(c.text, c.text.size() / 2);
        expect_text(w->window, x, H() - 60, c.text.c_str(), "#BB0000");
    }

    // Switched off, neither is written.
    w->show_hcp = 0;
    w->show_qts = 0;
    redraw();
    Pixels right = grab(w, w->window, W() - 80, H() - 96, 76, 60);
    for (uint32_t c : right.rgb)
        ASSERT_EQ(c, 0u);
}

TEST_P(AuctionScreenSizes, ShownHandsTakeThePlaceOfThePlayers)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), SEAT_SOUTH));
    w->show_west = w->show_north = w->show_east = 1;
    redraw();
    const Drawable win = w->window;
    EXPECT_NE(differing(win, 0, H() / 2 - 102, sheets->table, sprites::player_west), 0);
    EXPECT_NE(differing(win, W() / 2 - 104, 0, sheets->table, sprites::player_north), 0);
    EXPECT_NE(differing(win, W() - 100, H() / 2 - 112, sheets->table, sprites::player_east), 0);
    // West's and East's ace of spades lead their fans; North's row starts
    // like South's.
    const Sprite king = sprites::card_in_hand(SUIT_SPADES, 13);
    const Sprite queen = sprites::card_in_hand(SUIT_SPADES, 12);
    const Sprite jack = sprites::card_in_hand(SUIT_SPADES, 11);
    expect_shows(w, win, 10, (H() - 190) / 2, sheets->cards, Sprite{king.x, king.y, 16, 36});
    expect_shows(w, win, W() - 160, (H() - 190) / 2, sheets->cards, Sprite{jack.x, jack.y, 16, 36});
    const int north_x = (W() - 452 - 4) / 2;  // four suits: 452 pixels wide
    expect_shows(w, win, north_x, 10, sheets->cards, Sprite{queen.x, queen.y, 26, 81});

    // The logo stays on the large window only: the small one has North's
    // row in its place.
    const Sprite& logo = sprites::logo;
    const int wrong = differing(win, 8, 12, sheets->table, Sprite{logo.x, logo.y, 156, logo.h});
    if (W() > 640) {
        EXPECT_EQ(wrong, 0);
    } else {
        EXPECT_NE(wrong, 0);
        Pixels corner = grab(w, win, 8, 12, 60, 50);
        for (uint32_t c : corner.rgb)
            ASSERT_EQ(c, 0u) << "nothing is drawn where the logo would be";
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, AuctionScreenSizes, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param == 790 ? "Large" : "Small"; });

}  // namespace
