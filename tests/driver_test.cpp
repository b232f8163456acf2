// The play driver: the play table at the start, the card loop with its stops
// for the user, the end of each trick, the thirteenth trick and the hand
// summary, and the redraws that must not move the play on.
#include "tests/harness.h"

#include <map>

#include "gfx/layout.h"
#include "tests/play_screen.h"

namespace {

using sprites::button_continue;
using sprites::button_replay;
using sprites::last_trick_panel;
using sprites::prompt_card_any;
using sprites::suit_icon_light;
using sprites::trick_pile;

constexpr int S = SEAT_SOUTH, Wst = SEAT_WEST, N = SEAT_NORTH, E = SEAT_EAST;

const std::vector<std::string> four_spades = {"4S", "NB", "NB", "NB"};

bool user_plays(const Win* w, int seat)
{
    return seat == SEAT_SOUTH ||
           (seat == SEAT_NORTH && (w->declarer == SEAT_SOUTH || w->declarer == SEAT_NORTH));
}

}  // namespace

class DriverTest : public PlayScreen {
protected:
    // The window shows the sprite at (x, y), without failing when not.
    bool showing(int x, int y, const Pixels& sheet, const Sprite& r)
    {
        Pixels got = grab(w, w->window, x, y, r.w, r.h);
        for (int j = 0; j < r.h; j++)
            for (int i = 0; i < r.w; i++)
                if (got.at(x + i, y + j) != sheet.at(r.x + i, r.y + j))
                    return false;
        return true;
    }

    // The last-trick panel and the trick piles of the hand summary.
    void shows_summary_frame()
    {
        shows(W / 2 - 34, H - 92, sheets->table, button_replay);
        shows(W / 2 - 34, H - 120, sheets->table, button_continue);
    }
};

// ---- the start and the stops ----

TEST_F(DriverTest, PlayStartDrawsTheTableAndAsksForTheLead)
{
    deal_and_bid({"S AKQ H AKQ D AKQ C AKQJ", "", "", ""}, E, east_declares);
    start();
    EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_EQ(w->declarer, E);
    EXPECT_EQ(w->trick_no, 1);
    EXPECT_EQ(w->cards_in_trick, 1);
    EXPECT_EQ(w->to_play, S);
    EXPECT_EQ(queued(), 0) << "no card is played before the user leads";
    shows(8, 12, sheets->table, sprites::logo);
    shows(W / 2 - 26, H / 2, sheets->cards, prompt_card_any);
}

TEST_F(DriverTest, ASingleCardOfTheSuitLedIsPlayedWithoutAsking)
{
    // Whatever North leads against no trump, a spade or a heart, South holds
    // its ace alone.
    deal_and_bid({"S A H A D KQJT9 C KQJT98", "", "S 2 H KQJT98765432", ""}, Wst,
                 {"1N", "NB", "NB", "NB"});
    start();
    EXPECT_EQ(w->mode, MODE_TRICK_DONE);
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    EXPECT_EQ(w->trick_no, 1);
    EXPECT_EQ(w->cards_in_trick, 0);
    const int led = w->trick_suit[1];
    ASSERT_TRUE(led == SUIT_SPADES || led == SUIT_HEARTS);
    EXPECT_EQ(w->trick_suit[3], led);
    EXPECT_EQ(w->trick_rank[3], RANK_ACE);
    EXPECT_EQ(w->hand[S][led][RANK_ACE], 0);
    EXPECT_EQ(w->table_card[S][0], 'A');
    EXPECT_EQ(w->table_card[S][1], led);
    EXPECT_EQ(w->ns_tricks, 1) << "South's ace wins";
    EXPECT_EQ(w->leader, S);
    land();
    shows(W / 2 - 34, H - 120, sheets->table, button_continue);
}

TEST_F(DriverTest, AVoidFollowerIsAskedAndPromptedWhenTheCardBeforeLands)
{
    // North holds every heart and leads one; South is void.
    deal_and_bid({"S 2345 D 23456 C 2345", "", "H AKQJT98765432", ""}, Wst, west_declares);
    start();
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_EQ(w->to_play, S);
    EXPECT_EQ(w->cards_in_trick, 3);
    EXPECT_FALSE(showing(W / 2 - 26, H / 2, sheets->cards, prompt_card_any))
        << "the driver draws no prompt for a follower";
    land();
    shows(W / 2 - 26, H / 2, sheets->cards, prompt_card_any);
}

TEST_F(DriverTest, TheUserIsAskedExactlyWhenHeHasAChoice)
{
    struct Case {
        const char* name;
        std::vector<std::string> hands;
        int dealer;
        std::vector<std::string> calls;
    } cases[] = {
        {"South defends", {"S 2 H 2 D 2 C AKQJT98765", "", "", ""}, Wst, west_declares},
        {"South declares and plays North",
         {"S AKQJT H AK D 2 C 23456", "", "S 2 H 3 D AKQJT C AKQJT9", ""}, S, four_spades},
        {"South is dummy", {"S 2 H 2 D 2 C AKQJT98765", "", "S AKQJT H AKQ D AKQJ C 4", ""}, N,
         four_spades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal_and_bid(c.hands, c.dealer, c.calls);
        int counts[4][4];
        memcpy(counts, w->suit_count, sizeof counts);
        std::map<int, int> asked;  // seat: times asked in this trick
        int forced = 0;
        start();
        for (int step = 0; step < 100 && w->mode != MODE_HAND_OVER; step++) {
            if (w->mode == MODE_PLAY_CARD) {
                ASSERT_TRUE(user_plays(w, w->to_play));
                ASSERT_LT(w->trick_no, 13) << "the thirteenth trick is never asked";
                asked[w->to_play]++;
                card_key(' ');
                land();
                continue;
            }
            ASSERT_EQ(w->mode, MODE_TRICK_DONE);
            // Every seat of the user's that played to this trick.
            const int t = w->trick_no, leader = w->history[t].leader, led = w->history[t].suit;
            for (int seat = 0; seat < 4; seat++) {
                if (!user_plays(w, seat))
                    continue;
                SCOPED_TRACE(testing::Message() << "trick " << t << " seat " << seat);
                const bool choice = seat == leader || counts[seat][led] != 1;
                EXPECT_EQ(asked[seat], choice ? 1 : 0);
                forced += !choice;
            }
            asked.clear();
            memcpy(counts, w->suit_count, sizeof counts);
            next_trick();
            land();
        }
        ASSERT_EQ(w->mode, MODE_HAND_OVER);
        EXPECT_GT(forced, 0) << "the deal gives a single card to follow with";
    }
}

// ---- the end of the hand ----

TEST_F(DriverTest, TheThirteenthTrickIsPlayedAtOnceAndTheSummaryFollows)
{
    // South, with every spade, makes all thirteen tricks.
    deal_and_bid({"S AKQJT98765432", "", "", ""}, S, {"7S", "NB", "NB", "NB"});
    start();
    land();
    play_out(12);
    ASSERT_EQ(w->mode, MODE_TRICK_DONE);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(w->ns_tricks, 12);
    int last_card[4][2];
    for (int seat = 0; seat < 4; seat++)
        for (int u = 0; u < 4; u++)
            for (int r = 2; r <= 14; r++)
                if (w->hand[seat][u][r]) {
                    last_card[seat][0] = u;
                    last_card[seat][1] = r;
                }

    next_trick();
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    EXPECT_EQ(w->trick_no, 13);
    EXPECT_EQ(w->cards_in_trick, 0);
    EXPECT_EQ(w->ns_tricks, 13);
    EXPECT_EQ(w->ew_tricks, 0);
    // All four cards at once, put at their places before the summary.
    EXPECT_EQ(queued(), 0);
    for (int seat = 0; seat < 4; seat++) {
        const Point at = trick_spot(seat, W, H);
        shows_part(at.x, at.y, sheets->cards, sprites::card_on_table(last_card[seat][0], last_card[seat][1]), 5,
                   5, 38, 70);
    }
    for (int seat = 0; seat < 4; seat++) {
        EXPECT_EQ(w->table_card[seat][1], last_card[seat][0]);
        EXPECT_EQ(w->table_card[seat][0], w->rank_chars[last_card[seat][1] - 1]);
    }
    EXPECT_EQ(memcmp(w->hand, w->hand_saved, sizeof w->hand), 0) << "the dealt hands are back";
    EXPECT_EQ(memcmp(w->suit_count, w->suit_count_saved, sizeof w->suit_count), 0);
    land();

    shows_summary_frame();
    // West-East won nothing: their pile carries no count.
    shows_part(W - 80, 20, sheets->cards, trick_pile, 0, 0, 80, trick_pile.h);  // 8 lie off the window
    shows_text(41, H - 60, "13", "#000000");
    shows_around(0, H - 82, sheets->cards, trick_pile, {{25, H - 60, 32, 16}});
    // The last card of each seat on the panel: its suit icon.
    const int x0 = W - 64, y0 = H - 78;
    const int icon_at[4][2] = {{x0 + 15, y0 + 48}, {x0 - 9, y0 + 30}, {x0 + 15, y0 + 12}, {x0 + 38, y0 + 30}};
    for (int seat = 0; seat < 4; seat++)
        shows(icon_at[seat][0], icon_at[seat][1], sheets->cards, suit_icon_light(last_card[seat][0]));
}

TEST_F(DriverTest, SummaryWritesEachLastCardAndTheCounts)
{
    for (int width : {790, 640}) {
        SCOPED_TRACE(width);
        if (width == 640) {
            delete sheets;
            close_game_display(w);
            delete w;
            make_game(640);
            sheets = new SheetPixels(w);
            W = w->win_w;
            H = w->win_h;
            ASSERT_EQ(W, 630);
        }
        // The last trick: North the ten of hearts, West the ace of spades,
        // East the nine of clubs, South the ten of diamonds.
        const int cards[4][2] = {{'T', SUIT_DIAMONDS}, {'A', SUIT_SPADES}, {'T', SUIT_HEARTS}, {'9', SUIT_CLUBS}};
        for (int seat = 0; seat < 4; seat++) {
            w->table_card[seat][0] = cards[seat][0];
            w->table_card[seat][1] = cards[seat][1];
        }
        w->ns_tricks = 7;
        w->ew_tricks = 6;
        w->trick_no = 13;
        memset(w->hand, 0, sizeof w->hand);
        memset(w->suit_count, 0, sizeof w->suit_count);
        w->FillRectangle(0, 0, W, H, "#000000");
        w->DrawWindow();
        w->lay_w = W;
        w->lay_h = H;
        w->hand_summary();
        XSync(w->display, False);

        const int x0 = W - 64, y0 = H - 78;
        shows_text(x0 + 18, y0 - 4, "10", "#101010");   // North
        shows_text(x0 - 5, y0 + 13, "A", "#101010");    // West
        shows_text(x0 + 43, y0 + 15, "9", "#101010");   // East
        shows_text(x0 + 18, y0 + 32, "10", "#101010");  // South
        shows(x0 + 15, y0 + 12, sheets->cards, suit_icon_light(SUIT_HEARTS));
        shows(x0 - 9, y0 + 30, sheets->cards, suit_icon_light(SUIT_SPADES));
        shows(x0 + 38, y0 + 30, sheets->cards, suit_icon_light(SUIT_CLUBS));
        shows(x0 + 15, y0 + 48, sheets->cards, suit_icon_light(SUIT_DIAMONDS));
        shows_text(41, H - 60, "7", "#000000");
        shows_text(W - 40, 41, "6", "#000000");
        // The panel around its texts and icons, and the Replay picture.
        shows_part(W - 80, H - 86, sheets->cards, last_trick_panel, 0, 0, last_trick_panel.w, 4);
        shows(W / 2 - 34, H - 92, sheets->table, button_replay);
        EXPECT_EQ(memcmp(w->hand, w->hand_saved, sizeof w->hand), 0);
        EXPECT_EQ(memcmp(w->suit_count, w->suit_count_saved, sizeof w->suit_count), 0);
    }
}

// ---- redraws ----

TEST_F(DriverTest, RedrawsInCardEntryAndAfterATrickMoveNothing)
{
    deal_and_bid({"S AKQ H AKQ D AKQ C AKQJ", "", "", ""}, E, east_declares);
    start();
    land();
    card_key('a');  // an ace of any suit: the suit key is awaited
    ASSERT_EQ(w->mode, MODE_PLAY_SUIT);
    for (int mode : {MODE_PLAY_CARD, MODE_PLAY_SUIT, MODE_TRICK_DONE}) {
        SCOPED_TRACE(mode);
        w->mode = mode;
        const PlaySnapshot before(w);
        w->FillRectangle(0, 0, W, H, "#000000");
        w->DrawWindow();
        w->showplay();
        XSync(w->display, False);
        EXPECT_TRUE(PlaySnapshot(w) == before);
        EXPECT_EQ(queued(), 0);
        shows(8, 12, sheets->table, sprites::logo);
    }
}

TEST_F(DriverTest, HandOverRedrawsTheSummaryAndKeepsTheTrickState)
{
    deal_and_bid({"S AKQJ H AKQ D AKQ C AKQ", "", "", ""}, Wst, west_declares);
    start();
    land();
    play_out();
    if (HasFatalFailure())
        return;
    land();
    const PlaySnapshot before(w);
    w->FillRectangle(0, 0, W, H, "#000000");
    w->DrawWindow();
    w->showplay();
    XSync(w->display, False);
    EXPECT_TRUE(PlaySnapshot(w) == before) << "no trick is started, nothing is changed";
    EXPECT_EQ(queued(), 0);
    land();
    shows_summary_frame();
    shows(8, 12, sheets->table, sprites::logo);
    // The hands as the play left them: South's row is empty.
    EXPECT_EQ(grab(w, w->window, W / 2 - 150, H - 40, 1, 1).rgb[0], palette_rgb("#000000"));
}

TEST_F(DriverTest, HandOverOfAPassedOutHandDrawsNothing)
{
    deal_and_bid({"", "", "", ""}, S, {"NB", "NB", "NB", "NB"});
    w->mode = MODE_HAND_OVER;
    w->phase = PHASE_CONTINUE;
    w->FillRectangle(0, 0, W, H, "#000000");
    w->DrawWindow();
    XSync(w->display, False);
    const PlaySnapshot before(w);
    const Pixels screen = grab(w, w->window, 0, 0, W, H);
    w->showplay();
    XSync(w->display, False);
    EXPECT_TRUE(PlaySnapshot(w) == before);
    EXPECT_TRUE(grab(w, w->window, 0, 0, W, H).rgb == screen.rgb);
}
