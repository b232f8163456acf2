// The sprite sheets as the game loads them: what each named rectangle shows,
// the blits, the call glyphs and the contract strain, the sheets on 24-, 16-
// and 8-bit screens, and the committed sheets against their generator.
#include "tests/harness.h"
#include "tests/pixels.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

using sprites::card_in_hand;
using sprites::card_on_table;

int red(uint32_t c) { return (c >> 16) & 255; }
int green(uint32_t c) { return (c >> 8) & 255; }
int blue(uint32_t c) { return c & 255; }
bool is_red_ink(uint32_t c) { return red(c) > 150 && green(c) < 90 && blue(c) < 90; }
bool is_grey(uint32_t c) { return abs(red(c) - green(c)) < 16 && abs(red(c) - blue(c)) < 16; }

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;

// Counts the pixels of a rectangle that pass a test.
int count(const Pixels& p, const Sprite& r, const std::function<bool(uint32_t)>& test)
{
    int n = 0;
    for (int y = r.y; y < r.y + r.h; y++)
        for (int x = r.x; x < r.x + r.w; x++)
            n += test(p.at(x, y));
    return n;
}

// The two sheets, read back from their pixmaps once the game is up.
class Sheets : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(w->nimages, 2);
        cards = grab_sheet(w, w->sheet1);
        table = grab_sheet(w, w->sheet2);
    }
    // The felt, as the table top shows it.
    uint32_t felt() const { return table.at(408, 180); }

    Pixels cards, table;
};

// ---- loading ----

TEST_F(Sheets, BothSheetsLoadAtTheirSizesAsImagesZeroAndOne)
{
    EXPECT_EQ(w->sheet1, 0);
    EXPECT_EQ(w->sheet2, 1);
    struct Want {
        int image;
        unsigned width, height;
    };
    for (Want want : {Want{0, 640, 480}, Want{1, 639, 480}}) {
        Image* im = w->images[want.image];
        ASSERT_NE(im->gc, nullptr) << want.image;
        EXPECT_EQ(im->owner, w);
        EXPECT_EQ(im->mask, (Pixmap)None) << "every pixel is opaque";
        Window root;
        int x, y;
        unsigned width, height, border, depth;
        ASSERT_TRUE(XGetGeometry(w->display, im->pixmap, &root, &x, &y, &width, &height, &border, &depth));
        EXPECT_EQ(width, want.width);
        EXPECT_EQ(height, want.height);
        EXPECT_EQ((int)depth, w->depth);
    }
}

TEST(SheetData, HeadersGiveTheSizesAndAtMost256Colours)
{
    struct Want {
        const char* const* data;
        int width, height;
    };
    for (Want want : {Want{cards_xpm, 640, 480}, Want{card2_xpm, 639, 480}}) {
        int width = 0, height = 0, colours = 0, cpp = 0;
        ASSERT_EQ(sscanf(want.data[0], "%d %d %d %d", &width, &height, &colours, &cpp), 4);
        EXPECT_EQ(width, want.width);
        EXPECT_EQ(height, want.height);
        EXPECT_LE(colours, 256);
        EXPECT_GT(colours, 16);
        // No colour is transparent.
        for (int i = 1; i <= colours; i++)
            EXPECT_EQ(std::string(want.data[i]).find("None"), std::string::npos) << want.data[i];
    }
}

// ---- the card sheet ----

TEST_F(Sheets, EveryFaceIsAWhiteCardWithRoundedCornersOnBlack)
{
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            SCOPED_TRACE(testing::Message() << "suit " << suit << " rank " << rank);
            Sprite f = card_on_table(suit, rank);
            // Rounded corners: the corner pixels are black, the next ones in white.
            for (int cx : {0, 47})
                for (int cy : {0, 79}) {
                    EXPECT_EQ(cards.at(f.x + cx, f.y + cy), BLACK);
                    EXPECT_EQ(cards.at(f.x + (cx ? 45 : 2), f.y + cy), WHITE);
                    EXPECT_EQ(cards.at(f.x + cx, f.y + (cy ? 77 : 2)), WHITE);
                }
            // White margins at the top, the bottom and both sides.
            for (int i = 4; i < 44; i++) {
                EXPECT_EQ(cards.at(f.x + i, f.y + 1), WHITE) << i;
                EXPECT_EQ(cards.at(f.x + i, f.y + 78), WHITE) << i;
            }
            for (int j = 30; j < 50; j++) {
                EXPECT_EQ(cards.at(f.x + 1, f.y + j), WHITE) << j;
                EXPECT_EQ(cards.at(f.x + 46, f.y + j), WHITE) << j;
            }
            // The hand sprite's black lines: left, right, and above (below
            // for spades).
            Sprite h = card_in_hand(suit, rank);
            int line_row = suit == 0 ? h.y + 80 : h.y;
            for (int j = h.y; j < h.y + h.h; j++) {
                EXPECT_EQ(cards.at(h.x, j), BLACK) << j;
                EXPECT_EQ(cards.at(h.x + 49, j), BLACK) << j;
            }
            for (int i = h.x; i < h.x + h.w; i++)
                EXPECT_EQ(cards.at(i, line_row), BLACK) << i;
        }
}

TEST_F(Sheets, IndexInkIsRedForHeartsAndDiamondsAndBlackForSpadesAndClubs)
{
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            SCOPED_TRACE(testing::Message() << "suit " << suit << " rank " << rank);
            Sprite f = card_on_table(suit, rank);
            // The index in the top-left corner and turned round in the
            // bottom-right one.
            for (Sprite index : {Sprite{f.x + 2, f.y + 4, 9, 22}, Sprite{f.x + 37, f.y + 54, 9, 22}}) {
                int ink = count(cards, index, [](uint32_t c) { return c != WHITE; });
                int red_ink = count(cards, index, is_red_ink);
                int dark = count(cards, index, [](uint32_t c) { return is_grey(c) && red(c) < 80; });
                EXPECT_GT(ink, 30) << "rank and suit are drawn";
                if (suit == 1 || suit == 2) {
                    EXPECT_GT(red_ink, 20);
                    EXPECT_EQ(dark, 0);
                } else {
                    EXPECT_EQ(red_ink, 0);
                    EXPECT_GT(dark, 20);
                }
            }
        }
}

TEST_F(Sheets, PipCardsAcesAndCourtsDiffer)
{
    // The pip count of 2..10 shows as separate blobs of ink in the centre
    // area; courts carry colour (more than a letter), aces one large pip.
    auto blobs = [&](const Sprite& f) {
        std::vector<int> seen((size_t)f.w * f.h, 0);
        int n = 0;
        for (int y = 7; y < 73; y++)
            for (int x = 12; x < 37; x++) {
                if (seen[(size_t)y * f.w + x] || cards.at(f.x + x, f.y + y) == WHITE)
                    continue;
                n++;
                std::vector<std::pair<int, int>> stack{{x, y}};
                seen[(size_t)y * f.w + x] = 1;
                while (!stack.empty()) {
                    auto [cx, cy] = stack.back();
                    stack.pop_back();
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        int nx = cx + dx, ny = cy + dy;
                        if (nx < 12 || nx >= 37 || ny < 7 || ny >= 73 || seen[(size_t)ny * f.w + nx] ||
                            cards.at(f.x + nx, f.y + ny) == WHITE)
                            continue;
                        seen[(size_t)ny * f.w + nx] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
        return n;
    };
    for (int suit = 0; suit < 4; suit++) {
        for (int rank = 2; rank <= 10; rank++)
            EXPECT_EQ(blobs(card_on_table(suit, rank)), rank) << "suit " << suit << " rank " << rank;
        Sprite ace = card_on_table(suit, 14);
        EXPECT_GT(count(cards, {ace.x + 16, ace.y + 32, 16, 16}, [](uint32_t c) { return c != WHITE; }), 150)
            << "one large pip, suit " << suit;
        for (int rank = 11; rank <= 13; rank++) {
            Sprite f = card_on_table(suit, rank);
            std::set<uint32_t> colours;
            for (int y = f.y + 8; y < f.y + 72; y++)
                for (int x = f.x + 13; x < f.x + 35; x++)
                    colours.insert(cards.at(x, y));
            EXPECT_GT(colours.size(), 12u) << "court " << rank << " of suit " << suit;
        }
    }
}

TEST_F(Sheets, WhitePatchIsPlainWhite)
{
    EXPECT_EQ(count(cards, sprites::white_patch, [](uint32_t c) { return c != WHITE; }), 0);
}

TEST_F(Sheets, PromptCardsShowAQuestionMarkOverTheirSuit)
{
    auto navy = [](uint32_t c) { return blue(c) > red(c) + 30 && blue(c) > green(c) + 20; };
    for (int suit = 0; suit < 5; suit++) {
        SCOPED_TRACE(suit);
        Sprite p = suit < 4 ? sprites::prompt_card(suit) : sprites::prompt_card_any;
        // Laid only on the felt, their cut corners are felt.
        EXPECT_EQ(cards.at(p.x, p.y), felt());
        EXPECT_EQ(cards.at(p.x + 47, p.y + 79), felt());
        EXPECT_EQ(cards.at(p.x + 2, p.y), WHITE);
        EXPECT_EQ(cards.at(p.x + 24, p.y + 1), WHITE);
        // The question mark lies where the game lays the white patch.
        EXPECT_GT(count(cards, {p.x + 18, p.y + 12, 20, 20}, navy), 15);
        EXPECT_EQ(count(cards, {p.x + 5, p.y + 8, 12, 26}, navy), 0) << "nothing else up there";
        Sprite lower = {p.x + 8, p.y + 40, 32, 30};
        if (suit == 4) {
            EXPECT_GT(count(cards, lower, navy), 15) << "the second question mark";
        } else if (suit == 1 || suit == 2) {
            EXPECT_GT(count(cards, lower, is_red_ink), 60);
        } else {
            EXPECT_GT(count(cards, lower, [](uint32_t c) { return is_grey(c) && red(c) < 60; }), 60);
        }
    }
}

TEST_F(Sheets, SuitIconsOnWhiteAndOnBlack)
{
    for (int suit = 0; suit < 4; suit++) {
        SCOPED_TRACE(suit);
        bool redsuit = suit == 1 || suit == 2;
        Sprite light = sprites::suit_icon_light(suit);
        Sprite dark = sprites::suit_icon_dark(suit);
        EXPECT_EQ(cards.at(light.x, light.y), WHITE);
        EXPECT_EQ(cards.at(light.x + 10, light.y + 10), WHITE);
        EXPECT_EQ(cards.at(dark.x, dark.y), BLACK);
        EXPECT_EQ(cards.at(dark.x + 10, dark.y + 10), BLACK);
        int light_red = count(cards, light, is_red_ink);
        int light_black = count(cards, light, [](uint32_t c) { return is_grey(c) && red(c) < 60; });
        int dark_red = count(cards, dark, is_red_ink);
        int dark_grey = count(cards, dark, [](uint32_t c) { return is_grey(c) && red(c) > 120; });
        EXPECT_GT(redsuit ? light_red : light_black, 25);
        EXPECT_EQ(redsuit ? light_black : light_red, 0);
        EXPECT_GT(redsuit ? dark_red : dark_grey, 25);
        EXPECT_EQ(redsuit ? dark_grey : dark_red, 0);
    }
}

TEST_F(Sheets, PanelsTilesAndPile)
{
    auto gold = [](uint32_t c) { return red(c) > 130 && red(c) > green(c) + 20 && green(c) > blue(c) + 40; };
    auto yellow = [](uint32_t c) { return red(c) > 200 && green(c) > 180 && blue(c) < 80; };
    auto light_grey = [](uint32_t c) { return is_grey(c) && red(c) > 130; };
    // Last trick: a gold frame round four white places in a cross, black between.
    const Sprite& lt = sprites::last_trick_panel;
    EXPECT_GT(count(cards, {lt.x, lt.y, 72, 3}, gold), 40);
    EXPECT_GT(count(cards, {lt.x, lt.y, 3, 73}, gold), 40);
    for (auto [x, y] : {std::pair{36, 17}, {12, 35}, {59, 35}, {36, 53}})
        EXPECT_EQ(cards.at(lt.x + x, lt.y + y), WHITE) << x << "," << y;
    for (auto [x, y] : {std::pair{24, 35}, {48, 35}, {36, 35}, {10, 10}, {62, 62}})
        EXPECT_EQ(cards.at(lt.x + x, lt.y + y), BLACK) << x << "," << y;
    // The trick pile: face-down cards on black, light where the count goes.
    const Sprite& tp = sprites::trick_pile;
    EXPECT_EQ(cards.at(tp.x, tp.y), BLACK);
    EXPECT_EQ(count(cards, {tp.x + 86, tp.y, 4, 70}, [](uint32_t c) { return c != BLACK; }), 0)
        << "the 88-wide cut holds the whole pile";
    EXPECT_EQ(count(cards, {tp.x + 35, tp.y + 24, 13, 10}, [](uint32_t c) { return c != WHITE; }), 0);
    EXPECT_GT(count(cards, tp, [](uint32_t c) { return blue(c) > red(c) + 60; }), 1000);
    // Vulnerability tiles: grey buttons whose words differ.
    const Sprite tiles[4] = {sprites::vul_both, sprites::vul_ns, sprites::vul_none, sprites::vul_we};
    for (int i = 0; i < 4; i++) {
        EXPECT_GT(count(cards, tiles[i], light_grey), 1500) << i;
        for (int j = 0; j < i; j++) {
            int differ = 0;
            for (int y = 0; y < 40; y++)
                for (int x = 0; x < 78; x++)
                    differ += cards.at(tiles[i].x + x, tiles[i].y + y) != cards.at(tiles[j].x + x, tiles[j].y + y);
            EXPECT_GT(differ, 30) << i << " and " << j;
        }
    }
    // The contract box: black inside its frame, the word at the top in grey.
    const Sprite& top = sprites::contract_box_top;
    const Sprite& bottom = sprites::contract_box_bottom;
    EXPECT_EQ(count(cards, {top.x + 6, top.y + 14, 70, 37}, [](uint32_t c) { return c != BLACK; }), 0);
    EXPECT_EQ(count(cards, {bottom.x + 6, bottom.y, 70, 22}, [](uint32_t c) { return c != BLACK; }), 0);
    EXPECT_GT(count(cards, {top.x + 10, top.y, 62, 13}, light_grey), 20);
    for (const Sprite* r : {&top, &bottom}) {
        uint32_t side = cards.at(r->x + 1, r->y + (r == &top ? 30 : 5));
        EXPECT_GT(red(side), 100) << "frame";
        EXPECT_LT(green(side), 40) << "frame";
        EXPECT_EQ(cards.at(r->x + 80, r->y + (r == &top ? 30 : 5)), side) << "both sides";
    }
    // Alert tiles: yellow letters in yellow frames on black, four letters.
    const Sprite alerts[4] = {sprites::alert_s, sprites::alert_b, sprites::alert_j, sprites::alert_g};
    std::set<std::vector<uint32_t>> letters;
    for (const Sprite& a : alerts) {
        EXPECT_TRUE(yellow(cards.at(a.x, a.y)) && yellow(cards.at(a.x + 10, a.y + 10)));
        EXPECT_EQ(cards.at(a.x + 1, a.y + 1), BLACK);
        std::vector<uint32_t> inside;
        for (int y = 2; y < 9; y++)
            for (int x = 2; x < 9; x++)
                inside.push_back(cards.at(a.x + x, a.y + y));
        EXPECT_GT(count(cards, {a.x + 2, a.y + 2, 7, 7}, yellow), 5);
        letters.insert(inside);
    }
    EXPECT_EQ(letters.size(), 4u);
    // Plain black patch of the fans.
    EXPECT_EQ(count(cards, sprites::fan_patch_black, [](uint32_t c) { return c != BLACK; }), 0);
}

// A card drawn over a white card: pixels of the face show the face, pixels
// next to the face (4-neighbours) its black outline, others the card below.
// (fx, fy) are face coordinates of the patch's top-left pixel.
void expect_fan_patch(const Pixels& cards, const Sprite& patch, const Sprite& face, int fx, int fy)
{
    auto white = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 48 && y < 80 && cards.at(face.x + x, face.y + y) == WHITE;
    };
    for (int j = 0; j < patch.h; j++)
        for (int i = 0; i < patch.w; i++) {
            int x = fx + i, y = fy + j;
            uint32_t want = WHITE;
            if (!white(x, y) && (white(x - 1, y) || white(x + 1, y) || white(x, y - 1) || white(x, y + 1)))
                want = BLACK;
            EXPECT_EQ(cards.at(patch.x + i, patch.y + j), want) << "patch pixel " << i << "," << j;
        }
}

TEST_F(Sheets, FanPatchesFollowTheCornerOfTheFaces)
{
    Sprite face = card_on_table(0, 2);
    expect_fan_patch(cards, sprites::fan_patch_tl, face, -1, 0);   // left line, face rows 0..2
    expect_fan_patch(cards, sprites::fan_patch_bl, face, -1, 77);  // left line, face rows 77..79
    expect_fan_patch(cards, sprites::fan_patch_tr, face, 45, -1);  // line above, right line
    // The top-left patch serves also turned by a quarter (above a card's first
    // column), so it is symmetric about its diagonal.
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(cards.at(i, 325 + j), cards.at(j, 325 + i));
    // Every face has the same corners.
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            Sprite f = card_on_table(suit, rank);
            for (int j = 0; j < 5; j++)
                for (int i = 0; i < 5; i++)
                    for (auto [cx, cy] : {std::pair{i, j}, {47 - i, j}, {i, 79 - j}, {47 - i, 79 - j}})
                        ASSERT_EQ(cards.at(f.x + cx, f.y + cy), cards.at(face.x + cx, face.y + cy))
                            << "suit " << suit << " rank " << rank << " at " << cx << "," << cy;
        }
}

TEST_F(Sheets, FeltCornersMatchTheFacesPixelForPixel)
{
    struct Corner {
        Sprite patch;
        int fx, fy;  // face coordinates of the patch's top-left pixel
    };
    for (Corner c : {Corner{sprites::felt_corner_tl, 0, 0}, Corner{sprites::felt_corner_bl, 0, 75},
                     Corner{sprites::felt_corner_tr, 44, 0}, Corner{sprites::felt_corner_br, 44, 75}})
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 2; rank <= 14; rank++) {
                Sprite f = card_on_table(suit, rank);
                for (int j = 0; j < c.patch.h; j++)
                    for (int i = 0; i < c.patch.w; i++) {
                        int x = c.fx + i, y = c.fy + j;
                        uint32_t face = x < 48 ? cards.at(f.x + x, f.y + y) : BLACK;
                        ASSERT_EQ(table.at(c.patch.x + i, c.patch.y + j), face == WHITE ? WHITE : felt())
                            << "patch at " << c.patch.x << "," << c.patch.y << " pixel " << i << "," << j
                            << ", suit " << suit << " rank " << rank;
                    }
            }
}

// ---- the table sheet ----

TEST_F(Sheets, OneFlatFeltUnderTableGlyphsAndPatches)
{
    uint32_t f = felt();
    EXPECT_GT(green(f), red(f) + 40);
    EXPECT_GT(green(f), blue(f) + 20);
    EXPECT_EQ(count(table, sprites::felt_patch, [&](uint32_t c) { return c != f; }), 0);
    // Where the game draws calls and lands cards, the table top is that felt.
    const Sprite felt_areas[] = {
        {312, 184, 208, 16},  // the West and East call spots, on the auction cut
        {388, 97, 44, 168},   // North to South
        {329, 139, 155, 84},  // the trick
    };
    for (const Sprite& a : felt_areas)
        EXPECT_EQ(count(table, a, [&](uint32_t c) { return c != f; }), 0) << a.x << "," << a.y;
    // The glyphs stand on the same felt.
    std::vector<Sprite> glyphs = {sprites::bid_double, sprites::bid_redouble, sprites::bid_pass,
                                  sprites::bid_prompt, sprites::bid_nt};
    for (int d = 1; d <= 7; d++)
        glyphs.push_back(sprites::bid_digit(d));
    for (int s = 0; s < 4; s++)
        glyphs.push_back(sprites::bid_suit(s));
    for (const Sprite& g : glyphs) {
        SCOPED_TRACE(testing::Message() << "glyph at " << g.x);
        for (auto [x, y] : {std::pair{0, 0}, {g.w - 1, 0}, {0, g.h - 1}, {g.w - 1, g.h - 1}})
            EXPECT_EQ(table.at(g.x + x, g.y + y), f);
        int white = count(table, g, [](uint32_t c) { return red(c) > 200 && green(c) > 200 && blue(c) > 200; });
        int red_ink = count(table, g, is_red_ink);
        int black_ink = count(table, g, [](uint32_t c) { return red(c) < 50 && green(c) < 50; });
        if (g.h == 16) {  // suit symbols
            EXPECT_GT(red_ink + black_ink, 40);
            EXPECT_EQ(white, 0);
        } else {
            EXPECT_GT(white, 10);
        }
    }
    // A digit's ink stays clear of the two columns that the strain glyph covers.
    for (int d = 1; d <= 7; d++) {
        Sprite g = sprites::bid_digit(d);
        EXPECT_EQ(count(table, {g.x + 12, g.y, 2, 12}, [&](uint32_t c) { return c != f; }), 0) << d;
    }
}

TEST_F(Sheets, TableAndLogoLeaveTheirRightColumnsBlack)
{
    const Sprite& t = sprites::card_table_play;
    EXPECT_EQ(count(table, {546, t.y, 2, t.h}, [](uint32_t c) { return c != BLACK; }), 0);
    EXPECT_GT(count(table, {t.x, t.y, 274, t.h}, [](uint32_t c) { return c != BLACK; }), 40000);
    // Dark red wood on the rim and the legs.
    auto wood = [](uint32_t c) { return red(c) > green(c) + 30 && red(c) > blue(c) + 30 && red(c) < 190; };
    EXPECT_GT(count(table, {t.x, t.y, 274, 8}, wood), 200);
    EXPECT_GT(count(table, {t.x, 285, 274, 12}, wood), 40);
    const Sprite& l = sprites::logo;
    EXPECT_EQ(count(table, {541, l.y, 10, l.h}, [](uint32_t c) { return c != BLACK; }), 0);
    EXPECT_GT(count(table, l, [](uint32_t c) { return red(c) > 150 && green(c) > 100 && blue(c) < 100; }), 300);
}

TEST_F(Sheets, OverlappingPlayersShareBlackPixels)
{
    const Sprite& n = sprites::player_north;
    const Sprite& wst = sprites::player_west;
    const Sprite& e = sprites::player_east;
    // North and East share rows 85..89 of columns 98..197; West and East
    // columns 98 and 99 of rows 98..284: background in every picture.
    EXPECT_EQ(count(table, {e.x, e.y, n.x + n.w - e.x, n.y + n.h - e.y}, [](uint32_t c) { return c != BLACK; }), 0);
    EXPECT_EQ(count(table, {e.x, wst.y, wst.x + wst.w - e.x, e.y + e.h - wst.y},
                    [](uint32_t c) { return c != BLACK; }),
              0);
    // Each picture has arms coming from its own side: ink at that edge.
    auto ink = [](uint32_t c) { return c != BLACK; };
    EXPECT_GT(count(table, {n.x, n.y, n.w, 2}, ink), 40) << "North: from the top";
    EXPECT_GT(count(table, {wst.x, wst.y, 2, wst.h}, ink), 40) << "West: from the left";
    EXPECT_GT(count(table, {e.x + e.w - 2, e.y, 2, e.h}, ink), 40) << "East: from the right";
}

TEST_F(Sheets, ButtonsAndNewHand)
{
    const Sprite& r = sprites::button_replay;
    const Sprite& c = sprites::button_continue;
    auto light = [](uint32_t p) { return red(p) > 170 && green(p) > 170 && blue(p) > 170; };
    EXPECT_GT(count(table, r, light), 700);
    EXPECT_GT(count(table, c, light), 700);
    auto rim_blue = [](uint32_t p) { return blue(p) > 150 && blue(p) > red(p) + 60; };
    EXPECT_GT(count(table, {c.x, c.y, c.w, 3}, rim_blue), 40) << "Continue has a blue rim";
    EXPECT_EQ(count(table, {r.x, r.y, r.w, 3}, rim_blue), 0);
    const Sprite& h = sprites::new_hand;
    EXPECT_EQ(table.at(h.x, h.y), BLACK);
    EXPECT_EQ(table.at(h.x + h.w - 1, h.y + h.h - 1), BLACK);
    EXPECT_GT(count(table, h, [](uint32_t p) { return blue(p) > red(p) + 60; }), 600);
}

// ---- blits ----

TEST_F(Sheets, BlitsPutTheSheetRectangleAtTheTarget)
{
    w->FillRectangle(0, 0, 790, 530, "#888888");
    w->DrawImage2(10, 20, 48, 80, 1, 0, w->sheet1);
    expect_shows(w, w->backbuf, 10, 20, cards, {1, 0, 48, 80});
    EXPECT_EQ(backbuf_rgb(9, 20), 0x7F7F7Fu) << "nothing drawn outside";
    EXPECT_EQ(backbuf_rgb(58, 99), 0x7F7F7Fu);
    // The two of spades: two black pips down the middle.
    EXPECT_EQ(backbuf_rgb(10 + 24, 20 + 13), 0x181818u);

    // The ace of clubs at (589, 243) of the card sheet.
    Sprite ace = card_on_table(3, 14);
    EXPECT_EQ(ace.x, 589);
    EXPECT_EQ(ace.y, 243);
    w->DrawImage2(100, 100, 48, 80, 589, 243, w->sheet1);
    expect_shows(w, w->backbuf, 100, 100, cards, ace);
    EXPECT_EQ(backbuf_rgb(100 + 24, 100 + 40), 0x181818u) << "the large club";

    // A heart in the hand: one row above and one column left of the face.
    Sprite hand = card_in_hand(1, 9), face = card_on_table(1, 9);
    EXPECT_EQ(hand.x, face.x - 1);
    EXPECT_EQ(hand.y, face.y - 1);
    w->DrawImage2(200, 200, hand.w, hand.h, hand.x, hand.y, w->sheet1);
    expect_shows(w, w->backbuf, 201, 201, cards, face);
    EXPECT_EQ(backbuf_rgb(200, 240), 0u);
    EXPECT_EQ(backbuf_rgb(249, 240), 0u);
    EXPECT_EQ(backbuf_rgb(230, 200), 0u);

    // From the table sheet, onto the window.
    w->DrawWindow();
    const Sprite& logo = sprites::logo;
    w->DrawImage4(300, 300, logo.w, logo.h, logo.x, logo.y, w->sheet2);
    XSync(w->display, False);
    expect_shows(w, w->window, 300, 300, table, logo);
}

// ---- glyphs ----

class Glyphs : public Sheets {
protected:
    // What the back buffer (or window) holds at the call spot.
    Pixels spot(Drawable d, int x, int y) { return grab(w, d, x - 8, y, 40, 16); }
    // Does the spot at (x, y) show the glyph rectangle g at column offset dx?
    bool shows(const Pixels& p, int x, int y, int dx, const Sprite& g)
    {
        for (int j = 0; j < g.h && j < 16; j++)
            for (int i = 0; i < g.w; i++)
                if (p.at(x - 8 + dx + i, y + j) != table.at(g.x + i, g.y + j))
                    return false;
        return true;
    }
    bool plain_felt(const Pixels& p, int x, int y, int dx, int width, int height)
    {
        for (int j = 0; j < height; j++)
            for (int i = 0; i < width; i++)
                if (p.at(x - 8 + dx + i, y + j) != felt())
                    return false;
        return true;
    }
};

TEST_F(Glyphs, LevelsShowTheirGlyphOnAClearedSpot)
{
    struct Case {
        int level;
        Sprite glyph;
    };
    const Sprite& db = sprites::bid_double;
    for (Case c : {Case{'1', sprites::bid_digit(1)}, Case{'7', sprites::bid_digit(7)},
                   Case{'N', sprites::bid_pass}, Case{'D', sprites::bid_double},
                   Case{'R', sprites::bid_redouble}, Case{'X', {db.x, db.y, 14, 12}},
                   Case{'8', {db.x, db.y, 14, 12}}}) {
        SCOPED_TRACE((char)c.level);
        w->FillRectangle(0, 0, 790, 530, "#FF0000");
        w->BidOu4(100, 50, c.level);
        Pixels p = spot(w->backbuf, 100, 50);
        EXPECT_TRUE(shows(p, 100, 50, 0, c.glyph));
        // The rest of the 40 x 14 felt patch is plain felt: no strain glyph.
        EXPECT_TRUE(plain_felt(p, 100, 50, c.glyph.w, 40 - c.glyph.w, 14));
        EXPECT_TRUE(plain_felt(p, 100, 50, 0, 40, 1) || c.glyph.y != 11) << "top row";
        EXPECT_EQ(backbuf_rgb(100 - 9, 50), 0xFF0000u);
        EXPECT_EQ(backbuf_rgb(100 + 32, 50), 0xFF0000u);

        // The window routine draws the same onto the window.
        w->DrawWindow();
        w->BidOut(100, 50, c.level);
        XSync(w->display, False);
        Pixels q = spot(w->window, 100, 50);
        EXPECT_TRUE(shows(q, 100, 50, 0, c.glyph));
        EXPECT_TRUE(plain_felt(q, 100, 50, c.glyph.w, 40 - c.glyph.w, 14));
    }
}

TEST_F(Glyphs, StrainsFollowTheLevelOverItsLastTwoColumns)
{
    struct Case {
        int strain;
        Sprite glyph;
    };
    for (Case c : {Case{'N', sprites::bid_nt}, Case{'S', sprites::bid_suit(0)}, Case{'H', sprites::bid_suit(1)},
                   Case{'D', sprites::bid_suit(2)}, Case{'C', sprites::bid_suit(3)},
                   Case{'B', sprites::bid_suit(0)}, Case{'x', sprites::bid_suit(0)}}) {
        SCOPED_TRACE((char)c.strain);
        w->FillRectangle(0, 0, 790, 530, "#000000");
        w->BidOu4(200, 60, '3');
        w->BidOu8(200, 60, c.strain);
        Pixels p = spot(w->backbuf, 200, 60);
        Sprite digit = sprites::bid_digit(3);
        EXPECT_TRUE(shows(p, 200, 60, 0, {digit.x, digit.y, 12, 12})) << "the digit up to x + 3";
        EXPECT_TRUE(shows(p, 200, 60, 12, c.glyph)) << "the strain from x + 4";

        w->DrawWindow();
        w->BidOut(200, 60, '3');
        w->BidOu2(200, 60, c.strain);
        XSync(w->display, False);
        Pixels q = spot(w->window, 200, 60);
        EXPECT_TRUE(shows(q, 200, 60, 0, {digit.x, digit.y, 12, 12}));
        EXPECT_TRUE(shows(q, 200, 60, 12, c.glyph));
    }
}

// Columns of a strip of the back buffer that hold any pixel other than bg.
std::vector<int> ink_columns(Win* w, int x, int y, int width, int height, uint32_t bg)
{
    Pixels p = grab(w, w->backbuf, x, y, width, height);
    std::vector<int> cols;
    for (int i = 0; i < width; i++)
        for (int j = 0; j < height; j++)
            if (p.at(x + i, y + j) != bg) {
                cols.push_back(x + i);
                break;
            }
    return cols;
}

TEST_F(Glyphs, ContractStrainIsTwoLettersOrASmallSuit)
{
    ASSERT_NE(w->font14, nullptr);
    // "N" and "T": two separate letters, the T centred 8 + char_w further.
    w->FillRectangle(0, 0, 790, 530, "#FFFFFF");
    w->putsuit('N', 100, 40);
    std::vector<int> cols = ink_columns(w, 80, 40, 80, 20, WHITE);
    ASSERT_FALSE(cols.empty());
    std::vector<std::vector<int>> letters{{cols[0]}};
    for (size_t i = 1; i < cols.size(); i++) {
        if (cols[i] != cols[i - 1] + 1)
            letters.push_back({});
        letters.back().push_back(cols[i]);
    }
    ASSERT_EQ(letters.size(), 2u);
    auto centre = [](const std::vector<int>& c) { return (c.front() + c.back()) / 2.0; };
    EXPECT_NEAR(centre(letters[0]), 100, 1.5);
    EXPECT_NEAR(centre(letters[1]), 100 + 8 + w->char_w, 1.5);
    EXPECT_EQ(grab(w, w->backbuf, (int)centre(letters[0]), 40, 1, 20).rgb.size(), 20u);

    // 'B': one letter centred on x.
    w->FillRectangle(0, 0, 790, 530, "#FFFFFF");
    w->putsuit('B', 100, 40);
    cols = ink_columns(w, 80, 40, 80, 20, WHITE);
    ASSERT_FALSE(cols.empty());
    EXPECT_EQ(cols.back() - cols.front() + 1, (int)cols.size()) << "one letter";
    EXPECT_NEAR((cols.front() + cols.back()) / 2.0, 100, 1.5);

    // A suit: the dark suit icon at (x, y + 2).
    for (int suit = 0; suit < 4; suit++) {
        w->FillRectangle(0, 0, 790, 530, "#FFFFFF");
        w->putsuit("SHDC"[suit], 100, 40);
        expect_shows(w, w->backbuf, 100, 42, cards, sprites::suit_icon_dark(suit));
        EXPECT_EQ(w->rank_idx, suit);
    }
    // Anything else draws nothing.
    w->FillRectangle(0, 0, 790, 530, "#FFFFFF");
    w->putsuit('s', 100, 40);
    EXPECT_TRUE(ink_columns(w, 80, 30, 80, 30, WHITE).empty());
}

// ---- failures ----

TEST_F(Sheets, ABrokenSheetIsReportedOnceAndDrawsNothing)
{
    const char* broken[] = {"4 4 1 1", "no colours here"};
    testing::internal::CaptureStderr();
    int index = w->LoadImage(const_cast<char**>(broken));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(index, 2);
    EXPECT_EQ(w->nimages, 3);
    EXPECT_EQ(w->images[index]->gc, nullptr);
    EXPECT_NE(err.find("sprite sheet"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // Drawing from it leaves the target as it was.
    w->FillRectangle(0, 0, 790, 530, "#FF0000");
    w->DrawImage2(0, 0, 4, 4, 0, 0, index);
    XSync(w->display, False);
    EXPECT_EQ(backbuf_rgb(1, 1), 0xFF0000u);

    // A full image table loads nothing more.
    int loaded = w->nimages;
    w->nimages = 256;
    EXPECT_EQ(w->LoadImage(const_cast<char**>(cards_xpm)), -1);
    EXPECT_EQ(w->nimages, 256);
    w->nimages = loaded;
}

// ---- screens of other depths ----

class Depths : public testing::TestWithParam<const char*> {};

TEST_P(Depths, SheetsLoadAndDraw)
{
    XvfbServer server(GetParam());
    ASSERT_TRUE(server.ok());
    DisplayScope scope(server.name());
    ScratchDir scratch;
    Win* w = new Win();
    ASSERT_NE(w->create(790), 0);
    ASSERT_EQ(w->nimages, 2);
    ASSERT_NE(w->images[0]->gc, nullptr) << "card sheet made";
    ASSERT_NE(w->images[1]->gc, nullptr) << "table sheet made";
    // The two of spades and the felt patch, in the nearest colours the screen has.
    w->DrawImage2(10, 20, 48, 80, 1, 0, w->sheet1);
    const Sprite& f = sprites::felt_patch;
    w->DrawImage2(100, 20, f.w, f.h, f.x, f.y, w->sheet2);
    Pixels p = grab(w, w->backbuf, 0, 0, 200, 120);
    EXPECT_EQ(p.at(10, 20), 0u) << "corner";
    uint32_t interior = p.at(10 + 30, 20 + 30);
    EXPECT_GT(red(interior), 200);
    EXPECT_GT(green(interior), 200);
    EXPECT_GT(blue(interior), 200);
    uint32_t pip = p.at(10 + 24, 20 + 13);
    EXPECT_LT(red(pip) + green(pip) + blue(pip), 150);
    uint32_t felt = p.at(110, 25);
    EXPECT_GT(green(felt), red(felt));
    EXPECT_EQ(p.at(139, 33), felt);
    close_game_display(w);
    delete w;
}

INSTANTIATE_TEST_SUITE_P(Screens, Depths, testing::Values("1024x768x24", "1024x768x16", "1024x768x8"));

// ---- the generator ----

TEST(SheetGenerator, RegeneratesTheCommittedSheetsByteForByte)
{
#ifndef SHEETGEN_BINARY
    GTEST_SKIP() << "the generator is not built (cairo or FreeType missing)";
#else
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}) {
        struct stat st;
        if (stat((std::string("/usr/share/fonts/truetype/dejavu/") + font).c_str(), &st) != 0)
            GTEST_SKIP() << font << " is not installed (fonts-dejavu-core)";
    }
    ScratchDir scratch;
    ASSERT_EQ(run_program({SHEETGEN_BINARY, scratch.path()}), 0) << SHEETGEN_BINARY;
    for (const char* file : {"cards_xpm.cpp", "card2_xpm.cpp"}) {
        std::vector<unsigned char> made = read_file(scratch.file(file));
        std::vector<unsigned char> committed = read_file(std::string(SOURCE_DIR) + "/assets/" + file);
        ASSERT_FALSE(made.empty()) << file;
        EXPECT_TRUE(made == committed) << file << " differs from what tools/sheetgen draws";
    }
#endif
}

}  // namespace
