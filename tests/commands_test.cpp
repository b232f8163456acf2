// The commands of the help page through events: the settings they change and
// what is drawn again, the deals they make, and the settings file they leave.
#include <X11/keysym.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/live_game.h"
#include "tests/pixels.h"
#include "tests/table_events.h"

namespace {

using namespace deals;

// West opens 1NT; East holds six hearts and four points.
const std::vector<std::vector<std::string>> TRANSFER = {
    {"AJT9", "Q5", "KQ93", "AK9"},
    {"KQ2", "A43", "J652", "Q32"},
    {"876", "T2", "AT87", "JT87"},
    {"543", "KJ9876", "4", "654"},
};

class Commands : public AtTheTable<ScreenTest> {
protected:
    std::string message() const { return w->message; }
};

TEST_F(Commands, F2StepsThePauseAndSaysIt)
{
    start(FLAT, SEAT_SOUTH);
    const int expect[] = {1, 2, 3, 4, 0, 1};
    for (int rate : expect) {
        key(XK_F2);
        EXPECT_EQ(w->bid_rate, rate);
    }
    EXPECT_EQ(message(), "Before each call: half a second");
    w->bid_rate = 77;  // a value from an edited file starts again at none
    key(XK_F2);
    EXPECT_EQ(w->bid_rate, 0);
    EXPECT_EQ(message(), "Before each call: no pause");
    EXPECT_EQ(w->call_no, 1) << "no call is made";
}

TEST_F(Commands, F3TogglesTheAnimation)
{
    start(FLAT, SEAT_SOUTH);
    ASSERT_EQ(w->animation, ANIMATION_OFF);
    key(XK_F3);
    EXPECT_NE(w->animation, ANIMATION_OFF);
    EXPECT_EQ(message(), "Cards fly to the table");
    key(XK_F3);
    EXPECT_EQ(w->animation, ANIMATION_OFF);
}

// On the Bidding System screen each function key toggles its switch and the
// screen stays; the bidding uses the switch from its next call.
TEST_F(Commands, BiddingSystemKeysToggleTheirSwitch)
{
    key(XK_F9);
    ASSERT_EQ(w->mode, MODE_BIDDING_SYSTEM);
    const KeySym keys[12] = {XK_F1, XK_F2, XK_F3, XK_F4, XK_F5, XK_F6, XK_F7, XK_F8, XK_F9, XK_F10, XK_F11, XK_F12};
    for (int k = 0; k < 12; k++) {
        const int c = k % 6, side = k / 6;
        const int before = w->conv_on[c][side] != 0;
        key(keys[k]);
        EXPECT_EQ(w->conv_on[c][side] != 0, !before) << "F" << k + 1;
        EXPECT_EQ(w->mode, MODE_BIDDING_SYSTEM);
        key(keys[k]);
        EXPECT_EQ(w->conv_on[c][side] != 0, before) << "F" << k + 1;
    }
    key(XK_Escape);
    EXPECT_EQ(w->mode, MODE_BID);
}

TEST_F(Commands, AJacobyTransferFollowsItsSwitch)
{
    struct Case {
        bool jacoby;
        char strain;
    };
    for (Case c : {Case{true, 'D'}, Case{false, 'H'}}) {
        if ((w->conv_on[CONV_JACOBY][SIDE_WE] != 0) != c.jacoby) {
            key(XK_F9);
            key(XK_F9);  // Jacoby for West and East
            key(XK_Return);
        }
        start(TRANSFER, SEAT_WEST);
        ASSERT_EQ(w->bid[1][0], '1');
        ASSERT_EQ(w->bid[1][1], 'N') << "West opens 1NT";
        EXPECT_EQ(w->bid[3][0], '2') << "Jacoby " << c.jacoby;
        EXPECT_EQ(w->bid[3][1], c.strain) << "Jacoby " << c.jacoby;
    }
}

// An auction left by Control-R right after a computer's transfer leaves no
// convention pending: the replay bids as the fresh auction did.
TEST_F(Commands, AReplayAfterAnAbandonedTransferBidsAsTheFreshAuction)
{
    w->conv_on[CONV_JACOBY][SIDE_WE] = 1;
    auto auction = [&] {
        std::string calls;
        for (int i = 1; i < w->call_no; i++)
            calls += std::string{(char)w->bid[i][0], (char)w->bid[i][1], ' '};
        return calls;
    };
    start(TRANSFER, SEAT_WEST);
    ASSERT_EQ(auction(), "1N NB 2D ") << "West opens 1NT, East transfers";
    pass_out_the_auction();
    const std::string fresh = auction();

    start(TRANSFER, SEAT_WEST);
    ASSERT_EQ(w->to_call, SEAT_SOUTH);
    key(XK_r, ControlMask);  // abandoned at South's first turn
    pass_out_the_auction();
    EXPECT_EQ(auction(), fresh);
}

TEST_F(Commands, F10ToF12ShowAndHideAHandAtOnce)
{
    SheetPixels sheets(w);
    start(FLAT, SEAT_SOUTH);
    const Sprite& west = sprites::player_west;
    const int H = w->win_h;
    auto west_picture = [&] {
        Pixels p = grab(w, w->window, 0, H / 2 - 102, west.w, west.h);
        for (int j = 0; j < west.h; j++)
            for (int i = 0; i < west.w; i++)
                if (p.at(i, H / 2 - 102 + j) != sheets.table.at(west.x + i, west.y + j))
                    return false;
        return true;
    };
    ASSERT_TRUE(west_picture());
    key(XK_F10);
    EXPECT_EQ(w->show_west, 1);
    EXPECT_FALSE(west_picture()) << "West's cards in place of the player";
    EXPECT_EQ(message(), "West's hand shown");
    key(XK_F10);
    EXPECT_EQ(w->show_west, 0);
    EXPECT_TRUE(west_picture());
    key(XK_F11);
    key(XK_F12);
    EXPECT_EQ(w->show_north, 1);
    EXPECT_EQ(w->show_east, 1);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->call_no, 1);
}

TEST_F(Commands, F4ShowsAllHandsFromTheAuction)
{
    start(FLAT, SEAT_SOUTH);
    key(XK_F4);
    EXPECT_EQ(w->mode, MODE_INFO);
    EXPECT_EQ(w->saved_mode, MODE_BID);
    key(XK_space);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->call_no, 1) << "the key closed the diagram and made no call";
}

TEST_F(Commands, F5RevolvesTheSameDeal)
{
    start(FLAT, SEAT_WEST);
    int before[4][4][15];
    memcpy(before, w->hand_saved, sizeof before);
    key(XK_F5);
    EXPECT_EQ(w->hand_no, 1);
    EXPECT_EQ(w->dealer, SEAT_WEST);
    for (int seat = 0; seat < 4; seat++)
        EXPECT_EQ(memcmp(w->hand_saved[(seat + 1) % 4], before[seat], sizeof before[seat]), 0)
            << "seat " << seat << "'s cards went one seat on";
    EXPECT_EQ(w->mode, MODE_BID);
}

TEST_F(Commands, F6DealsSouthThePointsTyped)
{
    start(FLAT, SEAT_SOUTH);
    key(XK_F6);
    EXPECT_EQ(w->hcp_entry, 2);
    key(XK_1);
    key(XK_7);
    EXPECT_EQ(message(), "South's points (0 to 30), Return: 17");
    key(XK_9);  // 179 is no target: the 9 is not taken, and the answer says why
    EXPECT_EQ(message(), "At most 30 points, then Return: 17");
    expose();
    EXPECT_EQ(message(), "At most 30 points, then Return: 17") << "still in sight";
    key(XK_Return);
    EXPECT_EQ(w->hcp[SEAT_SOUTH], 17);
    EXPECT_EQ(w->hand_no, 2);
    EXPECT_EQ(w->dealer, SEAT_WEST);
    EXPECT_EQ(w->hcp_entry, 0);
    EXPECT_EQ(message(), "HCP deal: South holds 17 points");

    key(XK_F6);
    key(XK_2);
    key(XK_BackSpace);
    key(XK_Escape);
    EXPECT_EQ(w->hcp_entry, 0);
    EXPECT_EQ(w->hand_no, 2) << "given up: no deal";
    EXPECT_EQ(message(), "No HCP deal");
}

// Every target from 0 to 30, many times: South's points are the target and
// the pack is dealt whole.
TEST_F(Commands, TheHcpDealHitsEveryTarget)
{
    for (int t = 0; t <= 30; t++)
        for (int i = 0; i < 40; i++) {
            w->hcp_target = t;
            w->hcp_deal();
            ASSERT_EQ(w->hcp[SEAT_SOUTH], t);
            int points = 0, seen[4][15] = {};
            for (int p = 0; p < 4; p++) {
                int cards = 0;
                for (int s = 0; s < 4; s++) {
                    cards += w->suit_count[p][s];
                    for (int r = 2; r <= 14; r++)
                        if (w->hand[p][s][r])
                            seen[s][r]++;
                }
                ASSERT_EQ(cards, 13);
                points += w->hcp[p];
            }
            ASSERT_EQ(points, 40);
            for (int s = 0; s < 4; s++)
                for (int r = 2; r <= 14; r++)
                    ASSERT_EQ(seen[s][r], 1);
        }
}

// The search of the deal routine itself seeds once: a rare target within
// the same second still turns up, with the clock seeding and with a seed
// given. A search that never ends is caught by the test's time limit.
TEST_F(Commands, TheDealsOwnPointSearchEnds)
{
    for (unsigned deal_seed : {0u, 1u}) {
        SCOPED_TRACE("seed " + std::to_string(deal_seed));
        w->seed = deal_seed;
        w->indeal();
        for (int i = 0; i < 5; i++) {
            w->hcp_deal_mode = 1;
            w->hcp_target = 26;
            w->deal();
            EXPECT_EQ(w->hcp[SEAT_SOUTH], 26);
        }
    }
}

// Control-N and Control-R in the play: a new or the same deal, unscored.
TEST_F(Commands, ControlNAndControlRInThePlay)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    const int west = w->hcp[SEAT_WEST];
    key(XK_r, ControlMask);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->hand_no, 1);
    EXPECT_EQ(w->hcp[SEAT_WEST], west) << "the same cards";
    EXPECT_EQ(w->trick_no, 0);
    key(XK_n, ControlMask);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->hand_no, 2);
    EXPECT_EQ(w->dealer, SEAT_NORTH);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(w->rubber[i], 0);
    key(XK_n);  // plain n is a pass
    EXPECT_EQ(w->hand_no, 2);
}

// F7 saves the hand into tenace.pbn, F8 deals it again for a new auction,
// its message still in sight after the redraw; a fault leaves the hand.
TEST_F(Commands, F7AndF8SaveAndLoadThroughTheKeys)
{
    start(FLAT, SEAT_NORTH);
    int dealt[4][4][15];
    memcpy(dealt, w->hand_saved, sizeof dealt);
    key(XK_F7);
    EXPECT_EQ(message(), "Saved game 1 to tenace.pbn");
    key(XK_n, ControlMask);
    ASSERT_NE(memcmp(dealt, w->hand_saved, sizeof dealt), 0) << "another deal";
    key(XK_F8);
    EXPECT_EQ(memcmp(dealt, w->hand_saved, sizeof dealt), 0);
    EXPECT_EQ(w->dealer, SEAT_NORTH);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(message(), "Loaded game 1 of tenace.pbn");

    write_file("tenace.pbn", {'x', '\n'});
    const int hand_no = w->hand_no;
    key(XK_F8);
    EXPECT_EQ(w->hand_no, hand_no);
    EXPECT_EQ(memcmp(dealt, w->hand_saved, sizeof dealt), 0) << "the hand stays";
    EXPECT_NE(message().find("tenace.pbn"), std::string::npos) << message();
}

// A recommendation showing: the next key or click only clears it; then the
// space key plays the computer's card as usual.
TEST_F(Commands, TheNextInputClearsARecommendation)
{
    start(WEST_STRONG, SEAT_WEST);
    pass_out_the_auction();
    key(XK_Return);
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->to_play, SEAT_SOUTH);
    const int pos = w->cards_in_trick;
    for (int input = 0; input < 2; input++) {
        key(XK_r);
        EXPECT_EQ(w->assist_mode, ASSIST_RECOMMEND);
        if (input == 0) {
            key(XK_space);
        } else {
            w->lay_w = w->win_w;
            int x = 80;
            while (x < 720 && w->cardbyposition(SEAT_SOUTH, x) == 0)
                x++;
            release(x, w->win_h - 50);
        }
        EXPECT_EQ(w->assist_mode, ASSIST_NONE);
        EXPECT_EQ(w->cards_in_trick, pos) << "no card was played";
        EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    }
    key(XK_space);
    EXPECT_NE(w->cards_in_trick, pos) << "now the computer's card";
}

// The settings that the commands change are in vdm.cfg after the real
// binary is closed.
using SettingsCommands = LiveGame;

TEST_F(SettingsCommands, AreKeptInTheSettingsFile)
{
    start(settings_with_pause(0));
    // The Bidding System screen shows once the keys before it are handled,
    // the auction again once the ones on it are.
    keys("F2 F2 F3 F10 F11 F12 F9");
    ASSERT_TRUE(wait_for([&] { return shows(W / 2 - 30, H - 70, sprites::button_continue, true); }))
        << "the Bidding System screen did not come";
    keys("F3 F12 Escape");
    ASSERT_TRUE(wait_for([&] { return view() == View::AUCTION_CALL; })) << "the auction did not come back";
    RunResult r = close();
    EXPECT_EQ(r.status, 0);
    std::vector<unsigned char> cfg = read_file(dir->file("vdm.cfg"));
    ASSERT_EQ(cfg.size(), 48u);
    std::vector<unsigned char> expect = settings_with_pause(2);
    expect[40] = 0;            // flying
    expect[16] = expect[20] = expect[24] = 1;  // all three hands shown
    expect[4] = 1;             // Jacoby for North and South
    expect[11] = 0;            // Gerber for West and East
    EXPECT_EQ(cfg, expect);
}

}  // namespace
