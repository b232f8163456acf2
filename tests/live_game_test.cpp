// Whole games through the real binary: real key presses and clicks in, the
// window read back. What the screen shows decides the next input, as it does
// for a person at the table.
#include <sys/stat.h>

#include <random>
#include <set>

#include "tests/live_game.h"

namespace {

using namespace sprites;

// A chosen deal, North dealing: North strong and balanced, South with a
// point, West and East flat.
const char DEAL[] = "N:AK32.KJ3.Q74.K82 J87.Q65.AT32.AT4 654.9842.J86.973 QT9.AT7.K95.QJ65";

std::string card_name(int c)
{
    return std::string(1, "SHDC"[c / 13]) + "23456789TJQKA"[c % 13];
}

class Table : public LiveGame {
protected:
    // After the last trick: the summary's pictures, and the four cards of the
    // last trick at their spots, each a different card.
    void expect_summary()
    {
        EXPECT_TRUE(wait_for([&] { return trick_shown(); })) << "the last trick's cards did not all land";
        EXPECT_TRUE(shows(W / 2 - 34, H - 92, button_replay, true));
        EXPECT_TRUE(shows(W / 2 - 34, H - 120, button_continue, true));
        std::set<int> cards;
        for (int seat = 0; seat < 4; seat++)
            cards.insert(face_at_spot(seat));
        EXPECT_EQ(cards.size(), 4u);
    }

    // The four cards of the finished trick leave the hands that held them.
    void take_trick(Hands& left)
    {
        for (int seat = 0; seat < 4; seat++) {
            const int c = face_at_spot(seat);
            EXPECT_EQ(left.cards[seat].erase(c), 1u) << "seat " << seat << " played " << card_name(c)
                                                     << ", a card it did not hold";
        }
    }

    // South's or North's card: one that follows the suit led where it can,
    // picked with rng, clicked once at a column of its visible part of the
    // fan as the game lays it out; the card must then be on the table.
    void click_a_card(int seat, const std::set<int>& held, std::mt19937& rng)
    {
        int before = 0;  // cards of the trick already played: by the seats before this one
        while (before < 3 && face_at_spot((seat + 3 - before) % 4) >= 0)
            before++;
        std::vector<int> may;
        for (int c : held)
            if (before == 0 || c / 13 == face_at_spot((seat + 4 - before) % 4) / 13)
                may.push_back(c);
        if (may.empty())
            may.assign(held.begin(), held.end());
        ASSERT_FALSE(may.empty()) << "the seat has no card left";
        const int c = may[rng() % may.size()], suit = c / 13, rank = c % 13 + 2;
        hold(seat, held);
        viewer->fan_place(seat, suit, rank);
        // A card shows its 26 left columns, the last of its suit all 50.
        const int x = viewer->place_x + 1 + (int)(rng() % 26);
        ASSERT_EQ(viewer->cardbyposition(seat, x), rank) << "column " << x;
        click(x, seat == SEAT_SOUTH ? H - 50 : 50);
        ASSERT_TRUE(wait_for([&] { return face_at_spot(seat) == c; }))
            << "the click at " << x << " did not put " << card_name(c) << " on the table";
    }
};

TEST_F(Table, AnAuctionBidToItsEndWithKeys)
{
    start(settings_with_pause(0));
    for (int step = 0; step < 40 && wait_view() == View::AUCTION_CALL; step++)
        pass();
    ASSERT_EQ(wait_view(), View::AUCTION_OVER);
    // South passed last; three of the four call spots show a pass at least.
    const int spots[4][2] = {{W / 2 - 8, H / 2 + 56}, {W / 2 - 86, H / 2 - 4}, {W / 2 - 8, H / 2 - 64},
                             {W / 2 + 78, H / 2 - 4}};
    EXPECT_TRUE(shows(spots[0][0] - 8, spots[0][1], bid_pass, true));
    int passes = 0;
    for (const auto& s : spots)
        passes += shows(s[0] - 8, s[1], bid_pass, true);
    EXPECT_GE(passes, 3);
    EXPECT_EQ(close().status, 0);
}

TEST_F(Table, AHandPlayedWithKeysEndsOnTheSummary)
{
    write_deal(DEAL, 'N');
    start(settings_with_pause(0));
    load_deal(hands_of(DEAL));
    ASSERT_TRUE(bid_to_a_contract(false));
    play_to_summary();
    expect_summary();
    EXPECT_EQ(close().status, 0);
}

// The chosen deal played to its end with a click on each of South's (and
// North's, when North and South declare) cards; every card seen on the table
// was in the hand of its seat, and all 52 are played.
TEST_F(Table, AHandPlayedWithTheMouseEndsOnTheSummary)
{
    const unsigned seed = 2026;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    write_deal(DEAL, 'N');
    start(settings_with_pause(0));
    Hands left = hands_of(DEAL);
    load_deal(left);
    ASSERT_TRUE(bid_to_a_contract(true));
    int tricks = 0, clicks = 0;
    for (int step = 0; step < 100 && tricks < 13; step++) {
        const View s = wait_view();
        if (s == View::PLAY_SOUTH || s == View::PLAY_NORTH) {
            const int seat = s == View::PLAY_SOUTH ? SEAT_SOUTH : SEAT_NORTH;
            click_a_card(seat, left.cards[seat], rng);
            if (HasFatalFailure())
                return;
            clicks++;
        } else if (s == View::TRICK_DONE || s == View::SUMMARY) {
            ASSERT_TRUE(wait_for([&] { return trick_shown(); })) << "the trick's cards did not all land";
            take_trick(left);
            tricks++;
            if (s == View::TRICK_DONE)
                next_trick(true);
            else
                EXPECT_EQ(tricks, 13) << "the summary came early";
        } else {
            FAIL() << "during the play: " << view_name(s);
        }
    }
    EXPECT_EQ(tricks, 13);
    EXPECT_GE(clicks, 7) << "at least South's cards other than singletons of the suit led";
    for (int seat = 0; seat < 4; seat++)
        EXPECT_TRUE(left.cards[seat].empty()) << "seat " << seat << " has cards left";
    ASSERT_EQ(view(), View::SUMMARY);
    expect_summary();
    EXPECT_EQ(close().status, 0);
}

// A rubber through to its final score, then one more hand; closing the
// window writes the settings.
TEST_F(Table, ARubberPlayedWithKeysReachesTheFinalScore)
{
    start(settings_with_pause(0));
    const int v = 16;  // the score sheet's row unit for a 14-pixel font
    auto final_score = [&] {
        Pixels row = grab(viewer, window, W / 2 - 60, 20 * v, 120, 14);
        for (uint32_t c : row.rgb)
            if (c == 0xFF0000u)
                return true;
        return false;
    };
    int sheets_seen = 0;
    bool final_seen = false;
    for (int step = 0; step < 3000 && !final_seen; step++) {
        View s = wait_view();
        switch (s) {
        case View::AUCTION_CALL: pass(); break;
        case View::PLAY_SOUTH:
        case View::PLAY_NORTH:
            keys("space");
            wait_played(s == View::PLAY_SOUTH ? SEAT_SOUTH : SEAT_NORTH);
            break;
        case View::TRICK_DONE: next_trick(false); break;
        case View::SCORE_SHEET:
            sheets_seen++;
            final_seen = final_score();
            if (!final_seen) {
                keys("Return");
                leave(s);
            }
            break;
        case View::AUCTION_OVER:
        case View::SUMMARY:
        case View::DEAL_DIAGRAM:
            keys("Return");
            leave(s);
            break;
        default: FAIL() << "stuck on " << view_name(s) << " after " << sheets_seen << " score sheets";
        }
    }
    ASSERT_TRUE(final_seen) << sheets_seen << " score sheets without a final score";
    EXPECT_GE(sheets_seen, 2) << "a rubber takes two games";
    keys("Return");
    EXPECT_EQ(leave(View::SCORE_SHEET), View::AUCTION_CALL) << "the next hand's auction";
    RunResult r = close();
    EXPECT_EQ(r.status, 0);
    struct stat st;
    ASSERT_EQ(stat(dir->file("vdm.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 48);
}

}  // namespace
