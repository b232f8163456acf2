// The play table in the states between the usual ones: cards still flying
// when the next trick starts, the hand ends or a page covers the table; a
// West dummy while South is asked for the opening lead; the last-trick panel
// in a second deal; the trick pile under South's first card in the small
// window; a typed rank while the trick's cards land; the summary after a
// claim.
#include "tests/harness.h"

#include "gfx/layout.h"
#include "tests/play_screen.h"

namespace {

using sprites::button_continue;
using sprites::button_replay;
using sprites::card_in_hand;
using sprites::card_on_table;
using sprites::card_table_play;
using sprites::last_trick_panel;
using sprites::player_west;
using sprites::prompt_card_any;
using sprites::suit_icon_light;
using sprites::trick_pile;
using sprites::white_patch;

constexpr int S = SEAT_SOUTH, Wst = SEAT_WEST, N = SEAT_NORTH, E = SEAT_EAST;

// East declares hearts and South leads: South's ace of spades wins the first
// trick, each other seat following with a small spade.
const std::vector<std::string> south_wins_the_lead = {"S AKQJ H 432 D 432 C 432", "", "", ""};

// West declares spades and North, holding every heart, leads one each trick:
// East (dummy) plays second, South, void, third.
const std::vector<std::string> north_leads_hearts = {"S 2345 D 23456 C 2345", "", "H AKQJT98765432", ""};

}  // namespace

class TableStates : public PlayScreen {
protected:
    // Steps of the queue, as the ticks make them.
    void step(int steps)
    {
        for (int i = 0; i < steps; i++)
            w->DrawCar2();
        XSync(w->display, False);
    }

    // The first busy slot of the queue, the card that moves.
    const AnimSlot* moving() const
    {
        for (const AnimSlot& s : w->anim_slot)
            if (s.rank != 0)
                return &s;
        return nullptr;
    }

    // South's opening ace of spades against East's heart contract, the three
    // other cards following at once; the four are queued, none has moved.
    void south_leads_the_ace()
    {
        deal_and_bid(south_wins_the_lead, E, east_declares);
        w->animation = ANIMATION_ON;
        start();
        ASSERT_EQ(w->mode, MODE_PLAY_CARD);
        ASSERT_EQ(w->to_play, S);
        card_key('a');
        card_key('s');
        ASSERT_EQ(w->mode, MODE_TRICK_DONE);
        ASSERT_EQ(w->leader, S) << "the ace wins";
        ASSERT_EQ(queued(), 4);
    }

    // A redraw of the play table, as an expose or a setting key makes it.
    void redraw()
    {
        w->FillRectangle(0, 0, W, H, "#000000");
        w->showplay();
        XSync(w->display, False);
    }

    // The card of trick t played by seat, from the record of the trick.
    std::pair<int, int> card_of(int t, int seat) const
    {
        const TrickRecord& r = w->history[t];
        const int k = (seat - r.leader + 4) % 4;
        return {r.cards[k][0], r.cards[k][1]};
    }

    // The last-trick panel shows trick t: each seat's suit icon and rank.
    void panel_shows(int t)
    {
        const int px = W - 64, py = H - 78;
        struct Place {
            int rank_x, ten_x, rank_y, icon_x, icon_y;
        };
        const Place places[4] = {
            {px + 20, px + 18, py + 32, px + 15, py + 48},  // South
            {px - 4, px - 5, py + 13, px - 9, py + 30},     // West
            {px + 20, px + 18, py - 4, px + 15, py + 12},   // North
            {px + 43, px + 42, py + 15, px + 38, py + 30},  // East
        };
        for (int seat = 0; seat < 4; seat++) {
            SCOPED_TRACE(testing::Message() << "seat " << seat);
            const auto card = card_of(t, seat);
            const Place& p = places[seat];
            shows(p.icon_x, p.icon_y, sheets->cards, suit_icon_light(card.first));
            if (card.second == 10)
                shows_text(p.ten_x, p.rank_y, "10", "#101010");
            else
                shows_text(p.rank_x, p.rank_y, std::string(1, w->rank_chars[card.second - 1]).c_str(), "#101010");
        }
    }

    // The pixels of a window rectangle that are not black, outside the
    // given rectangles.
    int lit(int x, int y, int width, int height, const std::vector<Sprite>& skip)
    {
        Pixels got = grab(w, w->window, x, y, width, height);
        int n = 0;
        for (int j = y; j < y + height; j++)
            for (int i = x; i < x + width; i++) {
                bool skipped = false;
                for (const Sprite& r : skip)
                    skipped = skipped || (i >= r.x && i < r.x + r.w && j >= r.y && j < r.y + r.h);
                n += !skipped && got.at(i, j) != 0;
            }
        return n;
    }
};

// ---- cards still flying ----

// Return while the first trick's cards fly: the second trick starts on a
// clear table, and no card of the first lands on it later.
TEST_F(TableStates, ReturnWhileTheTrickFliesStartsTheNextOnAClearTable)
{
    south_leads_the_ace();
    if (HasFatalFailure())
        return;
    for (int i = 0; i < 1000 && moving() != nullptr && moving()->y > 330; i++)
        step(1);
    ASSERT_NE(moving(), nullptr);
    ASSERT_NE(moving()->saved, 0) << "South's ace is on its way";

    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_EQ(w->trick_no, 2);
    EXPECT_EQ(w->to_play, S);
    EXPECT_EQ(queued(), 0) << "no card of the first trick waits to land";

    step(2000);
    // The whole card table shows the felt, but for the prompt at South's spot.
    const Point spot = trick_spot(S, W, H);
    shows_around(W / 2 - 136, H / 2 - 94, sheets->table, card_table_play, {{spot.x, spot.y, 48, 80}});
    shows(spot.x, spot.y, sheets->cards, prompt_card_any);
}

// The twelfth trick still flying when Return plays the thirteenth: the hand
// summary comes with the last trick's four cards at their places and nothing
// left to fly over it or the pages after it.
TEST_F(TableStates, TheEndOfTheHandPutsTheLastCardsAtTheirPlaces)
{
    deal_and_bid({"S AKQJT98765432", "", "", ""}, S, {"7S", "NB", "NB", "NB"});
    w->animation = ANIMATION_ON;
    start();
    land();
    play_out(11);
    if (HasFatalFailure())
        return;
    next_trick();
    for (int i = 0; i < 10 && w->mode == MODE_PLAY_CARD; i++)
        card_key(' ');
    ASSERT_EQ(w->mode, MODE_TRICK_DONE);
    ASSERT_EQ(w->trick_no, 12);
    step(40);
    ASSERT_NE(moving(), nullptr);

    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(queued(), 0);
    for (int seat = 0; seat < 4; seat++) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        const Point at = trick_spot(seat, W, H);
        const auto card = card_of(13, seat);
        shows_part(at.x, at.y, sheets->cards, card_on_table(card.first, card.second), 5, 5, 38, 70);
    }
    shows(W / 2 - 34, H - 92, sheets->table, button_replay);
    shows(W / 2 - 34, H - 120, sheets->table, button_continue);
}

struct PageKey {
    const char* name;
    KeySym key;
    unsigned state;
};

// A page opened while cards fly: they are forgotten, not drawn over it.
TEST_F(TableStates, APageOverTheTableDropsTheFlyingCards)
{
    const PageKey pages[] = {
        {"help page", XK_F1, 0},
        {"Bidding System screen", XK_F9, 0},
        {"odds screen", XK_o, 0},
        {"tricks of the hand", XK_c, ControlMask},
    };
    for (const PageKey& p : pages) {
        SCOPED_TRACE(p.name);
        south_leads_the_ace();
        if (HasFatalFailure())
            return;
        step(30);
        ASSERT_NE(moving(), nullptr);
        key(p.key, p.state);
        ASSERT_NE(w->mode, MODE_TRICK_DONE) << "no page opened";
        EXPECT_EQ(queued(), 0);
        const Pixels page = grab(w, w->window, 0, 0, W, H);
        step(2000);
        EXPECT_TRUE(grab(w, w->window, 0, 0, W, H).rgb == page.rgb) << "a card was drawn over the page";
    }
}

// ---- the table while South is asked for the opening lead ----

// East declares and South leads: West, dummy, shows his cards only once the
// lead is down, also when the table is drawn again before it.
TEST_F(TableStates, AWestDummyIsHiddenUntilSouthsOpeningLead)
{
    deal_and_bid(south_wins_the_lead, E, east_declares);
    start();
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->to_play, S);
    ASSERT_EQ(w->trick_no, 1);
    shows(0, H / 2 - 102, sheets->table, player_west);
    redraw();
    shows(0, H / 2 - 102, sheets->table, player_west);

    card_key('a');
    card_key('s');
    land();
    redraw();
    // West's first card, the top of his spades, at the left of his row.
    int top = 0;
    for (int rank = 2; rank <= 14; rank++)
        if (w->hand[Wst][SUIT_SPADES][rank])
            top = rank;
    ASSERT_NE(top, 0);
    w->fan_place(Wst, SUIT_SPADES, top);
    shows(w->place_x, w->place_y, sheets->cards, Sprite{card_in_hand(0, top).x, card_in_hand(0, top).y, 16, 36});
}

// ---- the last-trick panel ----

// In the second deal of a run the panel is empty until the first trick is
// complete, and then shows the last complete trick, never a card of the one
// under way.
TEST_F(TableStates, ThePanelShowsTheLastCompleteTrickOfThisDeal)
{
    deal_and_bid(north_leads_hearts, Wst, west_declares);
    start();
    land();
    play_out();
    if (HasFatalFailure())
        return;

    deal_and_bid(north_leads_hearts, Wst, west_declares);
    start();
    land();
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->cards_in_trick, 3) << "North and East have played to the first trick";
    redraw();
    land();
    shows(W - 80, H - 86, sheets->cards, last_trick_panel);

    card_key(' ');
    land();
    ASSERT_EQ(w->mode, MODE_TRICK_DONE);
    ASSERT_EQ(w->trick_no, 1);
    redraw();
    panel_shows(1);

    next_trick();
    land();
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->trick_no, 2);
    ASSERT_GE(w->cards_in_trick, 2) << "the second trick is under way";
    redraw();
    land();
    panel_shows(1);
}

// ---- the order of the redraw ----

// In the small window a four-suited hand of South's reaches into the
// North-South trick pile: the pile lies under South's first card.
TEST_F(TableStates, TheTrickPileLiesUnderSouthsFirstCardInTheSmallWindow)
{
    remake_game(640);
    W = w->win_w;
    H = w->win_h;
    ASSERT_EQ(W, 630);
    deal_and_bid(south_wins_the_lead, E, east_declares);
    start();
    land();
    redraw();
    w->fan_place(S, SUIT_SPADES, RANK_ACE);
    const int x = w->place_x, y = w->place_y;
    ASSERT_LT(x, trick_pile.w) << "the fan reaches into the pile";
    shows(x, y, sheets->cards, Sprite{card_in_hand(0, RANK_ACE).x, card_in_hand(0, RANK_ACE).y, 26, 81});
    shows_around(0, H - 82, sheets->cards, trick_pile, {{x, y, 50, 81}});
}

// ---- card entry while the trick's cards land ----

struct TypedCase {
    const char* name;
    bool redraw;  // the table drawn again while the suit is awaited
};

// South, void in the suit led, types a rank he holds in three suits: the
// rank stays on the prompt when East's card lands and brings the prompt up.
TEST_F(TableStates, ATypedRankStaysOnThePromptWhenTheCardBeforeLands)
{
    const TypedCase cases[] = {
        {"typed while East's card flies", false},
        {"the table drawn again while the suit is awaited", true},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        deal_and_bid(north_leads_hearts, Wst, west_declares);
        start();
        ASSERT_EQ(w->to_play, S);
        ASSERT_EQ(w->cards_in_trick, 3);
        if (c.redraw)
            land();
        card_key('5');
        ASSERT_EQ(w->mode, MODE_PLAY_SUIT);
        if (c.redraw)
            redraw();
        ASSERT_GT(queued(), 0);
        land();

        const Point spot = trick_spot(S, W, H);
        const Sprite patch{W / 2 - 8, H / 2 + 12, white_patch.w, white_patch.h};
        shows_around(spot.x, spot.y, sheets->cards, prompt_card_any, {patch});
        shows_text(W / 2 - 2, H / 2 + 16, "5", "#DDDDDD");
        // Around the rank the patch is white.
        const uint32_t white = sheets->cards.at(white_patch.x, white_patch.y);
        const Pixels got = grab(w, w->window, patch.x, patch.y, patch.w, patch.h);
        EXPECT_EQ(got.at(patch.x, patch.y), white);
        EXPECT_EQ(got.at(patch.x + patch.w - 1, patch.y + patch.h - 1), white);
        EXPECT_EQ(w->mode, MODE_PLAY_SUIT);
    }
}

// ---- the summary after a claim ----

// South claims the rest at the first trick with thirteen top cards: in both
// windows the Replay and Continue pictures lie on the black of South's row,
// not over his cards, and the summary drawn again looks the same.
TEST_F(TableStates, AfterAClaimTheSummaryLeavesSouthsRowToItsPictures)
{
    for (int width : {790, 640}) {
        SCOPED_TRACE(width);
        if (width == 640) {
            remake_game(640);
            W = w->win_w;
            H = w->win_h;
        }
        deal_and_bid({"S AKQJ H AKQ D AKQ C AKQ", "", "", ""}, S, {"7N", "NB", "NB", "NB"});
        start();
        land();
        ASSERT_EQ(w->mode, MODE_PLAY_CARD);
        w->claim();
        XSync(w->display, False);
        ASSERT_EQ(w->mode, MODE_HAND_OVER) << "the claim stands";

        const Sprite replay{W / 2 - 34, H - 92, button_replay.w, button_replay.h};
        shows(replay.x, replay.y, sheets->table, button_replay);
        shows(W / 2 - 34, H - 120, sheets->table, button_continue);
        EXPECT_EQ(lit(80, H - 92, W - 160, 90, {replay, {0, H - 82, trick_pile.w, trick_pile.h}}), 0)
            << "a card of South's under the summary";
        const Pixels summary = grab(w, w->window, 0, 0, W, H);

        // The help page opened and closed: the summary as it was.
        key(XK_F1);
        key(XK_Return);
        ASSERT_EQ(w->mode, MODE_HAND_OVER);
        EXPECT_TRUE(grab(w, w->window, 0, 0, W, H).rgb == summary.rgb) << "the summary drawn again differs";
    }
}
