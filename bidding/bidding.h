// Constants of the computer's bidding engine.
#pragma once

// State of the computer's own Blackwood sequence (Win::bw_phase).
enum BlackwoodPhase {
    BW_NONE = 0,    // no sequence under way
    BW_ANSWER = 2,  // West or East has bid 4NT; its partner must answer
    BW_DECIDE = 4,  // the asker decides the slam at its next turn
};
