// The user's claim of the remaining tricks, decided by a search of the rest
// of the play, and the card that the computer recommends for the user.
#include "play/claim.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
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

// How many cards the mask holds (without a call into the runtime library,
// which the builtin becomes on a plain x86-64 target).
int cards(Mask m)
{
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return int((m * 0x01010101u) >> 24);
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

// A hash of a position's key, for the tables of outcomes.
size_t hash_key(uint64_t a, uint64_t b)
{
    const uint64_t h = (a ^ b * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 32));
}

// The outcome of every position met at the start of a trick: an open hash
// table that doubles when half full. Bit 63 of a slot's second word marks
// it used, bit 62 holds the outcome. Beside it, eight bits a slot, a sieve
// of the positions stored as lost: small enough to stay in the cache, it
// answers most looks for a lost position not stored without a look into
// the table.
class Memo {
public:
    Memo() : slots_(1 << 12), marks_(slots_.size() / 8, 0) {}

    // False when k is not stored as lost; true when it may be.
    bool may_be_lost(const Key& k) const
    {
        const size_t h = mark(k);
        return marks_[h >> 6] >> (h & 63) & 1;
    }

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

    static size_t hash(const Key& k) { return hash_key(k.a, k.b & ~(USED | WON)); }

    // The bit of the sieve for a position; other bits of the hash than the
    // slot's, so that neighbouring slots spread over it.
    size_t mark(const Key& k) const { return (hash(k) >> 7) & ((marks_.size() << 6) - 1); }

    void place(const Key& slot)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = hash(slot) & mask;
        while (slots_[i].b & USED)
            i = (i + 1) & mask;
        slots_[i] = slot;
        if (!(slot.b & WON)) {
            const size_t h = mark(slot);
            marks_[h >> 6] |= uint64_t(1) << (h & 63);
        }
    }

    void grow()
    {
        std::vector<Key> old(2 * slots_.size(), Key{0, 0});
        old.swap(slots_);
        marks_.assign(slots_.size() / 8, 0);
        for (const Key& s : old)
            if (s.b & USED)
                place(s);
    }

    std::vector<Key> slots_;
    std::vector<uint64_t> marks_;
    size_t used_ = 0;
};

// The outcomes that several searches of one position, run at once, give
// each other: a fixed table whose slots are written once each. A search
// claims an empty slot by setting its first word, the key's first half
// with bit 63 set, then writes the second; a reader takes the slot only
// once the second word is there. A full table takes no more, which costs
// only looks: every search keeps its own table too.
class Shared {
public:
    Shared() : slots_(new Slot[SIZE]()) {}

    int find(const Key& k) const
    {
        const uint64_t first = k.a | TAKEN;
        for (size_t i = hash(k), n = 0; n < PROBES; i = (i + 1) & (SIZE - 1), n++) {
            const uint64_t a = slots_[i].a.load(std::memory_order_acquire);
            if (a == 0)
                return -1;
            if (a == first) {
                const uint64_t b = slots_[i].b.load(std::memory_order_acquire);
                if ((b & DONE) && (b & ~(DONE | WON)) == k.b)
                    return (b & WON) != 0;
            }
        }
        return -1;
    }

    void put(const Key& k, bool value)
    {
        const uint64_t first = k.a | TAKEN;
        for (size_t i = hash(k), n = 0; n < PROBES; i = (i + 1) & (SIZE - 1), n++) {
            uint64_t empty = 0;
            if (slots_[i].a.load(std::memory_order_relaxed) == 0 &&
                slots_[i].a.compare_exchange_strong(empty, first, std::memory_order_acq_rel)) {
                slots_[i].b.store(k.b | DONE | (value ? WON : 0), std::memory_order_release);
                return;
            }
        }
    }

private:
    static constexpr size_t SIZE = size_t(1) << 18, PROBES = 32;
    static constexpr uint64_t TAKEN = uint64_t(1) << 63, DONE = uint64_t(1) << 63, WON = uint64_t(1) << 62;

    static size_t hash(const Key& k) { return hash_key(k.a, k.b) & (SIZE - 1); }

    struct Slot {
        std::atomic<uint64_t> a, b;
    };
    std::unique_ptr<Slot[]> slots_;
};

// One choice of card, standing for all the cards of its hand that play
// alike; ordered by score.
struct Move {
    int suit, rank, score;
};

// Whether North-South take every trick left, whatever East-West play: an
// AND-OR search of the rest of the play. North-South choose the cards of
// both their hands; any trick that East-West win refutes the line. A
// search may be given a number of positions to look at (it gives up past
// them), and may be one of several that share what they find and stop
// when one of them has the answer; given up or stopped, it keeps what it
// had found, and can be started again.
class AllTricks {
public:
    // id: 0 for the first search of a position; the others try North-South's
    // cards in orders of their own, so that each finds first what the others
    // will need.
    AllTricks(const Win& w, long positions, unsigned id = 0) : positions_(positions), id_(id)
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
        for (int suit = 0; suit < 4; suit++)
            code_[suit] = suit_code(suit);
        tricks_ = cards_left(w.to_play);
        return from(w.to_play, played, t);
    }

    // Whether the last decide gave up or was stopped before its answer.
    bool gave_up() const { return gave_up_; }

    // From now on, share outcomes through the table and stop when told;
    // with no limit on the positions looked at.
    void join(Shared& shared, const std::atomic<bool>& stop)
    {
        shared_ = &shared;
        stop_ = &stop;
        positions_ = -1;
        gave_up_ = false;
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
    // the start of a trick are remembered; touched: the suits of the trick
    // just played, where this position differs from those its other lines
    // led to.
    bool from(int seat, int pos, const Trick& t, unsigned touched = 15)
    {
        // Given up or stopped: every line returns at once, and nothing found
        // after this is kept, for it is not an outcome.
        if (gave_up_)
            return false;
        Key key{};
        uint64_t code[4];
        if (pos == 0) {
            if (tricks_ == 0)
                return true;
            if ((positions_ >= 0 && positions_-- == 0) || (stop_ && stop_->load(std::memory_order_relaxed))) {
                gave_up_ = true;
                return false;
            }
            for (int suit = 0; suit < 4; suit++)
                code[suit] = touched >> suit & 1 ? suit_code(suit) : code_[suit];
            key = key_from(code, seat);
            int known = known_.find(key);
            if (known < 0 && shared_ && (known = shared_->find(key)) >= 0)
                known_.put(key, known != 0);
            if (known >= 0)
                return known != 0;
            if (lost_at_a_glance(seat)) {
                remember(key, false);
                return false;
            }
            if (lost_neighbour(seat, code, touched)) {
                remember(key, false);
                return false;
            }
            if (north_south(seat) && cash_out(seat)) {
                remember(key, true);
                return true;
            }
        }

        Move moves[13];
        const int count = choices(seat, t, pos, moves);
        const bool ours = north_south(seat);
        bool result = !ours;
        uint64_t line[4];
        if (pos == 0)
            for (int suit = 0; suit < 4; suit++)
                line[suit] = code_[suit], code_[suit] = code[suit];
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
                unsigned touched = 1u << m.suit;
                for (int s = 0; s < 4; s++) {
                    kept[s] = table_[s], table_[s] = 0;
                    kept_ns[s] = ns_table_[s], ns_table_[s] = 0;
                    touched |= (kept[s] != 0) << s;
                }
                tricks_--;
                all = from(next.seat, 0, Trick(), touched);
                tricks_++;
                for (int s = 0; s < 4; s++)
                    table_[s] = kept[s], ns_table_[s] = kept_ns[s];
            }
            hand_[seat][m.suit] |= bit;
            if (all == ours) {
                result = ours;
                break;
            }
        }
        if (pos == 0) {
            for (int suit = 0; suit < 4; suit++)
                code_[suit] = line[suit];
            if (!gave_up_)
                remember(key, result);
        }
        return result;
    }

    // The outcome of a position, for this search and those beside it.
    void remember(const Key& key, bool value)
    {
        known_.put(key, value);
        if (shared_)
            shared_->put(key, value);
    }

    // Whether a position met before and lost differs from this one in a
    // single pair of cards of a suit: a card of North or South and a higher
    // card of East-West's with no card of his partner's between them, their
    // holders exchanged. The exchange gives North-South the better position:
    // every trick they win here they win there too, by the same hand (the
    // raised card beats more of East-West's and still ranks as before
    // against its partner's), so a line that takes all tricks here takes
    // them there. Thus the better position lost means this one is lost.
    // (The other way, a worse position won, finds too few positions to pay
    // for its looks.) Only the suits touched by the last trick are looked
    // at: the positions met before that differ in one pair of cards are
    // mostly those where a card of that trick was another.
    bool lost_neighbour(int leader, const uint64_t* code, unsigned touched)
    {
        for (int suit = 0; suit < 4; suit++) {
            const Mask ew = hand_[SEAT_WEST][suit] | hand_[SEAT_EAST][suit];
            if (ew == 0 || !(touched >> suit & 1))
                continue;
            for (int mine : {SEAT_NORTH, SEAT_SOUTH}) {
                const Mask partner = hand_[(mine + 2) % 4][suit];
                for (Mask m = hand_[mine][suit]; m != 0; m &= m - 1) {
                    const int x = lowest(m);
                    const Mask xb = Mask(1) << x;
                    // East-West's cards between x and the partner's next card up.
                    const Mask up = ~((xb << 1) - 1), p_up = partner & up;
                    const Mask up_to = p_up ? (Mask(1) << lowest(p_up)) - 1 : ~Mask(0);
                    for (Mask t = ew & up & up_to; t != 0; t &= t - 1) {
                        const int y = lowest(t);
                        const Mask yb = Mask(1) << y;
                        const int ys = hand_[SEAT_WEST][suit] & yb ? SEAT_WEST : SEAT_EAST;
                        hand_[mine][suit] ^= xb | yb;
                        hand_[ys][suit] ^= xb | yb;
                        uint64_t probe[4] = {code[0], code[1], code[2], code[3]};
                        probe[suit] = suit_code(suit);
                        const Key near = key_from(probe, leader);
                        const bool lost = known_.may_be_lost(near) && known_.find(near) == 0;
                        hand_[mine][suit] ^= xb | yb;
                        hand_[ys][suit] ^= xb | yb;
                        if (lost)
                            return true;
                    }
                }
            }
        }
        return false;
    }

    int cards_left(int seat) const
    {
        int n = 0;
        for (int suit = 0; suit < 4; suit++)
            n += cards(hand_[seat][suit]);
        return n;
    }

    // The part of the position's key that one suit makes. The same holdings
    // of a suit come back again and again, in the search and in the looks at
    // neighbouring positions, so their parts are kept in a small table.
    uint64_t suit_code(int suit)
    {
        const uint64_t holdings = uint64_t(hand_[SEAT_SOUTH][suit] >> 2) | uint64_t(hand_[SEAT_WEST][suit] >> 2) << 13 |
                                  uint64_t(hand_[SEAT_NORTH][suit] >> 2) << 26 |
                                  uint64_t(hand_[SEAT_EAST][suit] >> 2) << 39;
        // Kept one up, so that an empty slot matches no holdings.
        Part& part = parts_[(holdings * 0x9E3779B97F4A7C15ull) >> (64 - PART_BITS)];
        if (part.holdings != holdings + 1) {
            part.holdings = holdings + 1;
            part.code = make_suit_code(suit);
        }
        return part.code;
    }

    uint64_t make_suit_code(int suit) const
    {
        const Mask north = hand_[SEAT_NORTH][suit], south = hand_[SEAT_SOUTH][suit];
        const Mask ns = north | south, west = hand_[SEAT_WEST][suit];
        uint64_t c = 0;
        int n = 0, wests = 0, easts = 0;
        for (Mask all = ns | west | hand_[SEAT_EAST][suit]; all != 0;) {
            const int rank = highest(all);
            const Mask bit = Mask(1) << rank;
            all ^= bit;
            if (ns & bit) {
                c = c << 2 * wests | (0x5555555u & ((1u << 2 * wests) - 1));
                c = c << 2 * easts | (0xFFFFFFFu & ((1u << 2 * easts) - 1));
                n += wests + easts + 1;
                wests = easts = 0;
                c = c << 2 | (north & bit ? SEAT_NORTH : SEAT_SOUTH);
            } else if (west & bit) {
                wests++;
            } else {
                easts++;
            }
        }
        c = c << 2 * wests | (0x5555555u & ((1u << 2 * wests) - 1));
        c = c << 2 * easts | (0xFFFFFFFu & ((1u << 2 * easts) - 1));
        n += wests + easts;
        return c | uint64_t(n) << 26;
    }

    // The key of the position from its suits' parts and the leader.
    static Key key_from(const uint64_t* code, int leader)
    {
        return Key{code[0] | code[1] << 30 | uint64_t(leader) << 60, code[2] | code[3] << 30};
    }

    // At the start of a trick led by leader, whether East-West plainly take
    // a trick: cheap counts, looked at before the lookups of positions near
    // this one. (Whether North-South plainly take them all, cash_out, costs
    // more and comes after those.)
    bool lost_at_a_glance(int leader) const
    {
        return (trumps_ != STRAIN_NT && trumps_drawn_too_late()) || guards_hold() ||
               (north_south(leader) && no_winning_lead(leader));
    }

    // If North-South take every trick, each defender plays all his trumps,
    // one a trick, and each trick in which he plays one, led or ruffing, is
    // won by a higher trump of North-South's, a different one each time. So
    // for his j best trumps North-South need j trumps above the lowest of
    // them. This holds for every play of East-West; with j = 1 it is the top
    // trump out, with j his whole length a defender longer in trumps than
    // North-South together.
    bool trumps_drawn_too_late() const
    {
        const Mask ours = hand_[SEAT_NORTH][trumps_] | hand_[SEAT_SOUTH][trumps_];
        for (int seat : {SEAT_WEST, SEAT_EAST}) {
            int j = 0;
            for (Mask d = hand_[seat][trumps_]; d != 0;) {
                const int rank = highest(d);
                d ^= Mask(1) << rank;
                if (cards(ours >> (rank + 1)) < ++j)
                    return true;
            }
        }
        return false;
    }

    // With no trumps in North-South's hands (so none that matter at all), a
    // count of the leads they can make. They lead every trick, and a trick
    // led in a suit takes a card of it from each of their hands that holds
    // one, so they lead a suit at most as often as its longer holding
    // between them. A defender's guard in one suit (guard_leads) lowers that
    // count further; West and East may each guard a suit of his own (two in
    // one hand can be squeezed). When even the best choice of guards leaves
    // North-South fewer leads than tricks, some lead loses a trick.
    bool guards_hold() const
    {
        if (trumps_ != STRAIN_NT && (hand_[SEAT_NORTH][trumps_] | hand_[SEAT_SOUTH][trumps_]))
            return false;
        int longer[4], west[4], east[4];
        for (int suit = 0; suit < 4; suit++) {
            longer[suit] = std::max(cards(hand_[SEAT_NORTH][suit]), cards(hand_[SEAT_SOUTH][suit]));
            west[suit] = guard_leads(SEAT_WEST, suit);
            east[suit] = guard_leads(SEAT_EAST, suit);
        }
        const int tricks = tricks_;
        for (int w = -1; w < 4; w++)
            for (int e = -1; e < 4; e++) {
                int leads = 0;
                for (int suit = 0; suit < 4; suit++) {
                    int most = longer[suit];
                    if (suit == w)
                        most = std::min(most, west[suit]);
                    if (suit == e)
                        most = std::min(most, east[suit]);
                    leads += most;
                }
                if (leads < tricks)
                    return true;
            }
        return false;
    }

    // How many leads of the suit North-South can win, at no trumps, against
    // the East-West seat that keeps his cards of it: a large number where he
    // has no guard.
    //
    // With a card above all of North-South's he keeps it to his last card and
    // plays it to the first lead of the suit, which is then lost: none.
    //
    // Else let d1 > d2 > .. be his cards and c(j) the number of
    // North-South's above dj. He plays a card of the suit only to its leads
    // or when he holds nothing else, always his lowest, so his cards go from
    // the bottom up. Each lead to which he plays one of d1 .. dj is won by a
    // different card of North-South's above dj: at most c(j) of them. Once
    // he holds only the suit (p cards, the p tricks left) he plays one to
    // every trick; before that, each lead takes one card of his. Counting
    // both parts, the leads number at most length - j + c(j), for each j
    // with c(j) < j. (Were no such point ever reached, all his cards would go
    // to leads, d1 .. dj among them, which c(j) < j forbids.)
    int guard_leads(int seat, int suit) const
    {
        const Mask ns = hand_[SEAT_NORTH][suit] | hand_[SEAT_SOUTH][suit];
        const int length = cards(hand_[seat][suit]);
        int best = 99, j = 0;
        for (Mask d = hand_[seat][suit]; d != 0;) {
            const int rank = highest(d);
            d ^= Mask(1) << rank;
            j++;
            const int above = cards(ns >> (rank + 1));
            if (j == 1 && above == 0)
                return 0;
            if (above < j)
                best = std::min(best, length - j + above);
        }
        return best;
    }

    // Whatever the leader leads, the lead loses the trick.
    bool no_winning_lead(int leader) const
    {
        for (int suit = 0; suit < 4; suit++)
            if (hand_[leader][suit] != 0 && highest(hand_[leader][suit]) >= lowest_winning_lead(leader, suit))
                return false;
        return true;
    }

    // The lowest card of the suit whose lead may win the trick: 0 when
    // partner can ruff it, else above East-West's best card of the suit when
    // that beats all of partner's, and none (15) when a defender with no
    // card of the suit holds a trump.
    int lowest_winning_lead(int leader, int suit) const
    {
        const int partner = (leader + 2) % 4;
        const bool side = trumps_ != STRAIN_NT && suit != trumps_;
        if (side && hand_[partner][suit] == 0 && hand_[partner][trumps_] != 0)
            return 0;
        if (side)
            for (int seat : {SEAT_WEST, SEAT_EAST})
                if (hand_[seat][suit] == 0 && hand_[seat][trumps_] != 0)
                    return 15;
        const int theirs = highest(hand_[SEAT_WEST][suit] | hand_[SEAT_EAST][suit]);
        return highest(hand_[partner][suit]) < theirs ? theirs : 0;
    }

    // Whether seat, to play next, holds a card that beats the trick so far.
    bool can_beat(int seat, const Trick& t) const
    {
        const Mask led = hand_[seat][t.led];
        if (led != 0)
            return t.suit == t.led && highest(led) > t.rank;
        if (trumps_ == STRAIN_NT || hand_[seat][trumps_] == 0)
            return false;
        return t.suit != trumps_ || highest(hand_[seat][trumps_]) > t.rank;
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
            winners += cards((hand_[SEAT_SOUTH][suit] | hand_[SEAT_NORTH][suit]) & above_[suit]);
        }
        const int left = tricks_;
        if (winners < left)
            return false;
        int west = 0, east = 0;
        if (trumps_ != STRAIN_NT) {
            west = cards(hand_[SEAT_WEST][trumps_]);
            east = cards(hand_[SEAT_EAST][trumps_]);
        }
        budget_ = 10;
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
        return cards((hand_[SEAT_SOUTH][suit] | hand_[SEAT_NORTH][suit]) & below);
    }

    // The cards of the suit in a hand that leave the trick's winning card as
    // it is: below it in its suit, or discards. Given one of them, the trick
    // goes on alike, and the hand keeps the others. A defender left with a
    // higher card of a suit instead of a lower one can do whatever he could
    // with the lower, and beat more; so can a hand of North-South's, as long
    // as none of his partner's cards of the suit lies between the two: what
    // the higher card takes then is either East-West's trick or the trick
    // the lower one would take too.
    Mask idle_cards(const Trick& t, int suit, Mask mine) const
    {
        if (t.led < 0)
            return 0;
        if (suit == t.suit)
            return mine & ((Mask(1) << t.rank) - 1);
        return suit == trumps_ ? 0 : mine;
    }

    // Of the idle cards, those worth trying: the lowest, and for
    // North-South the lowest between each two of partner's cards; each as
    // the highest card of its run.
    static Mask lowest_idle(Mask idle, Mask partner, Mask mine, Mask apart)
    {
        Mask kept = 0;
        while (idle != 0) {
            const int low = lowest(idle);
            kept |= Mask(1) << top_of_run(low, mine, apart);
            const Mask above = partner & ~((Mask(2) << low) - 1);
            idle &= above ? ~((Mask(1) << lowest(above)) - 1) : 0;
        }
        return kept;
    }

    // The highest card of the run of mine that holds rank: cards of mine
    // with none of apart's other cards between them.
    static int top_of_run(int rank, Mask mine, Mask apart)
    {
        for (Mask up = apart & ~((Mask(2) << rank) - 1); up != 0 && (mine >> lowest(up) & 1); up &= up - 1)
            rank = lowest(up);
        return rank;
    }

    // Whether the run of mine that holds rank goes on below it: the next
    // card of apart down is mine.
    static bool run_goes_on(int rank, Mask mine, Mask apart)
    {
        const Mask below = apart & ((Mask(1) << rank) - 1);
        return below != 0 && (mine >> highest(below) & 1);
    }

    // The cards out that part two of seat's cards of the suit into two runs:
    // for North-South every other card out; for East-West only
    // North-South's, in hand or on the trick.
    Mask parting(bool ours, int suit, Mask mine) const
    {
        return ours ? out(suit) & ~mine : hand_[SEAT_SOUTH][suit] | hand_[SEAT_NORTH][suit] | ns_table_[suit];
    }

    // The cards seat may play to trick t, one for each run of cards that
    // play alike, best first: for North-South the cheapest card that wins
    // the trick so far, then the low cards; for East-West the cards that
    // take the trick, highest first, then the low cards, lowest first, and
    // discards from the suits they least need. A card of second hand that
    // third hand can beat counts as a low one: played high, it seldom takes
    // the trick, and tried among the low cards it shortens the search; but
    // not one from a sequence, whose lower card gains when it is beaten.
    // Cards of one hand play alike when no card still out (on the trick
    // too) lies between them; for East-West, when no card of North-South's
    // does, for whether a trick goes to North-South depends only on how
    // East-West's best card compares with North-South's. Leads that lose
    // the trick at once are left out. pos: seat's place in the trick, 0 to 3.
    int choices(int seat, const Trick& t, int pos, Move* moves) const
    {
        int count = 0;
        const bool follows = t.led >= 0 && hand_[seat][t.led] != 0;
        const bool ours = north_south(seat);
        // A defender following with no card that takes the trick: the
        // lowest card, as the highest of its run.
        if (!ours && follows) {
            const Mask mine = hand_[seat][t.led];
            if (t.suit != t.led || highest(mine) < t.rank) {
                moves[0] = Move{t.led, top_of_run(lowest(mine), mine, mine | parting(false, t.led, mine)), 0};
                return 1;
            }
        }
        const int first = follows ? t.led : 0, last = follows ? t.led : 3;
        for (int suit = first; suit <= last; suit++) {
            const Mask mine = hand_[seat][suit];
            if (mine == 0)
                continue;
            const int lead_floor = ours && t.led < 0 ? lowest_winning_lead(seat, suit) : 0;
            const Mask all = out(suit);
            const int best = highest(all);
            const Mask apart = mine | parting(ours, suit, mine);
            const Mask idle = idle_cards(t, suit, mine);
            const Mask kept = idle ? lowest_idle(idle, ours ? hand_[(seat + 2) % 4][suit] : 0, mine, apart) : 0;
            for (Mask left = mine; left != 0; left &= left - 1) {
                // The highest card of each run stands for the run.
                const int rank = lowest(left);
                const Mask above = apart & ~((Mask(2) << rank) - 1);
                if (mine & above & (~above + 1))
                    continue;
                if ((idle & ~kept) >> rank & 1)
                    continue;
                if (rank < lead_floor)
                    continue;
                const Trick after = add(t, seat, suit, rank);
                // North-South's third card must leave them a trick that the
                // last defender cannot take.
                if (ours && pos == 2 && (!north_south(after.seat) || can_beat((seat + 1) % 4, after)))
                    continue;
                Move m{suit, rank, 0};
                const bool takes = after.seat == seat;
                const bool top = rank == best;
                if (t.led < 0)
                    m.score = top ? 100 + rank : 20 - rank;
                else if (ours)
                    m.score = north_south(after.seat) ? (takes ? 60 - rank : 80 - rank) : 20 - rank;
                else if (takes && pos == 1 && can_beat((seat + 1) % 4, after) && !run_goes_on(rank, mine, apart))
                    m.score = 20 - rank;
                else if (takes)
                    m.score = 60 + rank;
                else if (t.led >= 0 && suit != t.led && suit != trumps_)
                    m.score = 40 - 4 * guarded(seat, suit) - rank;
                else
                    m.score = 20 - rank;
                moves[count++] = m;
            }
        }
        if (id_ != 0 && ours)
            for (int i = 0; i < count; i++)
                moves[i].score += own_order(moves[i]);
        for (int i = 1; i < count; i++)
            for (int j = i; j > 0 && moves[j].score > moves[j - 1].score; j--)
                std::swap(moves[j], moves[j - 1]);
        return count;
    }

    // For a search other than the first, what its own order of North-South's
    // cards adds to a card's score: 0 to 60, a hash of the search, the card
    // and the tricks left.
    int own_order(const Move& m) const
    {
        const unsigned h = (id_ * 0x9E3779B9u) ^ (unsigned(m.suit) * 977u + unsigned(m.rank) * 131u + unsigned(tricks_) * 7919u);
        return 4 * int((h * 0x85EBCA6Bu) >> 28);
    }

    Mask hand_[4][4];  // [seat][suit]: the cards held
    Mask table_[4];    // [suit]: the cards on the current trick
    Mask ns_table_[4]; // [suit]: North-South's among them
    Mask above_[4];    // [suit]: the ranks above East-West's cards, for cash_out
    uint64_t code_[4]; // [suit]: its part of the key at the last start of a trick on this line
    int budget_;       // positions cash_out may still look at
    int tricks_;       // tricks left from the start of the current one
    int trumps_;
    Memo known_;
    long positions_;                           // positions at a trick's start still to look at; -1: no limit
    unsigned id_;                              // which of the searches of the position
    Shared* shared_ = nullptr;                 // the table shared with the other searches
    const std::atomic<bool>* stop_ = nullptr;  // set once one search has the answer
    bool gave_up_ = false;
    // suit_code's table: the four holdings of a suit (one up) and their part
    // of the key.
    struct Part {
        uint64_t holdings = 0, code = 0;
    };
    static constexpr int PART_BITS = 10;
    Part parts_[1 << PART_BITS];
};

}  // namespace

bool all_tricks(const Win& w, int searches, long alone)
{
    auto first = std::make_unique<AllTricks>(w, alone);
    const bool stands = first->decide(w);
    if (!first->gave_up())
        return stands;

    // The other searches, each on a thread of its own, as many as the
    // system will start; the first goes on here. The first to finish
    // answers and stops the others.
    Shared shared;
    std::atomic<bool> stop{false};
    std::atomic<int> answer{-1};
    auto work = [&](AllTricks& search) {
        const bool r = search.decide(w);
        int none = -1;
        if (!search.gave_up() && answer.compare_exchange_strong(none, r))
            stop.store(true);
    };
    auto help = [&](AllTricks& search) {
        try {
            work(search);
        } catch (const std::bad_alloc&) {
            // This one ends; the others go on.
        }
    };
    // The threads are stopped and joined however the first search ends,
    // before their searches go.
    std::vector<std::unique_ptr<AllTricks>> others;
    struct Helpers {
        std::atomic<bool>& stop;
        std::vector<std::thread> threads;
        ~Helpers()
        {
            stop.store(true);
            for (std::thread& t : threads)
                t.join();
        }
    } helpers{stop, {}};
    first->join(shared, stop);
    try {
        others.reserve(size_t(std::max(0, searches - 1)));
        helpers.threads.reserve(size_t(std::max(0, searches - 1)));
        for (int id = 1; id < searches; id++) {
            others.push_back(std::make_unique<AllTricks>(w, -1, unsigned(id)));
            others.back()->join(shared, stop);
            helpers.threads.emplace_back(help, std::ref(*others.back()));
        }
    } catch (const std::exception&) {
        // Fewer searches than asked for: the first needs no help.
    }
    work(*first);
    return answer.load() == 1;
}

void Win::claim_search()
{
    // One search alone answers nearly every claim in a few milliseconds; a
    // longer one goes on with the help of one search for each processor, up
    // to 16 in all.
    static const int processors = int(std::min(16u, std::max(1u, std::thread::hardware_concurrency())));
    result = all_tricks(*this, processors, 5000) ? 2 : 0;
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
