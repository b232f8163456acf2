// The user's claim of the remaining tricks, decided by a search of the rest
// of the play.
#include "play/claim.h"

#include "app/win.h"

void Win::claim_search()
{
    result = all_tricks(*this) ? 2 : 0;
}

void Win::claim()
{
    claim_search();
    if (result == 0) {
        say("Refused: East-West can take a trick");
        return;
    }

    // The tricks left, this one included, go to North-South, and the play
    // ends: the summary over the table with every hand face up as the claim
    // leaves them, drawn afresh on black by the routine that draws it again.
    ns_tricks += 14 - trick_no;
    trick_no = 13;
    cards_in_trick = 0;
    mode = MODE_HAND_OVER;
    phase = PHASE_CONTINUE;
    clear_screen();
    showplay();
}
