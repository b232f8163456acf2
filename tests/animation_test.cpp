// The card animation queue on a real window: cards put at the trick one per
// step, their corners rounded against the felt, flights one pixel a step on
// the path that rand() gives, the prompt after the card that hands the turn
// to the user, and a full queue.
#include "tests/harness.h"
#include "tests/pixels.h"
#include "tests/card_table.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using sprites::card_on_table;

// The picture a drawable should show: pixels read back, sheet rectangles
// painted over them.
struct Picture {
    Pixels px;
    void paint(const Pixels& sheet, const Sprite& r, int x, int y)
    {
        for (int j = 0; j < r.h; j++)
            for (int i = 0; i < r.w; i++) {
                int cx = x + i, cy = y + j;
                if (cx >= px.x0 && cy >= px.y0 && cx < px.x0 + px.w && cy < px.y0 + px.h)
                    px.rgb[(size_t)(cy - px.y0) * px.w + (cx - px.x0)] = sheet.at(r.x + i, r.y + j);
            }
    }
};

int differing(const Pixels& got, const Pixels& want, int* fx, int* fy)
{
    int wrong = 0;
    for (int y = want.y0; y < want.y0 + want.h; y++)
        for (int x = want.x0; x < want.x0 + want.w; x++)
            if (got.at(x, y) != want.at(x, y) && wrong++ == 0) {
                *fx = x;
                *fy = y;
            }
    return wrong;
}

// Trick spots on the large window.
constexpr int SPOT_S[2] = {369, 265}, SPOT_W[2] = {318, 222}, SPOT_N[2] = {369, 179}, SPOT_E[2] = {420, 222};

class Animation : public SheetScreen {
protected:
    void SetUp() override
    {
        SheetScreen::SetUp();
        if (HasFatalFailure())
            return;
        w->animation = ANIMATION_OFF;
        for (AnimSlot& s : w->anim_slot)
            s.rank = 0;
        // The play table on the window, and something else in the back
        // buffer, so that a flight must take its background from the window.
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->l22000(6);
        w->DrawWindow();
        w->FillRectangle(0, 0, 790, 530, "#0000FF");
        XSync(w->display, False);
    }

    Pixels window() { return grab(w, w->window, 0, 0, 790, 530); }

    // before, with a landed card at (x, y): its face and the four corners.
    Picture landed(Picture p, int suit, int rank, int x, int y)
    {
        p.paint(sheets->cards, card_on_table(suit, rank), x, y);
        p.paint(sheets->table, sprites::felt_corner_tl, x, y);
        p.paint(sheets->table, sprites::felt_corner_bl, x, y + 75);
        p.paint(sheets->table, sprites::felt_corner_tr, x + 44, y);
        p.paint(sheets->table, sprites::felt_corner_br, x + 44, y + 75);
        return p;
    }

    void expect_window(const Picture& want)
    {
        XSync(w->display, False);
        int fx = 0, fy = 0;
        int wrong = differing(window(), want.px, &fx, &fy);
        EXPECT_EQ(wrong, 0) << "the first at " << fx << "," << fy;
    }

    int busy() const
    {
        int n = 0;
        for (const AnimSlot& s : w->anim_slot)
            n += s.rank != 0;
        return n;
    }

};

TEST_F(Animation, WithAnimationOffQueuedCardsAppearOnePerStepWithRoundedCorners)
{
    struct Card {
        int seat, suit, rank;
        const int* spot;
    } cards[] = {{SEAT_WEST, 1, 13, SPOT_W}, {SEAT_NORTH, 1, 2, SPOT_N}, {SEAT_EAST, 0, 14, SPOT_E}};
    w->declarer = SEAT_WEST;
    w->cards_in_trick = 1;
    w->to_play = SEAT_WEST;  // East's card brings up no prompt
    for (const Card& c : cards)
        w->DrawCard(c.seat, c.rank, c.suit, 10, 170, c.spot[0], c.spot[1]);  // from a hand far away
    EXPECT_EQ(busy(), 3);
    Picture want{window()};
    for (const Card& c : cards) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat);
        w->DrawCar2();
        want = landed(want, c.suit, c.rank, c.spot[0], c.spot[1]);
        expect_window(want);
    }
    EXPECT_EQ(busy(), 0);
    w->DrawCar2();
    expect_window(want);
}

// The path of a flight as the queue makes it: the axis of the longer
// distance moves each step, the other when rand() & 1000 is below the
// slope in thousandths.
std::vector<std::pair<int, int>> replay(int x, int y, int tx, int ty, unsigned seed, int* next_rand)
{
    srand(seed);
    std::vector<std::pair<int, int>> path;
    auto step = [](int& v, int to) { v += v < to ? 1 : v > to ? -1 : 0; };
    for (;;) {
        int dx = abs(x - tx), dy = abs(y - ty);
        int r = rand() & 1000;
        if (dx == 0 && dy == 0)
            break;
        if (dx < dy) {
            step(y, ty);
            if ((int)((float)dx / (float)dy * 1000.0) > r)
                step(x, tx);
        } else {
            step(x, tx);
            if ((int)((dy < dx ? (float)dy / (float)dx : 1.0f) * 1000.0) > r)
                step(y, ty);
        }
        path.push_back({x, y});
    }
    *next_rand = rand();
    return path;
}

struct Flight {
    const char* name;
    int x, y, tx, ty;
    unsigned seed;
};

TEST_F(Animation, AFlyingCardMovesOnePixelAStepOnTheSlopeOfItsPath)
{
    const Flight flights[] = {
        {"from South's hand up and right, wider than high", 100, 400, 369, 265, 7},
        {"the same with another seed", 100, 400, 369, 265, 2024},
        {"from North's hand down, higher than wide", 300, 10, 318, 222, 11},
        {"from East's hand to the left", 680, 190, 420, 222, 5},
    };
    w->animation = 0;
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.name);
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->l22000(6);
        w->DrawWindow();
        XSync(w->display, False);
        Picture before{window()};
        int want_next = 0;
        std::vector<std::pair<int, int>> path = replay(f.x, f.y, f.tx, f.ty, f.seed, &want_next);
        ASSERT_GE(path.size(), (size_t)std::max(abs(f.x - f.tx), abs(f.y - f.ty)));

        w->DrawCard(SEAT_SOUTH, 12, 2, f.x, f.y, f.tx, f.ty);
        srand(f.seed);
        size_t steps = 0;
        for (; steps < path.size(); steps++) {
            w->DrawCar2();
            ASSERT_EQ(w->anim_slot[0].x, path[steps].first) << "step " << steps;
            ASSERT_EQ(w->anim_slot[0].y, path[steps].second) << "step " << steps;
            if (steps == 0) {
                // The window is the background of the flight, outside the
                // scratch corner.
                XSync(w->display, False);
                Pixels back = grab(w, w->backbuf, 0, 83, 790, 530 - 83);
                int fx = 0, fy = 0;
                Pixels under = before.px;
                under.y0 = 83;
                under.h = 530 - 83;
                under.rgb.erase(under.rgb.begin(), under.rgb.begin() + 790 * 83);
                EXPECT_EQ(differing(back, under, &fx, &fy), 0) << "the first at " << fx << "," << fy;
            }
            if (steps == path.size() / 2) {
                // Mid-flight: the card at its place, no trail behind it.
                Picture mid = before;
                mid.paint(sheets->cards, card_on_table(2, 12), path[steps].first, path[steps].second);
                expect_window(mid);
            }
        }
        EXPECT_NE(w->anim_slot[0].rank, 0) << "at its target, not yet landed";
        w->DrawCar2();
        EXPECT_EQ(w->anim_slot[0].rank, 0);
        EXPECT_EQ(rand(), want_next) << "one rand() call per step";
        expect_window(landed(before, 2, 12, f.tx, f.ty));
    }
}

TEST_F(Animation, TheFirstStepOfTheExampleFollowsAThresholdOf501)
{
    // dx = 269, dy = 135: y moves on the first step when rand() & 1000 < 501.
    w->animation = 0;
    int ups = 0;
    for (unsigned rand_seed = 1; rand_seed <= 40; rand_seed++) {
        srand(rand_seed);
        bool moves = (rand() & 1000) < 501;
        w->anim_slot[0].rank = 0;
        w->DrawCard(SEAT_SOUTH, 5, 3, 100, 400, 369, 265);
        srand(rand_seed);
        w->DrawCar2();
        EXPECT_EQ(w->anim_slot[0].x, 101) << rand_seed;
        EXPECT_EQ(w->anim_slot[0].y, moves ? 399 : 400) << rand_seed;
        ups += moves;
    }
    EXPECT_GT(ups, 0);
    EXPECT_LT(ups, 40);
}

struct PromptCase {
    const char* name;
    int seat, declarer, cards_in_trick;  // as the card is queued
    int to_play;                         // as it lands
    bool prompt;
};

TEST_F(Animation, TheUsersNextCardIsPromptedWhenTheCardBeforeItLands)
{
    const PromptCase cases[] = {
        {"East's card, South to play", SEAT_EAST, SEAT_WEST, 3, SEAT_SOUTH, true},
        {"East's opening lead, South to play", SEAT_EAST, SEAT_NORTH, 1, SEAT_SOUTH, true},
        {"West's card with North-South declaring, North to play", SEAT_WEST, SEAT_SOUTH, 2, SEAT_NORTH, true},
        {"West's card with East-West declaring", SEAT_WEST, SEAT_EAST, 2, SEAT_NORTH, false},
        {"East's card ends the trick", SEAT_EAST, SEAT_WEST, 4, SEAT_SOUTH, false},
        {"North's card", SEAT_NORTH, SEAT_EAST, 2, SEAT_EAST, false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        card_table::lay(w, "AKQ.JT9.876.5432", "", "JT98.AKQ.AKQJ.AK", "");
        for (AnimSlot& s : w->anim_slot)
            s.rank = 0;
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->l22000(6);
        w->DrawWindow();
        XSync(w->display, False);
        Picture want{window()};
        w->declarer = c.declarer;
        w->cards_in_trick = c.cards_in_trick;
        w->trick_no = 5;
        const int* spot = c.seat == SEAT_EAST ? SPOT_E : c.seat == SEAT_WEST ? SPOT_W : SPOT_N;
        w->DrawCard(c.seat, 9, 3, spot[0], spot[1], spot[0], spot[1]);
        // The trick moves on before the card lands: the user is to lead.
        w->to_play = c.to_play;
        w->cards_in_trick = 1;
        w->DrawCar2();
        want = landed(want, 3, 9, spot[0], spot[1]);
        if (c.prompt) {
            const int* at = c.to_play == SEAT_NORTH ? SPOT_N : SPOT_S;
            want.paint(sheets->cards, sprites::prompt_card_any, at[0], at[1]);
        }
        expect_window(want);
        EXPECT_EQ(w->anim_slot[0].ask, 0);
    }
}

TEST_F(Animation, OnlyTheFirstBusySlotMovesAndALaterCardMayTakeAFreedSlot)
{
    w->declarer = SEAT_WEST;
    w->cards_in_trick = 1;
    w->to_play = SEAT_WEST;  // East's card brings up no prompt
    w->DrawCard(SEAT_WEST, 14, 0, 0, 0, SPOT_W[0], SPOT_W[1]);
    w->DrawCard(SEAT_NORTH, 13, 0, 0, 0, SPOT_N[0], SPOT_N[1]);
    Picture want{window()};
    w->DrawCar2();
    want = landed(want, 0, 14, SPOT_W[0], SPOT_W[1]);
    expect_window(want);
    // The freed first slot takes the next card, which goes before North's.
    w->DrawCard(SEAT_EAST, 12, 0, 0, 0, SPOT_E[0], SPOT_E[1]);
    EXPECT_EQ(w->anim_slot[0].rank, 12);
    w->DrawCar2();
    want = landed(want, 0, 12, SPOT_E[0], SPOT_E[1]);
    expect_window(want);
    w->DrawCar2();
    want = landed(want, 0, 13, SPOT_N[0], SPOT_N[1]);
    expect_window(want);
}

// Landing at once, as the end of the hand does: the flying card leaves its
// place in the flight as it was, it and the waiting card are drawn at their
// spots with rounded corners, and nothing moves afterwards.
TEST_F(Animation, LandingAtOnceRestoresTheFlightsPlaceAndPutsEveryCardAtItsSpot)
{
    w->animation = 0;
    w->declarer = SEAT_SOUTH;
    w->cards_in_trick = 4;
    Picture want{window()};
    SCOPED_TRACE("rand() seed 3");
    srand(3);
    w->DrawCard(SEAT_NORTH, 11, 2, 300, 10, SPOT_N[0], SPOT_N[1]);
    w->DrawCard(SEAT_EAST, 7, 1, 680, 190, SPOT_E[0], SPOT_E[1]);
    for (int i = 0; i < 60; i++)
        w->DrawCar2();
    ASSERT_NE(w->anim_slot[0].saved, 0);
    ASSERT_NE(w->anim_slot[0].y, SPOT_N[1]) << "North's card is half way";
    w->land_flights();
    EXPECT_EQ(busy(), 0);
    want = landed(want, 2, 11, SPOT_N[0], SPOT_N[1]);
    want = landed(want, 1, 7, SPOT_E[0], SPOT_E[1]);
    expect_window(want);
    w->DrawCar2();
    expect_window(want);
}

TEST_F(Animation, ACardQueuedWhileTwentySixWaitIsNeverShown)
{
    w->declarer = SEAT_SOUTH;
    w->cards_in_trick = 4;
    for (int i = 0; i < 26; i++)
        w->DrawCard(SEAT_NORTH, 2 + i % 13, i / 13, 0, 0, 80 + 20 * i, 300);
    EXPECT_EQ(busy(), 26);
    Picture want{window()};
    w->DrawCard(SEAT_NORTH, 14, 3, 0, 0, 600, 100);
    for (const AnimSlot& s : w->anim_slot)
        EXPECT_FALSE(s.rank == 14 && s.suit == 3) << "the 27th card takes no slot";
    for (int i = 0; i < 26; i++) {
        w->DrawCar2();
        want = landed(want, i / 13, 2 + i % 13, 80 + 20 * i, 300);
    }
    w->DrawCar2();
    expect_window(want);
    EXPECT_EQ(busy(), 0);
}

}  // namespace
