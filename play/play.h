// Codes of the trick cycle and of the computer's card choice when following.
#pragma once

// The value of Win::play.
enum PlayResult {
    PLAY_CARD = 2,    // a card is stored at position cards_in_trick of the trick
    PLAY_HUMAN = 10,  // the user must choose the card at that position for to_play
};

// assist_mode: whether the computer chooses the user's card.
enum Assist {
    ASSIST_NONE = 0,       // the user chooses his own card
    ASSIST_RECOMMEND = 2,  // show the card the computer would play for him
    ASSIST_AUTOPLAY = 4,   // the computer plays his card
};

// scan_kind: which outstanding-card scan Win::scan runs for the seat on play.
enum ScanKind {
    SCAN_THIRD_HAND = 0,      // third hand; dummy's cards are skipped
    SCAN_DUMMY_LEADS = 1,     // second hand after dummy's lead; dummy's cards skipped
    SCAN_PARTNER_FOURTH = 2,  // second hand; the fourth hand's cards are skipped
};
