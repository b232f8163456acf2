// What a window shows once it has been covered and uncovered: on every
// screen the same pixels as before, and the game moved on by nothing. And the
// answers to commands: a new answer leaves nothing of the one before it, and
// what lay under an answer comes back when it goes.
#include <X11/keysym.h>

#include <algorithm>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/layout.h"
#include "tests/pixels.h"
#include "tests/table_events.h"

namespace {

using namespace deals;

// West's strong hand moved to South: North-South bid and the user plays
// both their hands.
const std::vector<std::vector<std::string>> SOUTH_STRONG = {WEST_STRONG[1], WEST_STRONG[2], WEST_STRONG[3],
                                                            WEST_STRONG[0]};

// The state that a redraw must leave as it found it: the screen mode, the
// auction, the play, the rubber and the counts of the session.
std::vector<int> game_state(const Win* w)
{
    std::vector<int> s = {w->mode,     w->phase,        w->saved_mode,     w->hand_no,        w->dealer,
                          w->call_no,  w->to_call,      w->nbids,          w->trick_no,       w->cards_in_trick,
                          w->to_play,  w->ns_tricks,    w->ew_tricks,      w->session_dealt,  w->session_played,
                          w->session_passed_out,        w->pick_rank,      w->pick_suit,      w->assist_mode};
    auto add = [&s](const auto& table) {
        const int* p = reinterpret_cast<const int*>(&table);
        s.insert(s.end(), p, p + sizeof table / sizeof(int));
    };
    add(w->bid);
    add(w->hand);
    add(w->played);
    add(w->trick_suit);
    add(w->trick_rank);
    add(w->rubber);
    add(w->scored_rubber);
    add(w->session_points);
    return s;
}

// The pixels of two reads of the same rectangle that differ, and where the
// first of them lies.
struct Difference {
    int count = 0;
    int x = -1, y = -1;
    uint32_t was = 0, is = 0;
};

Difference compare(const Pixels& a, const Pixels& b)
{
    Difference d;
    for (int j = 0; j < a.h; j++)
        for (int i = 0; i < a.w; i++) {
            const uint32_t p = a.at(a.x0 + i, a.y0 + j), q = b.at(a.x0 + i, a.y0 + j);
            if (p == q)
                continue;
            if (d.count++ == 0)
                d.x = a.x0 + i, d.y = a.y0 + j, d.was = p, d.is = q;
        }
    return d;
}

std::string describe(const Difference& d)
{
    char text[96];
    snprintf(text, sizeof text, "%d pixels differ, the first at (%d, %d): %06X, then %06X", d.count, d.x, d.y,
             d.was, d.is);
    return text;
}

class Uncovered : public AtTheTable<ScreenTest>, public testing::WithParamInterface<int> {
protected:
    Uncovered() { create_in_setup = false; }
    void SetUp() override
    {
        AtTheTable<ScreenTest>::SetUp();
        if (!HasFatalFailure())
            make_game(GetParam());
    }

    Pixels window() { return grab(w, w->window, 0, 0, w->win_w, w->win_h); }

    // A white window over the whole game window, mapped and destroyed again
    // through the server. The server keeps nothing of a covered window, so
    // the game's pixels are lost and it is sent Expose events.
    void cover()
    {
        Display* d = w->display;
        Window root = RootWindow(d, w->screen), child;
        int x = 0, y = 0;
        XTranslateCoordinates(d, w->window, root, 0, 0, &x, &y, &child);
        XSetWindowAttributes a;
        a.override_redirect = True;
        a.background_pixel = WhitePixel(d, w->screen);
        Window c = XCreateWindow(d, root, x, y, w->win_w, w->win_h, 0, CopyFromParent, InputOutput, CopyFromParent,
                                 CWOverrideRedirect | CWBackPixel, &a);
        XMapRaised(d, c);
        XSync(d, False);
        XDestroyWindow(d, c);
        XSync(d, False);
    }

    // Which pixels must come back: all, all but the cards of a trick that
    // is over (a redraw shows the table with the trick taken in), or none,
    // when only the game must be where it was.
    enum Check { ALL, BUT_THE_TRICK, STATE_ONLY };

    bool in_trick(int x, int y) const
    {
        const Sprite card = sprites::card_on_table(SUIT_SPADES, RANK_ACE);
        for (int seat = 0; seat < 4; seat++) {
            const Point at = trick_spot(seat, w->win_w, w->win_h);
            if (x >= at.x && x < at.x + card.w && y >= at.y && y < at.y + card.h)
                return true;
        }
        return false;
    }

    // The screen as it stands is covered and uncovered, and the game takes
    // the server's events in its own event loop, as a tick does: the window
    // must show every pixel as before, and the game must be where it was.
    void expect_redrawn(const char* screen, Check check = ALL)
    {
        SCOPED_TRACE(testing::Message() << screen << ", window " << w->win_w << " x " << w->win_h);
        land();
        XSync(w->display, True);  // events left from the set-up are not the cover's
        Pixels before = window();
        const std::vector<int> state = game_state(w);

        cover();
        ASSERT_GT(compare(before, window()).count, 0) << "the cover left the window as it was";
        w->eventloop();
        land();
        XSync(w->display, False);

        EXPECT_EQ(game_state(w), state) << "the redraw moved the game on";
        if (check == STATE_ONLY)
            return;
        Pixels after = window();
        if (check == BUT_THE_TRICK)
            for (int y = 0; y < after.h; y++)
                for (int x = 0; x < after.w; x++)
                    if (in_trick(x, y))
                        before.rgb[(size_t)y * after.w + x] = after.rgb[(size_t)y * after.w + x];
        const Difference d = compare(before, after);
        EXPECT_EQ(d.count, 0) << describe(d);
    }

    void close_page()
    {
        key(XK_Escape);
        land();
    }

    // Cards with the space key and Return after each trick until the mode is
    // reached.
    void play_to(int mode)
    {
        for (int i = 0; i < 200 && w->mode != mode && w->mode != MODE_HAND_OVER; i++) {
            if (w->mode == MODE_TRICK_DONE)
                key(XK_Return);
            else
                key(XK_space);
            land();
        }
        ASSERT_EQ(w->mode, mode);
    }
};

// A hand bid and played by West and East, through every screen that it and
// the keys of the help page show, to the score sheet.
TEST_P(Uncovered, EveryScreenOfAHand)
{
    start(WEST_STRONG, SEAT_SOUTH);
    expect_redrawn("the auction, South to call");
    ASSERT_NO_FATAL_FAILURE(pass_out_the_auction());
    ASSERT_NE(w->nbids, 0);
    expect_redrawn("the finished auction");

    struct Page {
        const char* name;
        KeySym key;
        unsigned state;
    };
    const Page pages[] = {
        {"the help page", XK_F1, 0},          {"the Odds screen", XK_o, 0},
        {"the Bidding System screen", XK_F9, 0}, {"the recap of the auction", XK_b, ControlMask},
        {"the tricks played", XK_c, ControlMask}, {"the session's counts", XK_s, ControlMask},
    };
    for (const Page& p : pages) {
        key(p.key, p.state);
        expect_redrawn(p.name);
        close_page();
    }

    key(XK_Return);
    land();
    ASSERT_NO_FATAL_FAILURE(play_to(MODE_PLAY_CARD));
    release(w->win_w / 2, w->win_h / 2, Button3);
    ASSERT_EQ(w->mode, MODE_INFO);
    expect_redrawn("all hands during the play");
    close_page();
    key(XK_c, ControlMask);
    expect_redrawn("the tricks played, a trick begun");
    close_page();

    ASSERT_NO_FATAL_FAILURE(play_to(MODE_TRICK_DONE));
    expect_redrawn("a trick done", STATE_ONLY);
    ASSERT_NO_FATAL_FAILURE(play_the_hand());
    expect_redrawn("the hand summary", BUT_THE_TRICK);
    key(XK_Return);
    ASSERT_EQ(w->phase, PHASE_SCORE);
    expect_redrawn("the deal diagram");
    key(XK_Return);
    ASSERT_EQ(w->phase, PHASE_NONE);
    expect_redrawn("the score sheet");
}

// The auction with South's level digit typed, a hand passed out and its
// deal diagram.
TEST_P(Uncovered, AuctionsOfAFlatDeal)
{
    start(FLAT, SEAT_SOUTH);
    key(XK_3);
    ASSERT_EQ(w->mode, MODE_BID_STRAIN);
    expect_redrawn("a level typed");

    start(FLAT, SEAT_SOUTH);
    ASSERT_NO_FATAL_FAILURE(pass_out_the_auction());
    ASSERT_EQ(w->nbids, 0);
    expect_redrawn("the auction passed out");
    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_HAND_OVER);
    expect_redrawn("the deal diagram of a hand passed out");
}

// North-South's contract: the user's card awaited, and a rank typed at a
// lead of the user's, waiting for the suit key.
TEST_P(Uncovered, CardEntry)
{
    start(SOUTH_STRONG, SEAT_SOUTH);
    key(XK_6);
    key(XK_n);
    ASSERT_NO_FATAL_FAILURE(pass_out_the_auction());
    ASSERT_NE(w->nbids, 0);
    key(XK_Return);
    land();
    ASSERT_TRUE(w->declarer == SEAT_SOUTH || w->declarer == SEAT_NORTH) << "declarer " << w->declarer;

    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    expect_redrawn("card entry");

    // Through the tricks to a lead of the user's with a rank held in two suits.
    for (int i = 0; i < 200 && w->mode != MODE_PLAY_SUIT && w->mode != MODE_HAND_OVER; i++) {
        if (w->mode == MODE_TRICK_DONE) {
            key(XK_Return);
            land();
            continue;
        }
        if (w->mode == MODE_PLAY_CARD && w->cards_in_trick == 1)
            for (int rank = 2; rank <= RANK_ACE && w->mode == MODE_PLAY_CARD; rank++) {
                int suits = 0;
                for (int s = 0; s < 4; s++)
                    suits += w->hand[w->to_play][s][rank] != 0;
                if (suits >= 2)
                    key((KeySym)tolower(w->rank_keys[rank - 2]));
            }
        if (w->mode == MODE_PLAY_CARD)
            key(XK_space);
        land();
    }
    ASSERT_EQ(w->mode, MODE_PLAY_SUIT);
    expect_redrawn("the suit key awaited");
}

// The answers to commands, on the screens where commands answer.
class Answers : public Uncovered {
protected:
    // Outside the latest answer's box, the pixels of the window that differ
    // from the screen as it was drawn.
    Difference outside_answer(const Pixels& screen)
    {
        Pixels now = window();
        const int top = w->win_h - 119;
        for (int y = top; y < top + 17; y++)
            for (int x = w->message_x; x < w->message_x + w->message_w; x++)
                now.rgb[(size_t)y * now.w + x] = screen.at(x, y);
        return compare(screen, now);
    }

    // A long answer, then a short one: outside the short one's box the
    // screen is as it was drawn, and the whole is the same as the screen
    // drawn afresh with the short answer alone (the window covered and
    // uncovered: the expose draws the screen and says the answer again).
    // On the play table only the answer is looked at here: the table's own
    // redraw has the Uncovered tests.
    void expect_replaced(const char* screen, bool against_redraw = true)
    {
        SCOPED_TRACE(testing::Message() << screen << ", window " << w->win_w << " x " << w->win_h);
        land();
        XSync(w->display, True);
        const Pixels drawn = window();
        w->say("Refused: East-West can take a trick");
        ASSERT_GT(compare(drawn, window()).count, 0) << "no answer in sight";
        w->say("Cards fly to the table");
        XSync(w->display, False);
        const Pixels replaced = window();
        Difference d = outside_answer(drawn);
        EXPECT_EQ(d.count, 0) << "outside the answer: " << describe(d);
        if (!against_redraw)
            return;

        cover();
        w->eventloop();
        land();
        XSync(w->display, False);
        d = compare(replaced, window());
        EXPECT_EQ(d.count, 0) << "against the answer alone: " << describe(d);
        EXPECT_STREQ(w->message, "Cards fly to the table");
    }
};

TEST_P(Answers, AShortAnswerReplacesALongOneWhole)
{
    start(WEST_STRONG, SEAT_SOUTH);
    expect_replaced("the auction");
    ASSERT_NO_FATAL_FAILURE(pass_out_the_auction());
    key(XK_Return);
    land();
    ASSERT_NO_FATAL_FAILURE(play_to(MODE_PLAY_CARD));
    expect_replaced("the play table", false);
    ASSERT_NO_FATAL_FAILURE(play_the_hand());
    key(XK_Return);
    expect_replaced("the deal diagram");
    key(XK_Return);
    expect_replaced("the score sheet");
}

// An answer on a screen that has since been drawn over is not put back: the
// pixels kept under it belong to a screen that is gone.
TEST_P(Answers, AnAnswerGoesWithItsScreen)
{
    start(FLAT, SEAT_SOUTH);
    ASSERT_NO_FATAL_FAILURE(pass_out_the_auction());
    key(XK_F2);  // an answer on the finished auction
    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_HAND_OVER);
    XSync(w->display, True);
    const Pixels diagram = window();
    key(XK_F2);
    const Difference d = outside_answer(diagram);
    EXPECT_EQ(d.count, 0) << "outside the answer: " << describe(d);
}

// Every answer of the commands lies right of the Continue picture and changes
// nothing under it but the pixels of its text: no black box over the small
// window's table legs, no text over the picture. The settings' answers and
// those of the points entry are said when a trick is done, the refused claim
// in card entry.
TEST_P(Answers, EveryAnswerLeavesWhatLiesUnderItsText)
{
    const int W = w->win_w, H = w->win_h;
    XColor text_colour;
    text_colour.pixel = w->get_color("#DDDDDD");  // the palette's colour for the answers
    XQueryColor(w->display, w->cmap, &text_colour);
    const uint32_t ink = uint32_t(text_colour.red >> 8) << 16 | uint32_t(text_colour.green >> 8) << 8 |
                         uint32_t(text_colour.blue >> 8);
    auto expect_only_text = [&](const Pixels& before, const char* after_keys) {
        SCOPED_TRACE(testing::Message() << after_keys << ", window " << W << " x " << H);
        XSync(w->display, False);
        const Pixels now = window();
        int changed = 0, stray = 0, left = W;
        std::string first_stray;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                if (before.at(x, y) == now.at(x, y))
                    continue;
                changed++;
                left = std::min(left, x);
                if (now.at(x, y) != ink && stray++ == 0)
                    first_stray = (testing::Message() << "(" << x << ", " << y << ") " << std::hex << before.at(x, y)
                                                      << " -> " << now.at(x, y))
                                      .GetString();
            }
        EXPECT_GT(changed, 0) << "no answer in sight: " << w->message;
        EXPECT_EQ(stray, 0) << "pixels other than the text's changed, the first at " << first_stray << ": "
                            << w->message;
        EXPECT_GE(left, W / 2 + 36) << "the answer reaches the Continue picture: " << w->message;
    };

    start(WEST_STRONG, SEAT_SOUTH);
    ASSERT_NO_FATAL_FAILURE(pass_out_the_auction());
    key(XK_Return);
    land();
    ASSERT_NO_FATAL_FAILURE(play_to(MODE_TRICK_DONE));
    XSync(w->display, True);
    const Pixels trick_done = window();
    struct Step {
        KeySym key;
        const char* what;
    };
    const Step steps[] = {
        {XK_F2, "F2"}, {XK_F2, "F2 twice"}, {XK_F2, "F2 three times"}, {XK_F2, "F2 four times"},
        {XK_F2, "F2 five times"}, {XK_F3, "F3"}, {XK_F3, "F3 twice"}, {XK_F6, "F6"}, {XK_3, "F6 3"},
        {XK_0, "F6 30"}, {XK_9, "F6 309"}, {XK_Escape, "F6 Escape"},
    };
    for (const Step& s : steps) {
        key(s.key);
        expect_only_text(trick_done, s.what);
    }

    key(XK_Return);  // the next trick, drawn afresh without an answer
    ASSERT_NO_FATAL_FAILURE(play_to(MODE_PLAY_CARD));
    XSync(w->display, True);
    const Pixels card_entry = window();
    key(XK_p, ControlMask);
    ASSERT_EQ(w->mode, MODE_PLAY_CARD) << "the claim is refused";
    expect_only_text(card_entry, "Control-P");
}

INSTANTIATE_TEST_SUITE_P(Windows, Answers, testing::Values(790, 640),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 790 ? "Large" : "Small"; });

INSTANTIATE_TEST_SUITE_P(Windows, Uncovered, testing::Values(790, 640),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 790 ? "Large" : "Small"; });

}  // namespace
