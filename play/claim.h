// The search that decides the user's claim.
#pragma once

class Win;

// The rules by which the search leaves out work. Each only saves work: with
// any of them off the search gives the same answers, looking at more
// positions. All on by default.
struct ClaimRules {
    // Positions at the start of a trick, lost or won plainly.
    bool trumps_drawn_too_late = true;  // a defender's trumps outnumber North-South's above them
    bool guards_hold = true;            // without trumps, the defenders' guards leave too few leads
    bool no_winning_lead = true;        // every lead of North-South's loses the trick
    bool lost_neighbour = true;         // a position one exchange of cards better is stored as lost
    bool cash_out = true;               // North-South take the rest with winners alone
    // Cards left out of the choice at each turn.
    bool runs = true;             // of cards that play alike, the highest stands for them
    bool lowest_follow = true;    // a defender who cannot take the trick plays his lowest card
    bool idle_cards = true;       // of the cards that leave the trick's winner alone, the lowest
    bool losing_leads = true;     // a lead of North-South's that loses the trick at once
    bool third_card_holds = true; // North-South's third card must keep the trick from fourth hand
};

// Whether North-South take every trick left from the position in w against
// any defence, searching on this thread. When positions is given, it is set
// to the number of positions the search looked at.
bool all_tricks(const Win& w, const ClaimRules& rules = ClaimRules(), long* positions = nullptr);
