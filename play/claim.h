// The search that decides the user's claim.
#pragma once

class Win;

// Whether North-South take every trick left from the position in w against
// any defence. One search looks first; past alone positions at the start of
// a trick it goes on with searches - 1 others beside it, on threads of their
// own, which share what they find (alone < 0: no limit).
bool all_tricks(const Win& w, int searches, long alone);
