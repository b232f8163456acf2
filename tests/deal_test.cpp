// Card codes, letter tables, the deck and the deal.
#include "tests/harness.h"  // first: it brings GoogleTest in before Xlib's macros

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/decks.h"

namespace {

using DealTest = GameTest;

// Checks the invariants every deal leaves behind.
void expect_sound_deal(const Win* w)
{
    // Counts how many seats hold each card. The arrays have 15 rank slots so that a rank from 2 to
    // 14 is its own index; the loop over holders below then names a card that was lost (0) or
    // dealt twice (2).
    int holders[4][15] = {};
    int points = 0;
    for (int p = 0; p < 4; p++) {
        int cards = 0;
        for (int s = 0; s < 4; s++) {
            int held = 0;
            for (int r = 0; r <= 14; r++) {
                // A held card is stored as its own rank and a missing one as 0, so the ten of a
                // suit reads 10 in slot 10. Slots 0 and 1 belong to no card and must stay 0.
                int v = w->hand[p][s][r];
                if (r < 2) {
                    EXPECT_EQ(v, 0) << "seat " << p << " suit " << s << " rank " << r;
                    continue;
                }
                EXPECT_TRUE(v == 0 || v == r) << "seat " << p << " suit " << s << " rank " << r;
                if (v) {
                    held++;
                    holders[s][r]++;
                }
            }
            EXPECT_EQ(w->suit_count[p][s], held) << "seat " << p << " suit " << s;
            cards += held;
        }
        EXPECT_EQ(cards, 13) << "seat " << p;
        points += w->hcp[p];
    }
    for (int s = 0; s < 4; s++)
        for (int r = 2; r <= 14; r++)
            EXPECT_EQ(holders[s][r], 1) << "suit " << s << " rank " << r;
    // Each suit carries 4 + 3 + 2 + 1 = 10 points for its ace, king, queen and jack, so the four
    // seats together must have 4 * 10.
    EXPECT_EQ(points, 40);
    // The saved tables must match the live ones byte for byte, so call this helper straight after
    // a deal, before a card is played.
    EXPECT_EQ(memcmp(w->hand_saved, w->hand, sizeof w->hand), 0);
    EXPECT_EQ(memcmp(w->suit_count_saved, w->suit_count, sizeof w->suit_count), 0);
    // The special deal settings last for one deal only. A test that wants several such deals has
    // to set the mode again before each one.
    EXPECT_EQ(w->deal_mode, DEAL_SHUFFLE);
    EXPECT_EQ(w->hcp_deal_mode, 0);
    EXPECT_EQ(w->boost_mode, 0);
    EXPECT_EQ(w->mode, MODE_BID);
    EXPECT_EQ(w->phase, PHASE_NONE);
}

// Counts the points from the cards themselves, as a check on hcp that does not depend on it. Rank
// minus 10 is the value: a jack (11) gives 1, an ace (14) gives 4.
int points_of(const Win* w, int p)
{
    int pts = 0;
    for (int s = 0; s < 4; s++)
        for (int r = 11; r <= 14; r++)
            if (w->hand[p][s][r])
                pts += r - 10;
    return pts;
}

TEST_F(DealTest, LetterTablesHoldTheirCodes)
{
    // The lengths take in the terminating zero: five letters and the zero make 6. A table with
    // extra characters at its end would therefore fail too.
    EXPECT_EQ(memcmp(w->suit_chars, "SHDCN", 6), 0);
    EXPECT_EQ(memcmp(w->level_chars, "1234567N", 9), 0);
    EXPECT_EQ(memcmp(w->rank_chars, "023456789TJQKA", 15), 0);
    EXPECT_EQ(memcmp(w->rank_keys, "23456789TJQKA", 14), 0);
    const int limits[6] = {'3', '3', '4', '4', '2', 0};
    EXPECT_EQ(memcmp(w->level_limit, limits, sizeof limits), 0);
    // A level raised to 8 reads as the level character of a pass.
    EXPECT_EQ(w->level_chars[8 - 1], CALL_PASS[0]);
    // The two rank tables have different offsets. rank_chars is read at rank - 1, with a filler
    // '0' in front, and rank_keys at rank - 2, so the ten is at index 8 there.
    EXPECT_EQ(w->rank_chars[RANK_ACE - 1], 'A');
    EXPECT_EQ(w->rank_keys[10 - 2], 'T');
}

TEST_F(DealTest, CardstTakesUpperCaseSuitLettersOnly)
{
    struct Case {
        int key, idx_after, key_after;
    };
    // 77 is no suit index, so finding it afterwards proves that a refused key left rank_idx alone.
    // Refusal also zeroes key_char, while an accepted letter stays in it. The strain letter N and
    // a lower-case s are both refused.
    const Case cases[] = {
        {'S', SUIT_SPADES, 'S'}, {'H', SUIT_HEARTS, 'H'}, {'D', SUIT_DIAMONDS, 'D'},
        {'C', SUIT_CLUBS, 'C'},  {'N', 77, 0},            {'s', 77, 0},
        {'B', 77, 0},            {0, 77, 0},
    };
    for (const Case& c : cases) {
        w->key_char = c.key;
        w->rank_idx = 77;
        w->cardst();
        EXPECT_EQ(w->rank_idx, c.idx_after) << "key " << c.key;
        EXPECT_EQ(w->key_char, c.key_after) << "key " << c.key;
    }
}

TEST_F(DealTest, L49000TurnsStrainCharactersIntoStrains)
{
    // Small numbers come back unchanged, so converting twice does no harm: 'C' gives 3, and 3
    // stays 3. Characters that are not suit letters, even 'B' and '1', end up as no trump.
    const int cases[][2] = {
        {'S', 0}, {'H', 1}, {'D', 2}, {'C', 3}, {'N', STRAIN_NT}, {'B', STRAIN_NT},
        {'1', STRAIN_NT}, {4, 4}, {3, 3}, {0, 0}, {-1, -1},
    };
    for (const auto& c : cases) {
        w->n = c[0];
        w->l49000();
        EXPECT_EQ(w->n, c[1]) << "character " << c[0];
    }
}

TEST_F(DealTest, HandTableIsIndexedByRank)
{
    // West holds the ace and the two of clubs.
    deal_deck(w, make_deck({{"AKQJT9876", "5432", "", ""},
                            {"5432", "", "KQJT987", "A2"},
                            {"", "AKQJT9876", "5432", ""},
                            {"", "", "A6", "KQJT9876543"}}));
    EXPECT_EQ(w->hand[SEAT_WEST][SUIT_CLUBS][RANK_ACE], 14);
    EXPECT_EQ(w->hand[SEAT_WEST][SUIT_CLUBS][2], 2);
    EXPECT_EQ(w->hand[SEAT_WEST][SUIT_CLUBS][3], 0);
    EXPECT_EQ(w->suit_count[SEAT_WEST][SUIT_CLUBS], 2);
    // West has the king, queen and jack of diamonds (3 + 2 + 1) and the ace of clubs (4). East has
    // the ace of diamonds (4) and the king, queen and jack of clubs (6).
    EXPECT_EQ(w->hcp[SEAT_WEST], 6 + 4);
    EXPECT_EQ(w->hcp[SEAT_SOUTH], 10);
    EXPECT_EQ(w->hcp[SEAT_EAST], 4 + 6);
    expect_sound_deal(w);
}

TEST_F(DealTest, CreateDealsTheFirstHand)
{
    // No deal is made here: the hand examined is the one that creating the game left behind. The
    // dealer is checked for its range only, and the first call must be his.
    EXPECT_GE(w->dealer, 0);
    EXPECT_LE(w->dealer, 3);
    EXPECT_EQ(w->to_call, w->dealer);
    EXPECT_EQ(w->call_no, 1);
    EXPECT_EQ(w->hand_no, 1);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(w->rubber[i], 0);
    expect_sound_deal(w);
}

TEST_F(DealTest, IndealSortsThePackAndClearsTheRubber)
{
    // Stale values go in first, so that the zeros and the default mode found afterwards can only
    // come from indeal.
    w->rubber[0] = w->rubber[18] = 12;
    w->deal_mode = DEAL_REVOLVE;
    w->hcp_deal_mode = HCP_DEAL_NO_SHORT;
    w->hcp_target = 20;
    w->indeal();
    for (int i = 0; i < 52; i++) {
        // Deck suits count from 1, unlike the suit index of the hand table, which counts from 0.
        // Position 0 is suit 1 rank 2, and position 51 is suit 51 / 13 + 1 = 4, rank 51 % 13 + 2 =
        // 14.
        EXPECT_EQ(w->deck[i].suit, i / 13 + 1) << "position " << i;
        EXPECT_EQ(w->deck[i].rank, i % 13 + 2) << "position " << i;
    }
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(w->rubber[i], 0);
    EXPECT_EQ(w->deal_mode, DEAL_SHUFFLE);
    EXPECT_EQ(w->hcp_deal_mode, 0);
    EXPECT_EQ(w->hcp_target, 0);
    EXPECT_GE(w->dealer, 0);
    EXPECT_LE(w->dealer, 3);
}

TEST_F(DealTest, ManyDealsAreSound)
{
    int changed = 0;
    for (int i = 0; i < 300; i++) {
        DeckCard before[52];
        memcpy(before, w->deck, sizeof before);
        w->deal();
        expect_sound_deal(w);
        if (memcmp(before, w->deck, sizeof before) != 0)
            changed++;
        // Stops at the first unsound deal, so that one fault does not print its messages hundreds
        // of times. The count of changed decks then falls short as well.
        if (HasFailure())
            break;
    }
    // Deals within the same second reseed alike but start from another order.
    EXPECT_EQ(changed, 300);
}

TEST_F(DealTest, DealClearsThePreviousPlay)
{
    // Everything that a new hand must reset is first given a leftover value, since a member that
    // was already zero would prove nothing. Arrays are sampled at single slots, except for the
    // auction, which is filled from slot 1 to its end.
    w->trick_no = 13;
    w->declarer = w->leader = w->to_play = 3;
    w->second_hand = w->third_hand = w->fourth_hand = w->dummy = 2;
    w->trump_contract = 1;
    w->ns_tricks = 9;
    w->ew_tricks = 4;
    w->doubled = DBL_REDOUBLED;
    w->trumps = 2;
    w->contract_idx = 14;
    w->cards_in_trick = 4;
    w->played[3][12] = 1;
    w->table_card[1][0] = 'K';
    w->trick_suit[1] = 2;
    w->bw_phase = BW_DECIDE;
    w->bw_next_seat = w->bw_suit = w->bw_asker = 3;
    w->third_suit = w->rebid_partner_last = w->resp_call_idx = 9;
    for (int k = 1; k < AUCTION_SLOTS; k++) {
        w->bid[k][0] = 'N';
        w->bid[k][1] = 'B';
        w->bid_seat[k] = 3;
    }
    w->call_no = 40;
    w->to_call = 1;
    w->jump_flag = 2;
    w->partner_seat = w->last_level = w->nbids = w->last_bid_no = w->last_strain = 3;
    w->new_strain = w->takeout_pending = w->pair_points = w->convention_mark = 2;
    w->ace_ask = ASK_KINGS;
    w->own_bid_count = w->partner_bid_count = w->opened_by = w->opp_has_bid = 4;
    w->opp_last_strain = 2;
    w->conv_seq = 5;
    w->score_tmp[7] = 12;
    w->assist_mode = ASSIST_RECOMMEND;
    w->high_rank = 14;
    w->scan_kind = SCAN_PARTNER_FOURTH;
    w->lead_result = LEAD_HUMAN;
    w->lead_level = w->lead_suit_choice = 3;
    w->finesse[0] = FINESSE_ON;
    w->cashing[19] = w->holdup[3] = 1;
    w->tricks_needed = w->sure_winners = w->sure_trump_tricks = w->tricks_short = 5;
    w->establish_plan = 1;
    w->long_suit = LONG_SUIT_NONE;
    w->first_trump_round = TRUMP_ROUND_PENDING;
    w->no_ace = w->no_king = w->no_queen = w->no_jack = 4;
    w->rubber[2] = 7;
    // These two are not in the list of cleared members below; expect_sound_deal at the end checks
    // that the deal went back to bidding with no phase pending.
    w->mode = MODE_HAND_OVER;
    w->phase = PHASE_SCORE;
    w->hand_no = 5;
    w->dealer = 2;
    w->deal();
    // A failure reports only the position in this list, counted from 0: "member 9" is ns_tricks. A
    // member added to the test needs both a leftover value above and an entry here.
    const int cleared[] = {w->trick_no,   w->declarer,   w->leader,         w->to_play,
                           w->second_hand, w->third_hand, w->fourth_hand,   w->dummy,
                           w->trump_contract, w->ns_tricks, w->ew_tricks, w->doubled,
                           w->trumps,     w->contract_idx, w->cards_in_trick, w->played[3][12],
                           w->bw_phase,   w->bw_next_seat, w->bw_suit,       w->bw_asker,
                           w->third_suit, w->rebid_partner_last, w->resp_call_idx,
                           w->jump_flag,  w->partner_seat, w->last_level,    w->nbids,
                           w->last_bid_no, w->last_strain, w->new_strain,    w->takeout_pending,
                           w->pair_points, w->convention_mark, w->ace_ask,   w->own_bid_count,
                           w->partner_bid_count, w->opened_by, w->opp_has_bid, w->opp_last_strain,
                           w->score_tmp[7], w->assist_mode, w->high_rank, w->scan_kind,
                           w->lead_result, w->lead_level, w->lead_suit_choice, w->finesse[0],
                           w->cashing[19], w->holdup[3], w->tricks_needed, w->sure_winners,
                           w->sure_trump_tricks, w->tricks_short, w->establish_plan,
                           w->long_suit, w->first_trump_round, w->no_ace, w->no_king,
                           w->no_queen, w->no_jack, w->conv_seq};
    for (size_t i = 0; i < sizeof cleared / sizeof cleared[0]; i++)
        EXPECT_EQ(cleared[i], 0) << "member " << i;
    for (int k = 0; k < AUCTION_SLOTS; k++) {
        EXPECT_EQ(w->bid[k][0], 0) << "call " << k;
        EXPECT_EQ(w->bid[k][1], 0) << "call " << k;
        EXPECT_EQ(w->bid_seat[k], 0) << "call " << k;
        if (HasFailure())
            break;
    }
    // The auction starts with the dealer.
    EXPECT_EQ(w->call_no, 1);
    // 2 is the dealer set above, not a leftover: to_call was 1 before the deal.
    EXPECT_EQ(w->to_call, 2);
    // The rubber runs on across hands.
    EXPECT_EQ(w->rubber[2], 7);
    // The last cards and the trick stay until this hand overwrites them.
    EXPECT_EQ(w->table_card[1][0], 'K');
    EXPECT_EQ(w->trick_suit[1], 2);
    EXPECT_EQ(w->hand_no, 5);
    EXPECT_EQ(w->dealer, 2);
    expect_sound_deal(w);
}

TEST_F(DealTest, ReplayDealsTheSameHandsWithoutTheGenerator)
{
    w->deal();
    int hand[4][4][15], count[4][4], hcp[4];
    memcpy(hand, w->hand, sizeof hand);
    memcpy(count, w->suit_count, sizeof count);
    memcpy(hcp, w->hcp, sizeof hcp);
    int qt2 = w->qt2;

    // The first number after seeding with 4242 is noted and the same seed set again. If the replay
    // draws even once, or reseeds, the next rand() is no longer that number.
    srand(4242);
    int first = rand();
    srand(4242);
    w->deal_mode = DEAL_REPLAY;
    w->deal();
    EXPECT_EQ(rand(), first) << "the replay drew from the generator";
    EXPECT_EQ(memcmp(hand, w->hand, sizeof hand), 0);
    EXPECT_EQ(memcmp(count, w->suit_count, sizeof count), 0);
    EXPECT_EQ(memcmp(hcp, w->hcp, sizeof hcp), 0);
    EXPECT_EQ(qt2, w->qt2);
    expect_sound_deal(w);
}

TEST_F(DealTest, RevolveGivesEachSeatTheHandOfTheSeatBefore)
{
    w->deal();
    int hand[4][4][15];
    memcpy(hand, w->hand, sizeof hand);
    w->deal_mode = DEAL_REVOLVE;
    w->deal();
    // Indexed by the receiving seat: South, seat 0, gets East's old hand, West gets South's, North
    // gets West's and East gets North's.
    const int from[4] = {SEAT_EAST, SEAT_SOUTH, SEAT_WEST, SEAT_NORTH};
    for (int p = 0; p < 4; p++)
        EXPECT_EQ(memcmp(w->hand[p], hand[from[p]], sizeof hand[0]), 0) << "seat " << p;
    expect_sound_deal(w);
}

TEST_F(DealTest, HcpSearchGivesSouthTheTarget)
{
    struct Case {
        int mode, target;
    };
    const Case cases[] = {{2, 0},  {2, 12}, {2, 17}, {HCP_DEAL_NO_SHORT, 8},
                          {HCP_DEAL_NO_SHORT, 11}, {HCP_DEAL_NO_SHORT, 15}};
    for (const Case& c : cases) {
        w->hcp_deal_mode = c.mode;
        w->hcp_target = c.target;
        w->deal();
        // Checked twice, by the stored count and by the cards, so that a count merely set to the
        // target would not pass.
        EXPECT_EQ(w->hcp[SEAT_SOUTH], c.target) << "target " << c.target;
        EXPECT_EQ(points_of(w, SEAT_SOUTH), c.target);
        if (c.mode == HCP_DEAL_NO_SHORT) {
            // The no-short mode binds all four hands, not just South's: nobody may have a void or
            // a singleton.
            for (int p = 0; p < 4; p++)
                for (int s = 0; s < 4; s++)
                    EXPECT_GE(w->suit_count[p][s], 2) << "seat " << p << " suit " << s;
        }
        expect_sound_deal(w);
    }
}

TEST_F(DealTest, QuickTricksOfSouth)
{
    struct Case {
        std::vector<std::string> south;
        int qt2;
    };
    // One suit scores 4 for ace-king, 3 for ace-queen, 2 for an ace or king-queen and 1 for a
    // king, twice the usual bridge values, which keeps halves out. Length does not matter: a bare
    // king still gives 1 and thirteen spades give 4. The last hand makes 2 + 1 + 0 + 2 = 5.
    const Case cases[] = {
        {{"AK432", "AQ2", "KQ32", "K"}, 4 + 3 + 2 + 1},
        {{"AKQJT", "A32", "K32", "QJ"}, 4 + 2 + 1 + 0},
        {{"T98765432", "J", "Q", "32"}, 0},
        {{"AKQJT98765432", "", "", ""}, 4},
        {{"A", "K", "Q", "AJT9876543"}, 2 + 1 + 0 + 2},
    };
    for (const Case& c : cases) {
        // Only South's cards are laid out; make_deck fills the other three hands with what is left
        // in pack order.
        deal_deck(w, make_deck({c.south}));
        EXPECT_EQ(w->qt2, c.qt2) << c.south[0] << " " << c.south[1] << " " << c.south[2] << " "
                                 << c.south[3];
        expect_sound_deal(w);
    }
}

TEST_F(DealTest, BoostKeepsHonoursAndShufflesEveryFourthTime)
{
    // The counter expected after each of five boosted deals. It wraps to 0 on the fourth, the one
    // that shuffles, and then starts again at 1.
    const int counts[] = {1, 2, 3, 0, 1};
    for (int expected : counts) {
        int honours_before = 0;
        // Looks at positions 0 to 13, which is 14 cards, one more than a hand. Each comparison
        // adds 1 for a jack or higher.
        for (int i = 0; i <= 13; i++)
            honours_before += w->deck[i].rank > 10;
        DeckCard head[14];
        memcpy(head, w->deck, sizeof head);
        w->boost_mode = BOOST_HONOURS;
        w->deal();
        EXPECT_EQ(w->boost_count, expected);
        if (expected != 0) {
            // Not shuffled: every honour of the first 14 stayed in place.
            int honours_after = 0;
            for (int i = 0; i <= 13; i++) {
                // Only honours are tied to their places. The lower cards among the first 14 may be
                // exchanged, which is how the number of honours can grow.
                if (head[i].rank > 10) {
                    EXPECT_EQ(w->deck[i].rank, head[i].rank) << "position " << i;
                    EXPECT_EQ(w->deck[i].suit, head[i].suit) << "position " << i;
                }
                honours_after += w->deck[i].rank > 10;
            }
            EXPECT_GE(honours_after, honours_before);
        }
        expect_sound_deal(w);
    }
}

// ---- the seed ----

// The hands of the current deal and its dealer, as one record.
struct Dealt {
    int dealer;
    int hand[4][4][15];
    // Comparing bytes is enough because hand is a plain array of ints with no padding. Equal hands
    // with another dealer still count as different.
    bool operator==(const Dealt& o) const { return dealer == o.dealer && memcmp(hand, o.hand, sizeof hand) == 0; }
};

Dealt dealt(const Win* w)
{
    Dealt d;
    d.dealer = w->dealer;
    memcpy(d.hand, w->hand, sizeof d.hand);
    return d;
}

// A game made on the current display with TENACE_SEED as given (nullptr:
// unset), and its first three deals.
std::vector<Dealt> three_deals(const char* seed, unsigned* seed_read = nullptr)
{
    const char* old = getenv("TENACE_SEED");
    // Copied before the environment is changed, because setenv may invalidate the text that getenv
    // returned. Later, old serves only to tell whether the variable was set at all.
    const std::string saved = old ? old : "";
    if (seed)
        setenv("TENACE_SEED", seed, 1);
    else
        unsetenv("TENACE_SEED");
    Win* w = new Win();
    const int made = w->create(790);
    // create has read the seed by now, so the variable is put back at once, ahead of the early
    // return for a failed create.
    if (old)
        setenv("TENACE_SEED", saved.c_str(), 1);
    else
        unsetenv("TENACE_SEED");
    std::vector<Dealt> out;
    EXPECT_NE(made, 0);
    if (made == 0) {
        delete w;
        return out;
    }
    if (seed_read)
        *seed_read = w->seed;
    // The first record is the deal that create made, so deal runs only twice. It leaves the dealer
    // alone, so the three records of one run differ in their hands only.
    for (int i = 0; i < 3; i++) {
        if (i > 0)
            w->deal();
        expect_sound_deal(w);
        out.push_back(dealt(w));
    }
    close_game_display(w);
    delete w;
    return out;
}

TEST(Seed, CreateReadsTheDecimalSeed)
{
    ScratchDir dir;
    struct Case {
        const char* text;
        unsigned seed;
    };
    // 4000000000 is above the largest signed 32-bit number, so the seed has to be read as
    // unsigned. An unset variable, an empty one and one that is no number all give 0.
    for (Case c : {Case{"42", 42}, Case{"4000000000", 4000000000u}, Case{nullptr, 0}, Case{"", 0}, Case{"x", 0}}) {
        SCOPED_TRACE(c.text ? c.text : "unset");
        // A value that no case expects: if create fails and the seed is never written, the
        // comparison below fails too.
        unsigned seed = ~0u;
        three_deals(c.text, &seed);
        EXPECT_EQ(seed, c.seed);
    }
}

// Two runs with one seed deal the same hands, dealer and all, one after the
// other; another seed deals others.
TEST(Seed, TheSameSeedDealsTheSameHands)
{
    ScratchDir dir;
    for (const char* seed : {"1", "7", "4000000000"}) {
        SCOPED_TRACE(seed);
        const std::vector<Dealt> first = three_deals(seed);
        // The first run has already drawn from the process-wide generator, so the hands can agree
        // only if create sets its state anew from the seed.
        const std::vector<Dealt> again = three_deals(seed);
        // three_deals returns an empty list when the game could not be made; stopping here keeps
        // the loop from indexing past its end.
        ASSERT_EQ(first.size(), 3u);
        ASSERT_EQ(again.size(), 3u);
        for (int i = 0; i < 3; i++)
            EXPECT_TRUE(first[i] == again[i]) << "deal " << i + 1;
        EXPECT_FALSE(first[1] == first[2]) << "a deal repeats the one before";
    }
    EXPECT_FALSE(three_deals("1") == three_deals("2"));
}

// With a seed the shuffle goes on from the generator where it stands: two
// states give two deals of the same pack. Reseeded from the clock, both would
// start again from the same second.
TEST_F(DealTest, WithASeedTheShuffleIsNeverReseeded)
{
    w->seed = 1;
    DeckCard pack[52];
    memcpy(pack, w->deck, sizeof pack);
    Dealt from[2];
    for (int i = 0; i < 2; i++) {
        // The same pack is laid back each time, since the first deal has reordered it. The
        // generator state, 777 and then 778, is the only thing left that can make the two deals
        // differ.
        memcpy(w->deck, pack, sizeof pack);
        srand(777 + i);
        w->deal();
        from[i] = dealt(w);
    }
    EXPECT_FALSE(from[0] == from[1]);
}

}  // namespace
