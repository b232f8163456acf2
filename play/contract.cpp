// The contract, taken from the auction when the play starts.
#include "app/win.h"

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
    declarer = bid_seat[last_bid_no];
    dummy = (declarer + 2) % 4;

    // The latest double or redouble of the final bid decides.
    for (int k = last_bid_no; k < call_no; k++) {
        if (bid[k][0] == 'D')
            doubled = DBL_DOUBLED;
        else if (bid[k][0] == 'R')
            doubled = DBL_REDOUBLED;
    }

    // The player of the declaring side who first bid the strain declares.
    for (int k = 1; k < last_bid_no; k++) {
        if (bid_seat[k] != declarer && bid_seat[k] != dummy)
            continue;
        if (!is_level_bid(bid[k][0]))
            continue;
        if (trumps == STRAIN_NT && bid[k][1] != 'N')
            continue;
        n = bid[k][1];
        l49000();
        if (n != last_strain)
            continue;
        if (bid_seat[k] != declarer) {
            dummy = declarer;
            declarer = bid_seat[k];
        }
        break;
    }

    leader = (declarer + 1) % 4;
    to_play = leader;

    // The play table with the contract box.
    displ4();
}
