// Codes of the auction record and of call validation.
#pragma once

// Room for the longest auction that legal calls can make: three passes, 1C,
// then for each of the 34 higher bids up to eight calls before it (pass, pass,
// double, pass, pass, redouble, pass, pass) and after 7NT those eight and a
// third pass: 319 calls, numbered from 1 after the unused slot 0.
constexpr int AUCTION_SLOTS = 320;

// last_call: the verdict of validation, or a request of the rebid logic.
enum Verdict {
    VERDICT_OK = 0,
    VERDICT_ILLEGAL = 4,      // South's call is illegal and must be entered again
    VERDICT_ANSWER_ASK = 14,  // the rebid logic asks the dispatcher for an ask's answer
};

// ace_ask: South's pending ace or king ask.
enum AskState {
    ASK_NONE = 0,
    ASK_ACES = 2,
    ASK_KINGS = 4,
};
