// The event loop and input dispatch by screen mode: what every key, button
// release, expose and close request does. The rules are tables, tried in
// order; a rule's action says whether the handling ends there.
#include <X11/keysym.h>

#include "app/win.h"

void Win::eventloop()
{
    int pending = XPending(display);
    for (int i = 0; i < pending; i++) {
        XEvent event;
        XNextEvent(display, &event);
        process_event(event);
    }
}

void Win::process_event(XEvent event)
{
    switch (event.type) {
    case KeyPress:
        key_press(event);
        break;
    case ButtonRelease:
        button_release(event);
        break;
    case Expose:
        expose_redraw();
        break;
    case ClientMessage:
        // Only the window manager's delete request closes the game; without
        // that atom on the server no message does.
        if (del_atom != 0 && (Atom)event.xclient.data.l[0] == del_atom)
            close();
        break;
    default:
        break;
    }
}

// ---- the steps that several rules share ----

void Win::return_step()
{
    mode = saved_mode;
    clear_screen();
    if (mode == MODE_HAND_OVER) {
        redraw_end_page();
        return;
    }
    if (in_auction(mode))
        showbid();
    else
        showplay();
}

// The end-of-hand page that was up when an information screen opened, drawn
// again without scoring the hand again or playing on.
void Win::redraw_end_page()
{
    if (phase == PHASE_CONTINUE) {
        showplay();  // the play table with the hand summary
    } else if (phase == PHASE_NONE && trick_no > 12) {
        redraw_score_sheet();
    } else {
        int kept = phase;
        phase = PHASE_NONE;
        showall();  // the deal diagram
        phase = kept;
    }
}

void Win::help_step()
{
    saved_mode = mode;
    mode = MODE_HELP;
    showall();
    mode = MODE_INFO;
}

void Win::all_hands_step()
{
    saved_mode = mode;
    mode = MODE_INFO;
    showall();
}

void Win::replay_step()
{
    clear_screen();
    deal_mode = DEAL_REPLAY;
    deal();
    showbid();
}

// The next hand: the next number and dealer, unless the deal repeats the cards.
void Win::new_hand_step()
{
    clear_screen();
    if (deal_mode != DEAL_REPLAY && deal_mode != DEAL_REVOLVE) {
        next_hand();
    }
    deal();
    showbid();
}

// A played hand goes summary, deal diagram, score sheet, new hand; a passed-out
// one deal diagram, new hand, and is never scored.
void Win::end_of_hand_step()
{
    if (phase == PHASE_CONTINUE) {
        showall();
        phase = PHASE_SCORE;
    } else if (trick_no > 12 && phase == PHASE_SCORE) {
        showall();
        phase = PHASE_NONE;
    } else {
        new_hand_step();
    }
}

void Win::next_trick_step()
{
    phase = PHASE_NONE;
    mode = MODE_TRICK_NEXT;
    clear_screen();
    showplay();
}

// Return on the finished auction: the play, or the deal diagram of a hand
// passed out, after which the next Return deals a new hand.
static void auction_over(Win& w)
{
    if (w.nbids != 0) {
        w.phase = PHASE_NONE;
        w.mode = MODE_PLAY_START;
        w.clear_screen();
        w.showplay();
        return;
    }
    w.mode = MODE_HAND_OVER;
    w.phase = PHASE_CONTINUE;
    w.showall();
    w.phase = PHASE_NONE;
}

static void bidding_system(Win& w)
{
    w.saved_mode = w.mode;
    w.mode = MODE_BIDDING_SYSTEM;
    w.bidding_system_screen();
}

// ---- key presses ----

namespace {

// A key rule: when it applies, and its action, which returns true when the
// handling ends there. The key may be changed for the rules after it.
struct KeyRule {
    bool (*applies)(const Win& w, KeySym key);
    bool (*act)(Win& w, KeySym& key);
};

const KeyRule key_rules[] = {
    // F1 opens the help page from every state but the information screens.
    {[](const Win& w, KeySym k) { return k == XK_F1 && !on_info_screen(w.mode); },
     [](Win& w, KeySym&) { w.help_step(); return true; }},
    // Any key closes an information screen, a modifier key alone included.
    {[](const Win& w, KeySym) { return w.mode == MODE_INFO; },
     [](Win& w, KeySym&) { w.return_step(); return true; }},
    // Escape or Return close the Bidding System screen; any other key draws it again.
    {[](const Win& w, KeySym) { return w.mode == MODE_BIDDING_SYSTEM; },
     [](Win& w, KeySym& k) {
         if (k == XK_Escape || k == XK_Return) {
             w.return_step();
             return true;
         }
         w.mode = w.saved_mode;
         k = XK_F9;
         return false;
     }},
    {[](const Win&, KeySym k) { return k == XK_F9; },
     [](Win& w, KeySym&) { bidding_system(w); return true; }},
    {[](const Win&, KeySym k) { return k == XK_o; },
     [](Win& w, KeySym&) {
         w.saved_mode = w.mode;
         w.mode = MODE_INFO;
         w.odds_screen();
         return true;
     }},
    // South's call.
    {[](const Win& w, KeySym) { return in_auction(w.mode) && w.phase == PHASE_NONE; },
     [](Win& w, KeySym& k) { w.getbid(k); return true; }},
    // The finished auction waits for Return.
    {[](const Win& w, KeySym) { return in_auction(w.mode); },
     [](Win& w, KeySym& k) {
         if (k == XK_Return)
             auction_over(w);
         return true;
     }},
    // The user's card; a key after a recommendation only clears it.
    {[](const Win& w, KeySym) { return in_card_entry(w.mode); },
     [](Win& w, KeySym& k) {
         if (w.assist_mode == ASSIST_RECOMMEND) {
             w.assist_mode = ASSIST_NONE;
             w.putquestion();
         } else {
             w.getcard(k);
         }
         return false;
     }},
    {[](const Win& w, KeySym k) { return w.mode == MODE_TRICK_DONE && k == XK_Return; },
     [](Win& w, KeySym&) { w.next_trick_step(); return true; }},
    {[](const Win& w, KeySym k) { return w.mode == MODE_HAND_OVER && k == XK_Return; },
     [](Win& w, KeySym&) { w.end_of_hand_step(); return true; }},
};

// ---- button releases ----

struct Click {
    int x, y;
    unsigned button;
};

// South's band reaches from 100 pixels above the bottom edge down, compared
// unsigned so that a release above the window counts too; North's from the
// top edge to y 120.
bool in_band(const Win& w, const Click& c)
{
    if (w.to_play == SEAT_SOUTH)
        return (unsigned)c.y >= (unsigned)(w.win_h - 100);
    if (w.to_play == SEAT_NORTH)
        return c.y <= 120;
    return false;
}

// The card under a click in the active hand, taken when the seat holds it and
// it follows suit where it must; any other click there does nothing.
void click_card(Win& w, const Click& c)
{
    if (w.assist_mode == ASSIST_RECOMMEND) {
        // A recommendation showing: the click only clears it, as a key does.
        w.assist_mode = ASSIST_NONE;
        w.putquestion();
        return;
    }
    w.hit_rank = w.cardbyposition(w.to_play, c.x);
    if (w.hit_rank == 0)
        return;
    if (w.hand[w.to_play][w.hit_suit][w.hit_rank] == 0)
        return;
    const int led = w.trick_suit[1];
    if (w.cards_in_trick != 1 && w.suit_count[w.to_play][led] > 0 && w.hit_suit != led)
        return;
    w.pick_rank = w.hit_rank;
    w.pick_suit = w.hit_suit;
    w.mode = MODE_PLAY_CHOSEN;
    w.trick_suit[w.cards_in_trick] = w.pick_suit;
    w.trick_rank[w.cards_in_trick] = w.pick_rank;
    w.showplay();
}

struct ButtonRule {
    bool (*applies)(const Win& w, const Click& c);
    bool (*act)(Win& w, const Click& c);
};

const ButtonRule button_rules[] = {
    // Any click closes an information screen.
    {[](const Win& w, const Click&) { return on_info_screen(w.mode); },
     [](Win& w, const Click&) { w.return_step(); return true; }},
    // During the auction the new-hand picture deals again; any other click shows the help.
    {[](const Win& w, const Click&) { return in_auction(w.mode) && w.phase == PHASE_NONE; },
     [](Win& w, const Click& c) {
         if (c.y > w.lay_h - 60 && c.x <= 71) {
             w.clear_screen();
             w.next_hand();
             w.deal();
             w.showbid();
         } else {
             w.help_step();
         }
         return true;
     }},
    // The finished auction: Replay above y 144, Continue from there down.
    {[](const Win& w, const Click&) { return in_auction(w.mode); },
     [](Win& w, const Click& c) {
         if (c.y <= 143) {
             w.replay_step();
             return true;
         }
         if (w.nbids != 0) {
             w.mode = MODE_PLAY_START;
             w.clear_screen();
             w.showplay();
             return true;
         }
         w.mode = MODE_HAND_OVER;  // a hand passed out: on to its pages
         return false;
     }},
    {[](const Win& w, const Click& c) { return in_card_entry(w.mode) && in_band(w, c); },
     [](Win& w, const Click& c) { click_card(w, c); return true; }},
    {[](const Win& w, const Click&) { return w.mode == MODE_TRICK_DONE; },
     [](Win& w, const Click&) { w.next_trick_step(); return true; }},
    // The end-of-hand pages; the summary's Replay picture lies in the bottom band.
    {[](const Win& w, const Click&) { return w.mode == MODE_HAND_OVER; },
     [](Win& w, const Click& c) {
         if (c.y > w.lay_h - 94 && w.phase == PHASE_CONTINUE)
             w.replay_step();
         else
             w.end_of_hand_step();
         return true;
     }},
    // Anything else: the help page with the left button, all hands with the others.
    {[](const Win&, const Click&) { return true; },
     [](Win& w, const Click& c) {
         w.saved_mode = w.mode;
         if (c.button == Button1)
             w.help_step();
         else
             w.all_hands_step();
         return true;
     }},
};

// ---- exposes ----

struct ExposeRule {
    int mode;
    void (Win::*redraw)();
};

// What an expose draws again in each mode an event can find: the screen that
// is up, as it stands. None of these moves the game on: the auction driver
// only prompts South again or shows the end of the auction, the play driver
// only redraws the table in these modes and the pages score nothing.
const ExposeRule expose_rules[] = {
    {MODE_BID, &Win::showbid},
    {MODE_BID_STRAIN, &Win::showbid},
    {MODE_PLAY_CARD, &Win::showplay},
    {MODE_PLAY_SUIT, &Win::showplay},
    {MODE_TRICK_DONE, &Win::showplay},
    {MODE_HAND_OVER, &Win::redraw_end_page},
    {MODE_INFO, &Win::redraw_info_page},
    {MODE_BIDDING_SYSTEM, &Win::bidding_system_screen},
};

struct InfoPageRule {
    int page;
    void (Win::*draw)();
};

const InfoPageRule info_page_rules[] = {
    {INFO_HELP, &Win::draw_help},     {INFO_DEAL_DIAGRAM, &Win::draw_deal_diagram},
    {INFO_ODDS, &Win::odds_screen},   {INFO_RECAP, &Win::recap_screen},
    {INFO_TRICKS, &Win::tricks_screen}, {INFO_SESSION, &Win::session_screen},
};

}  // namespace

void Win::key_press(XEvent& event)
{
    KeySym key = XLookupKeysym(&event.xkey, 0);
    if (command_key(key, event.xkey.state))
        return;
    for (const KeyRule& rule : key_rules)
        if (rule.applies(*this, key) && rule.act(*this, key))
            return;
}

void Win::button_release(XEvent& event)
{
    const Click click = {event.xbutton.x, event.xbutton.y, event.xbutton.button};
    // A click is none of the points entry's keys: it gives the entry up, as
    // Escape does, and then acts as usual.
    if (hcp_entry != 0)
        hcp_entry_key(XK_Escape);
    for (const ButtonRule& rule : button_rules)
        if (rule.applies(*this, click) && rule.act(*this, click))
            return;
}

void Win::expose_redraw()
{
    for (const ExposeRule& rule : expose_rules)
        if (rule.mode == mode) {
            const bool answered = message_shown;
            clear_screen();
            (this->*rule.redraw)();
            if (answered)
                say(message);  // the answer stays in sight
            return;
        }
}

// The information screen that is up, drawn again.
void Win::redraw_info_page()
{
    for (const InfoPageRule& rule : info_page_rules)
        if (rule.page == info_page) {
            (this->*rule.draw)();
            return;
        }
}
