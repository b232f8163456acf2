// The user's claim of the remaining tricks, decided by a search of the rest
// of the play, and the card that the computer recommends for the user.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/win.h"
#include "gfx/layout.h"

namespace {

using Mask = uint32_t;  // bit r set: the card of rank r (2..14)

constexpr bool north_south(int seat) { return seat % 2 == SIDE_NS; }

int highest(Mask m)
{
    return m == 0 ? 0 : 31 - __builtin_clz(m);
}

int lowest(Mask m)
{
    return m == 0 ? 0 : __builtin_ctz(m);
}

// The trick in progress: the suit led (-1 before the lead) and the card
// that wins it so far.
struct Trick {
    int led = -1;
    int seat = 0, suit = 0, rank = 0;
};

// A position at the start of a trick, as far as it decides the claim: for
// each suit, its cards still out from the top down as the seats that hold
// them, two bits each, and their number, 30 bits a suit, two suits a word;
// the leader in bits 60 and 61 of the first. Between two cards of
// North-South only how many cards each of East-West holds there counts, not
// their order: a trick goes to North-South or not by how the best cards
// compare with North-South's, so West's cards are written first there,
// then East's.
struct Key {
    uint64_t a, b;
};

// The outcome of every position met at the start of a trick: an open hash
// table that doubles when half full. Bit 63 of a slot's second word marks
// it used, bit 62 holds the outcome.
class Memo {
public:
    Memo() : slots_(1 << 12) {}

    // 0 or 1 as stored, -1 for a position not met yet.
    int find(const Key& k) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash(k) & mask;; i = (i + 1) & mask) {
            const Key& s = slots_[i];
            if (!(s.b & USED))
                return -1;
            if (s.a == k.a && (s.b & ~(USED | WON)) == k.b)
                return (s.b & WON) != 0;
        }
    }

    void put(const Key& k, bool value)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        place(Key{k.a, k.b | USED | (value ? WON : 0)});
        used_++;
    }

private:
    static constexpr uint64_t USED = uint64_t(1) << 63, WON = uint64_t(1) << 62;

    static size_t hash(const Key& k)
    {
        uint64_t h = (k.a ^ (k.b & ~(USED | WON)) * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 32));
    }

    void place(const Key& slot)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = hash(slot) & mask;
        while (slots_[i].b & USED)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void grow()
    {
        std::vector<Key> old(2 * slots_.size(), Key{0, 0});
        old.swap(slots_);
        for (const Key& s : old)
            if (s.b & USED)
                place(s);
    }

    std::vector<Key> slots_;
    size_t used_ = 0;
};

// One choice of card, standing for all the cards of its hand that play
// alike; ordered by score.
struct Move {
    int suit, rank, score;
};

// Whether North-South take every trick left, whatever East-West play: an
// AND-OR search of the rest of the play. North-South choose the cards of
// both their hands; any trick that East-West win refutes the line.
class AllTricks {
public:
    AllTricks(const Win& w)
    {
        for (int seat = 0; seat < 4; seat++)
            for (int suit = 0; suit < 4; suit++) {
                hand_[seat][suit] = 0;
                for (int rank = 2; rank <= RANK_ACE; rank++)
                    if (w.hand[seat][suit][rank] != 0)
                        hand_[seat][suit] |= Mask(1) << rank;
            }
        trumps_ = w.trumps;
        for (int suit = 0; suit < 4; suit++)
            table_[suit] = ns_table_[suit] = 0;
    }

    // The trick as it stands: cards 1 .. cards_in_trick - 1 played by the
    // leader and the seats after him, to_play on play now.
    bool decide(const Win& w)
    {
        Trick t;
        const int by_position[4] = {w.leader, w.second_hand, w.third_hand, w.fourth_hand};
        const int played = w.cards_in_trick - 1;
        for (int k = 1; k <= played; k++)
            t = add(t, by_position[k - 1], w.trick_suit[k], w.trick_rank[k]);
        for (int k = 1; k <= played; k++) {
            table_[w.trick_suit[k]] |= Mask(1) << w.trick_rank[k];
            if (north_south(by_position[k - 1]))
                ns_table_[w.trick_suit[k]] |= Mask(1) << w.trick_rank[k];
        }
        return from(w.to_play, played, t);
    }

private:
    // The trick after seat plays the card.
    Trick add(Trick t, int seat, int suit, int rank) const
    {
        if (t.led < 0) {
            t.led = suit;
            t.seat = seat, t.suit = suit, t.rank = rank;
        } else if ((suit == t.suit && rank > t.rank) || (suit == trumps_ && t.suit != trumps_)) {
            t.seat = seat, t.suit = suit, t.rank = rank;
        }
        return t;
    }

    Mask out(int suit) const
    {
        return hand_[0][suit] | hand_[1][suit] | hand_[2][suit] | hand_[3][suit] | table_[suit];
    }

    // seat plays the card at position pos (0..3) of trick t. Positions at
    // the start of a trick are remembered.
    bool from(int seat, int pos, const Trick& t)
    {
        Key key{};
        if (pos == 0) {
            if (cards_left(seat) == 0)
                return true;
            key = key_of(seat);
            const int known = known_.find(key);
            if (known >= 0)
                return known != 0;
            const int quick = at_a_glance(seat);
            if (quick >= 0) {
                known_.put(key, quick != 0);
                return quick != 0;
            }
        }

        Move moves[13];
        const int count = choices(seat, t, moves);
        const bool ours = north_south(seat);
        bool result = !ours;
        for (int i = 0; i < count; i++) {
            const Move& m = moves[i];
            const Trick next = add(t, seat, m.suit, m.rank);
            const Mask bit = Mask(1) << m.rank;
            hand_[seat][m.suit] &= ~bit;
            bool all;
            if (pos < 3) {
                table_[m.suit] |= bit;
                if (ours)
                    ns_table_[m.suit] |= bit;
                all = from((seat + 1) % 4, pos + 1, next);
                table_[m.suit] &= ~bit;
                ns_table_[m.suit] &= ~bit;
            } else if (!north_south(next.seat)) {
                all = false;
            } else {
                // The trick is North-South's; its cards leave the table.
                Mask kept[4], kept_ns[4];
                for (int s = 0; s < 4; s++) {
                    kept[s] = table_[s], table_[s] = 0;
                    kept_ns[s] = ns_table_[s], ns_table_[s] = 0;
                }
                all = from(next.seat, 0, Trick());
                for (int s = 0; s < 4; s++)
                    table_[s] = kept[s], ns_table_[s] = kept_ns[s];
            }
            hand_[seat][m.suit] |= bit;
            if (all == ours) {
                result = ours;
                break;
            }
        }
        if (pos == 0)
            known_.put(key, result);
        return result;
    }

    int cards_left(int seat) const
    {
        int n = 0;
        for (int suit = 0; suit < 4; suit++)
            n += __builtin_popcount(hand_[seat][suit]);
        return n;
    }

    Key key_of(int leader) const
    {
        uint64_t code[4];
        for (int suit = 0; suit < 4; suit++) {
            const Mask north = hand_[SEAT_NORTH][suit], south = hand_[SEAT_SOUTH][suit];
            const Mask west = hand_[SEAT_WEST][suit];
            uint64_t c = 0;
            int n = 0, wests = 0, easts = 0;
            // East-West's cards between two of North-South's: West's, then East's.
            auto gap = [&]() {
                c = c << 2 * wests | (0x5555555u & ((1u << 2 * wests) - 1));
                c = c << 2 * easts | (0xFFFFFFFu & ((1u << 2 * easts) - 1));
                n += wests + easts;
                wests = easts = 0;
            };
            for (Mask all = north | south | west | hand_[SEAT_EAST][suit]; all != 0;) {
                const int rank = highest(all);
                const Mask bit = Mask(1) << rank;
                all ^= bit;
                if ((north | south) & bit) {
                    gap();
                    c = c << 2 | (north & bit ? SEAT_NORTH : SEAT_SOUTH);
                    n++;
                } else if (west & bit) {
                    wests++;
                } else {
                    easts++;
                }
            }
            gap();
            code[suit] = c | uint64_t(n) << 26;
        }
        return Key{code[0] | code[1] << 30 | uint64_t(leader) << 60, code[2] | code[3] << 30};
    }

    // At the start of a trick led by leader, what is plain without a search:
    // 0 East-West take a trick, 1 North-South take them all, -1 unknown.
    int at_a_glance(int leader)
    {
        if (trumps_ != STRAIN_NT) {
            // The top trump always makes a trick: it wins whenever it is played.
            const int top = highest(hand_[0][trumps_] | hand_[1][trumps_] | hand_[2][trumps_] | hand_[3][trumps_]);
            if (top != 0 && !north_south(holder(trumps_, top)))
                return 0;
            // A defender plays every trump he holds before the end, and
            // each trick in which he plays one, led or ruffing, needs a trump
            // of North-South's to be theirs.
            const int ours = __builtin_popcount(hand_[SEAT_NORTH][trumps_] | hand_[SEAT_SOUTH][trumps_]);
            if (__builtin_popcount(hand_[SEAT_WEST][trumps_]) > ours ||
                __builtin_popcount(hand_[SEAT_EAST][trumps_]) > ours)
                return 0;
        }
        if (stoppers_hold())
            return 0;
        if (!north_south(leader))
            return -1;
        if (no_winning_lead(leader))
            return 0;
        return cash_out(leader) ? 1 : -1;
    }

    // With no trumps left, a defender who holds a card above all of
    // North-South's in a suit keeps it to his last card: a lead of that suit
    // loses the trick while he holds it, and at the last trick too. West and East may each
    // keep such a stopper (one each: two in one hand can be squeezed). Then
    // North-South lead only the other suits, and a trick led in a suit takes
    // a card of it from each of their hands that holds one, so they lead a
    // suit at most as often as its longer holding between them.
    bool stoppers_hold() const
    {
        if (trumps_ != STRAIN_NT && (hand_[0][trumps_] | hand_[1][trumps_] | hand_[2][trumps_] | hand_[3][trumps_]))
            return false;
        int longer[4], total = 0;
        for (int suit = 0; suit < 4; suit++) {
            longer[suit] = std::max(__builtin_popcount(hand_[SEAT_NORTH][suit]),
                                    __builtin_popcount(hand_[SEAT_SOUTH][suit]));
            total += longer[suit];
        }
        int best = 0;
        for (int west = -1; west < 4; west++) {
            if (west >= 0 && !stops(SEAT_WEST, west))
                continue;
            for (int east = -1; east < 4; east++) {
                if (east == west || (east >= 0 && !stops(SEAT_EAST, east)))
                    continue;
                best = std::max(best, (west >= 0 ? longer[west] : 0) + (east >= 0 ? longer[east] : 0));
            }
        }
        return total - best < cards_left(SEAT_NORTH);
    }

    // The East-West seat holds a card of the suit above all of North-South's.
    bool stops(int seat, int suit) const
    {
        return highest(hand_[seat][suit]) > highest(hand_[SEAT_NORTH][suit] | hand_[SEAT_SOUTH][suit]);
    }

    // Whatever the leader leads, the lead loses the trick.
    bool no_winning_lead(int leader) const
    {
        for (int suit = 0; suit < 4; suit++)
            if (hand_[leader][suit] != 0 && !losing_lead(leader, suit))
                return false;
        return true;
    }

    // East-West hold a card of the suit above all of North-South's, so its
    // holder follows with it and takes the trick, unless partner can ruff.
    bool losing_lead(int leader, int suit) const
    {
        const int partner = (leader + 2) % 4;
        const Mask ns = hand_[leader][suit] | hand_[partner][suit];
        if (highest(ns) > highest(hand_[SEAT_WEST][suit] | hand_[SEAT_EAST][suit]))
            return false;
        return !(trumps_ != STRAIN_NT && suit != trumps_ && hand_[partner][suit] == 0 &&
                 hand_[partner][trumps_] != 0);
    }

    // Whether North-South can take every trick left by leading winners only,
    // cards above all of East-West's in their suit, so that nothing East-West
    // play matters: side suits are led once East-West's trumps are drawn.
    bool cash_out(int leader)
    {
        int winners = 0;
        for (int suit = 0; suit < 4; suit++) {
            const int theirs = highest(hand_[SEAT_WEST][suit] | hand_[SEAT_EAST][suit]);
            above_[suit] = ~((Mask(2) << theirs) - 1);
            winners += __builtin_popcount((hand_[SEAT_SOUTH][suit] | hand_[SEAT_NORTH][suit]) & above_[suit]);
        }
        const int left = cards_left(leader);
        if (winners < left)
            return false;
        int west = 0, east = 0;
        if (trumps_ != STRAIN_NT) {
            west = __builtin_popcount(hand_[SEAT_WEST][trumps_]);
            east = __builtin_popcount(hand_[SEAT_EAST][trumps_]);
        }
        budget_ = 40;
        return cash_from(leader, left, west, east);
    }

    // leader leads a winner to each of the left tricks; west and east: the
    // trumps East-West still hold.
    bool cash_from(int leader, int left, int west, int east)
    {
        if (left == 0)
            return true;
        if (--budget_ < 0)
            return false;
        const int partner = (leader + 2) % 4;
        const bool drawn = west == 0 && east == 0;
        for (int suit = 0; suit < 4; suit++) {
            if (!drawn && suit != trumps_)
                continue;
            const Mask leads = hand_[leader][suit] & above_[suit];
            for (Mask l = leads; l != 0; l &= l - 1) {
                const int lead = lowest(l);
                const Mask lead_bit = Mask(1) << lead;
                // Partner follows suit when he can, else plays any card.
                const Mask same = hand_[partner][suit];
                for (int u = 0; u < 4; u++) {
                    if (same != 0 && u != suit)
                        continue;
                    for (Mask p = hand_[partner][u]; p != 0; p &= p - 1) {
                        const int card = lowest(p);
                        const Mask card_bit = Mask(1) << card;
                        int winner = leader;
                        if ((u == suit && card > lead) || (u == trumps_ && suit != trumps_))
                            winner = partner;
                        hand_[leader][suit] &= ~lead_bit;
                        hand_[partner][u] &= ~card_bit;
                        const bool trump_trick = suit == trumps_;
                        const bool all = cash_from(winner, left - 1, trump_trick && west ? west - 1 : west,
                                                   trump_trick && east ? east - 1 : east);
                        hand_[leader][suit] |= lead_bit;
                        hand_[partner][u] |= card_bit;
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

    // How many of North-South's cards of the suit the East-West seat's best
    // card there beats: the worth of keeping the suit, for the order of
    // discards.
    int guarded(int seat, int suit) const
    {
        const Mask below = (Mask(1) << highest(hand_[seat][suit])) - 1;
        return __builtin_popcount((hand_[SEAT_SOUTH][suit] | hand_[SEAT_NORTH][suit]) & below);
    }

    int holder(int suit, int rank) const
    {
        for (int seat = 0; seat < 4; seat++)
            if (hand_[seat][suit] >> rank & 1)
                return seat;
        return -1;
    }

    // The cards seat may play to trick t, one for each run of cards that
    // play alike, best first: for North-South the cheapest card that wins
    // the trick so far, then the low cards; for East-West the cards that
    // beat the trick so far, highest first, then the low cards. Cards of one
    // hand play alike when no card still out (on the trick too) lies between
    // them; for East-West, when no card of North-South's does, for whether a
    // trick goes to North-South depends only on how East-West's best card
    // compares with North-South's.
    int choices(int seat, const Trick& t, Move* moves) const
    {
        int count = 0;
        const bool follows = t.led >= 0 && hand_[seat][t.led] != 0;
        const bool ours = north_south(seat);
        for (int suit = 0; suit < 4; suit++) {
            if (follows && suit != t.led)
                continue;
            if (ours && t.led < 0 && losing_lead(seat, suit))
                continue;
            const Mask mine = hand_[seat][suit], all = out(suit);
            // For North-South every other card out parts two of their
            // cards; for East-West only North-South's do.
            const Mask parting = ours ? all & ~mine
                                      : hand_[SEAT_SOUTH][suit] | hand_[SEAT_NORTH][suit] | ns_table_[suit];
            const Mask apart = mine | parting;
            for (Mask left = mine; left != 0; left &= left - 1) {
                // The highest card of each run stands for the run.
                const int rank = lowest(left);
                const Mask above = apart & ~((Mask(2) << rank) - 1);
                if (mine & above & (~above + 1))
                    continue;
                Move m{suit, rank, 0};
                const Trick after = add(t, seat, suit, rank);
                const bool takes = after.seat == seat;
                const bool top = rank == highest(all);
                if (t.led < 0)
                    m.score = top ? 100 + rank + (suit == trumps_ ? 20 : 0) : 20 - rank;
                else if (ours)
                    m.score = north_south(after.seat) ? (takes ? 60 - rank : 80 - rank) : 20 - rank;
                else if (takes)
                    m.score = 60 + rank;
                else if (t.led >= 0 && suit != t.led && suit != trumps_)
                    m.score = 40 - 2 * guarded(seat, suit) - rank;
                else
                    m.score = 20 - rank;
                moves[count++] = m;
            }
        }
        for (int i = 1; i < count; i++)
            for (int j = i; j > 0 && moves[j].score > moves[j - 1].score; j--)
                std::swap(moves[j], moves[j - 1]);
        return count;
    }

    Mask hand_[4][4];  // [seat][suit]: the cards held
    Mask table_[4];    // [suit]: the cards on the current trick
    Mask ns_table_[4]; // [suit]: North-South's among them
    Mask above_[4];    // [suit]: the ranks above East-West's cards, for cash_out
    int budget_;       // positions cash_out may still look at
    int trumps_;
    Memo known_;
};

}  // namespace

void Win::claim_search()
{
    AllTricks search(*this);
    result = search.decide(*this) ? 2 : 0;
}

void Win::claim()
{
    claim_search();
    if (result == 0) {
        say("The claim is refused: East-West can take a trick");
        return;
    }

    // The tricks left, this one included, go to North-South.
    ns_tricks += 14 - trick_no;
    trick_no = 13;
    cards_in_trick = 0;
    mode = MODE_HAND_OVER;

    // The table with every hand face up, as the claim leaves them, drawn
    // afresh on black.
    const int kept[3] = {show_west, show_north, show_east};
    show_west = show_north = show_east = 1;
    FillRectangle(0, 0, win_w, win_h, "#000000");
    displ4();
    show_west = kept[0], show_north = kept[1], show_east = kept[2];

    hand_over();
}

void Win::recommend()
{
    lay_w = win_w;
    lay_h = win_h;

    // The choice must leave no trace: the trick and the plans that the
    // card-choice rules keep from trick to trick stay as they were.
    int kept_suit[5], kept_rank[5], kept_finesse[4], kept_cashing[20], kept_holdup[4];
    std::copy(trick_suit, trick_suit + 5, kept_suit);
    std::copy(trick_rank, trick_rank + 5, kept_rank);
    std::copy(finesse, finesse + 4, kept_finesse);
    std::copy(cashing, cashing + 20, kept_cashing);
    std::copy(holdup, holdup + 4, kept_holdup);
    const int kept_long = long_suit, kept_short = tricks_short, kept_round = first_trump_round;

    assist_mode = ASSIST_RECOMMEND;
    play();
    const Sprite face = sprites::card_on_table(trick_suit[cards_in_trick], trick_rank[cards_in_trick]);

    std::copy(kept_suit, kept_suit + 5, trick_suit);
    std::copy(kept_rank, kept_rank + 5, trick_rank);
    std::copy(kept_finesse, kept_finesse + 4, finesse);
    std::copy(kept_cashing, kept_cashing + 20, cashing);
    std::copy(kept_holdup, kept_holdup + 4, holdup);
    long_suit = kept_long, tricks_short = kept_short, first_trump_round = kept_round;

    const Point at = trick_spot(to_play, lay_w, lay_h);
    DrawImage4(at.x, at.y, face.w, face.h, face.x, face.y, sheet1);
}
