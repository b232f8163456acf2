// South's call from the keyboard: a level digit and then a strain key, or one
// key for a pass, a double or a redouble. A complete call goes to the driver.
#include <cstring>

#include "app/win.h"
#include "bidding/calls.h"

namespace {

// The key is one of the characters of a set (never the terminating zero).
bool key_in(unsigned long key, const char* set)
{
    return key != 0 && key < 128 && strchr(set, (int)key) != nullptr;
}

}  // namespace

void Win::getbid(unsigned long key)
{
    lay_w = win_w;
    lay_h = win_h;
    const int W = lay_w, H = lay_h;

    // Once three passes close the auction no key makes a call.
    if (auction_ended(*this))
        return;
    if (conv_seq == 3)
        conv_seq = 0;

    int* call = bid[call_no];
    if (mode == MODE_BID) {
        if (!key_in(key, "1234567ndrp "))
            return;
        if (is_level_bid((int)key)) {
            call[0] = (int)key;
            BidOut(W / 2 - 4, H / 2 + 56, call[0]);
            mode = MODE_BID_STRAIN;
            return;
        }
        if (key == 'd') {
            call[0] = 'D';
            call[1] = 'B';
        } else if (key == 'r') {
            call[0] = 'R';
            call[1] = 'D';
        } else {
            call[0] = 'N';
            call[1] = 'B';
        }
    } else {
        // A typed level cannot be taken back: only a strain completes it.
        if (!key_in(key, "shdcn"))
            return;
        call[1] = (int)key - 'a' + 'A';

        // South's ace and king asks, under North-South's switches.
        const int level = call[0], strain = call[1];
        const bool blackwood = conv_on[CONV_BLACKWOOD][SIDE_NS] != 0;
        const bool gerber = conv_on[CONV_GERBER][SIDE_NS] != 0;
        const int ask_before = ace_ask;
        if (level == '4' && strain == 'N' && call_no > 2 && blackwood)
            ace_ask = ASK_ACES;
        else if (level == '5' && strain == 'N' && call_no > 8 && blackwood && bid[call_no - 4][1] == 'N')
            ace_ask = ASK_KINGS;
        else if (level == '4' && strain == 'C' && call_no > 2 && gerber && bid[call_no - 2][1] == 'N')
            ace_ask = ASK_ACES;
        else if (level == '5' && strain == 'C' && call_no > 8 && gerber && bid[call_no - 4][1] == 'C' &&
                 bid[call_no - 6][1] == 'N')
            ace_ask = ASK_KINGS;

        mode = MODE_BID_DONE;
        const int asked_at = call_no;
        showbid();
        // A refused call asks nothing: the call number has not moved on.
        if (call_no == asked_at)
            ace_ask = ask_before;
        return;
    }
    mode = MODE_BID_DONE;
    showbid();
}
