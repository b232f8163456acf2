// Composes two sample screens from the sprite sheets in the back buffer of a
// real game window and writes them as PPM pictures, for the documentation:
//   layout_shot OUTDIR   (writes OUTDIR/layout-play.ppm and layout-auction.ppm)
// The play screen has South's fan of thirteen cards, West's hand in rows by
// suit, four cards on the felt, the contract and the last trick; the auction
// screen has the players, calls at the four seats and the prompt.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/win.h"

namespace {

using namespace sprites;

const int W = 790, H = 530;

void blit(Win* w, int x, int y, const Sprite& s, int sheet)
{
    w->DrawImage2(x, y, s.w, s.h, s.x, s.y, sheet);
}

// A hand as (suit, rank) pairs in the order of the fans: spades to clubs,
// each from the ace down.
struct Card {
    int suit, rank;
};

// One row of overlapping cards, 26 apart, 30 more between suits, with the
// corner patches on every card that lies over another of its suit.
void south_fan(Win* w, const std::vector<Card>& hand, int x, int y)
{
    int last_suit = hand.front().suit;
    for (size_t i = 0; i < hand.size(); i++) {
        const Card& c = hand[i];
        bool first = i == 0 || c.suit != last_suit;
        if (i > 0 && c.suit != last_suit)
            x += 30;
        blit(w, x, y, card_in_hand(c.suit, c.rank), w->sheet1);
        if (!first) {
            int dy = c.suit == 0 ? 0 : 1;
            blit(w, x, y + dy, fan_patch_tl, w->sheet1);
            blit(w, x, y + 77 + dy, fan_patch_bl, w->sheet1);
        }
        last_suit = c.suit;
        x += 26;
    }
}

// West's hand: one row per suit, 16 apart, the rows 36 apart.
void west_fan(Win* w, const std::vector<Card>& hand, int count[4])
{
    int y0 = (H - 190) / 2;
    for (int suit = 0; suit < 4; suit++) {
        int x = 10, n = 0;
        for (const Card& c : hand) {
            if (c.suit != suit)
                continue;
            int y = y0 + 36 * suit;
            blit(w, x, y, card_in_hand(suit, c.rank), w->sheet1);
            if (n > 0) {
                int dy = suit == 0 ? 0 : 1;
                blit(w, x, y + dy, fan_patch_tl, w->sheet1);
                blit(w, x, y + 77 + dy, fan_patch_bl, w->sheet1);
            } else if (suit > 0 && count[suit - 1] > 0) {
                blit(w, x + 1, y, fan_patch_tl, w->sheet1);
            }
            n++;
            if (n == count[suit] && suit > 0) {
                if (count[suit - 1] == count[suit])
                    w->DrawImage2(x + 46, y, 3, 4, fan_patch_tr.x, fan_patch_tr.y, w->sheet1);
                else if (count[suit - 1] > count[suit])
                    blit(w, x + 46, y, fan_patch_tr, w->sheet1);
            }
            x += 16;
        }
    }
}

// A card laid on the felt with its corners rounded on the felt.
void card_on_felt(Win* w, int x, int y, int suit, int rank)
{
    blit(w, x, y, card_on_table(suit, rank), w->sheet1);
    blit(w, x, y, felt_corner_tl, w->sheet2);
    blit(w, x, y + 75, felt_corner_bl, w->sheet2);
    blit(w, x + 44, y, felt_corner_tr, w->sheet2);
    blit(w, x + 44, y + 75, felt_corner_br, w->sheet2);
}

bool write_ppm(Win* w, const std::string& path)
{
    XImage* img = XGetImage(w->display, w->backbuf, 0, 0, W, H, AllPlanes, ZPixmap);
    FILE* f = fopen(path.c_str(), "wb");
    if (img == nullptr || f == nullptr)
        return false;
    fprintf(f, "P6\n%d %d\n255\n", W, H);
    std::map<unsigned long, XColor> known;  // one query per pixel value
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            unsigned long p = XGetPixel(img, x, y);
            auto it = known.find(p);
            if (it == known.end()) {
                XColor c;
                c.pixel = p;
                XQueryColor(w->display, w->cmap, &c);
                it = known.emplace(p, c).first;
            }
            const XColor& c = it->second;
            unsigned char rgb[3] = {(unsigned char)(c.red >> 8), (unsigned char)(c.green >> 8),
                                    (unsigned char)(c.blue >> 8)};
            fwrite(rgb, 1, 3, f);
        }
    XDestroyImage(img);
    return fclose(f) == 0;
}

const std::vector<Card> SOUTH = {{0, 14}, {0, 12}, {0, 9}, {0, 4}, {1, 13}, {1, 11}, {1, 10},
                                 {2, 14}, {2, 7},  {2, 2}, {3, 12}, {3, 8}, {3, 5}};
const std::vector<Card> WEST = {{0, 13}, {0, 10}, {0, 6}, {1, 14}, {1, 9}, {1, 5}, {1, 3},
                                {2, 12}, {2, 11}, {3, 14}, {3, 9}, {3, 4}, {3, 2}};

void play_screen(Win* w)
{
    w->FillRectangle(0, 0, W, H, "#000000");
    blit(w, 0, H - 82, trick_pile, w->sheet1);
    w->TextOut(41, H - 60, "3", "#000000");
    w->DrawImage2(W - 80, 20, 88, 70, trick_pile.x, trick_pile.y, w->sheet1);
    w->TextOut(W - 40, 41, "2", "#000000");
    blit(w, 40, 110, contract_box_bottom, w->sheet1);
    blit(w, 40, 68, contract_box_top, w->sheet1);
    w->TextOut(76, 95, "4", "#BBBBBB");
    w->putsuit('H', 82, 94);
    w->TextOut(82, 118, "South", "#AA0000");
    blit(w, 8, 12, logo, w->sheet2);
    south_fan(w, SOUTH, (W - 452 - 4) / 2 + 20, H - 92);
    int west_count[4] = {3, 4, 2, 4};
    west_fan(w, WEST, west_count);
    blit(w, W / 2 - 136, H / 2 - 94, card_table_play, w->sheet2);
    blit(w, W / 2 - 104, 0, player_north, w->sheet2);
    blit(w, W - 100, H / 2 - 120, player_east, w->sheet2);
    blit(w, W - 80, H - 86, last_trick_panel, w->sheet1);
    int px = W - 64, py = H - 78;
    struct Last {
        const char* rank;
        int suit, tx, ty, ix, iy;
    };
    for (Last l : {Last{"K", 1, px + 20, py - 4, px + 15, py + 12}, Last{"3", 1, px - 4, py + 13, px - 9, py + 30},
                   Last{"10", 0, px + 42, py + 15, px + 38, py + 30}, Last{"A", 1, px + 20, py + 32, px + 15, py + 48}}) {
        w->TextOut(l.tx, l.ty, l.rank, "#101010");
        blit(w, l.ix, l.iy, suit_icon_light(l.suit), w->sheet1);
    }
    card_on_felt(w, W / 2 - 26, H / 2 - 86, 1, 12);  // North
    card_on_felt(w, W / 2 - 77, H / 2 - 43, 1, 5);   // West
    card_on_felt(w, W / 2 + 25, H / 2 - 43, 1, 2);   // East
    blit(w, W / 2 - 26, H / 2, prompt_card(1), w->sheet1);  // South to play a heart
    blit(w, W / 2 - 34, H - 120, button_continue, w->sheet2);
}

void auction_screen(Win* w)
{
    w->FillRectangle(0, 0, W, H, "#000000");
    blit(w, 6, H - 64, new_hand, w->sheet2);
    blit(w, W - 86, 12, vul_ns, w->sheet1);
    south_fan(w, SOUTH, (W - 452 - 4) / 2 + 20, H - 92);
    blit(w, 0, H / 2 - 102, player_west, w->sheet2);
    blit(w, W / 2 - 104, 0, player_north, w->sheet2);
    blit(w, W - 100, H / 2 - 112, player_east, w->sheet2);
    blit(w, W / 2 - 136, H / 2 - 100, {card_table_auction.x, card_table_auction.y, 274, 210}, w->sheet2);
    w->DrawImage2(8, 12, 156, 50, logo.x, logo.y, w->sheet2);
    w->TextOut(W / 2, H / 2 - 90, "North", "#000000");
    w->TextOut(W / 2 - 80, H / 2 - 30, "West", "#000000");
    w->TextOut(W / 2 + 80, H / 2 - 30, "East", "#BB0000");
    w->TextOut(W / 2, H / 2 + 30, "South", "#000000");
    // East opened 1NT, South doubled, West passed, North bids 2 clubs.
    w->BidOu4(W / 2 + 78, H / 2 - 4, '1');
    w->BidOu8(W / 2 + 78, H / 2 - 4, 'N');
    w->BidOu4(W / 2 - 86, H / 2 - 4, 'N');
    w->BidOu4(W / 2 - 8, H / 2 - 64, '2');
    w->BidOu8(W / 2 - 8, H / 2 - 64, 'C');
    blit(w, W / 2 - 16, H / 2 + 56, felt_patch, w->sheet2);
    blit(w, W / 2 - 8, H / 2 + 56, bid_prompt, w->sheet2);
    blit(w, 4, H - 28, alert_s, w->sheet1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: layout_shot OUTDIR\n");
        return 2;
    }
    Win* w = new Win();
    if (w->create(790) == 0)
        return 1;
    std::string out = argv[1];
    play_screen(w);
    if (!write_ppm(w, out + "/layout-play.ppm"))
        return 1;
    auction_screen(w);
    return write_ppm(w, out + "/layout-auction.ppm") ? 0 : 1;
}
