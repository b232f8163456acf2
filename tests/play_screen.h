// The play of a hand on a window of its own: a known deal and a finished
// auction, the play started as input dispatch starts it, the queued cards
// landed tick by tick, and checks of what the window shows.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/auction_text.h"
#include "tests/harness.h"
#include "tests/pixels.h"

// Finished auctions: West declares a spade partscore (North leads, East is
// dummy, South plays third to the first trick); East declares a heart one
// (South leads, West is dummy).
inline const std::vector<std::string> west_declares = {"1S", "NB", "NB", "NB"};
inline const std::vector<std::string> east_declares = {"1H", "NB", "NB", "NB"};

class PlayScreen : public SheetScreen {
protected:
    void SetUp() override
    {
        SheetScreen::SetUp();
        if (HasFatalFailure())
            return;
        W = w->win_w;
        H = w->win_h;
    }

    // Deals the hands (South, West, North, East, as lay_deal reads them; ""
    // takes what is left) and writes the finished auction from the dealer on
    // ("1S", "NB" pass, "DB" double, "RD" redouble), as the auction leaves it.
    void deal_and_bid(const std::vector<std::string>& hands, int dealer,
                      const std::vector<std::string>& calls)
    {
        lay_deal(w, hands, dealer);
        for (size_t k = 0; k < calls.size(); k++) {
            w->bid[k + 1][0] = calls[k][0];
            w->bid[k + 1][1] = calls[k][1];
            w->bid_seat[k + 1] = (dealer + int(k)) % 4;
            if (is_level_bid(calls[k][0]))
                w->nbids += 1;
        }
        w->call_no = int(calls.size()) + 1;
    }

    // The play starts, as input dispatch starts it after the auction.
    void start()
    {
        w->phase = PHASE_NONE;
        w->mode = MODE_PLAY_START;
        w->FillRectangle(0, 0, W, H, "#000000");
        w->showplay();
        XSync(w->display, False);
    }

    // The next trick after a finished one, as the next-trick step goes on.
    void next_trick()
    {
        w->phase = PHASE_NONE;
        w->mode = MODE_TRICK_NEXT;
        w->FillRectangle(0, 0, W, H, "#000000");
        w->showplay();
        XSync(w->display, False);
    }

    // Ticks of the animation until every queued card has landed.
    void land()
    {
        for (int step = 0; step < 5000 && queued() > 0; step++)
            w->DrawCar2();
        XSync(w->display, False);
    }

    int queued() const
    {
        int busy = 0;
        for (const AnimSlot& s : w->anim_slot)
            busy += s.rank != 0;
        return busy;
    }

    // A key as the card entry receives it (the unshifted keysym).
    void card_key(unsigned long sym)
    {
        w->getcard(sym);
        XSync(w->display, False);
    }

    // Plays on to the end of the hand, or until the given trick is complete:
    // the space key lets the computer choose each card of the user's, and
    // every finished trick is taken up.
    void play_out(int last_trick = 13)
    {
        for (int step = 0; step < 100 && w->mode != MODE_HAND_OVER; step++) {
            if (w->mode == MODE_TRICK_DONE && w->trick_no == last_trick)
                return;
            if (w->mode == MODE_PLAY_CARD)
                card_key(' ');
            else if (w->mode == MODE_TRICK_DONE)
                next_trick();
            else
                FAIL() << "the play stopped in mode " << w->mode;
            land();
        }
        ASSERT_EQ(w->mode, MODE_HAND_OVER);
    }

    // The window shows the sprite of a sheet at (x, y).
    void shows(int x, int y, const Pixels& sheet, const Sprite& r)
    {
        expect_shows(w, w->window, x, y, sheet, r);
    }

    // A rectangle of the window, given by its place inside a sprite drawn at
    // (x, y), shows that part of the sprite.
    void shows_part(int x, int y, const Pixels& sheet, const Sprite& r, int ox, int oy, int pw, int ph)
    {
        shows(x + ox, y + oy, sheet, Sprite{r.x + ox, r.y + oy, pw, ph});
    }

    // The window shows the sprite at (x, y) outside the given rectangles of
    // the window, where something else is drawn over it.
    void shows_around(int x, int y, const Pixels& sheet, const Sprite& r,
                      const std::vector<Sprite>& covered)
    {
        Pixels got = grab(w, w->window, x, y, r.w, r.h);
        int wrong = 0;
        for (int j = 0; j < r.h; j++)
            for (int i = 0; i < r.w; i++) {
                const int wx = x + i, wy = y + j;
                bool skip = false;
                for (const Sprite& c : covered)
                    skip = skip || (wx >= c.x && wx < c.x + c.w && wy >= c.y && wy < c.y + c.h);
                if (!skip)
                    wrong += got.at(wx, wy) != sheet.at(r.x + i, r.y + j);
            }
        EXPECT_EQ(wrong, 0) << "sprite at " << r.x << "," << r.y << " drawn at " << x << "," << y;
    }

    // The colour of the palette entry that a colour string resolves to.
    uint32_t palette_rgb(const char* colour)
    {
        XColor c;
        c.pixel = w->get_color(colour);
        XQueryColor(w->display, w->cmap, &c);
        return uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | uint32_t(c.blue >> 8);
    }

    // The pixels that the 14-pixel font sets for a text centred on x with its
    // top at y, drawn by Xlib straight into a scratch pixmap.
    std::vector<std::pair<int, int>> text_pixels(int x, int y, const char* text)
    {
        std::vector<std::pair<int, int>> set;
        XFontStruct* f = w->font14;
        const int len = int(strlen(text));
        const int width = XTextWidth(f, text, len);
        const int left = width > 0 ? x - width / 2 : x;
        const int pad = 8, pw = width + 2 * pad, ph = f->ascent + f->descent;
        Pixmap pm = XCreatePixmap(w->display, w->window, pw, ph, w->depth);
        GC gc = XCreateGC(w->display, pm, 0, nullptr);
        XSetForeground(w->display, gc, 0);
        XFillRectangle(w->display, pm, gc, 0, 0, pw, ph);
        XSetForeground(w->display, gc, 1);
        XSetFont(w->display, gc, f->fid);
        XDrawString(w->display, pm, gc, pad, f->ascent, text, len);
        XImage* img = XGetImage(w->display, pm, 0, 0, pw, ph, AllPlanes, ZPixmap);
        for (int j = 0; j < ph; j++)
            for (int i = 0; i < pw; i++)
                if (XGetPixel(img, i, j) != 0)
                    set.push_back({left - pad + i, y + j});
        XDestroyImage(img);
        XFreeGC(w->display, gc);
        XFreePixmap(w->display, pm);
        return set;
    }

    // The window shows the text in the colour: every pixel of its glyphs.
    void shows_text(int x, int y, const char* text, const char* colour)
    {
        const uint32_t want = palette_rgb(colour);
        const auto set = text_pixels(x, y, text);
        ASSERT_FALSE(set.empty()) << "the font draws nothing for " << text;
        int wrong = 0;
        for (const auto& p : set)
            wrong += grab(w, w->window, p.first, p.second, 1, 1).rgb[0] != want;
        EXPECT_EQ(wrong, 0) << "\"" << text << "\" at " << x << "," << y;
    }

    // The card of a seat's hand as dealt, found by its suit and rank.
    bool dealt(int seat, int suit, int rank) const { return w->hand_saved[seat][suit][rank] != 0; }

    int W = 0, H = 0;
};

// The play state that a redraw must leave as it was.
struct PlaySnapshot {
    int trick_no, leader, to_play, second, third, fourth, cards, ns, ew, mode, phase;
    int declarer, dummy;
    int trick_suit[5], trick_rank[5];
    int played[4][14];
    int table_card[4][3];
    int hand[4][4][15];
    int suit_count[4][4];
    TrickRecord history[14];

    explicit PlaySnapshot(const Win* w)
    {
        memset(this, 0, sizeof *this);
        trick_no = w->trick_no;
        leader = w->leader;
        to_play = w->to_play;
        second = w->second_hand;
        third = w->third_hand;
        fourth = w->fourth_hand;
        cards = w->cards_in_trick;
        ns = w->ns_tricks;
        ew = w->ew_tricks;
        mode = w->mode;
        phase = w->phase;
        declarer = w->declarer;
        dummy = w->dummy;
        memcpy(trick_suit, w->trick_suit, sizeof trick_suit);
        memcpy(trick_rank, w->trick_rank, sizeof trick_rank);
        memcpy(played, w->played, sizeof played);
        memcpy(table_card, w->table_card, sizeof table_card);
        memcpy(hand, w->hand, sizeof hand);
        memcpy(suit_count, w->suit_count, sizeof suit_count);
        memcpy(history, w->history, sizeof history);
    }
    bool operator==(const PlaySnapshot& o) const { return memcmp(this, &o, sizeof *this) == 0; }
};
