// Codes of the rubber score.
#pragma once

// The vulnerability code that Win::shiftsub leaves in n.
enum Vulnerability {
    VUL_NONE = 0,  // neither side
    VUL_BOTH = 1,
    VUL_NS = 2,    // North-South only
    VUL_WE = 3,    // West-East only
};
