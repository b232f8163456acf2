// The glyphs of a call (level and strain, cut from the table sheet's glyph
// strip) and the small strain of the contract.
#include <cstdio>

#include "app/win.h"

// The level glyph of a level character: a digit, DB, RD or NB; any other
// character shows the left half of DB.
static Sprite level_glyph(int level)
{
    if (is_level_bid(level))
        return sprites::bid_digit(level - '0');
    switch (level) {
    case 'D': return sprites::bid_double;
    case 'R': return sprites::bid_redouble;
    case 'N': return sprites::bid_pass;
    default: return {sprites::bid_double.x, sprites::bid_double.y, 14, 12};
    }
}

// The strain glyph of a strain character: NT or a suit symbol, the spade for
// any character that names no other strain.
static Sprite strain_glyph(int strain)
{
    switch (strain) {
    case 'N': return sprites::bid_nt;
    case 'H': return sprites::bid_suit(SUIT_HEARTS);
    case 'D': return sprites::bid_suit(SUIT_DIAMONDS);
    case 'C': return sprites::bid_suit(SUIT_CLUBS);
    default: return sprites::bid_suit(SUIT_SPADES);
    }
}

void Win::BidOut(int x, int y, int level)
{
    const Sprite& f = sprites::felt_patch;
    DrawImage4(x - 8, y, f.w, f.h, f.x, f.y, sheet2);
    Sprite g = level_glyph(level);
    DrawImage4(x - 8, y, g.w, g.h, g.x, g.y, sheet2);
}

void Win::BidOu4(int x, int y, int level)
{
    const Sprite& f = sprites::felt_patch;
    DrawImage2(x - 8, y, f.w, f.h, f.x, f.y, sheet2);
    Sprite g = level_glyph(level);
    DrawImage2(x - 8, y, g.w, g.h, g.x, g.y, sheet2);
}

void Win::BidOu2(int x, int y, int strain)
{
    Sprite g = strain_glyph(strain);
    DrawImage4(x + 4, y, g.w, g.h, g.x, g.y, sheet2);
}

void Win::BidOu8(int x, int y, int strain)
{
    Sprite g = strain_glyph(strain);
    DrawImage2(x + 4, y, g.w, g.h, g.x, g.y, sheet2);
}

void Win::putsuit(int strain, int x, int y)
{
    if (strain == 'N' || strain == 'B') {
        snprintf(textbuf, sizeof textbuf, "%c", strain);
        TextOut(x, y, textbuf, "#000000");
        if (strain == 'N')
            TextOut(x + 8 + char_w, y, "T", "#000000");
        return;
    }
    if (strain != 'S' && strain != 'H' && strain != 'D' && strain != 'C')
        return;
    key_char = strain;
    cardst();
    Sprite icon = sprites::suit_icon_dark(rank_idx);
    DrawImage2(x, y + 2, icon.w, icon.h, icon.x, icon.y, sheet1);
}
