// Cards written as text in tests: ranks "23456789TJQKA", suits "SHDC", a card
// "SA", "HT", "C2", a hand by suits "spades.hearts.diamonds.clubs".
#pragma once

#include <cstring>
#include <string>

// Rank of a rank letter, 0 for any other character.
inline int rank_of(char c)
{
    const char* ranks = "23456789TJQKA";
    const char* p = strchr(ranks, c);
    return c != 0 && p ? int(p - ranks) + 2 : 0;
}

// Suit of a suit letter, -1 for any other character.
inline int suit_of(char c)
{
    const char* suits = "SHDC";
    const char* p = strchr(suits, c);
    return c != 0 && p ? int(p - suits) : -1;
}

// A card as text, "??" when there is no such card.
inline std::string card_name(int suit, int rank)
{
    if (suit < 0 || suit > 3 || rank < 2 || rank > 14)
        return "??";
    return std::string(1, "SHDC"[suit]) + "23456789TJQKA"[rank - 2];
}

// Calls f(suit, rank) for each card of "spades.hearts.diamonds.clubs".
template <class F>
void each_card(const char* text, F f)
{
    int suit = 0;
    for (const char* c = text; *c; c++) {
        if (*c == '.')
            suit++;
        else
            f(suit, rank_of(*c));
    }
}
