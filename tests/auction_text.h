// Deals and auctions written as text, for the bidding tests: a hand reads
// "S AKQ2 H 987 D KJ4 C 532" ("-" or a missing suit is a void), a call "1H",
// "3N", "P", "X" or "XX", and an auction is calls separated by spaces.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/win.h"
#include "tests/decks.h"

// Sets hands[seat][suit] from the text of one hand; false when it is malformed.
inline bool parse_hand(const std::string& text, std::string (&holding)[4])
{
    int suit = -1;
    size_t i = 0;
    for (auto& h : holding)
        h.clear();
    while (i < text.size()) {
        if (text[i] == ' ') {
            i++;
            continue;
        }
        size_t end = text.find(' ', i);
        std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i += word.size();
        const char* s = word.size() == 1 ? strchr("SHDC", word[0]) : nullptr;
        if (s && word[0]) {
            suit = int(s - "SHDC");
        } else if (suit < 0) {
            return false;
        } else if (word != "-") {
            for (char c : word)
                if (!rank_of(c))
                    return false;
            holding[suit] += word;
        }
    }
    return true;
}

// Deals the given hands ("" leaves a seat to be filled) with the given
// dealer. The cards that no hand names go round the seats left to fill.
inline void lay_deal(Win* w, const std::vector<std::string>& hands, int dealer)
{
    std::string holding[4][4];
    bool given[4] = {};
    bool used[4][15] = {};
    for (int p = 0; p < 4 && p < int(hands.size()); p++) {
        if (hands[p].empty())
            continue;
        ASSERT_TRUE(parse_hand(hands[p], holding[p])) << hands[p];
        given[p] = true;
        size_t cards = 0;
        for (int s = 0; s < 4; s++) {
            cards += holding[p][s].size();
            for (char c : holding[p][s]) {
                ASSERT_FALSE(used[s][rank_of(c)]) << "card given twice: " << hands[p];
                used[s][rank_of(c)] = true;
            }
        }
        ASSERT_EQ(cards, 13u) << hands[p];
    }
    std::vector<int> open;
    for (int p = 0; p < 4; p++)
        if (!given[p])
            open.push_back(p);
    int next = 0;
    for (int s = 0; s < 4; s++)
        for (int r = 14; r >= 2; r--)
            if (!used[s][r]) {
                ASSERT_FALSE(open.empty()) << "cards left over";
                holding[open[next++ % open.size()]][s] += "0023456789TJQKA"[r];
            }
    std::vector<DeckCard> deck;
    for (int p = 0; p < 4; p++)
        for (int s = 0; s < 4; s++)
            for (char c : holding[p][s])
                deck.push_back(DeckCard{s + 1, rank_of(c)});
    w->dealer = dealer;
    deal_deck(w, deck);
}

// The text of call k of the auction record.
inline std::string call_text(const Win* w, int k)
{
    int level = w->bid[k][0];
    if (level == 'N')
        return "P";
    if (level == 'D')
        return "X";
    if (level == 'R')
        return "XX";
    return std::string(1, char(level)) + char(w->bid[k][1]);
}

// The auction's bookkeeping after a call has been validated, as the driver
// does it once the call is shown.
inline void advance(Win* w)
{
    int level = w->bid[w->call_no][0];
    w->last_call = level;
    w->call_no += 1;
    w->to_call = (w->to_call + 1) % 4;
    w->jump_flag = 0;
    if (is_level_bid(level)) {
        w->nbids += 1;
        w->last_level = level - '0';
    }
}

// Writes one call given as text into bid[call_no]; false when it is malformed.
inline bool write_call(Win* w, const std::string& text)
{
    int* call = w->bid[w->call_no];
    if (text == "P") {
        call[0] = 'N', call[1] = 'B';
    } else if (text == "X") {
        call[0] = 'D', call[1] = 'B';
    } else if (text == "XX") {
        call[0] = 'R', call[1] = 'D';
    } else if ((text.size() == 2 || text == std::string(1, text[0]) + "NT") && is_level_bid(text[0]) &&
               strchr("SHDCN", text[1])) {
        call[0] = text[0], call[1] = text[1];
    } else {
        return false;
    }
    return true;
}

// The computer's call for the seat to call: the engine, then validation.
inline std::string engine_call(Win* w)
{
    EXPECT_NE(w->to_call, SEAT_SOUTH) << "the engine never calls for South";
    w->bids();
    w->showbd();
    std::string text = call_text(w, w->call_no);
    advance(w);
    return text;
}

// Makes the calls of an auction in turn. A written call is validated as the
// driver validates it (and, for a computer seat, counted in the convention
// sequence as the engine counts its own calls); "*" lets the engine call.
inline void play_auction(Win* w, const std::string& auction)
{
    size_t i = 0;
    while (i < auction.size()) {
        if (auction[i] == ' ') {
            i++;
            continue;
        }
        size_t end = auction.find(' ', i);
        std::string word = auction.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i += word.size();
        if (word == "*") {
            engine_call(w);
            continue;
        }
        ASSERT_TRUE(write_call(w, word)) << "call " << word;
        if (w->to_call != SEAT_SOUTH && w->conv_seq != 0)
            w->conv_seq += 1;
        w->showbd();
        ASSERT_EQ(w->last_call, VERDICT_OK) << "call " << word << " in " << auction;
        advance(w);
    }
}

// Number of calls in an auction text.
inline int count_calls(const std::string& auction)
{
    int calls = 0;
    bool in_word = false;
    for (char c : auction) {
        if (c != ' ' && !in_word)
            calls++;
        in_word = c != ' ';
    }
    return calls;
}
