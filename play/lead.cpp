// Lead selection: the card that begins a trick, for every seat. One ladder of
// rules: the declaring side's plans, the opening lead and the next two leads,
// a suit scan whose conditions relax in six levels, fallbacks, and last the
// card within the chosen suit. Every rule may look at all four hands.
#include <algorithm>

#include "app/win.h"

namespace {

// Where a rule of the ladder sends the choice next.
enum Go {
    GO_DONE,                  // the card is stored at position 1 of the trick
    GO_SUIT,                  // lead lead_suit_choice: by the holder of its top card
    GO_PARTNER_TOP,           // partner holds the top card: the finesse plan
    GO_PARTNER_NO_PLAN,       // partner holds the top card, no finesse plan
    GO_LEADER_TOP_SINGLETON,  // the leader holds the top card, partner may hold a singleton
    GO_LEADER_TOP,            // the leader holds the top card
    GO_LOW,                   // a sequence, the fourth-highest or the lowest card
    GO_RULES,                 // the leads for any leader
    GO_SCAN,                  // the suit scan
    GO_FALLBACK,              // the fallbacks after the scan
};

bool holds(const Win& w, int seat, int suit, int rank)
{
    return w.hand[seat][suit][rank] != 0;
}

bool unplayed(const Win& w, int suit, int rank)
{
    return w.played[suit][rank - 2] != 1;
}

// The seat that holds the card, or -1.
int holder(const Win& w, int suit, int rank)
{
    for (int seat = 0; seat < 4; seat++)
        if (holds(w, seat, suit, rank))
            return seat;
    return -1;
}

// The highest unplayed rank of the suit, 0 when all are played.
int top_rank(const Win& w, int suit)
{
    for (int rank = RANK_ACE; rank >= 2; rank--)
        if (unplayed(w, suit, rank))
            return rank;
    return 0;
}

int top_holder(const Win& w, int suit)
{
    int rank = top_rank(w, suit);
    return rank != 0 ? holder(w, suit, rank) : -1;
}

int count(const Win& w, int seat, int suit)
{
    return w.suit_count[seat][suit];
}

int cards_held(const Win& w, int seat)
{
    return count(w, seat, 0) + count(w, seat, 1) + count(w, seat, 2) + count(w, seat, 3);
}

// Void in the suit and holding a trump.
bool can_ruff(const Win& w, int seat, int suit)
{
    return w.trump_contract == 1 && count(w, seat, suit) == 0 && count(w, seat, w.trumps) > 0;
}

bool declaring(const Win& w, int seat)
{
    return seat == w.declarer || seat == w.dummy;
}

// The k-th highest card the seat holds in the suit (k = 1 its highest), or
// its lowest when it holds fewer.
int kth_highest(const Win& w, int seat, int suit, int k)
{
    int found = 0;
    for (int rank = RANK_ACE; rank >= 2; rank--) {
        if (holds(w, seat, suit, rank)) {
            found = rank;
            if (--k == 0)
                break;
        }
    }
    return found;
}

int lowest(const Win& w, int seat, int suit)
{
    for (int rank = 2; rank <= RANK_ACE; rank++)
        if (holds(w, seat, suit, rank))
            return rank;
    return 0;
}

// The next lower unplayed rank of lead_suit_choice below rank, or 0.
int next_below(Win& w, int rank)
{
    w.rank_idx = rank;
    w.next();
    return w.suit_param == 2 ? 0 : w.rank_idx;
}

int lead_card(Win& w, int suit, int rank)
{
    w.trick_suit[1] = suit;
    w.trick_rank[1] = rank;
    return GO_DONE;
}

int lead_suit(Win& w, int suit)
{
    w.lead_suit_choice = suit;
    return GO_SUIT;
}

// Ruff in partner's hand once, then draw trumps.
int trump_plans(Win& w)
{
    int me = w.to_play, partner = w.third_hand, lho = w.second_hand, rho = w.fourth_hand;
    int trumps = w.trumps;
    if (w.first_trump_round == TRUMP_ROUND_PENDING) {
        w.first_trump_round = 0;
        if (count(w, partner, trumps) > 0) {
            for (int suit = 0; suit < 4; suit++)
                if (suit != trumps && count(w, partner, suit) == 0 && count(w, me, suit) > 0 &&
                    !can_ruff(w, rho, suit))
                    return lead_suit(w, suit);
        }
    }

    int top = top_holder(w, trumps);
    int ours = std::max(count(w, me, trumps), count(w, partner, trumps));
    int theirs = std::max(count(w, lho, trumps), count(w, rho, trumps));
    bool opponent_top = top == lho || top == rho;
    w.lead_suit_choice = trumps;
    if (opponent_top && ours <= theirs) {
        if (count(w, partner, trumps) == 0 && count(w, lho, trumps) == 1 && count(w, rho, trumps) != 1)
            return GO_LOW;
        return GO_SCAN;
    }
    if (top == partner)
        return GO_PARTNER_TOP;
    if (top == me)
        return GO_LEADER_TOP_SINGLETON;
    if (count(w, partner, trumps) > 0 || count(w, me, trumps) == 1)
        return GO_LOW;
    return lead_card(w, trumps, kth_highest(w, me, trumps, 2));
}

int drop_long_suit(Win& w)
{
    w.tricks_short = 0;
    return GO_RULES;
}

// Set up the side's long suit while the side is short of tricks.
int long_suit_plan(Win& w)
{
    int me = w.to_play, partner = w.third_hand;
    if (w.long_suit == LONG_SUIT_NONE) {
        w.n = me % 2;
        w.jlongs();
        w.long_suit = w.n;
        if (w.trump_contract == 1) {
            // The suit must be headed by two cards of the side, both above the two.
            w.lead_suit_choice = w.long_suit;
            int rank = RANK_ACE + 1;
            for (int i = 0; i < 2; i++) {
                rank = next_below(w, rank);
                int seat = rank > 2 ? holder(w, w.long_suit, rank) : -1;
                if (seat != me && seat != partner)
                    return drop_long_suit(w);
            }
        }
    }
    int suit = w.long_suit;
    if (count(w, me, suit) == 0)
        return GO_RULES;
    int top = top_holder(w, suit);
    if (top == me || top == partner)
        return lead_suit(w, suit);
    if (count(w, me, suit) < 3 && count(w, partner, suit) < 3)
        return drop_long_suit(w);
    w.lead_suit_choice = suit;
    int below = next_below(w, top_rank(w, suit));
    if (below <= 2)
        return drop_long_suit(w);
    int seat = holder(w, suit, below);
    if (seat == me || seat == partner)
        return lead_suit(w, suit);
    return drop_long_suit(w);
}

// The plans of the declaring side.
int declaring_plans(Win& w)
{
    int me = w.to_play;
    if (!declaring(w, me))
        return GO_RULES;
    bool trump_contract = w.trump_contract == 1;
    bool leader_trumps = trump_contract && count(w, me, w.trumps) > 0;
    bool opponent_trumps =
        trump_contract && (count(w, w.second_hand, w.trumps) > 0 || count(w, w.fourth_hand, w.trumps) > 0);
    if (leader_trumps && opponent_trumps && w.sure_trump_tricks != 0)
        return trump_plans(w);
    if (w.tricks_short != 0 && w.establish_plan != 0) {
        if (!trump_contract || !opponent_trumps)
            return long_suit_plan(w);
        return leader_trumps ? trump_plans(w) : GO_RULES;
    }
    return GO_RULES;
}

// The opening lead and the leads of tricks 2 and 3, for any leader.
int early_leads(Win& w)
{
    int me = w.to_play, partner = w.third_hand, lho = w.second_hand, rho = w.fourth_hand;
    bool no_trump = w.trump_contract == 0;

    if (no_trump) {
        w.top2();
        if (w.seat_param == 2)
            return GO_SUIT;
    }

    if (w.trick_no == 1) {
        // The first suit that partner bid.
        for (int k = 1; k <= w.call_no - 2; k++) {
            int level = w.bid[k][0];
            if (w.bid_seat[k] != partner || level == 'N' || level == 'D' || level == 'R')
                continue;
            w.n = w.bid[k][1];
            w.l49000();
            int suit = w.n;
            if (suit != STRAIN_NT && suit != w.trumps && count(w, me, suit) > 0)
                return lead_suit(w, suit);
        }
        if (!no_trump) {
            w.sqck();
            if (w.seat_param == 2)
                return lead_card(w, w.lead_suit_choice, w.rank_idx);
        }
    }

    bool defender = !declaring(w, me);
    bool opening_partner = defender && me != w.history[1].leader;
    if (w.trick_no == 2 && opening_partner) {
        // Partner of the opening leader returns the suit led.
        int suit = w.history[1].suit;
        if (count(w, me, suit) > 0 && (no_trump || (!can_ruff(w, lho, suit) && !can_ruff(w, rho, suit))))
            return lead_suit(w, suit);
        return GO_SCAN;
    }

    // The side's long suit, where partner holds an honour; never for the
    // opening leader's partner.
    if ((w.trick_no == 2 || w.trick_no == 3) && no_trump && !opening_partner &&
        !(w.trick_no == 3 && w.history[2].suit == w.history[1].suit && defender)) {
        w.n = me % 2;
        w.jlongs();
        int suit = w.n;
        w.to_call = partner;
        w.n = suit;
        w.cksuit2();
        if (w.honour_points != 0 && count(w, me, suit) > 0)
            return lead_suit(w, suit);
    }

    if (w.trick_no == 1 && no_trump) {
        // The longest suit; of two as long, the one with more honours.
        w.to_call = me;
        w.l49400();
        int suit = w.longest_suit;
        int other = w.second_suit;
        if (count(w, me, other) == count(w, me, suit)) {
            w.n = suit;
            w.cksuit2();
            int points = w.honour_points;
            w.n = other;
            w.cksuit2();
            if (w.honour_points > points)
                suit = other;
        }
        if (holds(w, me, suit, RANK_ACE) && holds(w, me, suit, RANK_KING))
            return lead_card(w, suit, RANK_ACE);
        return lead_card(w, suit, kth_highest(w, me, suit, 4));
    }
    return GO_SCAN;
}

// The suit scan: six levels of relaxing conditions, each over the four suits.
int suit_scan(Win& w)
{
    int me = w.to_play, partner = w.third_hand, lho = w.second_hand, rho = w.fourth_hand;
    int contract_level = (&w.bid[0][0])[w.contract_idx] - '0';
    bool early = contract_level <= 4 && w.trick_no <= 2;
    for (w.lead_level = 0; w.lead_level <= 5; w.lead_level++) {
        int level = w.lead_level;
        for (int suit = 0; suit < 4; suit++) {
            if (count(w, me, suit) == 0)
                continue;
            if (w.trump_contract == 0 && w.trick_no <= 7 && w.holdup[suit] != 0 && declaring(w, me))
                continue;
            if (w.trump_contract == 1 && suit != w.trumps) {
                if (can_ruff(w, rho, suit))
                    continue;
                if (level <= 1) {
                    // Early in a low contract: a singleton, or at trick 1 a
                    // doubleton without the king; else a suit partner ruffs.
                    if (early && !can_ruff(w, lho, suit)) {
                        if (level == 1) {
                            if (w.trick_no == 1 && count(w, me, suit) == 2 && !holds(w, me, suit, RANK_KING))
                                return lead_card(w, suit, kth_highest(w, me, suit, 1));
                            continue;
                        }
                        if (count(w, me, suit) == 1) {
                            if (!holds(w, me, suit, RANK_KING))
                                return lead_suit(w, suit);
                        } else if (count(w, partner, suit) == 1) {
                            return lead_suit(w, suit);
                        }
                    }
                    if (can_ruff(w, partner, suit))
                        return lead_suit(w, suit);
                    continue;
                }
                if (can_ruff(w, lho, suit))
                    continue;
            } else if (w.trump_contract == 1) {
                if (!(level == 5 && count(w, me, suit) > 1 && declaring(w, me)))
                    continue;
            }
            // By the holder of the suit's top card: the leader's jack or lower
            // at level 2, partner's at level 3, any of the leader's from level 4.
            int top = top_holder(w, suit);
            if (top == partner) {
                if (level == 3) {
                    w.lead_suit_choice = suit;
                    return GO_PARTNER_TOP;
                }
                continue;
            }
            if (top != me)
                continue;
            if ((level == 2 && top_rank(w, suit) <= RANK_JACK) || level >= 4) {
                w.lead_suit_choice = suit;
                return GO_LEADER_TOP_SINGLETON;
            }
        }
    }
    return GO_FALLBACK;
}

// The fallbacks when the scan found nothing.
int fallbacks(Win& w)
{
    int me = w.to_play, partner = w.third_hand, lho = w.second_hand, rho = w.fourth_hand;
    int trumps = w.trumps;
    if (w.trump_contract == 0) {
        w.n = me % 2;
        w.jlongs();
        if (count(w, me, w.n) > 0)
            return lead_suit(w, w.n);
    } else {
        bool all_trumps = count(w, me, trumps) == cards_held(w, me);
        if (count(w, partner, trumps) > 0 && !all_trumps) {
            // Partner's shortest side suit, the last of equally short ones.
            int shortest = -1;
            for (int suit = 0; suit < 4; suit++)
                if (suit != trumps && (shortest < 0 || count(w, partner, suit) <= count(w, partner, shortest)))
                    shortest = suit;
            bool refused = can_ruff(w, rho, shortest) || can_ruff(w, lho, shortest) ||
                           (count(w, partner, shortest) > count(w, rho, shortest) && count(w, rho, trumps) > 0) ||
                           count(w, me, shortest) == 0;
            if (!refused)
                return lead_suit(w, shortest);
        }
        for (int suit = 0; suit < 4; suit++)
            if (suit != trumps && count(w, me, suit) > 0 && count(w, lho, suit) > 0 && count(w, rho, suit) > 0)
                return lead_suit(w, suit);
    }
    for (int suit = 3; suit >= 0; suit--)
        if (suit != trumps && count(w, me, suit) > 0)
            return lead_suit(w, suit);
    // Every card of the leader is a trump.
    return lead_suit(w, trumps);
}

// The card within lead_suit_choice.
void card_in_suit(Win& w, int go)
{
    int me = w.to_play, partner = w.third_hand, lho = w.second_hand;
    int suit = w.lead_suit_choice;
    int top = top_rank(w, suit);

    if (go == GO_SUIT) {
        int seat = holder(w, suit, top);
        go = seat == me ? GO_LEADER_TOP : seat == partner ? GO_PARTNER_TOP : GO_LOW;
    }

    if (go == GO_PARTNER_TOP) {
        // A finesse against the left-hand opponent's honour, taken by partner.
        go = GO_PARTNER_NO_PLAN;
        w.finesse[3] = top;
        if (declaring(w, me) || w.dummy == lho) {
            int against = top;
            int seat;
            do {
                against = next_below(w, against);
                seat = against ? holder(w, suit, against) : -1;
            } while (against != 0 && (seat == me || seat == partner));
            if (against != 0 && seat == lho) {
                w.finesse[1] = against;
                if (against > RANK_JACK) {
                    int card = against;
                    do
                        card = next_below(w, card);
                    while (card != 0 && holds(w, lho, suit, card));
                    if (card != 0 && holds(w, partner, suit, card)) {
                        w.finesse[2] = card;
                        if (count(w, lho, suit) > 1) {
                            bool two_cards_under_ak = against != RANK_KING && unplayed(w, suit, RANK_ACE) &&
                                                      unplayed(w, suit, RANK_KING) && count(w, me, suit) == 2;
                            if (!two_cards_under_ak) {
                                w.finesse[0] = FINESSE_ON;
                                go = GO_LOW;
                            }
                        }
                    }
                }
            }
        }
    }

    if (go == GO_PARTNER_NO_PLAN) {
        // Unblock: lead the leader's card just below partner's top cards.
        go = GO_LOW;
        if (w.trick_no != 1 && count(w, me, suit) <= count(w, partner, suit)) {
            for (int rank = w.finesse[3]; rank >= 2; rank--) {
                if (unplayed(w, suit, rank) && !holds(w, partner, suit, rank)) {
                    if (holds(w, me, suit, rank)) {
                        lead_card(w, suit, rank);
                        return;
                    }
                    break;
                }
            }
        }
    }

    if (go == GO_LEADER_TOP_SINGLETON) {
        // Do not crash partner's singleton honour.
        go = GO_LEADER_TOP;
        if (count(w, partner, suit) == 1) {
            int below = next_below(w, top);
            if (below < RANK_JACK || !holds(w, partner, suit, below)) {
                lead_card(w, suit, top);
                return;
            }
            go = GO_LOW;
        }
    }

    if (go == GO_LEADER_TOP) {
        // Lead low towards partner's honour below the top card.
        if (!declaring(w, me) || count(w, partner, suit) > count(w, me, suit)) {
            lead_card(w, suit, top);
            return;
        }
        int missing = 0;
        for (int rank = top; rank >= 2; rank--) {
            if (unplayed(w, suit, rank) && !holds(w, me, suit, rank)) {
                missing = rank;
                break;
            }
        }
        if (missing == 0 || !(holds(w, partner, suit, missing) && missing >= RANK_JACK)) {
            lead_card(w, suit, top);
            return;
        }
        go = GO_LOW;
    }

    // A sequence, the fourth-highest of five or more at trick 1, or the lowest.
    w.sequence();
    if (w.result == 20)
        lead_card(w, suit, w.rank_idx);
    else if (w.trick_no == 1 && count(w, me, suit) >= 5)
        lead_card(w, suit, kth_highest(w, me, suit, 4));
    else
        lead_card(w, suit, lowest(w, me, suit));
}

}  // namespace

void Win::l35000()
{
    to_play = leader;
    lead_level = 0;
    if (lead_result == LEAD_ASSIST) {
        lead_result = LEAD_CHOSEN;
    } else {
        if (trick_no == 1)
            l46000();
        lead_result = LEAD_CHOSEN;
        if (trick_no == 13) {
            lead_result = LEAD_LAST;
            return;
        }
        if (leader == SEAT_SOUTH ||
            (leader == SEAT_NORTH && (declarer == SEAT_SOUTH || declarer == SEAT_NORTH))) {
            lead_result = LEAD_HUMAN;
            return;
        }
        if (trick_no == 12) {
            l56000();
            lead_result = LEAD_TRICK12;
            return;
        }
    }

    int go = declaring_plans(*this);
    if (go == GO_RULES)
        go = early_leads(*this);
    if (go == GO_SCAN)
        go = suit_scan(*this);
    if (go == GO_FALLBACK)
        go = fallbacks(*this);
    if (go != GO_DONE)
        card_in_suit(*this, go);
}

void Win::sqck()
{
    seat_param = 0;
    for (int suit = 0; suit < 4; suit++) {
        if (suit == trumps)
            continue;
        int rank = 0;
        if (hand[to_play][suit][RANK_ACE] && hand[to_play][suit][RANK_KING])
            rank = RANK_ACE;
        else if (hand[to_play][suit][RANK_KING] && hand[to_play][suit][RANK_QUEEN])
            rank = RANK_KING;
        if (rank != 0) {
            seat_param = 2;
            lead_suit_choice = suit;
            rank_idx = rank;
            return;
        }
    }
    for (int suit = 0; suit < 4; suit++) {
        if (suit == trumps)
            continue;
        lead_suit_choice = suit;
        sequence();
        if (result == 20 && rank_idx >= RANK_JACK) {
            seat_param = 2;
            return;
        }
    }
}

void Win::top2()
{
    int seat = to_play;
    seat_param = 0;
    if (cashing[seat] == 1) {
        int suit = cashing[4 + seat];
        if (suit_count[seat][suit] > 0 && top_holder(*this, suit) == seat) {
            lead_suit_choice = suit;
            seat_param = 2;
            return;
        }
        cashing[4 + seat] = 0;
    }
    cashing[seat] = 0;
    for (int suit = 0; suit < 4; suit++) {
        if (suit_count[seat][suit] == 0)
            continue;
        // The top three unplayed cards headed by the ace, the top two headed
        // by the king, or the top card when it is the queen or lower.
        int examined[3] = {};
        cashing[8] = 0;
        for (int rank = RANK_ACE; rank >= 2 && cashing[8] < 3; rank--)
            if (unplayed(*this, suit, rank))
                examined[cashing[8]++] = rank;
        int first = examined[0];
        if (hand[seat][suit][first] != 0)
            cashing[10] = first;
        bool fails = hand[seat][suit][first] == 0 ||
                     (first >= RANK_KING && examined[1] != 0 && hand[seat][suit][examined[1]] == 0) ||
                     (first == RANK_ACE && examined[2] != 0 && hand[seat][suit][examined[2]] == 0);
        if (!fails) {
            cashing[seat] = 1;
            cashing[4 + seat] = suit;
            lead_suit_choice = suit;
            seat_param = 2;
            return;
        }
    }
}

void Win::next()
{
    suit_param = 0;
    do {
        rank_idx--;
        if (rank_idx <= 1) {
            suit_param = 2;
            return;
        }
    } while (played[lead_suit_choice][rank_idx - 2] == 1);
}

void Win::sequence()
{
    suit_idx = lead_suit_choice;
    for (int rank = RANK_ACE; rank >= 6; rank--) {
        if (hand[to_play][suit_idx][rank] && hand[to_play][suit_idx][rank - 1] && hand[to_play][suit_idx][rank - 2]) {
            result = 20;
            rank_idx = rank;
            return;
        }
    }
    result = 2;
}
