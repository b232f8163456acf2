// Defensive calls: the overcall decision when only the opponents have bid,
// and the advance of the partner's takeout double. The computer never
// overcalls in a suit: it passes, bids no trump or doubles.
#include "bidding/calls.h"

// A takeout double; West's and East's are advanced by their partner through
// l4400, North's by the user.
static void takeout_double(Win& w)
{
    w.jump_flag = 0;
    if (w.to_call == SEAT_WEST || w.to_call == SEAT_EAST)
        w.takeout_pending = 2;
    w.doubcn();
}

void Win::overcall()
{
    int points = hcp[to_call];
    int longest = suit_count[to_call][longest_suit];
    bool short_suit = has_shortness(*this);

    if (points <= 15 && last_level >= 2) {
        nobid();
        return;
    }

    if (longest <= 4 && !short_suit) {
        // Balanced: a penalty double of no trump, a takeout double without a
        // guard in the opponents' suit, otherwise no trump.
        if (points <= 14) {
            nobid();
            return;
        }
        if (last_strain == STRAIN_NT) {
            doubcn();
            return;
        }
        n = last_strain;
        cksuit2();
        if (suit_count[to_call][last_strain] <= 3 || honour_points <= 2) {
            takeout_double(*this);
            return;
        }
        if (points >= 18)
            jump_flag = 2;
        bid1nt();
        return;
    }

    if (last_strain != STRAIN_NT && points >= 16)
        takeout_double(*this);
    else if (points == 11 && longest <= 5)
        nobid();
    else if (longest_suit == last_strain)
        nobid();
    else if (longest_suit > last_strain && longest <= 5)
        nobid();
    else if (last_strain != STRAIN_NT)
        takeout_double(*this);
    else if (longest <= 5)
        nobid();
    else
        takeout_double(*this);
}

void Win::l4400()
{
    reverse();
    takeout_pending = 0;
    if (longest_suit == last_strain) {
        nobid();
        return;
    }
    int right = bid[call_no - 1][0];
    if (right != 'N' && right != 'R') {
        if (strain_code(*this, call_no - 1) == longest_suit || hcp[to_call] <= 6) {
            nobid();
            return;
        }
    }
    if (hcp[to_call] >= 9)
        jump_flag = 2;
    bidlong();
}
