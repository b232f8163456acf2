// Places on the play table that several screens share.
#pragma once

#include "deal/codes.h"

// A point of the window.
struct Point {
    int x, y;
};

// Top-left corner of a seat's card at the trick, for a window W x H.
constexpr Point trick_spot(int seat, int W, int H)
{
    return seat == SEAT_WEST    ? Point{W / 2 - 77, H / 2 - 43}
           : seat == SEAT_NORTH ? Point{W / 2 - 26, H / 2 - 86}
           : seat == SEAT_EAST  ? Point{W / 2 + 25, H / 2 - 43}
                                : Point{W / 2 - 26, H / 2};
}
