// Modes of the deal: how Win::deal makes the next card order.
#pragma once

// deal_mode: a fresh shuffle, the same order again, or every seat given the
// cards of the seat before it.
enum DealMode {
    DEAL_SHUFFLE = 0,
    DEAL_REPLAY = 4,
    DEAL_REVOLVE = 8,
};

// hcp_deal_mode: any non-zero value redeals until a hand has hcp_target
// points; this one also redeals while any hand has a suit of 0 or 1 card.
constexpr int HCP_DEAL_NO_SHORT = 8;

// boost_mode: move honours into South's hand before the shuffle.
constexpr int BOOST_HONOURS = 4;
