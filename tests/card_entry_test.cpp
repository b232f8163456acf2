// The user's card from the keyboard (rank key, suit key, implied suit, the
// space key) and the commit of every card: out of the hand tables, the hand
// redrawn, dummy laid down, and the card's flight from its place in the fan.
#include "tests/harness.h"

#include <X11/keysym.h>

#include <memory>

#include "tests/play_screen.h"

namespace {

using sprites::card_in_hand;
using sprites::prompt_card;
using sprites::prompt_card_any;
using sprites::white_patch;

constexpr int S = SEAT_SOUTH, Wst = SEAT_WEST, N = SEAT_NORTH, E = SEAT_EAST;

}  // namespace

// ---- the rank key to a rank ----

class CardKeyTest : public GameTest {};

TEST_F(CardKeyTest, RankKeysToRanks)
{
    struct Case {
        int key;
        int rank;  // 0: no rank
    } cases[] = {
        {'2', 2}, {'9', 9}, {'T', 10}, {'J', 11}, {'Q', 12}, {'K', 13}, {'A', 14},
        {'1', 0}, {'t', 0}, {' ', 0},  {'0', 0},  {'S', 0},  {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        w->pick_rank = 7;
        w->key_char = c.key;
        w->cardck();
        EXPECT_EQ(w->suit_param, c.rank);
        EXPECT_EQ(w->pick_rank, c.rank ? c.rank : 7) << "a key that names no rank leaves pick_rank";
        EXPECT_EQ(w->key_char, c.rank ? c.key : 0);
    }
}

// ---- keys while the user leads ----

class CardEntryTest : public PlayScreen {
protected:
    // South leads to the first trick of East's contract from this hand.
    void south_leads(const char* south)
    {
        deal_and_bid({south, "", "", ""}, E, east_declares);
        start();
        land();
        ASSERT_EQ(w->mode, MODE_PLAY_CARD);
        ASSERT_EQ(w->to_play, S);
        ASSERT_EQ(w->cards_in_trick, 1);
    }
    // The trick spot of a seat that the user plays.
    int spot_x() const { return W / 2 - 26; }
    int spot_y(int seat) const { return H / 2 - 43 * seat; }
};

TEST_F(CardEntryTest, RankHeldInNoSuitIsIgnoredWithNothingDrawn)
{
    south_leads("S AKQ H AKQ D AKQ C AKQJ");
    const Pixels before = grab(w, w->window, 0, 0, W, H);
    const unsigned long keys[] = {'5', 't', '2', 'x', 'S', XK_Return};
    for (unsigned long key : keys) {
        SCOPED_TRACE(key);
        card_key(key);
        EXPECT_EQ(w->mode, MODE_PLAY_CARD);
        EXPECT_EQ(w->cards_in_trick, 1);
    }
    const Pixels after = grab(w, w->window, 0, 0, W, H);
    EXPECT_TRUE(before.rgb == after.rgb) << "an ignored key draws nothing";
    EXPECT_EQ(w->suit_count[S][SUIT_CLUBS], 4);
}

TEST_F(CardEntryTest, RankHeldInOneSuitStillWaitsForTheSuitKey)
{
    south_leads("S AKQ H AKQ D AKQ C AKQJ");
    card_key('j');
    EXPECT_EQ(w->mode, MODE_PLAY_SUIT);
    EXPECT_EQ(w->pick_rank, RANK_JACK);
    EXPECT_EQ(w->hand[S][SUIT_CLUBS][RANK_JACK], RANK_JACK) << "nothing is played yet";
    shows_text(W / 2 - 2, H / 2 + 16, "J", "#DDDDDD");

    // A key that is no suit key is ignored; then the suit key plays the card.
    card_key('j');
    card_key(XK_C);  // the keysym of a shifted key never arrives, and is no suit key
    EXPECT_EQ(w->mode, MODE_PLAY_SUIT);
    card_key('c');
    EXPECT_EQ(w->trick_suit[1], SUIT_CLUBS);
    EXPECT_EQ(w->trick_rank[1], RANK_JACK);
    EXPECT_EQ(w->hand[S][SUIT_CLUBS][RANK_JACK], 0);
    EXPECT_EQ(w->table_card[S][0], 'J');
    EXPECT_EQ(w->table_card[S][1], SUIT_CLUBS);
    EXPECT_EQ(w->mode, MODE_TRICK_DONE) << "the three other cards follow at once";
}

TEST_F(CardEntryTest, TypedTenShowsAsTOnThePromptCard)
{
    south_leads("S AKT H AKT D AKQ C AKQJ");
    land();
    card_key('t');
    ASSERT_EQ(w->mode, MODE_PLAY_SUIT);
    EXPECT_EQ(w->pick_rank, 10);
    // The white patch over the question mark, and "T" on it.
    const int px = W / 2 - 8, py = H / 2 + 12;
    const auto text = text_pixels(W / 2 - 2, H / 2 + 16, "T");
    shows_text(W / 2 - 2, H / 2 + 16, "T", "#DDDDDD");
    Pixels got = grab(w, w->window, px, py, white_patch.w, white_patch.h);
    int wrong = 0;
    for (int j = 0; j < white_patch.h; j++)
        for (int i = 0; i < white_patch.w; i++) {
            bool glyph = false;
            for (const auto& p : text)
                glyph = glyph || (p.first == px + i && p.second == py + j);
            if (!glyph)
                wrong += got.at(px + i, py + j) != sheets->cards.at(white_patch.x + i, white_patch.y + j);
        }
    EXPECT_EQ(wrong, 0) << "the white patch around the rank";
    // Around the patch the prompt card stays.
    shows_around(spot_x(), spot_y(S), sheets->cards, prompt_card_any,
                 {{px, py, white_patch.w, white_patch.h}});

    card_key('h');
    EXPECT_EQ(w->trick_suit[1], SUIT_HEARTS);
    EXPECT_EQ(w->trick_rank[1], 10);
    EXPECT_EQ(w->table_card[S][0], 'T');
}

TEST_F(CardEntryTest, LeadingWithOneSuitLeftTheRankAlonePlays)
{
    south_leads("S AKQJT98765432");
    card_key('q');
    EXPECT_EQ(w->trick_suit[1], SUIT_SPADES);
    EXPECT_EQ(w->trick_rank[1], RANK_QUEEN);
    EXPECT_EQ(w->hand[S][SUIT_SPADES][RANK_QUEEN], 0);
    EXPECT_EQ(w->suit_count[S][SUIT_SPADES], 12);
    EXPECT_EQ(w->played[SUIT_SPADES][RANK_QUEEN - 2], 1);
    EXPECT_EQ(w->mode, MODE_TRICK_DONE);
}

TEST_F(CardEntryTest, SpaceAtTheOpeningLeadPlaysTheLeadOfLeadSelection)
{
    south_leads("S KQJ4 H T98 D 765 C 432");
    // What lead selection chooses for South, asked on a copy of the game.
    auto copy = std::make_unique<Win>(*w);
    copy->lead_result = LEAD_ASSIST;
    copy->l35000();
    const int suit = copy->trick_suit[1], rank = copy->trick_rank[1];
    ASSERT_TRUE(dealt(S, suit, rank));

    card_key(' ');
    EXPECT_EQ(w->trick_suit[1], suit);
    EXPECT_EQ(w->trick_rank[1], rank);
    EXPECT_EQ(w->hand[S][suit][rank], 0);
    EXPECT_EQ(w->table_card[S][1], suit);
    EXPECT_EQ(w->assist_mode, ASSIST_NONE);
    EXPECT_EQ(w->mode, MODE_TRICK_DONE);
}

// ---- keys while the user follows ----

TEST_F(CardEntryTest, FollowingARankHeldOnlyInAnotherSuitAsksAgain)
{
    // South holds two or more of every suit, so he is asked whatever North leads.
    deal_and_bid({"S 32 H 54 D 76 C AKQJT98", "", "", ""}, Wst, west_declares);
    start();
    land();
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->to_play, S);
    ASSERT_EQ(w->cards_in_trick, 3);
    const int led = w->trick_suit[1];
    shows(spot_x(), spot_y(S), sheets->cards, prompt_card(led));

    int rank = 0;
    for (int r = 2; r <= 14 && !rank; r++)
        for (int u = 0; u < 4; u++)
            if (u != led && dealt(S, u, r) && !dealt(S, led, r))
                rank = r;
    ASSERT_NE(rank, 0);
    const PlaySnapshot before(w);
    card_key(w->rank_chars[rank - 1] | 0x20);  // the key arrives in lower case
    EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_TRUE(PlaySnapshot(w) == before) << "no card is played";
    shows(spot_x(), spot_y(S), sheets->cards, prompt_card(led));

    // The rank of a card of the suit led plays it with no suit key.
    int low = 2;
    while (!dealt(S, led, low))
        low++;
    card_key('0' + low);
    EXPECT_EQ(w->trick_suit[3], led);
    EXPECT_EQ(w->trick_rank[3], low);
    EXPECT_EQ(w->mode, MODE_TRICK_DONE);
}

TEST_F(CardEntryTest, VoidFollowerNamesTheSuit)
{
    // North holds every heart and leads one; South is void.
    deal_and_bid({"S 2345 D 23456 C 2345", "", "H AKQJT98765432", ""}, Wst, west_declares);
    start();
    land();
    ASSERT_EQ(w->mode, MODE_PLAY_CARD);
    ASSERT_EQ(w->trick_suit[1], SUIT_HEARTS);
    ASSERT_EQ(w->to_play, S);
    shows(spot_x(), spot_y(S), sheets->cards, prompt_card_any);

    card_key('5');
    EXPECT_EQ(w->mode, MODE_PLAY_SUIT);
    shows_text(W / 2 - 2, H / 2 + 16, "5", "#DDDDDD");
    card_key('h');  // no heart: the question mark again, and a new rank
    EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_EQ(w->cards_in_trick, 3);
    shows(spot_x(), spot_y(S), sheets->cards, prompt_card_any);

    card_key('5');
    card_key('d');
    EXPECT_EQ(w->trick_suit[3], SUIT_DIAMONDS);
    EXPECT_EQ(w->trick_rank[3], 5);
    EXPECT_EQ(w->table_card[S][0], '5');
    EXPECT_EQ(w->table_card[S][1], SUIT_DIAMONDS);
    EXPECT_EQ(w->hand[S][SUIT_DIAMONDS][5], 0);
    EXPECT_EQ(w->mode, MODE_TRICK_DONE);
}

// ---- the commit ----

class CardCommitTest : public PlayScreen {
protected:
    // Top-left corner of a card in the one-row fan of South or North, laid
    // out from the hand as dealt.
    std::pair<int, int> row_place(int seat, int suit, int rank) const
    {
        int width = 0, suits = 0;
        for (int u = 0; u < 4; u++) {
            const int len = w->suit_count_saved[seat][u];
            width += len == 0 ? 0 : len == 1 ? 50 : 26 * len + 24;
            suits += len != 0;
        }
        width += 6 * suits - 6;
        int x = (W - width - 4) / 2, at = -1;
        bool first = true;
        for (int u = 0; u < 4; u++) {
            if (w->suit_count_saved[seat][u] == 0)
                continue;
            if (!first)
                x += 30;
            first = false;
            for (int r = 14; r >= 2; r--)
                if (dealt(seat, u, r)) {
                    if (u == suit && r == rank)
                        at = x;
                    x += 26;
                }
        }
        return {at, seat == SEAT_SOUTH ? H - 92 : 10};
    }
    // Top-left corner of a card in West's or East's fan of rows by suit.
    std::pair<int, int> column_place(int seat, int suit, int rank) const
    {
        int x = seat == SEAT_WEST ? 10 : W - 160;
        for (int r = 14; r > rank; r--)
            x += dealt(seat, suit, r) ? 16 : 0;
        return {x, (H - 190) / 2 + 36 * suit};
    }
};

TEST_F(CardCommitTest, HiddenHandsFlyFromTheirFanPlace)
{
    // West declares; North, hidden, leads; East, dummy, plays second.
    deal_and_bid({"", "", "S 432 H 5432 D 432 C 432", "S AKQ H AKQJ D AKQ C AKQ"}, Wst,
                 west_declares);
    w->animation = 0;  // cards fly
    start();
    ASSERT_EQ(w->to_play, S);
    ASSERT_EQ(queued(), 2);
    const AnimSlot& lead = w->anim_slot[0];
    const AnimSlot& second = w->anim_slot[1];
    EXPECT_EQ(lead.suit, w->trick_suit[1]);
    EXPECT_EQ(lead.rank, w->trick_rank[1]);
    const auto from_north = row_place(N, lead.suit, lead.rank);
    EXPECT_EQ(lead.x, from_north.first);
    EXPECT_EQ(lead.y, from_north.second);
    EXPECT_EQ(lead.tx, W / 2 - 26);
    EXPECT_EQ(lead.ty, H / 2 - 86);
    const auto from_east = column_place(E, second.suit, second.rank);
    EXPECT_EQ(second.x, from_east.first);
    EXPECT_EQ(second.y, from_east.second);
    EXPECT_EQ(second.tx, W / 2 + 25);
    EXPECT_EQ(second.ty, H / 2 - 43);
    // North's hand is not drawn: the picture of the player stays.
    shows(W / 2 - 104, 0, sheets->table, sprites::player_north);
}

TEST_F(CardCommitTest, DummyIsLaidDownAfterTheOpeningLead)
{
    // West declares; East is dummy and is hidden before the lead.
    deal_and_bid({"", "", "", "S 5432 H 432 D 432 C 432"}, Wst, west_declares);
    w->mode = MODE_PLAY_START;
    w->FillRectangle(0, 0, W, H, "#000000");
    ASSERT_EQ(w->play(), PLAY_CARD);  // the contract, and North's lead
    XSync(w->display, False);
    shows(W - 100, H / 2 - 120, sheets->table, sprites::player_east);

    w->display_card();
    XSync(w->display, False);
    EXPECT_EQ(w->suit_count[N][w->trick_suit[1]], w->suit_count_saved[N][w->trick_suit[1]] - 1);
    // East's whole fan: the last club is seen whole but for its corner
    // patches, and the top spade shows its left part above the hearts.
    const auto last = column_place(E, SUIT_CLUBS, 2);
    shows_around(last.first, last.second, sheets->cards, card_in_hand(SUIT_CLUBS, 2),
                 {{last.first, last.second, 3, 81}, {last.first + 46, last.second, 4, 4}});
    const auto top = column_place(E, SUIT_SPADES, 5);
    shows_part(top.first, top.second, sheets->cards, card_in_hand(SUIT_SPADES, 5), 0, 0, 16, 36);
}

TEST_F(CardCommitTest, FaceUpHandsAreRedrawnWithoutTheCard)
{
    // East declares: South leads; West, dummy, is face up; North and East
    // stay hidden.
    deal_and_bid({"S AKQJ H AKQ D AKQ C AKQ", "", "", ""}, E, east_declares);
    start();
    land();
    card_key('j');
    card_key('s');
    land();
    EXPECT_EQ(w->suit_count[S][SUIT_SPADES], 3);
    // South's row without the jack: the queen of spades is now the last
    // spade and shows whole up to the gap before the hearts.
    const Sprite q = card_in_hand(SUIT_SPADES, RANK_QUEEN);
    const int width = 26 * 3 + 24 + 3 * (26 * 3 + 24) + 18;
    const int x0 = (W - width - 4) / 2;
    shows_around(x0 + 52, H - 92, sheets->cards, q, {{x0 + 52, H - 92, 3, 81}});
    // Each hidden hand still shows its player.
    shows(W / 2 - 104, 0, sheets->table, sprites::player_north);
    shows(W - 100, H / 2 - 120, sheets->table, sprites::player_east);
}
