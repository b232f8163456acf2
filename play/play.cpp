// The play step: whose card is next, and that one card.
#include <cstring>

#include "app/win.h"

int Win::play()
{
    if (mode <= MODE_PLAY_START) {
        // No trick of this deal is complete: the last-trick panel is empty,
        // whatever the previous deal left there.
        memset(table_card, 0, sizeof table_card);
        setup_contract();
    }

    bool leading;
    if (assist_mode == ASSIST_RECOMMEND || assist_mode == ASSIST_AUTOPLAY) {
        // The user's own turn, already set up: the computer chooses for him.
        leading = cards_in_trick == 1;
        if (leading)
            lead_result = LEAD_ASSIST;
    } else {
        if (cards_in_trick == 0) {
            for (int& f : finesse)
                f = 0;
            trick_no += 1;
            second_hand = (leader + 1) % 4;
            third_hand = (leader + 2) % 4;
            fourth_hand = (leader + 3) % 4;
            if (trick_no == 1)
                dummy_seat = second_hand;
        }
        cards_in_trick += 1;
        leading = cards_in_trick == 1;
        if (!leading) {
            to_play = (to_play + 1) % 4;
            if (trick_no == 13) {
                auto_card();
                return PLAY_CARD;
            }
            if (to_play == SEAT_SOUTH)
                return PLAY_HUMAN;
            if (to_play == SEAT_NORTH && (declarer == SEAT_SOUTH || declarer == SEAT_NORTH))
                return PLAY_HUMAN;
        }
    }

    if (leading) {
        l35000();
        const int answer = lead_result;
        lead_result = LEAD_CHOSEN;
        if (answer == LEAD_HUMAN)
            return PLAY_HUMAN;
        if (answer == LEAD_LAST)
            auto_card();
        return PLAY_CARD;
    }

    const int led = trick_suit[1];
    if (suit_count[to_play][led] == 0) {
        l40000();
    } else if (suit_count[to_play][led] == 1) {
        suit_param = led;
        n = 1;
        lowest_card();
    } else if (cards_in_trick == 2) {
        follow2();
    } else if (cards_in_trick == 3) {
        follow3();
    } else {
        follow4();
    }
    return PLAY_CARD;
}

// The lowest card of the first suit, spades to clubs, that to_play holds.
void Win::auto_card()
{
    for (int suit = SUIT_SPADES; suit <= SUIT_CLUBS; suit++)
        if (suit_count[to_play][suit] > 0) {
            suit_param = suit;
            n = 1;
            lowest_card();
            return;
        }
}
