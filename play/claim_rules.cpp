// The plain cases of the claim's search.
#include "play/claim_rules.h"

#include <algorithm>

namespace claim {

// If North-South take every trick, each defender plays all his trumps, one
// a trick, and each trick in which he plays one, led or ruffing, is won by a
// higher trump of North-South's, a different one each time. So for his j
// best trumps North-South need j trumps above the lowest of them. This holds
// for every play of East-West; with j = 1 it is the top trump out, with j
// his whole length a defender longer in trumps than North-South together.
bool trumps_drawn_too_late(const Position& p)
{
    if (p.trumps == STRAIN_NT)
        return false;
    const Mask ours = p.north_south_cards(p.trumps);
    for (int seat : {SEAT_WEST, SEAT_EAST}) {
        int j = 0;
        for (Mask d = p.hand[seat][p.trumps]; d != 0;) {
            const int rank = highest(d);
            d ^= Mask(1) << rank;
            if (cards(ranks_above(ours, rank)) < ++j)
                return true;
        }
    }
    return false;
}

// A count of the leads North-South can make, with no trumps in their hands
// (so none that matter at all). They lead every trick, and a trick led in a
// suit takes a card of it from each of their hands that holds one, so they
// lead a suit at most as often as its longer holding between them. A
// defender's guard in one suit (guard_leads) lowers that count further; West
// and East may each guard a suit of his own (two in one hand can be
// squeezed). When even the best choice of guards leaves North-South fewer
// leads than tricks, some lead loses a trick.
bool guards_hold(const Position& p)
{
    if (p.trumps != STRAIN_NT && p.north_south_cards(p.trumps) != 0)
        return false;
    int longer[4], west[4], east[4];
    for (int suit = 0; suit < 4; suit++) {
        longer[suit] = std::max(cards(p.hand[SEAT_NORTH][suit]), cards(p.hand[SEAT_SOUTH][suit]));
        west[suit] = guard_leads(p, SEAT_WEST, suit);
        east[suit] = guard_leads(p, SEAT_EAST, suit);
    }
    for (int west_guard = -1; west_guard < 4; west_guard++)
        for (int east_guard = -1; east_guard < 4; east_guard++) {
            int leads = 0;
            for (int suit = 0; suit < 4; suit++) {
                int most = longer[suit];
                if (suit == west_guard)
                    most = std::min(most, west[suit]);
                if (suit == east_guard)
                    most = std::min(most, east[suit]);
                leads += most;
            }
            if (leads < p.tricks)
                return true;
        }
    return false;
}

// With a card above all of North-South's the defender keeps it to his last
// card and plays it to the first lead of the suit, which is then lost: none.
//
// Else let d1 > d2 > .. be his cards and c(j) the number of North-South's
// above dj. He plays a card of the suit only to its leads or when he holds
// nothing else, always his lowest, so his cards go from the bottom up. Each
// lead to which he plays one of d1 .. dj is won by a different card of
// North-South's above dj: at most c(j) of them. Once he holds only the suit
// (p cards, the p tricks left) he plays one to every trick; before that,
// each lead takes one card of his. Counting both parts, the leads number at
// most length - j + c(j), for each j with c(j) < j. (Were no such point ever
// reached, all his cards would go to leads, d1 .. dj among them, which
// c(j) < j forbids.)
int guard_leads(const Position& p, int seat, int suit)
{
    constexpr int NO_GUARD = 99;
    const Mask ns = p.north_south_cards(suit);
    const int length = cards(p.hand[seat][suit]);
    int best = NO_GUARD, j = 0;
    for (Mask d = p.hand[seat][suit]; d != 0;) {
        const int rank = highest(d);
        d ^= Mask(1) << rank;
        j++;
        const int higher = cards(ranks_above(ns, rank));
        if (j == 1 && higher == 0)
            return 0;
        if (higher < j)
            best = std::min(best, length - j + higher);
    }
    return best;
}

bool no_winning_lead(const Position& p, int leader)
{
    for (int suit = 0; suit < 4; suit++)
        if (p.hand[leader][suit] != 0 && highest(p.hand[leader][suit]) >= lowest_winning_lead(p, leader, suit))
            return false;
    return true;
}

// 0 when partner can ruff the lead; else above East-West's best card of the
// suit when that beats all of partner's; and none (15) when a defender with
// no card of the suit holds a trump.
int lowest_winning_lead(const Position& p, int leader, int suit)
{
    constexpr int NONE = 15;
    const int partner = (leader + 2) % 4;
    const bool side = p.trumps != STRAIN_NT && suit != p.trumps;
    if (side && p.hand[partner][suit] == 0 && p.hand[partner][p.trumps] != 0)
        return 0;
    if (side)
        for (int seat : {SEAT_WEST, SEAT_EAST})
            if (p.hand[seat][suit] == 0 && p.hand[seat][p.trumps] != 0)
                return NONE;
    const int theirs = highest(p.east_west_cards(suit));
    return highest(p.hand[partner][suit]) < theirs ? theirs : 0;
}

// The exchange gives North-South the better position: every trick they win
// here they win there too, by the same hand (the raised card beats more of
// East-West's and still ranks as before against its partner's), so a line
// that takes all tricks here takes them there. Thus the better position
// lost means this one is lost. (The other way, a worse position won, finds
// too few positions to pay for its looks.) Only the suits touched by the
// last trick are looked at: the positions met before that differ in one pair
// of cards are mostly those where a card of that trick was another.
bool lost_neighbour(Position& p, SuitCodes& codes, const OutcomeTable& known, int leader, const uint64_t* code,
                    unsigned touched)
{
    for (int suit = 0; suit < 4; suit++) {
        const Mask ew = p.east_west_cards(suit);
        if (ew == 0 || !(touched >> suit & 1))
            continue;
        for (int mine : {SEAT_NORTH, SEAT_SOUTH}) {
            const Mask partner = p.hand[(mine + 2) % 4][suit];
            for (Mask m = p.hand[mine][suit]; m != 0; m &= m - 1) {
                const int x = lowest(m);
                const Mask xb = Mask(1) << x;
                // East-West's cards between x and the partner's next card up.
                const Mask partner_up = ranks_above(partner, x);
                const Mask up_to = partner_up ? (Mask(1) << lowest(partner_up)) - 1 : ~Mask(0);
                for (Mask t = ranks_above(ew, x) & up_to; t != 0; t &= t - 1) {
                    const Mask yb = Mask(1) << lowest(t);
                    const int holder = p.hand[SEAT_WEST][suit] & yb ? SEAT_WEST : SEAT_EAST;
                    p.hand[mine][suit] ^= xb | yb;
                    p.hand[holder][suit] ^= xb | yb;
                    uint64_t probe[4] = {code[0], code[1], code[2], code[3]};
                    probe[suit] = codes.code(p, suit);
                    const Key near = key_from(probe, leader);
                    const bool lost = known.may_be_lost(near) && known.find(near) == 0;
                    p.hand[mine][suit] ^= xb | yb;
                    p.hand[holder][suit] ^= xb | yb;
                    if (lost)
                        return true;
                }
            }
        }
    }
    return false;
}

namespace {

// The winners of a cash-out, led one a trick: side suits once East-West's
// trumps are drawn.
class CashOut {
public:
    explicit CashOut(Position& p) : p_(p) {}

    bool run(int leader)
    {
        int winners = 0;
        for (int suit = 0; suit < 4; suit++) {
            winning_[suit] = ranks_above(~Mask(0), highest(p_.east_west_cards(suit)));
            winners += cards(p_.north_south_cards(suit) & winning_[suit]);
        }
        if (winners < p_.tricks)
            return false;
        int west = 0, east = 0;
        if (p_.trumps != STRAIN_NT) {
            west = cards(p_.hand[SEAT_WEST][p_.trumps]);
            east = cards(p_.hand[SEAT_EAST][p_.trumps]);
        }
        budget_ = BUDGET;
        return from(leader, p_.tricks, west, east);
    }

private:
    // The orders of winners looked at before the cash-out is given up.
    static constexpr int BUDGET = 10;

    // leader leads a winner to each of the left tricks; west and east: the
    // trumps East-West still hold.
    bool from(int leader, int left, int west, int east)
    {
        if (left == 0)
            return true;
        if (--budget_ < 0)
            return false;
        const int partner = (leader + 2) % 4;
        const bool drawn = west == 0 && east == 0;
        for (int suit = 0; suit < 4; suit++) {
            if (!drawn && suit != p_.trumps)
                continue;
            for (Mask l = p_.hand[leader][suit] & winning_[suit]; l != 0; l &= l - 1) {
                const int lead = lowest(l);
                const Mask lead_bit = Mask(1) << lead;
                // Partner follows suit when he can, else plays any card.
                const Mask same = p_.hand[partner][suit];
                for (int u = 0; u < 4; u++) {
                    if (same != 0 && u != suit)
                        continue;
                    for (Mask c = p_.hand[partner][u]; c != 0; c &= c - 1) {
                        const int card = lowest(c);
                        const Mask card_bit = Mask(1) << card;
                        int winner = leader;
                        if ((u == suit && card > lead) || (u == p_.trumps && suit != p_.trumps))
                            winner = partner;
                        p_.hand[leader][suit] &= ~lead_bit;
                        p_.hand[partner][u] &= ~card_bit;
                        const bool trump_trick = suit == p_.trumps;
                        const bool all = from(winner, left - 1, trump_trick && west ? west - 1 : west,
                                              trump_trick && east ? east - 1 : east);
                        p_.hand[leader][suit] |= lead_bit;
                        p_.hand[partner][u] |= card_bit;
                        if (all)
                            return true;
                        if (budget_ < 0)
                            return false;
                    }
                }
            }
        }
        return false;
    }

    Position& p_;
    Mask winning_[4];  // [suit]: the ranks above East-West's cards
    int budget_ = 0;   // orders still to look at
};

}  // namespace

bool cash_out(Position& p, int leader) { return CashOut(p).run(leader); }

}  // namespace claim
