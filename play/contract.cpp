// The contract, taken from the auction when the play starts.
#include "app/win.h"
#include "bidding/calls.h"

void Win::setup_contract()
{
    assist_mode = ASSIST_NONE;
    mode = MODE_PLAY_CARD;

    // The final bid and its strain.
    last_bid_no = call_no;
    lastbd();
    contract_idx = 2 * last_bid_no;
    n = bid[last_bid_no][1];
    l49000();
    trumps = n;
    last_strain = trumps;
    if (trumps != STRAIN_NT)
        trump_contract = 1;
    doubled = contract_doubling(*this, last_bid_no);
    declarer = contract_declarer(*this, last_bid_no);
    dummy = (declarer + 2) % 4;

    leader = (declarer + 1) % 4;
    to_play = leader;

    // The play table with the contract box.
    displ4();
}
