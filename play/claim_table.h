// The table of outcomes of the claim's search: whether North-South take
// every trick from each position met at the start of a trick.
#pragma once

#include <vector>

#include "play/claim_position.h"

namespace claim {

// An open hash table that doubles when half full. Bit 63 of a slot's second
// word marks it used, bit 62 holds the outcome. Beside it, eight bits a slot, a
// sieve of the positions stored as lost: small enough to stay in the cache,
// it answers most looks for a lost position not stored without a look into
// the table.
class OutcomeTable {
public:
    OutcomeTable() : slots_(1 << 12), sieve_(slots_.size() / 8, 0) {}

    // False when k is not stored as lost; true when it may be.
    bool may_be_lost(const Key& k) const
    {
        const size_t h = sieve_bit(k);
        return sieve_[h >> 6] >> (h & 63) & 1;
    }

    // 0 or 1 as stored, -1 for a position not met yet.
    int find(const Key& k) const
    {
        const size_t last = slots_.size() - 1;
        for (size_t i = hash_key(k) & last;; i = (i + 1) & last) {
            const Key& s = slots_[i];
            if (!(s.b & USED))
                return -1;
            if (s.a == k.a && (s.b & ~(USED | WON)) == k.b)
                return (s.b & WON) != 0;
        }
    }

    void put(const Key& k, bool won)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        place(Key{k.a, k.b | USED | (won ? WON : 0)});
        used_++;
    }

private:
    static constexpr uint64_t USED = uint64_t(1) << 63, WON = uint64_t(1) << 62;

    static Key bare(const Key& slot) { return Key{slot.a, slot.b & ~(USED | WON)}; }

    // The bit of the sieve for a position; other bits of the hash than the
    // slot's, so that neighbouring slots spread over it.
    size_t sieve_bit(const Key& k) const { return (hash_key(k) >> 7) & ((sieve_.size() << 6) - 1); }

    void place(const Key& slot)
    {
        const size_t last = slots_.size() - 1;
        size_t i = hash_key(bare(slot)) & last;
        while (slots_[i].b & USED)
            i = (i + 1) & last;
        slots_[i] = slot;
        if (!(slot.b & WON)) {
            const size_t h = sieve_bit(bare(slot));
            sieve_[h >> 6] |= uint64_t(1) << (h & 63);
        }
    }

    void grow()
    {
        std::vector<Key> old(2 * slots_.size(), Key{0, 0});
        old.swap(slots_);
        sieve_.assign(slots_.size() / 8, 0);
        for (const Key& s : old)
            if (s.b & USED)
                place(s);
    }

    std::vector<Key> slots_;
    std::vector<uint64_t> sieve_;
    size_t used_ = 0;
};

}  // namespace claim
