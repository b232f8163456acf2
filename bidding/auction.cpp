// The auction record: the call writers of the bidding engine, the search for
// the last bid, and the validation and completion of every call.
#include "app/win.h"

void Win::nobid()
{
    bid[call_no][0] = 'N';
    bid[call_no][1] = 'B';
}

void Win::bid1nt()
{
    bid[call_no][0] = '1';
    bid[call_no][1] = 'N';
}

void Win::bid3nt()
{
    bid[call_no][0] = '3';
    bid[call_no][1] = 'N';
}

void Win::bidlong()
{
    bid[call_no][0] = '1';
    bid[call_no][1] = suit_chars[longest_suit];
}

void Win::justsuit()
{
    bid[call_no][1] = suit_chars[longest_suit];
}

void Win::doubcn()
{
    bid[call_no][0] = 'D';
    bid[call_no][1] = 'B';
}

// Steps back from the current call over passes, doubles and redoubles.
// Leaves in suit_param the flat index 2k of the level character of the bid
// found, call k (0 when no bid precedes: slot 0 holds no call), and moves
// last_bid_no back to k when the caller set it to call_no.
void Win::lastbd()
{
    n = 0;
    int level_char;
    do {
        n += 2;
        last_bid_no -= 1;
        suit_param = 2 * call_no - n;
        level_char = bid[suit_param / 2][0];
    } while (level_char == 'N' || level_char == 'D' || level_char == 'R');
}

// Validates the call in bid[call_no] made by to_call: refuses South's
// illegal calls, raises the computer's bids to the cheapest legal level,
// turns impossible doubles into passes, and keeps the takeout and
// convention bookkeeping.
void Win::showbd()
{
    bid_seat[call_no] = to_call;
    const bool south = to_call == SEAT_SOUTH;
    const int level = bid[call_no][0];
    // The calls of the right-hand opponent, the partner and the left-hand
    // opponent; slot 0 and the slots before it read as no call.
    const int rho = call_no > 1 ? bid[call_no - 1][0] : 0;
    const int partner = call_no > 2 ? bid[call_no - 2][0] : 0;
    const int lho = call_no > 3 ? bid[call_no - 3][0] : 0;

    n = bid[call_no][1];
    l49000();
    new_strain = n;

    // The last level bid before this call into last_level and last_strain.
    auto find_last_bid = [this] {
        last_bid_no = call_no;
        lastbd();
        last_level = bid[suit_param / 2][0] - '0';
        n = bid[suit_param / 2][1];
        l49000();
        last_strain = n;
    };
    // A bid at last_level outranks the last bid when that was in a suit and
    // this one names no trump or a higher-ranking suit.
    auto outranks_at_same_level = [this] {
        return last_strain != STRAIN_NT && (new_strain == STRAIN_NT || new_strain < last_strain);
    };

    // Which of the checks below a legal call goes through: the computer's
    // calls and South's doubles and redoubles are completed; South's passes
    // and bids after the opening bid are looked at for Stayman.
    bool complete = true;
    bool stayman_check = false;
    if (south) {
        bool legal;
        if (level == 'N') {
            legal = true;
            complete = false;
            stayman_check = true;
        } else if (level == 'D') {
            if (call_no == 1 || rho == 'D' || rho == 'R')
                legal = false;
            else if (rho == 'N')
                legal = call_no >= 4 && partner == 'N' && is_level_bid(lho);
            else
                legal = true;
        } else if (level == 'R') {
            if (call_no < 3)
                legal = false;
            else if (rho == 'D')
                legal = true;
            else if (is_level_bid(rho) || partner != 'N')
                legal = false;
            else
                legal = lho == 'D';
        } else if (nbids == 0) {
            legal = true;
            complete = false;
        } else {
            find_last_bid();
            const int bid_level = level - '0';
            if (bid_level != last_level)
                legal = bid_level > last_level;
            else
                legal = outranks_at_same_level();
            complete = false;
            stayman_check = true;
        }
        if (!legal) {
            last_call = VERDICT_ILLEGAL;
            return;
        }
    }

    if (complete) {
        // A double of a bid on the right below game level asks partner to bid.
        if (south && level == 'D' && last_level < 4 && rho != 'N')
            takeout_pending = 2;

        if (last_level > 2)
            jump_flag = 0;

        if (is_level_bid(level) && nbids > 0) {
            find_last_bid();
            if (level - '0' <= last_level) {
                int l = last_level;
                if (!outranks_at_same_level())
                    l += 1;
                if (jump_flag == 2)
                    l += 1;
                bid[call_no][0] = level_chars[l - 1];
                last_level = l;
            }
        }
    }

    // Convention marks on South's calls: Stayman (or Baron) and Jacoby.
    if (south && nbids > 0 && call_no > 2) {
        const int p_level = bid[call_no - 2][0];
        const int p_strain = bid[call_no - 2][1];
        const int s_level = bid[call_no][0];
        const int s_strain = bid[call_no][1];
        const bool passes_between = (call_no <= 4 || bid[call_no - 4][0] == 'N') &&
                                    (call_no <= 6 || bid[call_no - 6][0] == 'N');
        if (stayman_check && p_strain == 'N' && (p_level == '1' || p_level == '2') &&
            s_strain == 'C' && s_level == p_level + 1 && conv_on[CONV_STAYMAN][SIDE_NS] == 1 &&
            passes_between)
            convention_mark = 4;
        if (p_level == '1' && p_strain == 'N' && s_level == '2' && (s_strain == 'D' || s_strain == 'H') &&
            conv_on[CONV_JACOBY][SIDE_NS] == 1 && passes_between)
            convention_mark = 4;
    }

    // Doubles that no seat can make become passes.
    if (bid[call_no][0] == 'D') {
        const bool partner_doubled = call_no >= 3 && partner == 'D';
        const bool redoubled_on_right = rho == 'R';
        const bool redoubled_on_left = rho == 'N' && partner == 'N' && lho == 'R';
        if (partner_doubled || redoubled_on_right || redoubled_on_left) {
            bid[call_no][0] = 'N';
            bid[call_no][1] = 'B';
        }
    }

    if (south && conv_seq != 0)
        conv_seq += 1;
    if (convention_mark != 0) {
        convention_mark = 0;
        conv_seq = 1;
    }

    last_call = VERDICT_OK;
}
