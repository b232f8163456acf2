// Test helpers for the card play: lay out the hands of a position, a contract
// and an auction, start a trick, and name cards as "SA", "HT", "C2".
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/win.h"
#include "tests/cards.h"

namespace card_table {

// Lays the hands of South, West, North and East, each written as
// "spades.hearts.diamonds.clubs" ("AK2.QJ.T98.5432"), the cards of played
// marked played. An empty hand takes the cards that no written hand holds,
// dealt in turn to the empty hands, spades ace first. Every card left over
// is marked played.
inline void lay(Win* w, const char* south, const char* west, const char* north, const char* east,
                const char* played = "")
{
    const char* text[4] = {south, west, north, east};
    memset(w->hand, 0, sizeof w->hand);
    memset(w->suit_count, 0, sizeof w->suit_count);
    memset(w->played, 0, sizeof w->played);
    bool taken[4][15] = {};
    each_card(played, [&](int suit, int rank) {
        w->played[suit][rank - 2] = 1;
        taken[suit][rank] = true;
    });
    std::vector<int> open;
    for (int seat = 0; seat < 4; seat++) {
        if (!*text[seat]) {
            open.push_back(seat);
            continue;
        }
        each_card(text[seat], [&](int suit, int rank) {
            w->hand[seat][suit][rank] = rank;
            w->suit_count[seat][suit]++;
            taken[suit][rank] = true;
        });
    }
    size_t turn = 0;
    for (int suit = 0; suit < 4; suit++) {
        for (int rank = 14; rank >= 2; rank--) {
            if (taken[suit][rank])
                continue;
            if (open.empty()) {
                w->played[suit][rank - 2] = 1;
                continue;
            }
            int seat = open[turn++ % open.size()];
            w->hand[seat][suit][rank] = rank;
            w->suit_count[seat][suit]++;
        }
    }
}

// An auction of calls made by the given seats ("1H", "NB", "DB", "RD"), the
// last bid being the contract, played by declarer.
inline void auction(Win* w, int declarer, const std::vector<std::pair<int, const char*>>& calls,
                    int doubled = 0)
{
    memset(w->bid, 0, sizeof w->bid);
    memset(w->bid_seat, 0, sizeof w->bid_seat);
    int last_bid = 0;
    int k = 1;
    for (auto& c : calls) {
        w->bid[k][0] = c.second[0];
        w->bid[k][1] = c.second[1];
        w->bid_seat[k] = c.first;
        if (is_level_bid(c.second[0]))
            last_bid = k;
        k++;
    }
    w->call_no = k;
    w->contract_idx = 2 * last_bid;
    w->declarer = declarer;
    w->dummy = (declarer + 2) % 4;
    w->doubled = doubled;
    const char* strains = "SHDCN";
    w->trumps = int(strchr(strains, w->bid[last_bid][1]) - strains);
    w->trump_contract = w->trumps < 4 ? 1 : 0;
}

// A contract such as "4S" or "3N" bid by declarer and passed out.
inline void contract(Win* w, int declarer, const char* bid)
{
    auction(w, declarer, {{declarer, bid}, {(declarer + 1) % 4, "NB"}, {(declarer + 2) % 4, "NB"},
                          {(declarer + 3) % 4, "NB"}});
}

// Trick number trick begins, led by leader: the positions as the trick cycle
// sets them, the finesse plan cleared, the first card to be chosen.
inline void start_trick(Win* w, int trick, int leader)
{
    w->trick_no = trick;
    w->leader = leader;
    w->to_play = leader;
    w->second_hand = (leader + 1) % 4;
    w->third_hand = (leader + 2) % 4;
    w->fourth_hand = (leader + 3) % 4;
    w->cards_in_trick = 1;
    memset(w->finesse, 0, sizeof w->finesse);
    w->lead_result = LEAD_CHOSEN;
}

inline std::string led(const Win* w)
{
    return card_name(w->trick_suit[1], w->trick_rank[1]);
}

}  // namespace card_table
