// The plain cases of the claim's search: positions at the start of a trick
// whose outcome follows from a count, without playing them out.
#pragma once

#include <cstdint>

#include "play/claim_position.h"
#include "play/claim_table.h"

namespace claim {

// A defender holds more trumps than North-South can draw with higher ones.
bool trumps_drawn_too_late(const Position& p);

// With no trumps in North-South's hands, the defenders' guards leave them
// fewer winning leads than tricks.
bool guards_hold(const Position& p);

// How many leads of the suit North-South can win at no trumps against the
// East-West seat that keeps his cards of it (a large number: no guard).
int guard_leads(const Position& p, int seat, int suit);

// Whatever North-South's leader leads, the lead loses the trick.
bool no_winning_lead(const Position& p, int leader);

// The lowest card of the suit whose lead by North-South's leader may win
// the trick (15: none).
int lowest_winning_lead(const Position& p, int leader, int suit);

// A position met before and lost differs from this one only by a card of
// North-South's and a higher card of East-West's exchanged. code: the
// suits' parts of this position's key; touched: the suits the last trick
// played.
bool lost_neighbour(Position& p, SuitCodes& codes, const OutcomeTable& known, int leader, const uint64_t* code,
                    unsigned touched);

// North-South's leader and partner take every trick left by leading
// winners only.
bool cash_out(Position& p, int leader);

}  // namespace claim
