// Known deals, and a game driven through events as the dispatcher takes them:
// the deal and the first expose, South passing to the end of the auction, the
// queued cards landing, a whole hand played with the space key and Return.
#pragma once

#include <X11/keysym.h>

#include <string>
#include <vector>

#include "tests/decks.h"
#include "tests/harness.h"

namespace deals {

// Every seat 4-3-3-3 with ten points or so: the computer passes it out.
// No seat holds four honours of a suit or all four aces.
inline const std::vector<std::vector<std::string>> FLAT = {
    {"A543", "K54", "Q54", "J54"},
    {"K76", "A762", "J76", "Q76"},
    {"Q98", "Q98", "A983", "K98"},
    {"JT2", "JT3", "KT2", "AT32"},
};
// West holds most of the points: West and East bid a contract, South defends.
inline const std::vector<std::vector<std::string>> WEST_STRONG = {
    {"9843", "T98", "J9", "T943"},
    {"AKQJ2", "AK3", "AQ2", "K2"},
    {"765", "J765", "8765", "J8"},
    {"T", "Q42", "KT43", "AQ765"},
};

}  // namespace deals

template <class Base>
class AtTheTable : public Base {
protected:
    // The deal as dealt by the dealer, and the first expose as the window
    // manager sends it: the auction screen and the computer's first calls.
    void start(const std::vector<std::vector<std::string>>& hands, int dealer)
    {
        this->w->bid_rate = 0;
        this->w->dealer = dealer;
        deal_deck(this->w, make_deck(hands));
        this->expose();
    }
    // South passes until the auction is over.
    void pass_out_the_auction()
    {
        for (int i = 0; i < 30 && in_auction(this->w->mode) && this->w->phase == PHASE_NONE; i++)
            this->key(XK_p);
        ASSERT_EQ(this->w->phase, PHASE_CONTINUE) << "the auction did not end";
    }
    // The cards that the play queued land, as the ticks would land them.
    void land()
    {
        for (int i = 0; i < 20000; i++) {
            bool busy = false;
            for (const AnimSlot& s : this->w->anim_slot)
                busy = busy || s.rank != 0;
            if (!busy)
                return;
            this->w->DrawCar2();
        }
    }
    // From the finished auction, Return and then the space key for every card
    // of the user's and Return after every trick, to the hand summary.
    void play_the_hand()
    {
        this->key(XK_Return);
        for (int i = 0; i < 200 && this->w->mode != MODE_HAND_OVER; i++) {
            if (this->w->mode == MODE_TRICK_DONE)
                this->key(XK_Return);
            else
                this->key(XK_space);
            land();
        }
        ASSERT_EQ(this->w->mode, MODE_HAND_OVER);
        ASSERT_EQ(this->w->phase, PHASE_CONTINUE);
        ASSERT_EQ(this->w->trick_no, 13);
    }
};
