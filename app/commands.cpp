// The commands of the help page: the settings (pause, animation, hands shown,
// the convention switches on the Bidding System screen), new, replayed,
// revolved and HCP deals, all hands, saving and loading hands, the recap,
// tricks and session screens, the claim and the recommended card. They are
// looked up before the screen rules of the dispatcher; Control is told apart
// only for these commands.
#include <X11/keysym.h>

#include <cstdio>

#include "app/win.h"

namespace {

// Where a command acts.
enum Where {
    ANYWHERE,    // every state but the information screens
    AT_TABLE,    // the auction and the play
    CARD_ENTRY,  // while the user's card is awaited, no recommendation showing
};

bool acts(const Win& w, Where where)
{
    if (on_info_screen(w.mode))
        return false;
    if (where == CARD_ENTRY)
        return in_card_entry(w.mode) && w.assist_mode != ASSIST_RECOMMEND;
    return where == ANYWHERE || at_table(w.mode);
}

// A hand played to its thirteenth trick is scored when its score sheet is
// drawn. A command that deals from the summary or the deal diagram draws that
// sheet first, so the hand is scored once before the next deal replaces it;
// once the sheet has been up (phase none) there is nothing left to score, and
// an unfinished or passed-out hand is never scored.
void score_if_due(Win& w)
{
    if (w.mode != MODE_HAND_OVER || w.trick_no <= 12 || w.phase == PHASE_NONE)
        return;
    w.phase = PHASE_SCORE;
    w.showall();
    w.phase = PHASE_NONE;
}

// "1 point", "17 points".
const char* points(int count) { return count == 1 ? "point" : "points"; }

// The auction or the play table drawn again with the settings as they are
// now; the end-of-hand pages show no setting.
void redraw(Win& w)
{
    if (in_auction(w.mode)) {
        w.clear_screen();
        w.showbid();
    } else if (at_table(w.mode)) {
        w.clear_screen();
        w.showplay();
    }
}

void bid_pause(Win& w)
{
    static const char* const pauses[] = {"no pause", "half a second", "one second", "a second and a half",
                                         "two seconds"};
    w.bid_rate = w.bid_rate >= 0 && w.bid_rate < 4 ? w.bid_rate + 1 : 0;
    snprintf(w.textbuf, sizeof w.textbuf, "Before each call: %s", pauses[w.bid_rate]);
    w.say(w.textbuf);
}

void animation(Win& w)
{
    w.animation = w.animation == ANIMATION_OFF ? ANIMATION_ON : ANIMATION_OFF;
    w.say(w.animation == ANIMATION_OFF ? "Cards are put on the table" : "Cards fly to the table");
}

void show_hand(Win& w, int& shown, const char* seat)
{
    shown = shown ? 0 : 1;
    redraw(w);
    snprintf(w.textbuf, sizeof w.textbuf, "%s's hand %s", seat, shown ? "shown" : "hidden");
    w.say(w.textbuf);
}

// A deal of the same cards, each seat holding its right-hand neighbour's.
void revolve(Win& w)
{
    score_if_due(w);
    w.deal_mode = DEAL_REVOLVE;
    w.new_hand_step();
    w.say("Each seat has the hand on its right");
}

// The prompt of the points entry; `over` when the digit typed would have
// gone past 30 and was not taken.
void hcp_prompt(Win& w, bool over = false)
{
    if (over)
        snprintf(w.textbuf, sizeof w.textbuf, "At most 30 points, then Return: %d", w.hcp_typed);
    else if (w.hcp_typed < 0)
        snprintf(w.textbuf, sizeof w.textbuf, "South's points (0 to 30), Return: ");
    else
        snprintf(w.textbuf, sizeof w.textbuf, "South's points (0 to 30), Return: %d", w.hcp_typed);
    w.say(w.textbuf);
}

void start_hcp_deal(Win& w)
{
    w.hcp_entry = 2;
    w.hcp_typed = -1;
    hcp_prompt(w);
}

// A new hand, the next number and dealer, with South's points as typed.
void deal_with_points(Win& w)
{
    w.hcp_entry = 0;
    score_if_due(w);
    w.clear_screen();
    w.next_hand();
    w.hcp_target = w.hcp_typed;
    w.hcp_deal();
    w.showbid();
    snprintf(w.textbuf, sizeof w.textbuf, "HCP deal: South holds %d %s", w.hcp_target, points(w.hcp_target));
    w.say(w.textbuf);
}

// An information screen of its own; any key or click returns.
void info_screen(Win& w, void (Win::*draw)())
{
    w.saved_mode = w.mode;
    w.mode = MODE_INFO;
    (w.*draw)();
}

// The next game of the PBN file, dealt for a new auction; on a fault the
// hand in play stays and the message says why.
void load_hand(Win& w)
{
    score_if_due(w);
    const int hand_no = w.hand_no;
    w.load_pbn();
    if (w.hand_no == hand_no)
        return;
    w.clear_screen();
    w.showbid();
    w.say(w.message);
}

struct Command {
    KeySym key;
    bool control;  // Control held
    Where where;
    void (*act)(Win& w);
};

const Command commands[] = {
    {XK_F2, false, ANYWHERE, bid_pause},
    {XK_F3, false, ANYWHERE, animation},
    {XK_F4, false, AT_TABLE, [](Win& w) { w.all_hands_step(); }},
    {XK_F5, false, ANYWHERE, revolve},
    {XK_F6, false, ANYWHERE, start_hcp_deal},
    {XK_F7, false, ANYWHERE, [](Win& w) { w.save_pbn(); }},
    {XK_F8, false, ANYWHERE, load_hand},
    {XK_F10, false, ANYWHERE, [](Win& w) { show_hand(w, w.show_west, "West"); }},
    {XK_F11, false, ANYWHERE, [](Win& w) { show_hand(w, w.show_north, "North"); }},
    {XK_F12, false, ANYWHERE, [](Win& w) { show_hand(w, w.show_east, "East"); }},
    {XK_n, true, ANYWHERE, [](Win& w) { score_if_due(w); w.new_hand_step(); }},
    {XK_r, true, ANYWHERE, [](Win& w) { score_if_due(w); w.replay_step(); }},
    {XK_b, true, ANYWHERE, [](Win& w) { info_screen(w, &Win::recap_screen); }},
    {XK_c, true, ANYWHERE, [](Win& w) { info_screen(w, &Win::tricks_screen); }},
    {XK_s, true, ANYWHERE, [](Win& w) { info_screen(w, &Win::session_screen); }},
    {XK_p, true, CARD_ENTRY, [](Win& w) { w.claim(); }},
    {XK_r, false, CARD_ENTRY, [](Win& w) { w.recommend(); }},
};

}  // namespace

// The points of an HCP deal being typed: digits, BackSpace, Return to deal,
// Escape to give up. Any other key gives up too, says so and goes on as
// usual; a modifier key alone is part of typing and changes nothing.
bool Win::hcp_entry_key(unsigned long key)
{
    if (IsModifierKey(key))
        return true;
    if (key >= XK_0 && key <= XK_9) {
        const int typed = (hcp_typed < 0 ? 0 : 10 * hcp_typed) + (int)(key - XK_0);
        const bool over = typed > 30;
        if (!over)
            hcp_typed = typed;
        hcp_prompt(*this, over);
        return true;
    }
    if (key == XK_BackSpace) {
        hcp_typed = hcp_typed < 10 ? -1 : hcp_typed / 10;
        hcp_prompt(*this);
        return true;
    }
    if (key == XK_Return && hcp_typed >= 0) {
        deal_with_points(*this);
        return true;
    }
    hcp_entry = 0;
    say("No HCP deal");
    return key == XK_Escape || key == XK_Return;
}

bool Win::command_key(unsigned long key, unsigned state)
{
    // F1 to F12 on the Bidding System screen toggle the switch it names for
    // the key, North-South's six then West-East's, and draw it again.
    if (mode == MODE_BIDDING_SYSTEM) {
        if (key < XK_F1 || key > XK_F12)
            return false;
        const int k = (int)(key - XK_F1);
        unsigned char& on = conv_on[k % 6][k / 6];
        on = on ? 0 : 1;
        bidding_system_screen();
        return true;
    }
    if (on_info_screen(mode))
        return false;
    if (hcp_entry != 0 && hcp_entry_key(key))
        return true;
    const bool control = (state & ControlMask) != 0;
    for (const Command& c : commands)
        if (c.key == key && c.control == control && acts(*this, c.where)) {
            c.act(*this);
            return true;
        }
    return false;
}
