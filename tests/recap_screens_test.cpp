// The recap of the bidding, the tricks played in the hand and the session
// counts: what each screen shows in both window sizes, read back from the
// window, and how the game counts the session as it is played.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <X11/keysym.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/table_events.h"
#include "tests/screen_checks.h"

namespace {

using namespace deals;

const char* const SEAT_NAMES[4] = {"South", "West", "North", "East"};
const char HEADING[] = "#BBBBBB";
const char BODY[] = "#888888";

// Where the pages stand: the title, the first body row, and the lowest top
// of a body row (above the Continue picture).
constexpr int TITLE_Y = 106;
constexpr int BODY_TOP = 130;
constexpr int LOWEST_ROW_DY = 88;

// The three screens, drawn as the dispatcher draws them.
void draw_recap(Win* w) { w->recap_screen(); }
void draw_tricks(Win* w) { w->tricks_screen(); }
void draw_session(Win* w) { w->session_screen(); }

// Cards of a trick as text: "SK" is the king of spades.
struct CardText {
    int suit, rank;
};
CardText card(const char* text) { return {suit_of(text[0]), rank_of(text[1])}; }

// What the three screens share: a game in the large window (790) or the
// small one (640 asks for it), and the checks of a text with a suit picture.
class Screens : public AtTheTable<ScreenTest> {
protected:
    void SetUp() override
    {
        create_in_setup = false;
        ScreenTest::SetUp();
    }
    int u() const { return w->char_w; }
    int mid() const { return w->lay_w / 2; }
    int H() const { return w->win_h; }
    // Draws a screen and waits until the server has it.
    void show(void (*draw)(Win*))
    {
        draw(w);
        XSync(w->display, False);
    }
    int width_of(const std::string& text) const
    {
        return XTextWidth(w->font14, text.c_str(), (int)text.size());
    }
    // Text with its left edge at x followed, 2 pixels on, by the suit picture
    // 2 pixels below the text's top.
    void expect_text_and_icon(const SheetPixels& sp, int x, int y, const std::string& text, int suit)
    {
        const int icon_x = x + width_of(text) + 2;
        Box area = text_box(w->font14, x, y, text).grown(8, 2);
        area.right = icon_x;
        expect_text(w, w->window, x, y, text, BODY, area);
        expect_shows(w, w->window, icon_x, y + 2, sp.cards, sprites::suit_icon_dark(suit));
    }
    // A card: its rank ("10" for the ten) and its suit picture.
    void expect_card(const SheetPixels& sp, int x, int y, CardText c)
    {
        SCOPED_TRACE(card_name(c.suit, c.rank));
        expect_text_and_icon(sp, x, y, c.rank == 10 ? "10" : std::string(1, "0023456789TJQKA"[c.rank]), c.suit);
    }
};

class BothWindows : public Screens, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        Screens::SetUp();
        make_game(GetParam());
    }
    bool small() const { return GetParam() == 640; }
    // Something on the back buffer that a screen must cover.
    void litter() { w->FillRectangle(0, 0, 790, 530, "#FFFFFF"); }
};

INSTANTIATE_TEST_SUITE_P(RecapScreens, BothWindows, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

TEST_P(BothWindows, EachScreenHasItsFrameLogoTitleAndContinue)
{
    struct Case {
        void (*screen)(Win*);
        const char* title;
    };
    const Case cases[] = {
        {draw_recap, "Bidding"},
        {draw_tricks, "Tricks played"},
        {draw_session, "Session data"},
    };
    ASSERT_EQ(w->win_w, small() ? 630 : 790);
    SheetPixels sp(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        litter();
        w->mode = MODE_INFO;
        show(c.screen);
        expect_frame(w, w->window, 40, 40, w->win_w - 80, w->win_h - 80, "#880000");
        expect_shows(w, w->window, mid() - 73, 50, sp.table, sprites::logo);
        expect_centred(w, w->window, mid(), TITLE_Y, c.title, HEADING);
        expect_shows(w, w->window, mid() - 30, H() - 70, sp.table, sprites::button_continue);
        expect_blank(w, w->window, {0, 0, w->win_w, 30}, "above the frame");
        expect_blank(w, w->window, {0, 50, 30, H() - 50}, "left of the frame");
        EXPECT_EQ(w->mode, MODE_INFO) << "the dispatcher sets the mode, not the screen";
    }
}

// ---- the recap of the bidding ----

class Recap : public BothWindows {
protected:
    // Centre of column c, West to South, 9 units apart around the middle.
    int column_x(int c) const { return mid() + (2 * c - 3) * 9 * u() / 2; }
    int row_y(int row) const { return BODY_TOP + 2 * u() * (row + 1); }
    // The auction record holding these calls ("1H", "NB", "DB", "RD", "3N").
    void set_auction(int dealer, const std::vector<std::string>& calls)
    {
        w->dealer = dealer;
        for (size_t k = 0; k < calls.size(); k++) {
            w->bid[k + 1][0] = calls[k][0];
            w->bid[k + 1][1] = calls[k][1];
            w->bid_seat[k + 1] = (dealer + (int)k) % 4;
        }
        w->call_no = (int)calls.size() + 1;
    }
    // The call as the recap writes it, centred on x.
    void expect_call(const SheetPixels& sp, int x, int y, const std::string& call)
    {
        SCOPED_TRACE(call);
        if (call[0] == 'N' || call[0] == 'D' || call[0] == 'R') {
            expect_centred(w, w->window, x, y, call[0] == 'N' ? "Pass" : call[0] == 'D' ? "Dbl" : "Rdbl", BODY);
        } else if (call[1] == 'N') {
            expect_centred(w, w->window, x, y, call.substr(0, 1) + "NT", BODY);
        } else {
            const std::string level = call.substr(0, 1);
            const int whole = width_of(level) + 2 + sprites::suit_icon_dark(0).w;
            expect_text_and_icon(sp, x - whole / 2, y, level, suit_of(call[1]));
        }
    }
    void expect_headings()
    {
        const int seat_of_column[4] = {SEAT_WEST, SEAT_NORTH, SEAT_EAST, SEAT_SOUTH};
        for (int c = 0; c < 4; c++)
            expect_centred(w, w->window, column_x(c), BODY_TOP, SEAT_NAMES[seat_of_column[c]], HEADING);
    }
    // Nothing in the cell of column c on row.
    void expect_empty_cell(int c, int row, const std::string& what)
    {
        const int half = 9 * u() / 2 - 4;
        expect_blank(w, w->window, {column_x(c) - half, row_y(row) - 2, column_x(c) + half, row_y(row) + 2 * u() - 2},
                     what);
    }
};

INSTANTIATE_TEST_SUITE_P(RecapScreens, Recap, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

// Dealer East: the first call stands under "East", the next under "South",
// and the third opens the second row under "West".
TEST_P(Recap, TheFirstCallStandsInTheDealersColumn)
{
    const std::vector<std::string> calls = {"1H", "DB", "RD", "1S", "1N", "NB", "2D", "3C", "NB", "NB", "NB"};
    set_auction(SEAT_EAST, calls);
    show(draw_recap);
    SheetPixels sp(w);
    expect_headings();
    for (size_t k = 0; k < calls.size(); k++) {
        const int cell = 2 + (int)k;  // East's column is the third
        expect_call(sp, column_x(cell % 4), row_y(cell / 4), calls[k]);
    }
    expect_empty_cell(0, 0, "West's place before the dealer");
    expect_empty_cell(1, 0, "North's place before the dealer");
    expect_empty_cell(1, 3, "after the last call");
}

TEST_P(Recap, EveryDealerHasTheFirstCallInItsOwnColumn)
{
    const int column_of_seat[4] = {3, 0, 1, 2};
    SheetPixels sp(w);
    for (int dealer = SEAT_SOUTH; dealer <= SEAT_EAST; dealer++) {
        SCOPED_TRACE(SEAT_NAMES[dealer]);
        set_auction(dealer, {"1C", "NB"});
        show(draw_recap);
        const int first = column_of_seat[dealer], second = first + 1;
        expect_call(sp, column_x(first), row_y(0), "1C");
        expect_call(sp, column_x(second % 4), row_y(second / 4), "NB");
        for (int c = 0; c < first; c++)
            expect_empty_cell(c, 0, "before the dealer");
    }
}

// A call that the computer's validation turned into a pass keeps its strain
// letter; the recap reads the level letter alone.
TEST_P(Recap, APassWithAStrainLetterIsAPass)
{
    set_auction(SEAT_NORTH, {"1S", "NS", "DB"});
    show(draw_recap);
    SheetPixels sp(w);
    expect_call(sp, column_x(2), row_y(0), "NB");
}

TEST_P(Recap, NothingCalledShowsTheHeadingsOnly)
{
    w->dealer = SEAT_WEST;
    w->deal_mode = DEAL_REPLAY;
    w->deal();
    ASSERT_EQ(w->call_no, 1);
    show(draw_recap);
    expect_headings();
    expect_blank(w, w->window, {50, BODY_TOP + 2 * u() - 2, w->win_w - 50, H() - 74}, "under the headings");
}

// The longest auction the record holds: the page shows its last rows, from
// the first call of a row down to the last call, above the Continue picture.
TEST_P(Recap, ALongAuctionShowsItsLastRows)
{
    std::vector<std::string> calls(AUCTION_SLOTS - 1, "NB");
    const int rows = (3 + (int)calls.size() + 3) / 4;  // dealer South: the fourth column first
    const int fit = (H() - LOWEST_ROW_DY - row_y(0)) / (2 * u()) + 1;
    ASSERT_LT(fit, rows);
    const int first_shown = 4 * (rows - fit) - 3 + 1;  // call number in the first cell of the top row
    calls[first_shown - 1] = "RD";
    calls.back() = "7N";  // the 319th call, in North's column
    set_auction(SEAT_SOUTH, calls);
    show(draw_recap);
    SheetPixels sp(w);
    expect_headings();
    expect_call(sp, column_x(0), row_y(0), "RD");
    expect_call(sp, column_x(1), row_y(fit - 1), "7N");
    expect_empty_cell(2, fit - 1, "after the last call");
    expect_empty_cell(3, fit - 1, "after the last call");
    expect_shows(w, w->window, mid() - 30, H() - 70, sp.table, sprites::button_continue);
}

// ---- the tricks played ----

class Tricks : public BothWindows {
protected:
    // Thirteen lines under the headings from two units below them down to
    // the lowest row, two units apart when they fit.
    int row_h() const
    {
        const int room = (H() - LOWEST_ROW_DY - BODY_TOP - 2 * u()) / 12;
        return room < 2 * u() ? room : 2 * u();
    }
    int row_y(int line) const { return BODY_TOP + 2 * u() + row_h() * (line - 1); }
    int card_x(int position) const { return mid() + (-16 + 11 * position) * u() / 2; }
    // Trick t in the history: its leader, its cards, its winner.
    void record(int t, int leader, const std::vector<const char*>& cards, int winner)
    {
        TrickRecord& r = w->history[t];
        r.leader = leader;
        r.winner = winner;
        for (size_t p = 0; p < cards.size(); p++) {
            r.cards[p][0] = card(cards[p]).suit;
            r.cards[p][1] = card(cards[p]).rank;
        }
        r.suit = r.cards[0][0];
    }
    // A trick line: the number, the leader, the cards, and the winner when
    // given (-1: the trick is not over and that place is blank).
    void expect_line(const SheetPixels& sp, int line, int t, int leader, const std::vector<const char*>& cards,
                     int winner)
    {
        SCOPED_TRACE("trick " + std::to_string(t));
        const int y = row_y(line);
        expect_centred(w, w->window, mid() - 21 * u(), y, std::to_string(t), BODY);
        expect_centred(w, w->window, mid() - 14 * u(), y, SEAT_NAMES[leader], BODY);
        for (size_t p = 0; p < cards.size(); p++)
            expect_card(sp, card_x((int)p), y, card(cards[p]));
        for (size_t p = cards.size(); p < 4; p++)
            expect_blank(w, w->window, {card_x((int)p), y, card_x((int)p) + 4 * u(), y + row_h() - 2},
                         "a card not yet played");
        if (winner >= 0)
            expect_centred(w, w->window, mid() + 18 * u(), y, SEAT_NAMES[winner], BODY);
        else
            expect_blank(w, w->window, {mid() + 14 * u(), y, mid() + 22 * u(), y + row_h() - 2}, "no winner yet");
    }
};

INSTANTIATE_TEST_SUITE_P(RecapScreens, Tricks, ::testing::Values(790, 640),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 640 ? "Small" : "Large"; });

// Two tricks over and the third with two cards down: three lines, the third
// with its leader and its two cards but no winner.
TEST_P(Tricks, FinishedTricksAndTheTrickInProgress)
{
    record(1, SEAT_WEST, {"SK", "S2", "S5", "SA"}, SEAT_SOUTH);
    record(2, SEAT_SOUTH, {"HT", "H2", "HA", "H3"}, SEAT_NORTH);
    record(3, SEAT_NORTH, {"D4", "DT"}, 0);
    w->trick_no = 3;
    w->cards_in_trick = 3;  // South's card, the third, is being chosen
    w->leader = SEAT_NORTH;
    show(draw_tricks);
    SheetPixels sp(w);
    expect_centred(w, w->window, mid() - 21 * u(), BODY_TOP, "Trick", HEADING);
    expect_centred(w, w->window, mid() - 14 * u(), BODY_TOP, "Led by", HEADING);
    expect_text(w, w->window, card_x(0), BODY_TOP, "Cards", HEADING);
    expect_centred(w, w->window, mid() + 18 * u(), BODY_TOP, "Won by", HEADING);
    expect_line(sp, 1, 1, SEAT_WEST, {"SK", "S2", "S5", "SA"}, SEAT_SOUTH);
    expect_line(sp, 2, 2, SEAT_SOUTH, {"HT", "H2", "HA", "H3"}, SEAT_NORTH);
    expect_line(sp, 3, 3, SEAT_NORTH, {"D4", "DT"}, -1);
    expect_blank(w, w->window, {50, row_y(4) - 2, w->win_w - 50, H() - 74}, "under the last line");
}

// Between two tricks the last one is over; a trick whose lead is awaited has
// no line yet.
TEST_P(Tricks, ATrickWithNoCardDownHasNoLine)
{
    record(1, SEAT_EAST, {"C2", "C3", "C4", "C5"}, SEAT_EAST);
    w->trick_no = 1;
    w->cards_in_trick = 0;
    w->leader = SEAT_EAST;
    show(draw_tricks);
    SheetPixels sp(w);
    expect_line(sp, 1, 1, SEAT_EAST, {"C2", "C3", "C4", "C5"}, SEAT_EAST);

    w->trick_no = 2;
    w->cards_in_trick = 1;  // East's lead is being chosen
    show(draw_tricks);
    expect_line(sp, 1, 1, SEAT_EAST, {"C2", "C3", "C4", "C5"}, SEAT_EAST);
    expect_blank(w, w->window, {50, row_y(2) - 2, w->win_w - 50, H() - 74}, "no line for trick 2");
}

TEST_P(Tricks, ThirteenTricksFitAboveTheContinuePicture)
{
    const char* const suits = "SHDC";
    std::vector<std::string> names;
    for (int t = 1; t <= 13; t++) {
        std::vector<const char*> cards;
        for (int p = 0; p < 4; p++)
            names.push_back(std::string(1, suits[p]) + "23456789TJQKA"[t - 1]);
        for (int p = 0; p < 4; p++)
            cards.push_back(names[names.size() - 4 + p].c_str());
        record(t, t % 4, cards, (t + 1) % 4);
    }
    w->trick_no = 13;
    w->cards_in_trick = 0;
    show(draw_tricks);
    SheetPixels sp(w);
    for (int t : {1, 9, 13}) {
        std::vector<const char*> cards;
        for (int p = 0; p < 4; p++)
            cards.push_back(names[4 * (t - 1) + p].c_str());
        expect_line(sp, t, t, t % 4, cards, (t + 1) % 4);
    }
    expect_shows(w, w->window, mid() - 30, H() - 70, sp.table, sprites::button_continue);
}

// A real hand driven by the dispatcher: after two tricks and a card or more
// of the third, every finished trick holds four cards, one from each seat
// in turn from its leader, and its winner leads the next; the screen shows
// each trick's leader and winner.
TEST_P(Tricks, TheTricksOfAHandPlayedThroughTheDispatcher)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    ASSERT_NE(w->nbids, 0) << "a contract";
    key(XK_Return);
    for (int i = 0; i < 60 && !(w->trick_no == 3 && w->mode == MODE_PLAY_CARD); i++) {
        if (w->mode == MODE_TRICK_DONE)
            key(XK_Return);
        else
            key(XK_space);
        land();
    }
    ASSERT_EQ(w->trick_no, 3);
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);

    for (int t = 1; t <= 2; t++) {
        const TrickRecord& r = w->history[t];
        for (int p = 0; p < 4; p++) {
            const int seat = (r.leader + p) % 4, suit = r.cards[p][0], rank = r.cards[p][1];
            ASSERT_TRUE(suit >= 0 && suit < 4 && rank >= 2 && rank <= 14) << "trick " << t << " card " << p;
            EXPECT_EQ(w->hand_saved[seat][suit][rank], rank)
                << "trick " << t << ": " << card_name(suit, rank) << " was dealt to " << SEAT_NAMES[seat];
        }
    }
    EXPECT_EQ(w->history[2].leader, w->history[1].winner);
    EXPECT_EQ(w->leader, w->history[2].winner);

    w->saved_mode = w->mode;
    w->mode = MODE_INFO;
    show(draw_tricks);
    SheetPixels sp(w);
    const int lines = w->history[3].cards[0][1] != 0 ? 3 : 2;  // the third once its lead is down
    for (int t = 1; t <= lines; t++) {
        const TrickRecord& r = w->history[t];
        const int y = row_y(t);
        const int leader = t < 3 ? r.leader : w->leader;
        expect_centred(w, w->window, mid() - 21 * u(), y, std::to_string(t), BODY);
        expect_centred(w, w->window, mid() - 14 * u(), y, SEAT_NAMES[leader], BODY);
        expect_card(sp, card_x(0), y, {r.cards[0][0], r.cards[0][1]});
        if (t < 3)
            expect_centred(w, w->window, mid() + 18 * u(), y, SEAT_NAMES[r.winner], BODY);
    }
    key(XK_x);
    EXPECT_EQ(w->mode, MODE_PLAY_CARD) << "any key returns to the play";
}

// ---- the session ----

class SessionData : public Screens {
protected:
    void SetUp() override
    {
        Screens::SetUp();
        make_game(790);
    }
    struct Counts {
        int dealt, played, passed_out;
        int made[2], defeated[2], rubbers[2], points[2];
    };
    Counts counts() const
    {
        return {w->session_dealt,
                w->session_played,
                w->session_passed_out,
                {w->session_made[0], w->session_made[1]},
                {w->session_defeated[0], w->session_defeated[1]},
                {w->session_rubbers[0], w->session_rubbers[1]},
                {w->session_points[0], w->session_points[1]}};
    }
    // A side's whole score in the rubber, units of 10.
    int side_total(int side) const
    {
        const int* r = w->rubber;
        return r[0 + 2 * side] + r[4 + 2 * side] + r[8 + 2 * side] + r[16 + 2 * side];
    }
    // The hand in the contract as if played: the score sheet scores it.
    void score(int declarer, const char* contract, int declarer_tricks)
    {
        w->bid[1][0] = contract[0];
        w->bid[1][1] = contract[1];
        w->bid_seat[1] = declarer;
        w->contract_idx = 2;
        w->declarer = declarer;
        w->trumps = contract[1] == 'N' ? STRAIN_NT : suit_of(contract[1]);
        w->trump_contract = contract[1] == 'N' ? 0 : 1;
        w->doubled = DBL_NONE;
        (declarer % 2 == SIDE_NS ? w->ns_tricks : w->ew_tricks) = declarer_tricks;
        (declarer % 2 == SIDE_NS ? w->ew_tricks : w->ns_tricks) = 13 - declarer_tricks;
        w->trick_no = 13;
        w->mode = MODE_HAND_OVER;
        w->phase = PHASE_SCORE;
        w->showall();
        w->phase = PHASE_NONE;
    }
};

// Hands dealt and passed out: a replay is a hand dealt again, and a redraw of
// a finished auction does not count its pass-out twice.
TEST_F(SessionData, DealsReplaysAndPassedOutHands)
{
    EXPECT_EQ(w->session_dealt, 1) << "the first hand, dealt at start-up";
    start(FLAT, SEAT_SOUTH);
    EXPECT_EQ(w->session_dealt, 2);
    pass_out_the_auction();
    ASSERT_EQ(w->nbids, 0);
    EXPECT_EQ(w->session_passed_out, 1);
    expose();
    expose();
    EXPECT_EQ(w->session_passed_out, 1) << "the auction drawn again";

    release(300, 130);  // Replay
    ASSERT_EQ(w->phase, PHASE_NONE);
    EXPECT_EQ(w->session_dealt, 3);
    pass_out_the_auction();
    EXPECT_EQ(w->session_passed_out, 2) << "the replay was passed out too";

    key(XK_Return);  // the deal diagram
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    key(XK_Return);  // a new hand
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->session_dealt, 4);
    EXPECT_EQ(w->session_passed_out, 2);
    EXPECT_EQ(w->session_played, 0);
    for (int side = 0; side < 2; side++) {
        EXPECT_EQ(w->session_made[side] + w->session_defeated[side], 0);
        EXPECT_EQ(w->session_points[side], 0);
    }
}

// A hand played to the end counts when its score sheet scores it, once,
// with the declaring side's contract and what the hand gave each side.
TEST_F(SessionData, APlayedHandCountsWhenItIsScored)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    ASSERT_NE(w->nbids, 0);
    key(XK_Return);
    for (int i = 0; i < 200 && w->mode != MODE_HAND_OVER; i++) {
        if (w->mode == MODE_TRICK_DONE)
            key(XK_Return);
        else
            key(XK_space);
        land();
    }
    ASSERT_EQ(w->mode, MODE_HAND_OVER);
    key(XK_Return);  // the deal diagram
    EXPECT_EQ(w->session_played, 0) << "not scored yet";
    key(XK_Return);  // the score sheet
    EXPECT_EQ(w->session_played, 1);

    const int side = w->declarer % 2;
    const int needed = w->bid[w->contract_idx / 2][0] - '0' + 6;
    const int taken = side == SIDE_NS ? w->ns_tricks : w->ew_tricks;
    EXPECT_EQ(w->session_made[side], taken >= needed ? 1 : 0);
    EXPECT_EQ(w->session_defeated[side], taken >= needed ? 0 : 1);
    EXPECT_EQ(w->session_made[1 - side] + w->session_defeated[1 - side], 0) << "the defenders declared nothing";
    EXPECT_EQ(w->session_points[SIDE_NS], side_total(SIDE_NS));
    EXPECT_EQ(w->session_points[SIDE_WE], side_total(SIDE_WE));
    EXPECT_GT(w->session_points[SIDE_NS] + w->session_points[SIDE_WE], 0);

    // An information screen on the score sheet draws it again, scoring nothing.
    const Counts before = counts();
    key(XK_o);
    key(XK_x);
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    const Counts after = counts();
    EXPECT_EQ(memcmp(&before, &after, sizeof before), 0) << "counted once";
    key(XK_Return);  // a new hand
    EXPECT_EQ(w->session_dealt, before.dealt + 1);
    EXPECT_EQ(w->session_played, 1);
}

// A rubber won: the winner's rubber and its bonus; then a contract defeated
// gives the defenders the penalty. The screen shows the counts.
TEST_F(SessionData, ARubberWonAndAContractDefeated)
{
    deal_deck(w, make_deck(FLAT));
    w->rubber[2] = 30;  // West-East: 300 above the line and a game
    w->rubber[6] = 12;
    const int we_before = side_total(SIDE_WE);
    score(SEAT_WEST, "4S", 10);  // 120 below: the second game
    EXPECT_EQ(w->session_rubbers[SIDE_WE], 1);
    EXPECT_EQ(w->session_rubbers[SIDE_NS], 0);
    EXPECT_EQ(w->session_made[SIDE_WE], 1);
    EXPECT_EQ(w->rubber_bonus, 75) << "two games to none";
    EXPECT_EQ(w->session_points[SIDE_WE], w->final_total[SIDE_WE] - we_before) << "the hand and the bonus";
    EXPECT_EQ(w->session_points[SIDE_WE], 12 + 75);
    EXPECT_EQ(w->session_points[SIDE_NS], 0);

    score(SEAT_SOUTH, "3N", 8);  // one down, not vulnerable in the new rubber
    EXPECT_EQ(w->session_defeated[SIDE_NS], 1);
    EXPECT_EQ(w->session_points[SIDE_WE], 12 + 75 + 5);
    EXPECT_EQ(w->session_played, 2);
    EXPECT_EQ(w->session_dealt, 2);

    w->mode = MODE_INFO;
    show(draw_session);
    const int label_x = mid() - 18 * u();
    struct Line {
        int row;
        const char* label;
        std::vector<std::string> values;  // one in the middle, or N/S and W/E
    };
    const Line lines[] = {
        {0, "Hands dealt", {"2"}},
        {1, "Hands played", {"2"}},
        {2, "Hands passed out", {"0"}},
        {5, "Contracts made", {"0", "1"}},
        {6, "Contracts defeated", {"1", "0"}},
        {7, "Rubbers won", {"0", "1"}},
        {8, "Points", {"0", "920"}},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.label);
        const int y = BODY_TOP + 2 * u() * l.row;
        expect_text(w, w->window, label_x, y, l.label, HEADING);
        if (l.values.size() == 1) {
            expect_centred(w, w->window, mid() + 12 * u(), y, l.values[0], BODY);
        } else {
            expect_centred(w, w->window, mid() + 8 * u(), y, l.values[0], BODY);
            expect_centred(w, w->window, mid() + 16 * u(), y, l.values[1], BODY);
        }
    }
    expect_centred(w, w->window, mid() + 8 * u(), BODY_TOP + 8 * u(), "N/S", HEADING);
    expect_centred(w, w->window, mid() + 16 * u(), BODY_TOP + 8 * u(), "W/E", HEADING);
}

}  // namespace
