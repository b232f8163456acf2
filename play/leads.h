// Codes of lead selection, first-trick planning and the two-trick endgame.
#pragma once

// The answer of Win::l35000 to Win::play, and Win::play's request.
enum LeadResult {
    LEAD_CHOSEN = 0,   // the lead rules chose the card
    LEAD_TRICK12 = 2,  // trick 12: the two-trick analysis chose the card
    LEAD_LAST = 4,     // trick 13: Win::play leads the leader's last card
    LEAD_ASSIST = 8,   // request: choose the lead for a human seat
    LEAD_HUMAN = 20,   // a human seat leads; no card chosen
};

// The result of one scenario of the two-trick analysis, in clever[].
enum ScenarioResult {
    SCEN_ILLEGAL = 0,  // a seat fails to follow suit although it could
    SCEN_LEGAL = 2,    // legal; the leader's side wins fewer than two tricks
    SCEN_BOTH = 8,     // legal; the leader's side wins both tricks
};

enum {
    LONG_SUIT_NONE = 8,       // long_suit not chosen yet in this hand
    TRUMP_ROUND_PENDING = 8,  // first_trump_round: the ruff search is still to come
    FINESSE_ON = 4,           // finesse[0]: third hand must finesse
};

// Scenario results of the latest two-trick analysis.
extern int clever[16];
