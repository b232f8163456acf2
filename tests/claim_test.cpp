// Claiming the remaining tricks: the search on a table of end positions,
// against an exhaustive look at small ones and against the standard
// double-dummy solver on whole hands, with each of its rules switched off;
// the accepted claim through the summary to the score sheet, the refused
// claim that changes nothing; and the recommended card, shown and not
// played.
#include "tests/harness.h"

#include <X11/keysym.h>
#include <dds/dll.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gfx/layout.h"
#include "play/claim.h"
#include "tests/card_table.h"
#include "tests/decks.h"
#include "tests/play_screen.h"

namespace {

using sprites::button_continue;
using sprites::button_replay;
using sprites::card_in_hand;
using sprites::card_on_table;

constexpr int S = SEAT_SOUTH, Wst = SEAT_WEST, N = SEAT_NORTH, E = SEAT_EAST;

// An end position: the strain, the hands of South, West, North and East as
// left after the cards played so far to this trick, the leader of the trick
// and those cards; the seat after the last of them is to play.
struct EndPosition {
    const char* name;
    char strain;
    const char* hands[4];
    int leader;
    std::vector<std::string> so_far;
    bool stands;
};

const EndPosition end_positions[] = {
    {"top winners in the hand on lead", 'N', {"AKQ.A..", "JT9.K..", "2.2.2.2", "8.Q.K.K"}, S, {}, true},
    {"winners in both hands, partner reached with his ace", 'N', {"AK.2.2.", "QJ.KQ..", "2.A.AK.", "T9..QJ."}, S, {},
     true},
    {"partner must overtake and then lead a loser", 'N', {"QJ...", "T.A..", "A.2..", "9.3.."}, S, {}, false},
    {"a simple squeeze: West cannot keep both kings guarded", 'N',
     {"A.3.AQ.", ".K4.K4.", ".AQ.2.2", "...KQJT"}, S, {}, true},
    {"a trump coup: East must ruff in front of South's tenace", 'S', {"AQ...", ".AK..", ".32..", "KJ..."}, N, {},
     true},
    {"the same trumps with South on lead: East's king makes", 'S', {"AQ...", ".AK..", ".32..", "KJ..."}, S, {},
     false},
    {"middle of a trick: West has led into South's tenace", 'N', {".AQ..", ".J..", ".4.A.", ".K3.."}, Wst,
     {"H5"}, true},
    {"middle of a trick: the tenace lies in front of East's king", 'N', {".4.A.", ".J..", ".AQ..", ".K3.."}, Wst,
     {"H5"}, false},
    {"a ruff: East trumps South's top spades", 'H', {"AKQ...", "J98...", ".A.32.", ".2.54."}, S, {}, false},
    {"the same cards at no trump: nobody ruffs", 'N', {"AKQ...", "J98...", ".A.32.", ".2.54."}, S, {}, true},
    {"a finesse into East's king", 'N', {".32..", ".65..", ".AQ..", ".K4.."}, S, {}, false},
    {"the same finesse with the king onside", 'N', {".32..", ".K4..", ".AQ..", ".65.."}, S, {}, true},
    {"a trump still out: East's queen outlasts the ace and king", 'S', {"AK.A..", ".KQJ..", "..432.", "Q32..."},
     S, {}, false},
    {"the queen of trumps falls under the ace and king", 'S', {"AK.A..", ".KQJ..", "..432.", "Q2.3.."}, S, {},
     true},
    {"the top trump is out", 'H', {"AKQ.K..", "...KQJT", "..AKQJ.", ".A.5432"}, S, {}, false},
    {"West's three small trumps against North-South's two", 'S', {"AK.A..", "432...", ".K.AK.", ".QJ..3"}, S, {}, false},
    {"West's two small trumps against North-South's two", 'S', {"AK.A..", "32...2", ".K.AK.", ".QJ..3"}, S, {}, true},
    {"West keeps his ace of spades to the last card", 'N', {"K...A", "A..3.", "2...2", "..54."}, S, {}, false},
    {"West's ace of spades never takes a trick: South cashes his clubs", 'N', {"...AKQ", "A..32.", "2.32..", "..54.J"},
     S, {}, true},
    {"the same ace with hearts trumps: North ruffs it", 'H', {"K...A", "A..3.", ".2..2", "..54."}, S, {}, true},
    {"the trumps are gone: the ace of spades holds as at no trump", 'D', {"K...A", "A.3..", "2...2", ".54.."}, S, {},
     false},
    {"a stopper in each defender's hand, and only both together refute", 'N', {"K.K..A", "A..54.", "2.2.2.", ".A..43"},
     S, {}, false},
    {"West's queen-jack of trumps against the lone ace above them", 'S', {"A2.A..", "QJ.2..", "43.K..", "...432"}, S, {},
     false},
    {"the ace and king of trumps draw West's queen and jack", 'S', {"AK.A..", "QJ.2..", "43.K..", "...432"}, S, {},
     true},
    {"West's king-queen of trumps over the ace and small ones", 'H', {"2.A54..", "3.KQ2..", "4.J76..", "..5.432"}, S, {},
     false},
    {"West's king-queen-two of spades keep a trick from North's ace", 'N', {"J543...", "KQ2..2.", "A876...", "...5432"},
     S, {}, false},
    {"West's queen-three-two of spades fall under North's ace and king", 'N', {"J543...", "Q32..2.", "AK76...", "...5432"},
     S, {}, true},
    {"West gives his small spades under the ace and king and keeps the queen", 'N', {"AK2...", "Q43...", ".AKQ..", "..432."},
     S, {}, false},
    {"South unblocks his king of diamonds under North's ace", 'N', {"3..K2.", "AKQ...", "..QJ.", ".43.."}, N,
     {"DA", "H2"}, true},
};

// The trick in progress as the play leaves it when to_play's card is asked.
void lay_position(Win* w, const EndPosition& p)
{
    card_table::lay(w, p.hands[0], p.hands[1], p.hands[2], p.hands[3]);
    w->trumps = p.strain == 'N' ? STRAIN_NT : suit_of(p.strain);
    w->trump_contract = w->trumps == STRAIN_NT ? 0 : 1;
    const int to_play = (p.leader + int(p.so_far.size())) % 4;
    int held = 0;
    for (int suit = 0; suit < 4; suit++)
        held += w->suit_count[to_play][suit];
    card_table::start_trick(w, 14 - held, p.leader);
    for (const std::string& card : p.so_far) {
        w->trick_suit[w->cards_in_trick] = suit_of(card[0]);
        w->trick_rank[w->cards_in_trick] = rank_of(card[1]);
        w->played[suit_of(card[0])][rank_of(card[1]) - 2] = 1;
        w->cards_in_trick++;
    }
    w->to_play = to_play;
}

// Every way to play out the rest, with no shortcut: true when North-South,
// choosing the cards of both their hands, take every trick whatever
// East-West play.
struct Exhaustive {
    int hand[4][4][15];
    int trumps;
    // With remember set, the outcome of each position at the start of a
    // trick, exactly as it stands (leader and hands), is kept and reused:
    // still no shortcut, but affordable with more tricks left.
    bool remember = false;
    std::map<std::array<uint64_t, 4>, bool> known;

    bool from(int seat, int pos, int led, int best_seat, int best_suit, int best_rank)
    {
        if (pos != 0 || !remember)
            return play(seat, pos, led, best_seat, best_suit, best_rank);
        // Each seat's cards as bits, the leader above them.
        std::array<uint64_t, 4> position{};
        for (int s = 0; s < 4; s++)
            for (int suit = 0; suit < 4; suit++)
                for (int rank = 2; rank <= RANK_ACE; rank++)
                    if (hand[s][suit][rank])
                        position[s] |= uint64_t(1) << (suit * 15 + rank);
        position[0] |= uint64_t(seat) << 62;
        const auto found = known.find(position);
        if (found != known.end())
            return found->second;
        const bool all = play(seat, pos, led, best_seat, best_suit, best_rank);
        known[position] = all;
        return all;
    }

    bool play(int seat, int pos, int led, int best_seat, int best_suit, int best_rank)
    {
        if (pos == 4) {
            if (best_seat % 2 != SIDE_NS)
                return false;
            bool empty = true;
            for (int suit = 0; suit < 4; suit++)
                for (int rank = 2; rank <= RANK_ACE; rank++)
                    empty = empty && !hand[best_seat][suit][rank];
            return empty || from(best_seat, 0, -1, 0, 0, 0);
        }
        bool follows = false;
        if (led >= 0)
            for (int rank = 2; rank <= RANK_ACE; rank++)
                follows = follows || hand[seat][led][rank];
        const bool ours = seat % 2 == SIDE_NS;
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 2; rank <= RANK_ACE; rank++) {
                if (!hand[seat][suit][rank] || (follows && suit != led))
                    continue;
                int bs = best_seat, bu = best_suit, br = best_rank;
                if (led < 0 || (suit == bu && rank > br) || (suit == trumps && bu != trumps))
                    bs = seat, bu = suit, br = rank;
                hand[seat][suit][rank] = 0;
                const bool all = from((seat + 1) % 4, pos + 1, led < 0 ? suit : led, bs, bu, br);
                hand[seat][suit][rank] = 1;
                if (all == ours)
                    return ours;
            }
        return !ours;
    }

    explicit Exhaustive(const Win* w)
    {
        for (int seat = 0; seat < 4; seat++)
            for (int suit = 0; suit < 4; suit++)
                for (int rank = 0; rank < 15; rank++)
                    hand[seat][suit][rank] = w->hand[seat][suit][rank] != 0;
        trumps = w->trumps;
    }

    bool decide(const Win* w)
    {
        const int seats[4] = {w->leader, w->second_hand, w->third_hand, w->fourth_hand};
        int led = -1, bs = 0, bu = 0, br = 0;
        for (int k = 1; k < w->cards_in_trick; k++) {
            const int suit = w->trick_suit[k], rank = w->trick_rank[k];
            if (led < 0 || (suit == bu && rank > br) || (suit == trumps && bu != trumps))
                bs = seats[k - 1], bu = suit, br = rank;
            if (led < 0)
                led = suit;
        }
        return from(w->to_play, w->cards_in_trick - 1, led, bs, bu, br);
    }
};

// North-South's high-card points.
int ns_points(const Win* w)
{
    int p = 0;
    for (int seat : {S, N})
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 11; rank <= RANK_ACE; rank++)
                p += w->hand[seat][suit][rank] != 0 ? rank - 10 : 0;
    return p;
}

// A random deal played at random down to `left` tricks, then on into the
// trick until North or South is to play; with min_points, only deals where
// North-South hold that many points.
void random_position(Win* w, std::mt19937& rng, int left, int min_points = 0)
{
    do {
        std::vector<DeckCard> deck = make_deck({});
        std::shuffle(deck.begin(), deck.end(), rng);
        deal_deck(w, deck);
    } while (ns_points(w) < min_points);
    w->trumps = int(rng() % 5);
    w->trump_contract = w->trumps == STRAIN_NT ? 0 : 1;
    auto play_one = [&]() {
        const int s = w->to_play, k = w->cards_in_trick;
        std::vector<int> legal;
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 2; rank <= RANK_ACE; rank++)
                if (w->hand[s][suit][rank] &&
                    (k == 1 || suit == w->trick_suit[1] || w->suit_count[s][w->trick_suit[1]] == 0))
                    legal.push_back(suit * 16 + rank);
        const int c = legal[rng() % legal.size()];
        w->trick_suit[k] = c / 16;
        w->trick_rank[k] = c % 16;
        w->hand[s][c / 16][c % 16] = 0;
        w->suit_count[s][c / 16]--;
    };
    card_table::start_trick(w, 1, int(rng() % 4));
    for (int trick = 1; trick <= 13 - left; trick++) {
        const int seats[5] = {0, w->leader, w->second_hand, w->third_hand, w->fourth_hand};
        int best = 1;
        for (int k = 1; k <= 4; k++) {
            w->cards_in_trick = k;
            w->to_play = seats[k];
            play_one();
            const bool ruff = w->trick_suit[k] == w->trumps && w->trick_suit[best] != w->trumps;
            if (ruff || (w->trick_suit[k] == w->trick_suit[best] && w->trick_rank[k] > w->trick_rank[best]))
                best = k;
        }
        card_table::start_trick(w, trick + 1, seats[best]);
    }
    while (w->to_play % 2 != SIDE_NS) {
        play_one();
        w->cards_in_trick++;
        w->to_play = (w->to_play + 1) % 4;
    }
}

}  // namespace

class ClaimSearch : public GameTest {};

TEST_F(ClaimSearch, EndPositionsStandOrFall)
{
    for (const EndPosition& p : end_positions) {
        SCOPED_TRACE(p.name);
        lay_position(w, p);
        w->claim_search();
        EXPECT_EQ(w->result, p.stands ? 2 : 0);
        EXPECT_EQ(Exhaustive(w).decide(w), p.stands) << "the case itself is wrong";
    }
}

// The shortcuts of the search (cards that play alike, positions met before,
// the plain cases) give the same answer as playing out every card.
TEST_F(ClaimSearch, AgreesWithPlayingOutEveryCard)
{
    std::mt19937 rng(1219);
    int stood = 0;
    for (int left : {1, 2, 3, 4, 5}) {
        for (int i = 0; i < (left < 5 ? 1500 : 300); i++) {
            random_position(w, rng, left);
            w->claim_search();
            const bool want = Exhaustive(w).decide(w);
            ASSERT_EQ(w->result, want ? 2 : 0) << "tricks left " << left << ", case " << i << ", seed 1219";
            stood += want;
        }
    }
    EXPECT_GT(stood, 500) << "too few claims that stand to test the search";
}

// The standard double-dummy solver, on one thread: whether the side to play
// takes every trick left. It numbers the seats North 0, East 1, South 2,
// West 3, and the strains and the cards as the game does.
bool solver_takes_all(const Win* w)
{
    auto seat_of = [](int seat) { return (seat + 2) % 4; };
    struct deal position {};
    position.trump = w->trumps;
    position.first = seat_of(w->leader);
    for (int k = 1; k < w->cards_in_trick; k++) {
        position.currentTrickSuit[k - 1] = w->trick_suit[k];
        position.currentTrickRank[k - 1] = w->trick_rank[k];
    }
    int left = 0;
    for (int seat = 0; seat < 4; seat++)
        for (int suit = 0; suit < 4; suit++)
            for (int rank = 2; rank <= RANK_ACE; rank++)
                if (w->hand[seat][suit][rank]) {
                    position.remainCards[seat_of(seat)][suit] |= 1u << rank;
                    left += seat == w->to_play;
                }
    futureTricks found{};
    const int code = SolveBoard(position, left, 1, 1, &found, 0);
    EXPECT_EQ(code, RETURN_NO_FAULT) << "the solver refused the position";
    return found.score[0] == left;
}

// Rows of random positions for the solver: tricks left, North-South's
// fewest points, how many. The sanitizer build, many times slower, takes a
// tenth of them.
struct SolverRow {
    int left, min_points, count;
};
#ifdef __SANITIZE_ADDRESS__
constexpr int SOLVER_SHARE = 10;
#else
constexpr int SOLVER_SHARE = 1;
#endif
const SolverRow solver_rows[] = {
    {13, 0, 1500}, {13, 28, 500}, {10, 28, 400}, {8, 26, 400}, {6, 24, 400}, {4, 0, 400},
};

// Whole hands and long endings, where every shortcut of the search comes
// into play, against the solver: the claim stands exactly when the solver's
// most tricks for North-South are all the tricks left.
TEST_F(ClaimSearch, AgreesWithTheDoubleDummySolver)
{
    SetMaxThreads(1);
    constexpr unsigned rng_seed = 20261219;
    std::mt19937 rng(rng_seed);
    for (const SolverRow& row : solver_rows) {
        int stood = 0;
        const int count = row.count / SOLVER_SHARE;
        for (int i = 0; i < count; i++) {
            random_position(w, rng, row.left, row.min_points);
            const bool want = solver_takes_all(w);
            ASSERT_EQ(all_tricks(*w), want) << "tricks left " << row.left << ", points " << row.min_points
                                            << ", case " << i << ", seed " << rng_seed;
            stood += want;
        }
        if (row.min_points > 0) {
            EXPECT_GT(stood, count / 20) << "too few claims that stand, " << row.left << " tricks left";
            EXPECT_LT(stood, count - count / 20) << "too few claims refused, " << row.left << " tricks left";
        }
    }
}

// Each rule of the search only saves work: switched off alone, the answers
// stay the same on every position, and the search looks at more positions
// in all. Two rules are quicker forms of another at their positions (every
// lead lost, a defender who cannot take the trick): their work shows with
// that other rule off too.
TEST_F(ClaimSearch, EachRuleOnlySavesWork)
{
    struct Rule {
        const char* name;
        bool ClaimRules::*flag;
        bool ClaimRules::*covered_by;  // or nullptr
    };
    const Rule rules[] = {
        {"trumps drawn too late", &ClaimRules::trumps_drawn_too_late, nullptr},
        {"guards hold", &ClaimRules::guards_hold, nullptr},
        {"no winning lead", &ClaimRules::no_winning_lead, &ClaimRules::losing_leads},
        {"lost neighbour", &ClaimRules::lost_neighbour, nullptr},
        {"cash out", &ClaimRules::cash_out, nullptr},
        {"runs", &ClaimRules::runs, nullptr},
        {"lowest follow", &ClaimRules::lowest_follow, &ClaimRules::idle_cards},
        {"idle cards", &ClaimRules::idle_cards, nullptr},
        {"losing leads", &ClaimRules::losing_leads, nullptr},
        {"third card holds", &ClaimRules::third_card_holds, nullptr},
    };
    constexpr unsigned rng_seed = 4711;
    std::mt19937 rng(rng_seed);
    // The positions, each as a copy of the game, and the answer with every
    // rule on.
    struct Case {
        std::unique_ptr<Win> game;
        bool stands;
    };
    std::vector<Case> cases;
    for (int left : {9, 7, 5, 3})
        for (int i = 0; i < 60; i++) {
            random_position(w, rng, left, left > 5 ? 28 : 0);
            cases.push_back(Case{std::make_unique<Win>(*w), all_tricks(*w)});
        }
    // The positions searched in all with the rules given: the answers checked.
    auto searched = [&](const ClaimRules& rules_on) {
        long all = 0;
        for (size_t i = 0; i < cases.size(); i++) {
            long positions = 0;
            EXPECT_EQ(all_tricks(*cases[i].game, rules_on, &positions), cases[i].stands)
                << "case " << i << ", seed " << rng_seed;
            all += positions;
        }
        return all;
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        ClaimRules without;
        if (rule.covered_by)
            without.*rule.covered_by = false;
        const long with_rule = searched(without);
        without.*rule.flag = false;
        EXPECT_GT(searched(without), with_rule) << "the rule saves no work";
        ClaimRules alone;
        alone.*rule.flag = false;
        searched(alone);
    }
}

// The search reads the position and leaves the game as it found it, with
// its rules on or off.
TEST_F(ClaimSearch, TheSearchChangesNothing)
{
    std::mt19937 rng(7);
    random_position(w, rng, 8);
    const PlaySnapshot before(w);
    w->claim_search();
    EXPECT_TRUE(PlaySnapshot(w) == before);
    ClaimRules none;
    none.trumps_drawn_too_late = none.guards_hold = none.no_winning_lead = none.lost_neighbour = none.cash_out = false;
    all_tricks(*w, none);
    EXPECT_TRUE(PlaySnapshot(w) == before);
}

class ClaimScreen : public PlayScreen {
protected:
    // A position in the play of the contract, South or North to play, with
    // the tricks won so far, drawn as the play table shows it.
    void table(const EndPosition& p, int declarer, const char* contract, int ns, int ew)
    {
        card_table::contract(w, declarer, contract);
        lay_position(w, p);
        memcpy(w->hand_saved, w->hand, sizeof w->hand);
        memcpy(w->suit_count_saved, w->suit_count, sizeof w->suit_count);
        w->ns_tricks = ns;
        w->ew_tricks = ew;
        w->mode = MODE_PLAY_CARD;
        w->phase = PHASE_NONE;
        w->FillRectangle(0, 0, W, H, "#000000");
        w->showplay();
        land();
    }

    // The last card that seat's fan draws, and where, as the hand stands.
    struct FanCard {
        int suit = -1, rank = 0, x = 0, y = 0;
    };
    FanCard last_in_fan(int seat)
    {
        FanCard c;
        for (int suit = 0; suit < 4; suit++)
            for (int rank = RANK_ACE; rank >= 2; rank--)
                if (w->hand[seat][suit][rank])
                    c.suit = suit, c.rank = rank;
        w->fan_place(seat, c.suit, c.rank);
        c.x = w->place_x;
        c.y = w->place_y;
        return c;
    }
};

// Four tricks left in four hearts by South, six won and three lost: South
// holds four top spades, and nobody holds a trump.
const EndPosition four_spades_left = {
    "four top spades", 'H', {"AKQJ...", "..KQJT.", "...5432", "...AKQJ"}, S, {}, true};

TEST_F(ClaimScreen, AnAcceptedClaimShowsTheHandsAndTheSummary)
{
    table(four_spades_left, S, "4H", 6, 3);
    const int kept[3] = {w->show_west, w->show_north, w->show_east};
    ASSERT_EQ(kept[0] | kept[1] | kept[2], 0) << "the other hands start hidden";
    FanCard last[4];
    for (int seat : {Wst, N, E})
        last[seat] = last_in_fan(seat);

    w->claim();
    XSync(w->display, False);

    EXPECT_EQ(w->ns_tricks, 10);
    EXPECT_EQ(w->ew_tricks, 3);
    EXPECT_EQ(w->trick_no, 13);
    EXPECT_EQ(w->cards_in_trick, 0);
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(w->phase, PHASE_CONTINUE);
    EXPECT_EQ(w->show_west, kept[0]);
    EXPECT_EQ(w->show_north, kept[1]);
    EXPECT_EQ(w->show_east, kept[2]);
    EXPECT_EQ(memcmp(w->hand, w->hand_saved, sizeof w->hand), 0) << "the dealt hands are back";

    // Every hand lies face up: the last card of each fan, inside its corners.
    for (int seat : {Wst, N, E}) {
        SCOPED_TRACE(seat);
        shows_part(last[seat].x, last[seat].y, sheets->cards, card_in_hand(last[seat].suit, last[seat].rank), 6, 20,
                   30, 40);
    }
    shows(W / 2 - 34, H - 92, sheets->table, button_replay);
    shows(W / 2 - 34, H - 120, sheets->table, button_continue);
    shows_text(41, H - 60, "10", "#000000");
}

// Control-P in card entry claims; a refused claim leaves the user's card to
// be chosen, and the next key goes to card entry as before.
TEST_F(ClaimScreen, ControlPClaimsFromCardEntry)
{
    table(end_positions[10], S, "3N", 7, 4);  // the finesse into East's king
    key(XK_p, ControlMask);
    EXPECT_EQ(w->mode, MODE_PLAY_CARD);
    EXPECT_STREQ(w->message, "Refused: East-West can take a trick");

    table(four_spades_left, S, "4H", 6, 3);
    key(XK_p, ControlMask);
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
    EXPECT_EQ(w->ns_tricks, 10);
}

// After the claim the end-of-hand pages score the hand with the claimed
// tricks: 4H made, 2H with two overtricks, 6H two down.
TEST_F(ClaimScreen, TheScoreSheetCountsTheClaimedTricks)
{
    struct Case {
        const char* contract;
        int ns_below, ns_above, ew_above;
    };
    for (const Case& c : {Case{"4H", 12, 0, 0}, Case{"2H", 6, 6, 0}, Case{"6H", 0, 0, 10}}) {
        SCOPED_TRACE(c.contract);
        memset(w->rubber, 0, sizeof w->rubber);
        table(four_spades_left, S, c.contract, 6, 3);
        w->claim();
        key(XK_Return);  // the deal diagram
        EXPECT_EQ(w->phase, PHASE_SCORE);
        key(XK_Return);  // the score sheet, which scores the hand
        EXPECT_EQ(w->phase, PHASE_NONE);
        EXPECT_EQ(w->rubber[4], c.ns_below);
        EXPECT_EQ(w->rubber[0], c.ns_above);
        EXPECT_EQ(w->rubber[2], c.ew_above);
    }
}

// A claim in the middle of a trick, North to play for the declaring side:
// the trick under way is one of the claimed.
TEST_F(ClaimScreen, AClaimInTheMiddleOfATrickCountsThatTrick)
{
    const EndPosition& p = end_positions[6];
    ASSERT_TRUE(p.stands);
    table(p, N, "3N", 7, 4);
    w->claim();
    EXPECT_EQ(w->ns_tricks, 9);
    EXPECT_EQ(w->ew_tricks, 4);
    EXPECT_EQ(w->mode, MODE_HAND_OVER);
}

TEST_F(ClaimScreen, ARefusedClaimChangesNothing)
{
    const EndPosition& p = end_positions[10];  // the finesse into East's king
    ASSERT_FALSE(p.stands);
    table(p, S, "3N", 7, 4);
    const PlaySnapshot before(w);
    const int assist = w->assist_mode;

    w->claim();
    XSync(w->display, False);

    EXPECT_TRUE(PlaySnapshot(w) == before);
    EXPECT_EQ(w->assist_mode, assist);
    const char* text = "Refused: East-West can take a trick";
    EXPECT_STREQ(w->message, text);
    const int width = XTextWidth(w->font14, text, int(strlen(text)));
    shows_text(W - 6 - width / 2, H - 118, text, "#DDDDDD");

    // The play goes on: South leads, and North's card is asked for.
    card_key(XK_space);
    EXPECT_EQ(w->cards_in_trick, 3);
    EXPECT_EQ(w->to_play, N);
    EXPECT_EQ(w->mode, MODE_PLAY_CARD);
}

class Recommend : public ClaimScreen {
protected:
    // Asks for the recommendation and checks that nothing of the play moved;
    // the window then shows the card at to_play's place, kept for later.
    Pixels recommend()
    {
        const PlaySnapshot before(w);
        const int seat = w->to_play;
        w->recommend();
        XSync(w->display, False);
        EXPECT_EQ(w->assist_mode, ASSIST_RECOMMEND);
        EXPECT_TRUE(PlaySnapshot(w) == before) << "the trick state moved";
        const Point at = trick_spot(seat, W, H);
        return grab(w, w->window, at.x, at.y, 48, 80);
    }

    // The shown card is the face of the card at position k of trick t.
    void showed(const Pixels& got, int t, int k)
    {
        const int suit = w->history[t].cards[k - 1][0], rank = w->history[t].cards[k - 1][1];
        const Sprite face = card_on_table(suit, rank);
        int wrong = 0;
        for (int j = 0; j < face.h; j++)
            for (int i = 0; i < face.w; i++)
                wrong += got.rgb[size_t(j) * got.w + i] != sheets->cards.at(face.x + i, face.y + j);
        EXPECT_EQ(wrong, 0) << "the card shown is not " << card_name(suit, rank);
    }
};

// South declares four spades and leads at trick 9; the computer's first plan
// is to ruff a heart in North's hand, made once in the hand, and after it
// comes drawing trumps.
const EndPosition ruff_in_dummy = {
    "ruff in dummy", 'S', {"AK.432..", "J3.AK.Q.", "Q2..AK.2", "4.QJ.J.A"}, S, {}, true};

TEST_F(Recommend, ShowsTheComputersLeadAndSpacePlaysIt)
{
    table(ruff_in_dummy, S, "4S", 5, 3);
    w->sure_trump_tricks = 2;
    w->first_trump_round = TRUMP_ROUND_PENDING;

    const Pixels shown = recommend();
    EXPECT_EQ(w->first_trump_round, TRUMP_ROUND_PENDING) << "the plan was used up";

    // The next key only clears the card; space then plays the same card.
    key(XK_space);
    EXPECT_EQ(w->assist_mode, ASSIST_NONE);
    EXPECT_EQ(w->hand[S][SUIT_HEARTS][2], 2) << "the key after the recommendation played a card";
    key(XK_space);
    ASSERT_EQ(w->hand[S][SUIT_HEARTS][2], 0) << "the heart for North to ruff was not led";
    showed(shown, 9, 1);
}

// North, the dummy of South's contract, plays last to East's lead: the card
// shows at North's place.
TEST_F(Recommend, AFollowingCardShowsAtTheSeatsPlace)
{
    const EndPosition follow = {"North plays last", 'N', {".A..", ".K..", ".Q3..", ".9.."}, E, {"HT", "H2", "HJ"},
                                true};
    table(follow, S, "3N", 7, 4);
    ASSERT_EQ(w->to_play, N);

    const Pixels shown = recommend();

    key(XK_space);
    key(XK_space);
    ASSERT_EQ(w->mode, MODE_TRICK_DONE);
    showed(shown, 12, 4);
}

// The r key asks for the recommendation in card entry.
TEST_F(Recommend, TheRKeyShowsIt)
{
    table(ruff_in_dummy, S, "4S", 5, 3);
    w->sure_trump_tricks = 2;
    w->first_trump_round = TRUMP_ROUND_PENDING;
    const PlaySnapshot before(w);
    key(XK_r);
    EXPECT_EQ(w->assist_mode, ASSIST_RECOMMEND);
    EXPECT_TRUE(PlaySnapshot(w) == before);
    const Point at = trick_spot(S, W, H);
    shows(at.x, at.y, sheets->cards, card_on_table(SUIT_HEARTS, 2));
}
