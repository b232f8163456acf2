// The claim's search: whether North-South take every trick left, whatever
// East-West play. An AND-OR search of the rest of the play on this thread:
// North-South choose the cards of both their hands, and any trick that
// East-West win refutes the line.
#include "play/claim.h"

#include "app/win.h"
#include "play/claim_order.h"
#include "play/claim_position.h"
#include "play/claim_rules.h"
#include "play/claim_table.h"

namespace claim {

namespace {

class Search {
public:
    Search(const Win& w, const ClaimRules& rules) : rules_(rules)
    {
        for (int seat = 0; seat < 4; seat++)
            for (int suit = 0; suit < 4; suit++) {
                p_.hand[seat][suit] = 0;
                for (int rank = 2; rank <= RANK_ACE; rank++)
                    if (w.hand[seat][suit][rank] != 0)
                        p_.hand[seat][suit] |= Mask(1) << rank;
            }
        p_.trumps = w.trumps;
        for (int suit = 0; suit < 4; suit++)
            p_.table[suit] = p_.ns_table[suit] = 0;
    }

    // The trick as it stands: cards 1 .. cards_in_trick - 1 played by the
    // leader and the seats after him, to_play on play now.
    bool decide(const Win& w)
    {
        Trick t;
        const int by_position[4] = {w.leader, w.second_hand, w.third_hand, w.fourth_hand};
        const int on_table = w.cards_in_trick - 1;
        for (int k = 1; k <= on_table; k++) {
            const int suit = w.trick_suit[k], rank = w.trick_rank[k];
            t = p_.add(t, by_position[k - 1], suit, rank);
            p_.table[suit] |= Mask(1) << rank;
            if (north_south(by_position[k - 1]))
                p_.ns_table[suit] |= Mask(1) << rank;
        }
        for (int suit = 0; suit < 4; suit++)
            line_code_[suit] = codes_.code(p_, suit);
        p_.tricks = p_.cards_left(w.to_play);
        return from(w.to_play, on_table, t);
    }

    long positions() const { return positions_; }

private:
    // seat plays the card at position pos (0..3) of trick t. Positions at
    // the start of a trick are remembered; touched: the suits of the trick
    // just played, where this position differs from those its other lines
    // led to.
    bool from(int seat, int pos, const Trick& t, unsigned touched = 15)
    {
        positions_++;
        Key key{};
        uint64_t code[4];
        if (pos == 0) {
            if (p_.tricks == 0)
                return true;
            for (int suit = 0; suit < 4; suit++)
                code[suit] = touched >> suit & 1 ? codes_.code(p_, suit) : line_code_[suit];
            key = key_from(code, seat);
            const int known = known_.find(key);
            if (known >= 0)
                return known != 0;
            if (plainly_lost(seat, code, touched)) {
                known_.put(key, false);
                return false;
            }
            // North-South taking the rest with winners alone costs more to
            // see than the counts that show a position lost.
            if (rules_.cash_out && north_south(seat) && cash_out(p_, seat)) {
                known_.put(key, true);
                return true;
            }
        }

        Move moves[13];
        const int count = choices(p_, rules_, seat, t, pos, moves);
        const bool ours = north_south(seat);
        bool answer = !ours;
        uint64_t kept_code[4];
        if (pos == 0)
            for (int suit = 0; suit < 4; suit++)
                kept_code[suit] = line_code_[suit], line_code_[suit] = code[suit];
        for (int i = 0; i < count; i++) {
            if (play(seat, pos, t, moves[i]) == ours) {
                answer = ours;
                break;
            }
        }
        if (pos == 0) {
            for (int suit = 0; suit < 4; suit++)
                line_code_[suit] = kept_code[suit];
            known_.put(key, answer);
        }
        return answer;
    }

    // seat plays the move and the search goes on: whether North-South then
    // take every trick.
    bool play(int seat, int pos, const Trick& t, const Move& m)
    {
        const Trick next = p_.add(t, seat, m.suit, m.rank);
        const Mask bit = Mask(1) << m.rank;
        p_.hand[seat][m.suit] &= ~bit;
        bool all;
        if (pos < 3) {
            p_.table[m.suit] |= bit;
            if (north_south(seat))
                p_.ns_table[m.suit] |= bit;
            all = from((seat + 1) % 4, pos + 1, next);
            p_.table[m.suit] &= ~bit;
            p_.ns_table[m.suit] &= ~bit;
        } else if (!north_south(next.seat)) {
            all = false;
        } else {
            // The trick is North-South's; its cards leave the table.
            Mask kept[4], kept_ns[4];
            unsigned touched = 1u << m.suit;
            for (int suit = 0; suit < 4; suit++) {
                kept[suit] = p_.table[suit], p_.table[suit] = 0;
                kept_ns[suit] = p_.ns_table[suit], p_.ns_table[suit] = 0;
                touched |= (kept[suit] != 0) << suit;
            }
            p_.tricks--;
            all = from(next.seat, 0, Trick(), touched);
            p_.tricks++;
            for (int suit = 0; suit < 4; suit++)
                p_.table[suit] = kept[suit], p_.ns_table[suit] = kept_ns[suit];
        }
        p_.hand[seat][m.suit] |= bit;
        return all;
    }

    // At the start of a trick led by leader, whether East-West plainly take
    // a trick: the cheap counts first, then the looks at positions near this
    // one.
    bool plainly_lost(int leader, const uint64_t* code, unsigned touched)
    {
        return (rules_.trumps_drawn_too_late && trumps_drawn_too_late(p_)) ||
               (rules_.guards_hold && guards_hold(p_)) ||
               (rules_.no_winning_lead && north_south(leader) && no_winning_lead(p_, leader)) ||
               (rules_.lost_neighbour && lost_neighbour(p_, codes_, known_, leader, code, touched));
    }

    Position p_;
    ClaimRules rules_;
    OutcomeTable known_;
    SuitCodes codes_;
    uint64_t line_code_[4];  // [suit]: its part of the key at the last start of a trick on this line
    long positions_ = 0;     // every position met, one for each card played in the search, and the first
};

}  // namespace

}  // namespace claim

bool all_tricks(const Win& w, const ClaimRules& rules, long* positions)
{
    claim::Search search(w, rules);
    const bool all = search.decide(w);
    if (positions)
        *positions = search.positions();
    return all;
}
