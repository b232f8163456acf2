// The cards the claim's search tries at each turn, and the order it tries
// them in.
#pragma once

#include "play/claim.h"
#include "play/claim_position.h"

namespace claim {

// One choice of card, standing for all the cards of its hand that play
// alike; the higher score is tried first.
struct Move {
    int suit, rank, score;
};

// The cards seat may play at position pos (0..3) of trick t, best first,
// leaving out those the rules show need no try. moves holds 13.
int choices(const Position& p, const ClaimRules& rules, int seat, const Trick& t, int pos, Move* moves);

}  // namespace claim
