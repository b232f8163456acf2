// Known deals for tests: a deck laid out card by card and dealt unshuffled.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/win.h"
#include "tests/cards.h"

// The pack with the given holdings first: hands[p][s] lists seat p's cards of
// suit s as rank letters ("AKQ", "T92", "" a void). Seats named in hands get
// exactly those cards; the cards nobody was given fill the remaining
// positions in pack order. Each listed seat must hold 13 cards.
inline std::vector<DeckCard> make_deck(const std::vector<std::vector<std::string>>& hands)
{
    bool used[5][15] = {};
    std::vector<DeckCard> deck;
    for (const auto& h : hands) {
        size_t cards = h[0].size() + h[1].size() + h[2].size() + h[3].size();
        if (cards != 13)
            ADD_FAILURE() << "a hand of " << cards << " cards in make_deck";
        for (int s = 0; s < 4; s++)
            for (char c : h[s]) {
                deck.push_back(DeckCard{s + 1, rank_of(c)});
                used[s + 1][rank_of(c)] = true;
            }
    }
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++)
            if (!used[s][r])
                deck.push_back(DeckCard{s, r});
    return deck;
}

// Lays the deck in w and deals it as a replay: no shuffle, no random draw.
inline void deal_deck(Win* w, const std::vector<DeckCard>& deck)
{
    ASSERT_EQ(deck.size(), 52u) << "a card is given twice or a hand is not 13 cards";
    for (int i = 0; i < 52; i++)
        w->deck[i] = deck[i];
    w->deal_mode = DEAL_REPLAY;
    w->deal();
}
