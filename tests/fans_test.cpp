// Hand fans and the play table as the game draws them: every card and
// corner patch read back pixel for pixel against the card sheet, the fan
// widths, the hand-area clears, the card under a click, the prompt card, and
// each element of the redrawn play screen in its place.
#include "tests/harness.h"
#include "tests/pixels.h"
#include "tests/card_table.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using sprites::card_in_hand;

// An expected picture: a drawable's pixels as they were, with sheet
// rectangles painted over them in the order the game draws them.
struct Canvas {
    Pixels px;
    const Pixels* sheet;
    void paint(const Sprite& r, int x, int y)
    {
        for (int j = 0; j < r.h; j++)
            for (int i = 0; i < r.w; i++) {
                int cx = x + i, cy = y + j;
                if (cx < px.x0 || cy < px.y0 || cx >= px.x0 + px.w || cy >= px.y0 + px.h)
                    continue;
                px.rgb[(size_t)(cy - px.y0) * px.w + (cx - px.x0)] = sheet->at(r.x + i, r.y + j);
            }
    }
};

// Number of pixels that differ, and the first of them in the message.
::testing::AssertionResult same_pixels(const Pixels& got, const Pixels& want)
{
    int wrong = 0, fx = 0, fy = 0;
    for (int y = want.y0; y < want.y0 + want.h; y++)
        for (int x = want.x0; x < want.x0 + want.w; x++)
            if (got.at(x, y) != want.at(x, y) && wrong++ == 0) {
                fx = x;
                fy = y;
            }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    char colours[40];
    snprintf(colours, sizeof colours, "got %06x, want %06x", got.at(fx, fy), want.at(fx, fy));
    return ::testing::AssertionFailure() << wrong << " pixels differ, the first at " << fx << "," << fy << ": "
                                         << colours;
}

// One card of an expected fan.
struct Placed {
    int suit, rank, x, y;
    bool patched;  // gets the left-corner patches of a card over another
};

// A patch beyond the left corners: drawn after card number `after` (from 1).
struct Extra {
    int after;
    Sprite patch;
    int x, y;
};

const Sprite TL = sprites::fan_patch_tl;
const Sprite TR3 = {sprites::fan_patch_tr.x, sprites::fan_patch_tr.y, 3, 4};
const Sprite TR4 = {sprites::fan_patch_tr.x, sprites::fan_patch_tr.y, 4, 4};
const Sprite BLACK3 = sprites::fan_patch_black;

class Fans : public SheetScreen {
protected:
    // Seat holds exactly the cards of text; the others share the rest.
    void give(int seat, const char* text)
    {
        const char* hands[4] = {"", "", "", ""};
        hands[seat] = text;
        card_table::lay(w, hands[0], hands[1], hands[2], hands[3]);
    }

    // The back buffer and the window in one plain colour that no card uses.
    void blue_ground()
    {
        w->FillRectangle(0, 0, 790, 530, "#0000FF");
        w->DrawWindow();
        XSync(w->display, False);
    }

    // The expected drawable after the cards and patches are drawn.
    Pixels expected(Drawable d, const std::vector<Placed>& cards, const std::vector<Extra>& extras)
    {
        Canvas c{grab(w, d, 0, 0, w->win_w, w->win_h), &sheets->cards};
        for (size_t k = 0; k < cards.size(); k++) {
            const Placed& p = cards[k];
            c.paint(card_in_hand(p.suit, p.rank), p.x, p.y);
            int dy = p.suit == 0 ? 0 : 1;
            if (p.patched) {
                c.paint(sprites::fan_patch_tl, p.x, p.y + dy);
                c.paint(sprites::fan_patch_bl, p.x, p.y + 77 + dy);
            }
            for (const Extra& e : extras)
                if (e.after == (int)k + 1)
                    c.paint(e.patch, e.x, e.y);
        }
        return c.px;
    }

};

// A one-row fan from its first card's x: 26 apart in a suit, 56 from a
// suit's last card to the next suit's first.
std::vector<Placed> row_fan(const char* text, int x, int y)
{
    std::vector<Placed> out;
    int last_suit = -1;
    each_card(text, [&](int suit, int rank) {
        bool first = suit != last_suit;
        if (first && last_suit >= 0)
            x += 30;
        out.push_back({suit, rank, x, y, !first});
        x += 26;
        last_suit = suit;
    });
    return out;
}

// A West or East fan with one row per suit, 16 apart, rows 36 apart.
std::vector<Placed> suit_rows(const char* text, int x0, int y0)
{
    std::vector<Placed> out;
    int last_suit = -1, x = x0;
    each_card(text, [&](int suit, int rank) {
        bool first = suit != last_suit;
        if (first)
            x = x0;
        out.push_back({suit, rank, x, y0 + 36 * suit, !first});
        x += 16;
        last_suit = suit;
    });
    return out;
}

// A West or East fan of a long suit: seven cards, then the rest below.
std::vector<Placed> two_rows(const char* text, int x0, int y0)
{
    std::vector<Placed> out;
    int n = 0;
    each_card(text, [&](int suit, int rank) {
        int row = n < 7 ? 0 : 1, col = n < 7 ? n : n - 7;
        out.push_back({suit, rank, x0 + 16 * col, y0 + 36 * row, n != 0 && n != 7});
        n++;
    });
    return out;
}

// ---- South and North ----

struct RowCase {
    const char* name;
    const char* hand;
    int width;    // hand_xpos
    int first_x;  // left edge of the first card on the 790-wide window
};

TEST_F(Fans, SouthAndNorthRowsShowEveryCardAndCornerOfTheSheet)
{
    const RowCase cases[] = {
        {"four suits", "AKQ.JT9.876.5432", 452, 167},
        {"four suits, another shape", "AKQJT9.8.7.65432", 452, 167},
        {"three suits", "AKQJ.T98765..432", 422, 182},
        {"one-suiter", "AKQJT98765432...", 362, 212},
        {"spades and clubs: one gap", "AKQJT98...765432", 392, 197},
        {"hearts and diamonds only", ".AK.QJ.", 158, 314},
        {"a singleton", "..7.", 50, 368},
    };
    for (const RowCase& c : cases)
        for (int seat : {SEAT_SOUTH, SEAT_NORTH}) {
            SCOPED_TRACE(testing::Message() << c.name << ", seat " << seat);
            give(seat, c.hand);
            blue_ground();
            int y = seat == SEAT_SOUTH ? 530 - 92 : 10;
            Pixels want = expected(w->backbuf, row_fan(c.hand, c.first_x, y), {});
            w->l22000(seat);
            EXPECT_EQ(hand_xpos, c.width);
            EXPECT_TRUE(same_pixels(grab(w, w->backbuf, 0, 0, 790, 530), want));
        }
}

TEST_F(Fans, AnEmptyHandDrawsNothing)
{
    give(SEAT_NORTH, "AKQJT98765432...");
    memset(w->hand[SEAT_SOUTH], 0, sizeof w->hand[SEAT_SOUTH]);
    memset(w->suit_count[SEAT_SOUTH], 0, sizeof w->suit_count[SEAT_SOUTH]);
    blue_ground();
    Pixels before = grab(w, w->backbuf, 0, 0, 790, 530);
    w->l22000(SEAT_SOUTH);
    EXPECT_EQ(hand_xpos, 0);
    EXPECT_TRUE(same_pixels(grab(w, w->backbuf, 0, 0, 790, 530), before));
}

TEST_F(Fans, TheWindowVariantDrawsTheSameOntoTheWindowOnly)
{
    give(SEAT_SOUTH, "AKQ.JT9.876.5432");
    blue_ground();
    Pixels back_before = grab(w, w->backbuf, 0, 0, 790, 530);
    Pixels want = expected(w->window, row_fan("AKQ.JT9.876.5432", 167, 438), {});
    w->l22100(SEAT_SOUTH);
    EXPECT_TRUE(same_pixels(grab(w, w->window, 0, 0, 790, 530), want));
    EXPECT_TRUE(same_pixels(grab(w, w->backbuf, 0, 0, 790, 530), back_before));
}

TEST_F(Fans, TheSmallWindowCentresTheRowOnItsWidth)
{
    remake_game(640);
    ASSERT_EQ(w->win_w, 630);
    give(SEAT_SOUTH, "AKQ.JT9.876.5432");
    w->FillRectangle(0, 0, 790, 530, "#0000FF");
    Canvas c{grab(w, w->backbuf, 0, 0, 630, 430), &sheets->cards};
    for (const Placed& p : row_fan("AKQ.JT9.876.5432", (630 - 452 - 4) / 2, 430 - 92)) {
        c.paint(card_in_hand(p.suit, p.rank), p.x, p.y);
        int dy = p.suit == 0 ? 0 : 1;
        if (p.patched) {
            c.paint(sprites::fan_patch_tl, p.x, p.y + dy);
            c.paint(sprites::fan_patch_bl, p.x, p.y + 77 + dy);
        }
    }
    w->l22000(SEAT_SOUTH);
    EXPECT_TRUE(same_pixels(grab(w, w->backbuf, 0, 0, 630, 430), c.px));
}

// ---- West and East ----

struct SideCase {
    const char* name;
    int seat;
    const char* hand;
    bool long_suit;
    std::vector<Extra> extras;  // the patches over the row above
};

TEST_F(Fans, WestAndEastRowsPatchTheCornersOverTheRowAbove)
{
    // y of the spade row: (530 - 190) / 2 = 170; West at x 10, East at 630.
    const SideCase cases[] = {
        {"equal suits: narrow top-right cuts", SEAT_WEST, "AKQ.JT9.876.5432", false,
         {{4, TL, 11, 206}, {6, TR3, 88, 206}, {7, TL, 11, 242}, {9, TR3, 88, 242}, {10, TL, 11, 278}}},
        {"a short suit under a long one: the wide cut", SEAT_EAST, "AK.QJT98.7.65432", false,
         {{3, TL, 631, 206}, {8, TL, 631, 242}, {8, TR4, 676, 242}, {9, TL, 631, 278}, {13, TR3, 740, 278}}},
        {"a void row: no patch under it", SEAT_WEST, "AKQJ..T9876.5432", false,
         {{10, TL, 11, 278}, {13, TR4, 104, 278}}},
        {"diamonds as long as spades two rows up", SEAT_WEST, "AKQ..JT9.8765432", false,
         {{6, TR3, 88, 242}, {7, TL, 11, 278}}},
        {"nine spades: seven in the first row", SEAT_WEST, "AKQJT9876.5432..", true,
         {{8, TL, 11, 206}, {12, BLACK3, 122, 206}}},
        {"a long suit in clubs for East", SEAT_EAST, ".AK.32.KQJT98765", true,
         {{8, TL, 631, 206}, {12, BLACK3, 630 + 64 + 48, 206}}},
        {"twelve cards with a long suit: the black patch shows", SEAT_WEST, "AKQJT9876.543..", true,
         {{8, TL, 11, 206}, {12, BLACK3, 122, 206}}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        give(c.seat, c.hand);
        blue_ground();
        int x0 = c.seat == SEAT_WEST ? 10 : 630;
        std::vector<Placed> cards = c.long_suit ? two_rows(c.hand, x0, 170) : suit_rows(c.hand, x0, 170);
        Pixels want = expected(w->backbuf, cards, c.extras);
        w->l22000(c.seat);
        EXPECT_TRUE(same_pixels(grab(w, w->backbuf, 0, 0, 790, 530), want));
    }
}

// ---- the play table and the hand-area clears ----

TEST_F(Fans, SeatSixDrawsThePlayTable)
{
    blue_ground();
    w->l22000(6);
    expect_shows(w, w->backbuf, 790 / 2 - 136, 530 / 2 - 94, sheets->table, sprites::card_table_play);
    w->l22100(6);
    expect_shows(w, w->window, 790 / 2 - 136, 530 / 2 - 94, sheets->table, sprites::card_table_play);
}

struct ClearCase {
    int width;  // argument of create
    int seat;
    Sprite area;
};

TEST_F(Fans, HandAreasAreClearedToBlackOnTheWindow)
{
    // y0 = (H - 190) / 2: 170 on the large window, 120 on the small one.
    const ClearCase cases[] = {
        {790, SEAT_SOUTH, {80, 438, 630, 90}},  {790, SEAT_WEST, {0, 168, 184, 192}},
        {790, SEAT_EAST, {630, 156, 160, 204}}, {790, SEAT_NORTH, {154, 10, 556, 100}},
        {640, SEAT_NORTH, {86, 10, 466, 100}},  {640, SEAT_SOUTH, {80, 338, 470, 90}},
        {640, SEAT_EAST, {470, 106, 160, 204}},
    };
    int made = 790;
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.width << ", seat " << c.seat);
        if (c.width != made) {
            close_game_display(w);
            delete w;
            make_game(c.width);
            made = c.width;
        }
        blue_ground();
        Pixels want = grab(w, w->window, 0, 0, w->win_w, w->win_h);
        for (int y = c.area.y; y < c.area.y + c.area.h; y++)
            for (int x = c.area.x; x < c.area.x + c.area.w; x++)
                want.rgb[(size_t)y * want.w + x] = 0x000000;
        w->l22200(c.seat);
        EXPECT_TRUE(same_pixels(grab(w, w->window, 0, 0, w->win_w, w->win_h), want));
    }
}

TEST_F(Fans, OtherSeatsClearNothing)
{
    blue_ground();
    Pixels before = grab(w, w->window, 0, 0, 790, 530);
    for (int seat : {4, 5, 6, -1})
        w->l22200(seat);
    EXPECT_TRUE(same_pixels(grab(w, w->window, 0, 0, 790, 530), before));
}

// ---- the hit test ----

struct HitCase {
    const char* what;
    int column;
    const char* card;  // "" for none
};

TEST_F(Fans, AClickFindsTheTopmostCardUnderItsColumn)
{
    // AKQ.JT9.876.5432 from x = 167: spades at 167, 193, 219; hearts at
    // 275, 301, 327; diamonds 383, 409, 435; clubs 491, 517, 543, 569.
    const HitCase cases[] = {
        {"inside the first card", 168, "SA"},
        {"the first card's left edge, nothing under it", 167, ""},
        {"left of the row", 100, ""},
        {"a card's left edge hits the card below", 193, "SA"},
        {"just right of the edge", 194, "SK"},
        {"the 26-pixel step", 218, "SK"},
        {"the right part of a suit's last card", 260, "SQ"},
        {"the right edge of a suit's last card", 269, ""},
        {"the 6-pixel gap", 272, ""},
        {"the next suit's left edge", 275, ""},
        {"the next suit's first card", 276, "HJ"},
        {"the last card of the row", 618, "C2"},
        {"the row's right edge", 619, ""},
        {"right of the row", 700, ""},
    };
    for (int seat : {SEAT_SOUTH, SEAT_NORTH}) {
        give(seat, "AKQ.JT9.876.5432");
        for (const HitCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", seat " << seat);
            w->hit_suit = -7;
            int rank = w->cardbyposition(seat, c.column);
            if (*c.card == 0) {
                EXPECT_EQ(rank, 0);
            } else {
                EXPECT_EQ(card_name(w->hit_suit, rank), c.card);
            }
        }
    }
}

TEST_F(Fans, TheHitTestFollowsAVoidAndAShrunkenHand)
{
    // Spades and clubs after two cards are gone: 6 spades, 5 clubs from
    // x = (790 - (26 * 11 + 48 + 6) - 4) / 2 = 223.
    give(SEAT_SOUTH, "AKQJT9...65432");
    int rank = w->cardbyposition(SEAT_SOUTH, 224);
    EXPECT_EQ(card_name(w->hit_suit, rank), "SA");
    EXPECT_EQ(w->cardbyposition(SEAT_SOUTH, 223 + 26 * 5 + 52), 0) << "in the gap";
    rank = w->cardbyposition(SEAT_SOUTH, 223 + 26 * 5 + 57);
    EXPECT_EQ(card_name(w->hit_suit, rank), "C6");
    rank = w->cardbyposition(SEAT_SOUTH, 223 + 26 * 5 + 56 + 26 * 4 + 49);
    EXPECT_EQ(card_name(w->hit_suit, rank), "C2");
}

// ---- the card's place in its fan ----

TEST_F(Fans, FanPlaceGivesTheCornerWhereTheCardIsDrawn)
{
    struct PlaceCase {
        int seat;
        const char* hand;
        const char* card;
        int x, y;
    } cases[] = {
        {SEAT_SOUTH, "AKQ.JT9.876.5432", "SA", 167, 438},
        {SEAT_SOUTH, "AKQ.JT9.876.5432", "HJ", 275, 438},
        {SEAT_NORTH, "AKQ.JT9.876.5432", "C2", 569, 10},
        {SEAT_WEST, "AKQ.JT9.876.5432", "D6", 42, 242},
        {SEAT_EAST, "AKQ.JT9.876.5432", "C2", 678, 278},
        {SEAT_WEST, "AKQJT9876.5432..", "S7", 10, 206},
        {SEAT_WEST, "AKQJT9876.5432..", "H2", 90, 206},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " of seat " << c.seat);
        give(c.seat, c.hand);
        w->place_x = w->place_y = -1;
        w->fan_place(c.seat, suit_of(c.card[0]), rank_of(c.card[1]));
        EXPECT_EQ(w->place_x, c.x);
        EXPECT_EQ(w->place_y, c.y);
    }
    // A card the seat does not hold leaves the place as it was.
    give(SEAT_SOUTH, "AKQ.JT9.876.5432");
    w->place_x = w->place_y = -1;
    w->fan_place(SEAT_SOUTH, 0, 2);
    EXPECT_EQ(w->place_x, -1);
    EXPECT_EQ(w->place_y, -1);
}

}  // namespace

// ---- the prompt card and the play-table redraw ----

namespace {

// The 0xRRGGBB colour that the game's palette draws a colour string in.
uint32_t palette_rgb(Win* w, const char* spec)
{
    XColor c;
    c.pixel = w->get_color(spec);
    XQueryColor(w->display, w->cmap, &c);
    return (uint32_t)(c.red >> 8) << 16 | (uint32_t)(c.green >> 8) << 8 | (uint32_t)(c.blue >> 8);
}

// A text expected inside a box (x, y, width, height) in one colour.
struct Ink {
    Sprite box;
    uint32_t rgb;
};

class TableRedraw : public SheetScreen {
protected:
    void SetUp() override
    {
        SheetScreen::SetUp();
        if (HasFatalFailure())
            return;
        w->animation = ANIMATION_OFF;
        w->show_west = w->show_north = w->show_east = 0;
        w->ns_tricks = w->ew_tricks = 0;
        w->doubled = 0;
    }
    void remake(int width)
    {
        remake_game(width);
        w->animation = ANIMATION_OFF;
        w->show_west = w->show_north = w->show_east = 0;
    }

    // A cleared back buffer and window, then the redraw.
    void redraw()
    {
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->DrawWindow();
        w->displ4();
        XSync(w->display, False);
    }

    // The window region shows want, except for pixels inside one of the
    // inks that are in that ink's colour; each ink shows at least a few
    // pixels of its colour where want has another.
    void expect_region(const Pixels& want, const std::vector<Ink>& inks)
    {
        Pixels got = grab(w, w->window, want.x0, want.y0, want.w, want.h);
        std::vector<int> ink_seen(inks.size(), 0);
        int wrong = 0, fx = -1, fy = -1;
        for (int y = want.y0; y < want.y0 + want.h; y++)
            for (int x = want.x0; x < want.x0 + want.w; x++) {
                uint32_t g = got.at(x, y);
                if (g == want.at(x, y))
                    continue;
                bool inked = false;
                for (size_t k = 0; k < inks.size(); k++) {
                    const Sprite& b = inks[k].box;
                    if (g == inks[k].rgb && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) {
                        ink_seen[k]++;
                        inked = true;
                    }
                }
                if (!inked && wrong++ == 0) {
                    fx = x;
                    fy = y;
                }
            }
        EXPECT_EQ(wrong, 0) << "the first at " << fx << "," << fy;
        for (size_t k = 0; k < inks.size(); k++)
            EXPECT_GE(ink_seen[k], 4) << "text " << k << " at " << inks[k].box.x << "," << inks[k].box.y;
    }

    // A canvas over a window region, black before anything is painted.
    Canvas region(int x, int y, int width, int height, const Pixels& sheet)
    {
        Canvas c{Pixels{x, y, width, height, std::vector<uint32_t>((size_t)width * height, 0)}, &sheet};
        return c;
    }

};

// A text centred on x with its top at y, as a box wide enough for it.
Sprite centred(int x, int y, int half = 30) { return {x - half, y, 2 * half, 18}; }

}  // namespace

struct PromptCase {
    const char* name;
    int to_play;
    const char* south;
    const char* north;
    int trick_no;
    int cards_in_trick;
    int led;  // suit led, when following
    Sprite card;
};

TEST_F(TableRedraw, ThePromptCardShowsWhatTheHumanMayPlay)
{
    using sprites::prompt_card;
    const PromptCase cases[] = {
        {"leading from a mixed hand", SEAT_SOUTH, "AK.QJ.T9.8", "", 7, 1, 0, sprites::prompt_card_any},
        {"following with the suit led", SEAT_SOUTH, "AK.QJ.T9.8", "", 7, 3, 1, prompt_card(1)},
        {"following void in the suit led, two suits left", SEAT_SOUTH, "AK...98", "", 9, 2, 1,
         sprites::prompt_card_any},
        {"leading with only hearts left", SEAT_SOUTH, ".AKQ..", "", 11, 1, 0, prompt_card(1)},
        {"void in the suit led with only clubs left", SEAT_SOUTH, "...KQ", "", 12, 4, 0, prompt_card(3)},
        {"following from a hand of the suit led only", SEAT_SOUTH, "..AK.", "", 12, 2, 2, prompt_card(2)},
        {"North to play, with North's holding", SEAT_NORTH, "AK.QJ.T9.8", "...AKQ", 11, 2, 1, prompt_card(3)},
        {"North following with the suit led", SEAT_NORTH, "...AKQ", "AK.QJ.T9.8", 7, 2, 0, prompt_card(0)},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        card_table::lay(w, c.south, "", c.north, "");
        w->to_play = c.to_play;
        w->trick_no = c.trick_no;
        w->cards_in_trick = c.cards_in_trick;
        w->trick_suit[1] = c.led;
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->DrawWindow();
        w->putquestion();
        XSync(w->display, False);
        const int y = c.to_play == SEAT_NORTH ? 265 - 86 : 265;
        expect_shows(w, w->window, 369, y, sheets->cards, c.card);
        // The other seat's spot stays clear.
        Pixels other = grab(w, w->window, 369, c.to_play == SEAT_NORTH ? 265 : 179, 48, 80);
        EXPECT_EQ(std::count(other.rgb.begin(), other.rgb.end(), 0u), 48 * 80);
    }
}

TEST_F(TableRedraw, TheWideTableShowsEachElementInItsPlace)
{
    // 4S by South, trick 3: West led, North has played, East to play.
    card_table::lay(w, "AKQ.JT9.876.5432", "", "JT98.AKQ.AKQJ.AK", "");
    card_table::contract(w, SEAT_SOUTH, "4S");
    card_table::start_trick(w, 3, SEAT_WEST);
    w->cards_in_trick = 3;
    w->to_play = SEAT_EAST;
    w->trick_suit[1] = 1;  // West's HK
    w->trick_rank[1] = 13;
    w->trick_suit[2] = 1;  // North's H2
    w->trick_rank[2] = 2;
    w->ns_tricks = 2;
    w->ew_tricks = 0;
    w->mode = MODE_PLAY_CARD;
    const int last[4][2] = {{'T', 1}, {'K', 0}, {'5', 2}, {'A', 3}};
    for (int seat = 0; seat < 4; seat++) {
        w->table_card[seat][0] = last[seat][0];
        w->table_card[seat][1] = last[seat][1];
    }
    redraw();
    const Pixels& cs = sheets->cards;
    const Pixels& ts = sheets->table;
    const uint32_t grey = palette_rgb(w, "#BBBBBB"), red = palette_rgb(w, "#AA0000");
    const uint32_t ink = palette_rgb(w, "#101010"), black = 0;

    // Trick piles, the North-South one with its count.
    {
        Canvas c = region(0, 448, 90, 70, cs);
        c.paint(sprites::trick_pile, 0, 448);
        expect_region(c.px, {{centred(41, 470, 12), black}});
    }
    // No count of 0 over the West-East pile (80 columns of it in the window).
    expect_shows(w, w->window, 710, 20, cs, Sprite{396, 327, 80, 70});
    // The contract box with "4", the spade, and the declarer.
    {
        Canvas c = region(40, 68, 82, 72, cs);
        c.paint(sprites::contract_box_bottom, 40, 110);
        c.paint(sprites::contract_box_top, 40, 68);
        c.paint(sprites::suit_icon_dark(0), 82, 96);
        expect_region(c.px, {{centred(76, 95, 8), grey}, {centred(82, 118, 24), red}});
    }
    expect_shows(w, w->window, 8, 12, ts, sprites::logo);
    // North's hand as dummy; West and East hidden.
    expect_shows(w, w->window, 0, 265 - 102, ts, sprites::player_west);
    expect_shows(w, w->window, 790 - 100, 265 - 120, ts, sprites::player_east);
    expect_shows(w, w->window, 167, 10, cs, Sprite{49 * 9, 0, 26, 80});      // North's SJ, left part
    expect_shows(w, w->window, 167, 438, cs, Sprite{49 * 12, 0, 26, 80});     // South's SA, left part
    // The table, with nothing played on it yet.
    expect_shows(w, w->window, 395 - 136, 265 - 94, ts, sprites::card_table_play);
    // The last-trick panel: each seat's rank and suit, the ten as "10".
    {
        const int px = 790 - 64, py = 530 - 78;
        Canvas c = region(710, 444, 72, 73, cs);
        c.paint(sprites::last_trick_panel, 710, 444);
        c.paint(sprites::suit_icon_light(1), px + 15, py + 48);
        c.paint(sprites::suit_icon_light(0), px - 9, py + 30);
        c.paint(sprites::suit_icon_light(2), px + 15, py + 12);
        c.paint(sprites::suit_icon_light(3), px + 38, py + 30);
        expect_region(c.px, {{centred(px + 18, py + 32, 10), ink},
                             {centred(px - 4, py + 13, 6), ink},
                             {centred(px + 20, py - 4, 6), ink},
                             {centred(px + 43, py + 15, 6), ink}});
        // The "10" is two characters wide.
        Pixels ten = grab(w, w->window, px + 8, py + 32, 20, 16);
        int lo = 99, hi = -1;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 20; x++)
                if (ten.at(px + 8 + x, py + 32 + y) == ink) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        EXPECT_GE(hi - lo, 10);
    }
    // The two cards of the trick come at the next two steps, East's spot
    // stays clear, and no prompt shows (East is to play).
    int queued = 0;
    for (const AnimSlot& s : w->anim_slot)
        queued += s.rank != 0;
    EXPECT_EQ(queued, 2);
    w->DrawCar2();
    w->DrawCar2();
    XSync(w->display, False);
    expect_shows(w, w->window, 395 - 77 + 4, 265 - 43 + 5, cs, Sprite{49 * 11 + 1 + 4, 81 + 5, 40, 70});
    expect_shows(w, w->window, 395 - 26 + 4, 265 - 86 + 5, cs, Sprite{1 + 4, 81 + 5, 40, 70});
    const Sprite table = sprites::card_table_play;
    expect_shows(w, w->window, 395 + 25, 265 - 43, ts, Sprite{table.x + 161, table.y + 51, 48, 80});
    expect_shows(w, w->window, 395 - 26, 265, ts, Sprite{table.x + 110, table.y + 94, 48, 80});
}

TEST_F(TableRedraw, TheSmallTableHasNoLogoAndItsOwnContractBox)
{
    remake(640);
    ASSERT_EQ(w->win_w, 630);
    // 3NT redoubled by East; West is dummy, not shown before the play.
    card_table::lay(w, "AKQ.JT9.876.5432", "", "", "");
    card_table::contract(w, SEAT_EAST, "3N");
    w->doubled = DBL_REDOUBLED;
    w->trick_no = 0;
    w->cards_in_trick = 1;
    w->to_play = SEAT_SOUTH;
    w->mode = MODE_PLAY_START;
    redraw();
    const Pixels& cs = sheets->cards;
    const uint32_t grey = palette_rgb(w, "#BBBBBB"), red = palette_rgb(w, "#AA0000");
    {
        Canvas c = region(0, 0, 180, 112, cs);
        c.paint(sprites::contract_box_bottom, 4, 50);
        c.paint(sprites::contract_box_top, 4, 8);
        expect_region(c.px, {{centred(44, 35, 20), grey}, {centred(46, 58, 20), red}, {centred(44, 92, 40), red}});
    }
    // Where the wide window has its logo, the small one is left clear.
    Pixels logo_place = grab(w, w->window, 86, 12, 68, 50);
    EXPECT_EQ(std::count(logo_place.rgb.begin(), logo_place.rgb.end(), 0u), 68 * 50);
    expect_shows(w, w->window, 0, 215 - 102, sheets->table, sprites::player_west);
    expect_shows(w, w->window, 315 - 104, 0, sheets->table, sprites::player_north);
    // Nothing played yet: the last-trick panel is empty.
    expect_shows(w, w->window, 630 - 80, 430 - 86, cs, sprites::last_trick_panel);
}

struct DummyCase {
    const char* name;
    int trick_no, cards_in_trick, mode;
    bool shown;
};

TEST_F(TableRedraw, AWestDummyShowsOnceTheOpeningLeadIsDown)
{
    const DummyCase cases[] = {
        {"no trick started", 0, 0, MODE_PLAY_START, false},
        {"South asked for the opening lead", 1, 1, MODE_PLAY_CARD, false},
        {"the opening lead made", 1, 2, MODE_PLAY_CARD, true},
        {"the first trick done", 1, 0, MODE_TRICK_DONE, true},
        {"the second trick's lead asked for", 2, 1, MODE_PLAY_CARD, true},
    };
    for (const DummyCase& c : cases) {
        SCOPED_TRACE(c.name);
        card_table::lay(w, "AKQ.JT9.876.5432", "T98.AKQ.AKQ.AKQ", "", "");
        card_table::contract(w, SEAT_EAST, "4H");
        w->trick_no = c.trick_no;
        w->cards_in_trick = 0;
        w->mode = c.mode;
        w->to_play = SEAT_SOUTH;
        w->cards_in_trick = c.cards_in_trick;
        w->leader = SEAT_SOUTH;
        w->second_hand = SEAT_WEST;
        w->trick_suit[1] = 0;
        w->trick_rank[1] = 14;
        for (AnimSlot& s : w->anim_slot)
            s.rank = 0;
        redraw();
        if (c.shown) {
            // West's ST at the left of the spade row: its left 16 columns.
            expect_shows(w, w->window, 10, 170, sheets->cards, Sprite{49 * 8, 0, 16, 36});
        } else {
            expect_shows(w, w->window, 0, 163, sheets->table, sprites::player_west);
        }
    }
}

TEST_F(TableRedraw, ATypedRankIsEchoedOnThePromptAndContinueShowsAfterATrick)
{
    card_table::lay(w, "AKQ.JT9.876.5432", "", "", "");
    card_table::contract(w, SEAT_NORTH, "2C");
    const uint32_t echo = palette_rgb(w, "#DDDDDD");
    for (int seat : {SEAT_SOUTH, SEAT_NORTH}) {
        SCOPED_TRACE(seat);
        card_table::start_trick(w, 2, seat);
        w->mode = MODE_PLAY_SUIT;
        w->pick_rank = 10;
        for (AnimSlot& s : w->anim_slot)
            s.rank = 0;
        redraw();
        int y = 265 - 86 * (seat / 2);
        Canvas c = region(369, y, 48, 80, sheets->cards);
        c.paint(sprites::prompt_card_any, 369, y);
        c.paint(sprites::white_patch, 395 - 8, 265 - 43 * seat + 12);
        expect_region(c.px, {{centred(395 - 2, 265 - 42 * seat + 16, 8), echo}});
    }
    w->mode = MODE_TRICK_DONE;
    w->cards_in_trick = 0;
    redraw();
    expect_shows(w, w->window, 395 - 34, 530 - 120, sheets->table, sprites::button_continue);
    for (const AnimSlot& s : w->anim_slot)
        EXPECT_EQ(s.rank, 0) << "no trick cards after a finished trick";
    // South's spot shows the table, not a prompt.
    const Sprite table = sprites::card_table_play;
    expect_shows(w, w->window, 369, 265, sheets->table, Sprite{table.x + 110, table.y + 94, 48, 80});
}
