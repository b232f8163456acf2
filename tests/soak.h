// The soak: the real game window driven by random events of every kind the
// game handles and of kinds it ignores, checked after every event for the
// invariants of the game state. Shared by the bounded soak of the test suite
// and the long one of bench/. A run is replayed from its seed: the driver's
// own generator and the game's (its TENACE_SEED) both start from it.
#pragma once

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/win.h"

// Protocol errors of the game's requests, counted instead of ending the run.
inline int soak_x_errors = 0;
inline char soak_x_error_text[128];

inline int soak_on_x_error(Display* d, XErrorEvent* e)
{
    if (soak_x_errors++ == 0) {
        char text[80];
        XGetErrorText(d, e->error_code, text, sizeof text);
        snprintf(soak_x_error_text, sizeof soak_x_error_text, "X error %s (request %d.%d)", text,
                 e->request_code, e->minor_code);
    }
    return 0;
}

// The seed of a run: SOAK_SEED when set, else otherwise.
inline uint64_t soak_seed(uint64_t otherwise)
{
    const char* s = getenv("SOAK_SEED");
    return s && *s ? strtoull(s, nullptr, 0) : otherwise;
}

// The game's seed in a run of seed: never 0, which would leave the game to
// seed from the clock.
inline unsigned soak_game_seed(uint64_t seed)
{
    const unsigned s = (unsigned)(seed ^ (seed >> 32));
    return s != 0 ? s : 1;
}

class Soak {
public:
    // w: a game made by Win::create. It is seeded from the run's seed and
    // deals again, as at start-up.
    // stepwise: a burst is handled event by event, each checked, rather than
    // by the event loop; for replaying a fault found inside a burst.
    Soak(Win* w, uint64_t seed, bool stepwise = false) : w_(w), seed_(seed), rng_(seed), stepwise_(stepwise)
    {
        old_handler_ = XSetErrorHandler(soak_on_x_error);
        soak_x_errors = 0;
        XSync(w_->display, True);  // nothing from before the run
        w_->bid_rate = 0;
        w_->animation = ANIMATION_OFF;
        w_->seed = soak_game_seed(seed);
        w_->indeal();
        w_->deal();
        XDisplayKeycodes(w_->display, &min_keycode_, &max_keycode_);
        snapshot();
        send_now(expose_event());  // as the first map brings it
        check_after(false, 1);
    }

    ~Soak()
    {
        XSetErrorHandler(old_handler_);
    }

    // One step: a single event, or a burst of them queued to the window and
    // handled by the event loop, then a few animation steps. Returns the
    // fault found, or an empty string.
    std::string step()
    {
        snapshot();
        fault_.clear();
        if (pick(40) == 0) {
            const int count = 2 + pick(60);
            for (int i = 0; i < count; i++) {
                XEvent ev = random_event();
                XSendEvent(w_->display, w_->window, False, 0, &ev);
            }
            XSync(w_->display, False);
            last_ = "a burst of " + std::to_string(count) + " events";
            note();
            if (stepwise_) {
                // The event loop's own steps, checked after each event.
                const int pending = XPending(w_->display);
                for (int i = 0; i < pending && fault_.empty(); i++) {
                    XEvent ev;
                    XNextEvent(w_->display, &ev);
                    last_ = "burst event of type " + std::to_string(ev.type);
                    snapshot();
                    send_now(ev);
                    check_after(false, 1);
                }
            } else {
                w_->eventloop();
                w_->bid_rate = 0;  // the pause setting would only slow the run
                XSync(w_->display, False);
                check_after(true, count);
            }
        } else {
            send_now(random_event());
            check_after(false, 1);
        }
        if (!fault_.empty())
            return fault_;
        // The tick's animation steps, so that queued cards land.
        const int steps = pick(4) == 0 ? 400 : pick(4);
        for (int i = 0; i < steps; i++)
            w_->DrawCar2();
        // And the tick's event loop: what the server sent meanwhile, the
        // copies' NoExpose events, is handled as the game handles it.
        XSync(w_->display, False);
        w_->eventloop();
        XSync(w_->display, False);
        if (soak_x_errors > 0)
            fail(soak_x_error_text);
        steps_ += 1;
        return fault_;
    }

    // Where the run is, written before each step: what a watchdog prints
    // when a step never returns.
    char status[200] = "";

    uint64_t seed() const { return seed_; }
    long events() const { return events_; }
    int hands_played() const { return w_->session_played; }
    int rubbers() const { return w_->session_rubbers[0] + w_->session_rubbers[1]; }
    // The modes the game was found in between events.
    const std::set<int>& modes_seen() const { return seen_modes_; }
    // Where the game stood at the fault, for the message.
    std::string where() const
    {
        char text[200];
        snprintf(text, sizeof text,
                 "seed %llu, event %ld (last: %s): mode %d, saved_mode %d, phase %d, trick %d, "
                 "cards in trick %d, tricks %d+%d, hand %d",
                 (unsigned long long)seed_, events_, last_.c_str(), w_->mode, w_->saved_mode, w_->phase,
                 w_->trick_no, w_->cards_in_trick, w_->ns_tricks, w_->ew_tricks, w_->hand_no);
        return text;
    }

private:
    // ---- random events ----

    int pick(int n) { return (int)(rng_() % (uint64_t)n); }

    XEvent blank(int type)
    {
        XEvent ev;
        memset(&ev, 0, sizeof ev);
        ev.type = type;
        ev.xany.display = w_->display;
        ev.xany.window = w_->window;
        return ev;
    }

    XEvent key_event(KeySym sym, unsigned state)
    {
        XEvent ev = blank(KeyPress);
        ev.xkey.root = RootWindow(w_->display, w_->screen);
        ev.xkey.keycode = XKeysymToKeycode(w_->display, sym);
        ev.xkey.state = state;
        ev.xkey.same_screen = True;
        char text[64];
        const char* name = XKeysymToString(sym);
        snprintf(text, sizeof text, "key %s%s%s", state & ControlMask ? "Control-" : "",
                 state & ShiftMask ? "Shift-" : "", name ? name : "?");
        last_ = text;
        return ev;
    }

    XEvent expose_event()
    {
        XEvent ev = blank(Expose);
        ev.xexpose.width = w_->win_w;
        ev.xexpose.height = w_->win_h;
        last_ = "expose";
        return ev;
    }

    // A coordinate along an edge of length len: mostly inside, at times on
    // either side of the window, negative included.
    int coordinate(int len)
    {
        switch (pick(8)) {
        case 0:
            return -pick(3000);
        case 1:
            return len + pick(3000);
        case 2:
            return pick(2) ? 0 : len - 1;
        default:
            return pick(len);
        }
    }

    // The key of the game that moves it on from where it stands, mostly.
    KeySym advancing_key()
    {
        const int m = w_->mode;
        if (m <= 99 && w_->phase == PHASE_NONE) {
            static const KeySym calls[] = {XK_space, XK_p, XK_p, XK_space, XK_1, XK_2, XK_3, XK_4,
                                           XK_7, XK_s, XK_h, XK_d, XK_c, XK_n, XK_r};
            return calls[pick(sizeof calls / sizeof calls[0])];
        }
        if (m > 100 && m <= 129) {
            static const KeySym cards[] = {XK_space, XK_space, XK_space, XK_2, XK_9, XK_t, XK_j,
                                           XK_q, XK_k, XK_a, XK_s, XK_h, XK_d, XK_c};
            return cards[pick(sizeof cards / sizeof cards[0])];
        }
        if (m == MODE_BIDDING_SYSTEM)
            return pick(2) ? XK_Escape : XK_Return;
        return XK_Return;
    }

    KeySym game_key()
    {
        static const KeySym keys[] = {
            XK_0, XK_1, XK_2, XK_3, XK_4, XK_5, XK_6, XK_7, XK_8, XK_9, XK_s, XK_h, XK_d,
            XK_c, XK_n, XK_p, XK_r, XK_t, XK_j, XK_q, XK_k, XK_a, XK_o, XK_b, XK_x, XK_space,
            XK_Return, XK_KP_Enter, XK_Escape, XK_BackSpace, XK_F1, XK_F2, XK_F3, XK_F4, XK_F6,
            XK_F7, XK_F9, XK_F10, XK_F11, XK_F12, XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R};
        return keys[pick(sizeof keys / sizeof keys[0])];
    }

    // The keys that give up the hand in play for another one: rare, so that
    // hands are played to the end.
    XEvent new_hand_key()
    {
        switch (pick(4)) {
        case 0:
            return key_event(XK_F5, 0);
        case 1:
            return key_event(XK_F8, 0);
        case 2:
            return key_event(XK_n, ControlMask);
        default:
            return key_event(XK_r, ControlMask);
        }
    }

    unsigned modifiers()
    {
        switch (pick(10)) {
        case 0:
            return ShiftMask;
        case 1:
            return ControlMask;
        case 2:
            return ShiftMask | ControlMask;
        case 3:
            return (unsigned)pick(0x2000);  // any bits, buttons and locks included
        default:
            return 0;
        }
    }

    XEvent random_event()
    {
        const int r = pick(100);
        if (r < 55)
            return key_event(advancing_key(), pick(8) == 0 ? ShiftMask : 0);
        if (r < 68)
            return key_event(game_key(), modifiers());
        if (r < 70) {
            if (pick(20) == 0)
                return new_hand_key();
            // Control with the letters of the other commands.
            static const KeySym letters[] = {XK_b, XK_c, XK_s, XK_o, XK_p};
            return key_event(letters[pick(sizeof letters / sizeof letters[0])], ControlMask);
        }
        if (r < 73) {
            // Any keycode of the server, whatever keysym it carries.
            XEvent ev = key_event(XK_space, modifiers());
            ev.xkey.keycode = (unsigned)(min_keycode_ + pick(max_keycode_ - min_keycode_ + 1));
            last_ = "keycode " + std::to_string(ev.xkey.keycode);
            return ev;
        }
        if (r < 75) {
            // A keysym the server's map may lack: keycode 0.
            KeySym sym = (KeySym)(0x20 + pick(0xff00));
            return key_event(sym, modifiers());
        }
        if (r < 88) {
            XEvent ev = blank(pick(3) ? ButtonRelease : ButtonPress);
            ev.xbutton.root = RootWindow(w_->display, w_->screen);
            ev.xbutton.x = coordinate(w_->win_w);
            ev.xbutton.y = coordinate(w_->win_h);
            ev.xbutton.button = 1 + pick(5);
            ev.xbutton.state = modifiers();
            ev.xbutton.same_screen = True;
            last_ = std::string(ev.type == ButtonPress ? "press" : "release") + " " +
                    std::to_string(ev.xbutton.button) + " at " + std::to_string(ev.xbutton.x) + "," +
                    std::to_string(ev.xbutton.y);
            return ev;
        }
        if (r < 92)
            return expose_event();
        if (r < 95) {
            // A client message that is not the close request.
            XEvent ev = blank(ClientMessage);
            ev.xclient.format = pick(3) == 0 ? 8 : 32;
            ev.xclient.message_type = (Atom)pick(300);
            do
                ev.xclient.data.l[0] = (long)(rng_() & 0xffffffff);
            while ((Atom)ev.xclient.data.l[0] == del_atom);
            for (int i = 1; i < 5; i++)
                ev.xclient.data.l[i] = (long)(rng_() & 0xffffffff);
            last_ = "client message " + std::to_string(ev.xclient.data.l[0]);
            return ev;
        }
        // Kinds of event the game does not handle.
        static const int ignored[] = {KeyRelease,   MotionNotify,  EnterNotify,   LeaveNotify,
                                      FocusIn,      FocusOut,      KeymapNotify,  GraphicsExpose,
                                      NoExpose,     VisibilityNotify, MapNotify,  UnmapNotify,
                                      ConfigureNotify, PropertyNotify, ColormapNotify, MappingNotify};
        const int type = ignored[pick(sizeof ignored / sizeof ignored[0])];
        XEvent ev = blank(type);
        if (type == KeyRelease) {
            ev.xkey.keycode = XKeysymToKeycode(w_->display, XK_Return);
            ev.xkey.state = modifiers();
        } else if (type == MotionNotify) {
            ev.xmotion.x = coordinate(w_->win_w);
            ev.xmotion.y = coordinate(w_->win_h);
        } else if (type == ConfigureNotify) {
            ev.xconfigure.width = 1 + pick(2000);
            ev.xconfigure.height = 1 + pick(2000);
        } else if (type == MappingNotify) {
            ev.xmapping.request = MappingKeyboard;
            ev.xmapping.first_keycode = min_keycode_;
            ev.xmapping.count = 1;
        }
        last_ = "event type " + std::to_string(type);
        return ev;
    }

    void note()
    {
        snprintf(status, sizeof status, "soak seed %llu: no answer at step %ld, event %ld (%s)\n",
                 (unsigned long long)seed_, steps_ + 1, events_ + 1, last_.c_str());
    }

    void send_now(const XEvent& ev)
    {
        note();
        w_->process_event(ev);
        w_->bid_rate = 0;  // the pause setting would only slow the run
        XSync(w_->display, False);
        if (soak_x_errors > 0)
            fail(soak_x_error_text);
    }

    // ---- invariants ----

    struct Before {
        int mode, phase, trick_no, hand_no, played;
        int rubber[20];
    };

    void snapshot()
    {
        b_.mode = w_->mode;
        b_.phase = w_->phase;
        b_.trick_no = w_->trick_no;
        b_.hand_no = w_->hand_no;
        b_.played = w_->session_played;
        memcpy(b_.rubber, w_->rubber, sizeof b_.rubber);
    }

    void fail(const std::string& what)
    {
        if (fault_.empty())
            fault_ = what + "; " + where();
    }

    static bool settled_mode(int m)
    {
        return m == MODE_BID || m == MODE_BID_STRAIN || m == MODE_PLAY_CARD || m == MODE_PLAY_SUIT ||
               m == MODE_TRICK_DONE || m == MODE_HAND_OVER;
    }

    void check_after(bool burst, int count)
    {
        events_ += count;
        const Win& w = *w_;
        seen_modes_.insert(w.mode);
        if (!settled_mode(w.mode) && w.mode != MODE_INFO && w.mode != MODE_BIDDING_SYSTEM)
            return fail("mode " + std::to_string(w.mode) + " between events");
        const bool info = w.mode == MODE_INFO || w.mode == MODE_BIDDING_SYSTEM;
        if (info && !settled_mode(w.saved_mode))
            return fail("an information screen returns to mode " + std::to_string(w.saved_mode));
        if (w.phase != PHASE_NONE && w.phase != PHASE_CONTINUE && w.phase != PHASE_SCORE)
            return fail("phase " + std::to_string(w.phase));
        if (w.hand_no < b_.hand_no)
            return fail("the hand number went down from " + std::to_string(b_.hand_no));
        check_cards(info ? w.saved_mode : w.mode);
        check_rubber(burst);
    }

    void check_cards(int m)
    {
        const Win& w = *w_;
        int played_count = 0;
        for (int s = 0; s < 4; s++)
            for (int r = 2; r <= 14; r++) {
                int held = 0, dealt = 0;
                for (int p = 0; p < 4; p++) {
                    if (w.hand[p][s][r] != 0 && w.hand[p][s][r] != r)
                        return fail("hand table holds " + std::to_string(w.hand[p][s][r]) + " for rank " +
                                    std::to_string(r));
                    held += w.hand[p][s][r] != 0;
                    dealt += w.hand_saved[p][s][r] != 0;
                }
                const int played = w.played[s][r - 2];
                played_count += played != 0;
                const std::string card = std::to_string(s) + "/" + std::to_string(r);
                if (dealt != 1)
                    return fail("card " + card + " dealt to " + std::to_string(dealt) + " seats");
                if (played != 0 && played != 1)
                    return fail("card " + card + " played mark " + std::to_string(played));
                if (m == MODE_HAND_OVER || m <= 99) {
                    if (held != 1)
                        return fail("card " + card + " held by " + std::to_string(held) + " seats");
                } else if (held + played != 1) {
                    return fail("card " + card + " held by " + std::to_string(held) + " seats, played " +
                                std::to_string(played));
                }
            }
        for (int p = 0; p < 4; p++)
            for (int s = 0; s < 4; s++) {
                int count = 0;
                for (int r = 0; r < 15; r++) {
                    if ((r < 2) && w.hand[p][s][r] != 0)
                        return fail("hand table entry below rank 2");
                    count += w.hand[p][s][r] != 0;
                }
                if (count != w.suit_count[p][s])
                    return fail("suit count " + std::to_string(w.suit_count[p][s]) + " of seat " +
                                std::to_string(p) + " suit " + std::to_string(s) + " holds " +
                                std::to_string(count));
            }

        const int tricks = w.ns_tricks + w.ew_tricks;
        if (m <= 99) {
            if (played_count != 0 || tricks != 0 || w.trick_no != 0)
                return fail("cards played or tricks counted in the auction");
            if (memcmp(w.hand, w.hand_saved, sizeof w.hand) != 0)
                return fail("the hands in the auction are not the dealt hands");
        } else if (m == MODE_HAND_OVER) {
            // The dealt hands are back for the end-of-hand pages.
            if (memcmp(w.hand, w.hand_saved, sizeof w.hand) != 0 ||
                memcmp(w.suit_count, w.suit_count_saved, sizeof w.suit_count) != 0)
                return fail("the end-of-hand pages do not hold the dealt hands");
            if (w.trick_no == 0) {
                if (played_count != 0 || tricks != 0)
                    return fail("a hand passed out has cards played");
            } else if (w.trick_no != 13 || tricks != 13) {
                return fail("the hand ended at trick " + std::to_string(w.trick_no) + " with " +
                            std::to_string(tricks) + " tricks");
            }
        } else {
            if (w.trick_no < 1 || w.trick_no > 13 || w.cards_in_trick < 0 || w.cards_in_trick > 4)
                return fail("trick " + std::to_string(w.trick_no) + ", card " + std::to_string(w.cards_in_trick));
            const int counted = w.trick_no - (w.cards_in_trick > 0 ? 1 : 0);
            if (tricks != counted)
                return fail(std::to_string(tricks) + " tricks counted, " + std::to_string(counted) + " ended");
            const int in_trick = w.cards_in_trick > 0 ? w.cards_in_trick - 1 : 0;
            if (played_count != 4 * tricks + in_trick)
                return fail(std::to_string(played_count) + " cards played after " + std::to_string(tricks) +
                            " tricks and " + std::to_string(in_trick) + " cards");
        }
    }

    // The rubber changes only when a played hand is scored: an event on the
    // pages of a hand played to trick 13 that has not been scored yet, which
    // either shows the score sheet (PHASE_NONE after) or, as a command that
    // deals, scores it first and starts the next auction.
    // Its entries then only grow, or all are cleared for a new rubber.
    void check_rubber(bool burst)
    {
        const Win& w = *w_;
        const int scored = w.session_played - b_.played;
        const bool changed = memcmp(w.rubber, b_.rubber, sizeof b_.rubber) != 0;
        if (scored < 0)
            return fail("the count of hands played went down");
        if (changed && scored == 0)
            return fail("the rubber changed with no hand scored");
        if (burst)
            return;
        if (scored > 1)
            return fail("one event scored " + std::to_string(scored) + " hands");
        const bool sheet = w.mode == MODE_HAND_OVER && w.phase == PHASE_NONE;
        const bool next_deal = in_auction(w.mode) && w.trick_no == 0;
        if (scored == 1 && !(b_.mode == MODE_HAND_OVER && b_.phase != PHASE_NONE && b_.trick_no == 13 &&
                             (sheet || next_deal)))
            return fail("a hand was scored from mode " + std::to_string(b_.mode) + ", phase " +
                        std::to_string(b_.phase) + ", trick " + std::to_string(b_.trick_no));
        if (changed) {
            // A side's points: above the line, its two games and what the
            // opponents' first game cut off below its line.
            static const int slots[2][4] = {{0, 4, 8, 16}, {2, 6, 10, 18}};
            bool grew = true, cleared = true;
            for (int side = 0; side < 2; side++) {
                int now = 0, was = 0;
                for (int i : slots[side]) {
                    now += w.rubber[i];
                    was += b_.rubber[i];
                }
                grew = grew && now >= was;
            }
            for (int i = 0; i < 20; i++)
                cleared = cleared && w.rubber[i] == 0;
            if (!grew && !cleared)
                return fail("a side lost points without the rubber ending");
        }
    }

    Win* w_;
    uint64_t seed_;
    std::mt19937_64 rng_;
    bool stepwise_;
    XErrorHandler old_handler_ = nullptr;
    int min_keycode_ = 8, max_keycode_ = 255;
    long events_ = 0;
    long steps_ = 0;
    std::string last_ = "start";
    std::string fault_;
    std::set<int> seen_modes_;
    Before b_{};
};
