// The cards the claim's search tries at each turn, and their order.
#include "play/claim_order.h"

#include <algorithm>
#include <utility>

#include "play/claim_rules.h"

namespace claim {

namespace {

// The kinds of card, each with its band of scores: North-South try first the
// card likeliest to take every trick, East-West the card likeliest to take
// one, so that a line is settled early.
enum CardKind {
    KIND_TOP_LEAD,         // a lead of the top card out in its suit
    KIND_UNDER_PARTNER,    // North-South's card under partner's winner
    KIND_TAKES,            // North-South's card that takes the trick
    KIND_DEFENDER_TAKES,   // a defender's card that takes the trick
    KIND_DEFENDER_DISCARD, // a defender's discard from a side suit where he holds spare length
    KIND_DEFENDER_KEEPS,   // a defender's discard from a side suit whose length he keeps
    KIND_LOW,              // any other card
};

// A band: its base score and how the rank moves the score within it (+1:
// higher cards first, -1: lower cards first).
struct Band {
    int base, per_rank;
};

constexpr Band bands[] = {
    {100, +1},  // KIND_TOP_LEAD: the highest first
    {80, -1},   // KIND_UNDER_PARTNER: the lowest first
    {60, -1},   // KIND_TAKES: the cheapest first
    {60, +1},   // KIND_DEFENDER_TAKES: the highest first
    {40, -1},   // KIND_DEFENDER_DISCARD: from the suits least guarded, lowest first
    {8, -1},    // KIND_DEFENDER_KEEPS: likewise, after every other card
    {20, -1},   // KIND_LOW: the lowest first
};

// How much a discard's score falls for each card of North-South's that the
// defender's best card of the suit beats.
constexpr int GUARD_WEIGHT = 4;

int score(CardKind kind, int rank, int guards = 0)
{
    return bands[kind].base + bands[kind].per_rank * rank - GUARD_WEIGHT * guards;
}

// How many of North-South's cards of the suit the East-West seat's best card
// there beats: the worth of keeping the suit.
int guarded(const Position& p, int seat, int suit)
{
    return cards(ranks_below(p.north_south_cards(suit), highest(p.hand[seat][suit])));
}

// Whether the East-West seat holds more cards of the suit than either hand
// of North-South's: they can lead it no more often than their longer
// holding, so his cards beyond that never have to follow, and one of them
// goes at no cost. Else his length may be what keeps the suit: a discard
// from it is tried last.
bool spare_length(const Position& p, int seat, int suit)
{
    return cards(p.hand[seat][suit]) >
           std::max(cards(p.hand[SEAT_NORTH][suit]), cards(p.hand[SEAT_SOUTH][suit]));
}

// The highest card of the run of mine that holds rank: cards of mine with
// none of apart's other cards between them.
int top_of_run(int rank, Mask mine, Mask apart)
{
    for (Mask up = ranks_above(apart, rank); up != 0 && (mine >> lowest(up) & 1); up &= up - 1)
        rank = lowest(up);
    return rank;
}

// Whether rank is the highest card of its run: the next card of apart up is
// not mine.
bool tops_run(int rank, Mask mine, Mask apart)
{
    const Mask up = ranks_above(apart, rank);
    return !(mine & up & (~up + 1));
}

// Whether the run of mine that holds rank goes on below it: the next card of
// apart down is mine.
bool run_goes_on(int rank, Mask mine, Mask apart)
{
    const Mask down = ranks_below(apart, rank);
    return down != 0 && (mine >> highest(down) & 1);
}

// The cards out that part two of seat's cards of the suit into two runs: for
// North-South every other card out; for East-West only North-South's, in
// hand or on the trick, for whether a trick goes to North-South depends only
// on how East-West's best card compares with North-South's.
Mask parting(const Position& p, bool ours, int suit, Mask mine)
{
    return ours ? p.out(suit) & ~mine : p.north_south_cards(suit) | p.ns_table[suit];
}

// The cards of the suit in a hand that leave the trick's winning card as it
// is: below it in its suit, or discards. Given one of them, the trick goes on
// alike, and the hand keeps the others. A defender left with a higher card
// of a suit instead of a lower one can do whatever he could with the lower,
// and beat more; so can a hand of North-South's, as long as none of his
// partner's cards of the suit lies between the two: what the higher card
// takes then is either East-West's trick or the trick the lower one would
// take too.
Mask idle_cards(const Position& p, const Trick& t, int suit, Mask mine)
{
    if (t.led < 0)
        return 0;
    if (suit == t.suit)
        return ranks_below(mine, t.rank);
    return suit == p.trumps ? 0 : mine;
}

// Of the idle cards, those worth trying: the lowest, and for North-South the
// lowest between each two of partner's cards; each as the highest card of
// its run.
Mask lowest_idle(Mask idle, Mask partner, Mask mine, Mask apart)
{
    Mask kept = 0;
    while (idle != 0) {
        const int low = lowest(idle);
        kept |= Mask(1) << top_of_run(low, mine, apart);
        const Mask higher = ranks_above(partner, low);
        idle &= higher ? ~((Mask(1) << lowest(higher)) - 1) : 0;
    }
    return kept;
}

// A defender following with no card that takes the trick: his lowest card,
// as the highest of its run, or 0 when he can take it.
int lowest_follow(const Position& p, int seat, const Trick& t)
{
    const Mask mine = p.hand[seat][t.led];
    if (t.suit == t.led && highest(mine) > t.rank)
        return 0;
    return top_of_run(lowest(mine), mine, mine | parting(p, false, t.led, mine));
}

// North-South's third card must leave them the trick, and one that the last
// defender cannot take.
bool third_card_holds(const Position& p, int seat, const Trick& after)
{
    return north_south(after.seat) && !p.can_beat((seat + 1) % 4, after);
}

// The kind of the card, played to trick t into the trick after.
CardKind kind_of(const Position& p, int seat, const Trick& t, int pos, int suit, int rank, const Trick& after,
                 Mask mine, Mask apart, Mask all)
{
    const bool takes = after.seat == seat;
    if (t.led < 0)
        return rank == highest(all) ? KIND_TOP_LEAD : KIND_LOW;
    if (north_south(seat)) {
        if (!north_south(after.seat))
            return KIND_LOW;
        return takes ? KIND_TAKES : KIND_UNDER_PARTNER;
    }
    // A second-hand card that third hand can beat counts as a low one:
    // played high, it seldom takes the trick, and tried among the low cards
    // it shortens the search; but not one from a sequence, whose lower card
    // gains when it is beaten.
    if (takes && pos == 1 && p.can_beat((seat + 1) % 4, after) && !run_goes_on(rank, mine, apart))
        return KIND_LOW;
    if (takes)
        return KIND_DEFENDER_TAKES;
    if (suit != t.led && suit != p.trumps)
        return spare_length(p, seat, suit) ? KIND_DEFENDER_DISCARD : KIND_DEFENDER_KEEPS;
    return KIND_LOW;
}

}  // namespace

int choices(const Position& p, const ClaimRules& rules, int seat, const Trick& t, int pos, Move* moves)
{
    const bool follows = t.led >= 0 && p.hand[seat][t.led] != 0;
    const bool ours = north_south(seat);
    if (rules.lowest_follow && !ours && follows) {
        const int low = lowest_follow(p, seat, t);
        if (low != 0) {
            moves[0] = Move{t.led, low, 0};
            return 1;
        }
    }
    int count = 0;
    const int first = follows ? t.led : 0, last = follows ? t.led : 3;
    for (int suit = first; suit <= last; suit++) {
        const Mask mine = p.hand[seat][suit];
        if (mine == 0)
            continue;
        const int lead_floor = rules.losing_leads && ours && t.led < 0 ? lowest_winning_lead(p, seat, suit) : 0;
        const Mask all = p.out(suit);
        const Mask apart = mine | parting(p, ours, suit, mine);
        const Mask idle = rules.idle_cards ? idle_cards(p, t, suit, mine) : 0;
        const Mask kept = idle ? lowest_idle(idle, ours ? p.hand[(seat + 2) % 4][suit] : 0, mine, apart) : 0;
        for (Mask left = mine; left != 0; left &= left - 1) {
            const int rank = lowest(left);
            // The highest card of each run stands for the run.
            if (rules.runs && !tops_run(rank, mine, apart))
                continue;
            if ((idle & ~kept) >> rank & 1)
                continue;
            if (rank < lead_floor)
                continue;
            const Trick after = p.add(t, seat, suit, rank);
            if (rules.third_card_holds && ours && pos == 2 && !third_card_holds(p, seat, after))
                continue;
            const CardKind kind = kind_of(p, seat, t, pos, suit, rank, after, mine, apart, all);
            const bool discard = kind == KIND_DEFENDER_DISCARD || kind == KIND_DEFENDER_KEEPS;
            moves[count++] = Move{suit, rank, score(kind, rank, discard ? guarded(p, seat, suit) : 0)};
        }
    }
    for (int i = 1; i < count; i++)
        for (int j = i; j > 0 && moves[j].score > moves[j - 1].score; j--)
            std::swap(moves[j], moves[j - 1]);
    return count;
}

}  // namespace claim
