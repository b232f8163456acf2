// Lead selection: who leads, and the card the rules choose.
#include "tests/harness.h"

#include <algorithm>
#include <functional>
#include <random>

#include "tests/card_table.h"

using namespace card_table;

namespace {

using Calls = std::vector<std::pair<int, const char*>>;

// East, the opening leader's partner, bids no trump, hearts, then spades;
// South ends in 3NT (or 4H).
Calls partner_bids(const char* final_bid)
{
    // East's three bids let one auction serve two questions. With 3N as the last bid, the no trump
    // bid is skipped and hearts are partner's first suit, so H3 is expected; with 4H hearts are
    // trumps, and the lead moves on to spades, S2. Three passes must follow South's bid to close
    // the auction.
    return {{SEAT_EAST, "1N"},  {SEAT_SOUTH, "NB"}, {SEAT_WEST, "NB"}, {SEAT_NORTH, "2C"},
            {SEAT_EAST, "2H"},  {SEAT_SOUTH, "NB"}, {SEAT_WEST, "NB"}, {SEAT_NORTH, "NB"},
            {SEAT_EAST, "2S"},  {SEAT_SOUTH, final_bid}, {SEAT_WEST, "NB"}, {SEAT_NORTH, "NB"},
            {SEAT_EAST, "NB"}};
}

// The shortest complete auction: one bid and three passes. The modulo carries the turn past the
// last seat, so declarer 3 is followed by seats 0, 1 and 2.
Calls passed_out(int declarer, const char* bid)
{
    return {{declarer, bid}, {(declarer + 1) % 4, "NB"}, {(declarer + 2) % 4, "NB"}, {(declarer + 3) % 4, "NB"}};
}

// One position and the lead expected from it. Hands and played cards are written as
// spades.hearts.diamonds.clubs with T for the ten; a suit with nothing between its dots is empty.
// The expected card is suit letter, then rank.
struct LeadCase {
    const char* name;
    const char* south;
    const char* west;
    const char* north;
    const char* east;
    const char* played;
    int declarer;
    Calls calls;
    int trick, leader;
    std::function<void(Win*)> setup;  // plan or history of the hand so far
    const char* expected;
};

using Leads = GameTest;

// Each row lays out a position, lets l35000 choose, and compares the card. Many rows come in pairs
// that differ in one feature, such as a jack of clubs turned into a nine, so a failure in one row
// of a pair points at the rule that feature decides.
TEST_F(Leads, TheRulesChooseTheCard)
{
    // The deal of the opening-lead cases with partner's bids: West holds no
    // top card, North and South hold the aces.
    const char* s1 = "6543.4.JT65.KQJT";
    const char* w1 = "J82.T53.9742.863";
    const char* n1 = "AK7.AK2.AK3.7542";
    const char* e1 = "QT9.QJ9876.Q8.A9";
    auto nothing = [](Win*) {};
    // Gives the side its trump tricks but does not ask for the first trump plan. The rows with
    // TRUMP_ROUND_PENDING set both fields, and that is what turns the lead from drawing trumps to
    // looking for a ruff.
    auto no_plan_but_trumps = [](Win* game) { game->sure_trump_tricks = 2; };
    const LeadCase cases[] = {
        {"at no trump a suit headed by ace-king-queen is cashed before partner's suit", "",
         "AKQ2.T53.9742.86", "", "", "", SEAT_SOUTH, partner_bids("3N"), 1, SEAT_WEST, nothing, "SA"},
        {"opening lead in partner's first suit bid, no trump bids passed over", s1, w1, n1, e1, "",
         SEAT_SOUTH, partner_bids("3N"), 1, SEAT_WEST, nothing, "H3"},
        {"partner's bid of the trump suit is passed over", s1, w1, n1, e1, "", SEAT_SOUTH,
         partner_bids("4H"), 1, SEAT_WEST, nothing, "S2"},
        {"fourth-highest of five in partner's suit at trick 1", "AKQ.AKQ.AKQ.5432", "82.T8532.9742.86",
         "JT9.J97.JT8.AKQJ", "76543.64.653.T97", "", SEAT_SOUTH, partner_bids("3N"), 1, SEAT_WEST,
         nothing, "H3"},
        {"ace-king without the queen is not cashed: fourth-highest of the longest suit", "",
         "AK3.Q5432.432.43", "", "", "", SEAT_SOUTH, passed_out(SEAT_SOUTH, "3N"), 1, SEAT_WEST, nothing,
         "H3"},
        {"ace from ace-king of the longest suit", "", "AK432.QJ2.432.32", "", "", "", SEAT_SOUTH,
         passed_out(SEAT_SOUTH, "3N"), 1, SEAT_WEST, nothing, "SA"},
        {"two longest suits with equal honours: the higher-ranking", "", "KJ32.KJ32.432.32", "", "", "",
         SEAT_SOUTH, passed_out(SEAT_SOUTH, "3N"), 1, SEAT_WEST, nothing, "S2"},
        {"two longest suits: the one with more honours", "", "KJ32.KQ32.432.32", "", "", "", SEAT_SOUTH,
         passed_out(SEAT_SOUTH, "3N"), 1, SEAT_WEST, nothing, "H2"},
        {"suit contract: king from king-queen comes before ace-king of a later suit", "",
         "KQ5.AK4.876.5432", "", "", "", SEAT_SOUTH, passed_out(SEAT_SOUTH, "4D"), 1, SEAT_WEST, nothing,
         "SK"},
        {"suit contract: the jack from jack-ten-nine", "", "JT9.8765.432.432", "", "", "", SEAT_SOUTH,
         passed_out(SEAT_SOUTH, "4H"), 1, SEAT_WEST, nothing, "SJ"},
        {"suit contract: a singleton is led", "765.KJ3.654.AQ98", "T942.8765.7.J432", "AK3.AQ4.AK32.765",
         "QJ8.T92.QJT98.KT", "", SEAT_SOUTH, passed_out(SEAT_SOUTH, "4H"), 1, SEAT_WEST, nothing, "D7"},
        {"a singleton king is not led: partner's shortest suit instead", "765.KJ3.654.AQ98",
         "T942.8765.K.J432", "AK3.AQ4.A732.765", "QJ8.T92.QJT98.KT", "", SEAT_SOUTH,
         passed_out(SEAT_SOUTH, "4H"), 1, SEAT_WEST, nothing, "C2"},
        {"trick 2: the opening leader's partner returns the suit led", "", "", "AK7.KT6.AK3.754",
         "QT9.J94.Q8.A982", ".A532..", SEAT_SOUTH, passed_out(SEAT_SOUTH, "3N"), 2, SEAT_EAST,
         [](Win* game) { game->history[1] = TrickRecord{SEAT_WEST, SUIT_HEARTS, {}, 0}; }, "H4"},
        {"trick 2 at no trump: the side's long suit where partner holds an honour", "",
         "32.K432.5432.43", "", "AT.QJ5.J98.8765", "...AKQJ", SEAT_SOUTH, passed_out(SEAT_SOUTH, "3N"), 2,
         SEAT_WEST, [](Win* game) { game->history[1] = TrickRecord{SEAT_WEST, SUIT_CLUBS, {}, 0}; }, "H2"},
        {"trick 3 at no trump: the opening leader's partner does not look for the side's long suit",
         "9876.T9.JT98.5", "A2.Q8765.32.32", "KQJT.AKJ.AKQ.6", "543.432.7654.4", "...AKQJT987", SEAT_SOUTH,
         passed_out(SEAT_SOUTH, "3N"), 3, SEAT_EAST,
         [](Win* game) {
             // The history is indexed by trick number from 1, so a lead to trick 3 needs entries 1
             // and 2. They record who led and which suit; here West, the opening leader, led both
             // times and East is now on lead.
             game->history[1] = TrickRecord{SEAT_WEST, SUIT_CLUBS, {}, 0};
             game->history[2] = TrickRecord{SEAT_WEST, SUIT_HEARTS, {}, 0};
         },
         "S3"},
        {"scan: the leader's top jack is led before its top king", "AK.8.K.7", ".K2..J32", "Q.QJ..T9",
         "J.T9.J.8", "", SEAT_SOUTH, passed_out(SEAT_SOUTH, "4S"), 9, SEAT_WEST, nothing, "CJ"},
        {"scan: the leader's top king is led at last", "AK.8.K.7", ".K2..932", "Q.QJ..JT", "J.T9.J.8", "",
         SEAT_SOUTH, passed_out(SEAT_SOUTH, "4S"), 9, SEAT_WEST, nothing, "HK"},
        {"a leader holding only trumps leads trumps", "AKJ...", "Q32...", ".AKQ..", "..AKQ.", "", SEAT_SOUTH,
         passed_out(SEAT_SOUTH, "4S"), 11, SEAT_WEST, nothing, "S2"},
        {"declarer holding the top trump draws trumps with it", "Q.54.32.", "T9.2.7.2", "J.76.65.",
         "AK2.3.4.", "", SEAT_EAST, passed_out(SEAT_EAST, "4S"), 9, SEAT_EAST, no_plan_but_trumps, "SA"},
        {"first trump plan: a suit to ruff in dummy", "Q.54.32.", "T9.2..32", "J.76.65.", "AK2.3.4.", "",
         SEAT_EAST, passed_out(SEAT_EAST, "4S"), 9, SEAT_EAST,
         [](Win* game) {
             // Dummy is West, void in diamonds with T9 of trumps, and East has a lone diamond.
             // Leading D4 therefore gives dummy a ruff, which comes before cashing the ace of
             // trumps.
             game->sure_trump_tricks = 2;
             game->first_trump_round = TRUMP_ROUND_PENDING;
         },
         "D4"},
        {"first trump plan: no ruff when dummy holds no trump", "Q.54.32.", ".82.7.32", "J.76.65.",
         "AK2.3.4.", "", SEAT_EAST, passed_out(SEAT_EAST, "4S"), 9, SEAT_EAST,
         [](Win* game) {
             // The same plan is pending as in the row before, but West now has no spade. With
             // nothing to ruff with, the lead falls back to the top trump.
             game->sure_trump_tricks = 2;
             game->first_trump_round = TRUMP_ROUND_PENDING;
         },
         "SA"},
        {"opponents hold the top trump, the side more trumps: the second-highest", "A4.54.3.",
         ".AKQ.AK.", "K5.76.4.", "QJ32.2..", "", SEAT_EAST, passed_out(SEAT_EAST, "4S"), 9, SEAT_EAST,
         no_plan_but_trumps, "SJ"},
        {"the top card led under partner's singleton small card", "KT.QJ.K.", "4.32.32.", "QJ.AK.A.",
         "A32.54..", "", SEAT_EAST, passed_out(SEAT_EAST, "3N"), 9, SEAT_EAST, nothing, "SA"},
        {"a small card led to partner's singleton honour", "T9.QJ.K.", "K.32.32.", "QJ.AK.A.", "A32.54..", "",
         SEAT_EAST, passed_out(SEAT_EAST, "3N"), 9, SEAT_EAST, nothing, "S2"},
    };
    // The order matters: cards, auction, trick, and the row's own setup last, so that the plan and
    // history it writes are what l35000 finds.
    for (const LeadCase& c : cases) {
        lay(w, c.south, c.west, c.north, c.east, c.played);
        auction(w, c.declarer, c.calls);
        start_trick(w, c.trick, c.leader);
        c.setup(w);
        w->l35000();
        EXPECT_EQ(w->lead_result, LEAD_CHOSEN) << c.name;
        EXPECT_EQ(led(w), c.expected) << c.name;
        // Entry 1 of the trick arrays is the leader's card, and a hand cell is non-zero while the
        // card is held. This ties the choice to the leader's real cards as well as to the expected
        // name.
        EXPECT_NE(w->hand[c.leader][w->trick_suit[1]][w->trick_rank[1]], 0) << c.name;
    }
}

// Both calls see the same cards, because nothing is taken from a hand between them. The change
// from D4 to SA must come from state the first call left behind: it sets first_trump_round to 0
// when it uses the plan.
TEST_F(Leads, TheFirstTrumpPlanIsTakenOnce)
{
    lay(w, "Q.54.32.", "T9.2..32", "J.76.65.", "AK2.3.4.");
    auction(w, SEAT_EAST, passed_out(SEAT_EAST, "4S"));
    start_trick(w, 9, SEAT_EAST);
    w->sure_trump_tricks = 2;
    w->first_trump_round = TRUMP_ROUND_PENDING;
    w->l35000();
    EXPECT_EQ(led(w), "D4");
    EXPECT_EQ(w->first_trump_round, 0);
    // On the next lead the side draws trumps instead.
    start_trick(w, 9, SEAT_EAST);
    w->l35000();
    EXPECT_EQ(led(w), "SA");
}

// The two rows share auction, leader and East-West cards; what differs is which opponent has the
// king. East leads S5 in both, so the finesse array is what tells them apart. Its entries are the
// switch, the missing card, the card to finesse with and the top card. The last is the ace even
// with no finesse on, so entry 0 has to be read to know whether one is planned.
TEST_F(Leads, DeclarerSetsUpTheFinesseForPartner)
{
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        int plan[4];
    } cases[] = {
        // Partner holds ace-queen: the queen is the finesse card when the
        // left-hand opponent holds the king.
        {"king with the left-hand opponent", "K43.3.3.", "JT.6.65.", {FINESSE_ON, RANK_KING, RANK_QUEEN, RANK_ACE}},
        {"king with the right-hand opponent", "J43.3.3.", "KT.6.65.", {0, 0, 0, RANK_ACE}},
    };
    for (const Case& c : cases) {
        lay(w, c.south, "AQ2.2.2.", c.north, "65.54.4.");
        auction(w, SEAT_EAST, passed_out(SEAT_EAST, "3N"));
        start_trick(w, 9, SEAT_EAST);
        w->l35000();
        EXPECT_EQ(led(w), "S5") << c.name;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(w->finesse[i], c.plan[i]) << c.name << " finesse[" << i << "]";
    }
}

// lead_result is both the request going in and the answer coming out. Trick 13 is settled before
// the question of who leads, since South gets LEAD_LAST there too. North is left to the user when
// North or South declares, but led by the rules when defending. A request for help overrides both
// the user's turn and the separate answer for trick 12.
TEST_F(Leads, WhoLeadsDecidesWhetherTheRulesRun)
{
    struct Case {
        const char* name;
        int trick, leader, declarer, request;
        int expected;
    } cases[] = {
        {"trick 13, West leads", 13, SEAT_WEST, SEAT_SOUTH, LEAD_CHOSEN, LEAD_LAST},
        {"trick 13, South leads", 13, SEAT_SOUTH, SEAT_WEST, LEAD_CHOSEN, LEAD_LAST},
        {"South leads", 5, SEAT_SOUTH, SEAT_WEST, LEAD_CHOSEN, LEAD_HUMAN},
        {"North leads for declarer South", 5, SEAT_NORTH, SEAT_SOUTH, LEAD_CHOSEN, LEAD_HUMAN},
        {"North declares and leads", 5, SEAT_NORTH, SEAT_NORTH, LEAD_CHOSEN, LEAD_HUMAN},
        {"North defends against East", 5, SEAT_NORTH, SEAT_EAST, LEAD_CHOSEN, LEAD_CHOSEN},
        {"trick 12, East leads", 12, SEAT_EAST, SEAT_SOUTH, LEAD_CHOSEN, LEAD_TRICK12},
        {"trick 12, South asks for the lead", 12, SEAT_SOUTH, SEAT_WEST, LEAD_ASSIST, LEAD_CHOSEN},
        {"South asks for the lead", 5, SEAT_SOUTH, SEAT_WEST, LEAD_ASSIST, LEAD_CHOSEN},
    };
    for (const Case& c : cases) {
        // A deal in turn, each hand cut to its 14 - trick cards.
        lay(w, "", "", "", "");
        // Keeps the first 14 - trick cards of each seat, going through the suits in order and from
        // the ace down. At trick 5 nine cards stay and the tenth onwards go. The count sits after
        // the test for a held card, so empty cells do not use it up.
        for (int seat = 0; seat < 4; seat++) {
            int kept = 0;
            for (int suit = 0; suit < 4; suit++)
                for (int rank = 14; rank >= 2; rank--)
                    if (w->hand[seat][suit][rank] && ++kept > 14 - c.trick) {
                        // A card is recorded in three places that must agree: the hand, the suit
                        // length and the played table. The played table starts at the two, so rank
                        // 14 is at index 12.
                        w->hand[seat][suit][rank] = 0;
                        w->suit_count[seat][suit]--;
                        w->played[suit][rank - 2] = 1;
                    }
        }
        auction(w, c.declarer, passed_out(c.declarer, "3N"));
        start_trick(w, c.trick, c.leader);
        // Rank 0 is no card, so clearing the lead first lets the check below tell a call that
        // chose nothing from one that left an earlier choice standing.
        w->trick_suit[1] = w->trick_rank[1] = 0;
        w->lead_result = c.request;
        w->l35000();
        EXPECT_EQ(w->lead_result, c.expected) << c.name;
        // LEAD_TRICK12 is a different answer but also leaves a card in the trick arrays, so it is
        // checked like a chosen lead.
        bool chosen = c.expected == LEAD_CHOSEN || c.expected == LEAD_TRICK12;
        if (chosen) {
            EXPECT_NE(w->hand[c.leader][w->trick_suit[1]][w->trick_rank[1]], 0) << c.name;
        } else {
            EXPECT_EQ(w->trick_rank[1], 0) << c.name << ": no card is chosen";
        }
    }
}

// Planning for the hand is done at trick 1 even though the call ends by handing the lead to the
// user. Without it, declarer West would go on with no target: 4H needs 6 + 4 = 10 tricks.
TEST_F(Leads, TheFirstTrickIsPlannedAlsoWhenTheUserLeads)
{
    lay(w, "", "", "", "");
    auction(w, SEAT_WEST, passed_out(SEAT_WEST, "4H"));
    start_trick(w, 1, SEAT_SOUTH);
    w->long_suit = 0;
    w->l35000();
    EXPECT_EQ(w->lead_result, LEAD_HUMAN);
    EXPECT_EQ(w->tricks_needed, 10);
    EXPECT_EQ(w->long_suit, LONG_SUIT_NONE);
    EXPECT_EQ(w->first_trump_round, TRUMP_ROUND_PENDING);
    // The user's request for a lead does not plan again.
    w->first_trump_round = 0;
    // The flag was just set to 0 as a marker. If the request for help planned the hand again,
    // TRUMP_ROUND_PENDING would be back after the call.
    w->lead_result = LEAD_ASSIST;
    w->l35000();
    EXPECT_EQ(w->first_trump_round, 0);
}

// Follows one seat through a run of winners. The first lead comes from l35000; after that the test
// takes the cards away by hand and asks top2 directly, to see whether it stays with the remembered
// suit or finds another.
TEST_F(Leads, CashingGoesOnWhileTheSeatHoldsTheTopCard)
{
    // West cashes spades at no trump; after the ace and king the queen is
    // still West's and is led again without a new search.
    lay(w, "", "AKQ.AKQJ.432.32", "", "");
    auction(w, SEAT_SOUTH, passed_out(SEAT_SOUTH, "3N"));
    start_trick(w, 1, SEAT_WEST);
    w->l35000();
    EXPECT_EQ(led(w), "SA");
    // The array has two halves: entries 0 to 3 say whether that seat is cashing, entries 4 to 7
    // hold the suit it is cashing.
    EXPECT_EQ(w->cashing[SEAT_WEST], 1);
    EXPECT_EQ(w->cashing[4 + SEAT_WEST], SUIT_SPADES);
    for (int rank : {14, 13}) {
        w->hand[SEAT_WEST][SUIT_SPADES][rank] = 0;
        w->suit_count[SEAT_WEST][SUIT_SPADES]--;
        w->played[SUIT_SPADES][rank - 2] = 1;
    }
    // Trick 3 fits the two spades just removed, and the history gets the matching two leads by
    // West.
    start_trick(w, 3, SEAT_WEST);
    w->history[1] = w->history[2] = TrickRecord{SEAT_WEST, SUIT_SPADES, {}, 0};
    // top2 judges the seat in to_play. It answers in seat_param, where 2 means a suit was found,
    // and puts that suit in lead_suit_choice.
    w->to_play = SEAT_WEST;
    w->top2();
    EXPECT_EQ(w->seat_param, 2);
    EXPECT_EQ(w->lead_suit_choice, SUIT_SPADES);
    // Once the spades are gone, hearts (ace-king-queen on top) take over.
    w->hand[SEAT_WEST][SUIT_SPADES][12] = 0;
    w->suit_count[SEAT_WEST][SUIT_SPADES]--;
    w->played[SUIT_SPADES][10] = 1;
    // The memory still names spades, in which West is now void. The call has to drop that suit and
    // search again, and the new suit must replace the old one in the second half of the array.
    w->top2();
    EXPECT_EQ(w->seat_param, 2);
    EXPECT_EQ(w->lead_suit_choice, SUIT_HEARTS);
    EXPECT_EQ(w->cashing[4 + SEAT_WEST], SUIT_HEARTS);
}

// In the rows that qualify, each of the ace, king and queen is either in West's hand or already
// played; in the rows that fail, one of them is still out. So KQ2 fails under an unplayed ace and
// passes once the ace is gone, while AK2 fails for want of the queen.
TEST_F(Leads, WhichSuitsQualifyForCashing)
{
    struct Case {
        const char* west;
        const char* played;
        int seat_param, suit;
    } cases[] = {
        {"AKQ.2.2.2", "", 2, SUIT_SPADES},
        {"AK2.2.2.2", "", 0, 0},        // ace-king without the queen
        {"2.KQ2.2.2", "A...", 0, 0},    // king-queen under an unplayed ace
        {"2.KQ2.2.2", ".A..", 2, SUIT_HEARTS},
        {"2.K32.2.2", ".A..", 0, 0},    // king without the queen
        {"2.2.Q32.2", "..AK.", 2, SUIT_DIAMONDS},  // top card the queen
        {"2.2.2.AK", "...QJT98765432", 2, SUIT_CLUBS},  // every card of the suit left
    };
    for (const Case& c : cases) {
        lay(w, "", c.west, "", "", c.played);
        auction(w, SEAT_SOUTH, passed_out(SEAT_SOUTH, "3N"));
        // The cashing memory outlives a call, so a suit remembered from one row could steer the
        // next. It is cleared to make every row a fresh search.
        memset(w->cashing, 0, sizeof w->cashing);
        w->to_play = SEAT_WEST;
        w->top2();
        EXPECT_EQ(w->seat_param, c.seat_param) << c.west << " / " << c.played;
        // lead_suit_choice is compared just for rows where a suit was found; the 0 in the other
        // rows is filler.
        if (c.seat_param == 2) {
            EXPECT_EQ(w->lead_suit_choice, c.suit) << c.west;
        }
    }
}

// Tests sqck on its own, without l35000. Suits are tried from spades down with trumps left out:
// KQ5 of spades wins over AK4 of hearts by coming first, and with spades as trumps AK5 is skipped
// and the diamond king is led. From ace-king the ace is led, from king-queen the king.
TEST_F(Leads, OpeningLeadOfASuitContract)
{
    struct Case {
        const char* west;
        const char* contract;
        int seat_param;
        const char* card;
    } cases[] = {
        {"KQ5.AK4.876.5432", "4C", 2, "SK"},  // the first suit with ace-king or king-queen
        {"543.AK4.876.5432", "4C", 2, "HA"},
        {"AK5.432.KQJ.5432", "4S", 2, "DK"},  // ace-king of trumps does not count
        {"JT9.8765.432.432", "4C", 2, "SJ"},
        {"T98.8765.432.432", "4C", 0, ""},    // runs headed by the ten or lower are passed over
    };
    for (const Case& c : cases) {
        lay(w, "", c.west, "", "");
        auction(w, SEAT_SOUTH, passed_out(SEAT_SOUTH, c.contract));
        // No trick is started here, so the seat to judge has to be set by hand before the call.
        w->to_play = SEAT_WEST;
        w->sqck();
        EXPECT_EQ(w->seat_param, c.seat_param) << c.west;
        if (c.seat_param == 2) {
            // The card is split over two fields, the suit in lead_suit_choice and the rank in
            // rank_idx. They are read as a card just when seat_param says one was found.
            EXPECT_EQ(card_name(w->lead_suit_choice, w->rank_idx), c.card) << c.west;
        }
    }
}

// Every lead the rules choose, through whole hands of random deals and
// contracts, is a card the leader holds; every trick-12 lead too.
TEST_F(Leads, EveryLeadIsACardTheLeaderHolds)
{
    // The fixed seed makes a run repeatable with the same standard library, so the deal number in
    // a failure message leads back to the same cards.
    std::mt19937 rng(20261218);
    const char* strains = "SHDCN";
    for (int deal = 0; deal < 2000; deal++) {
        int deck[52];
        for (int i = 0; i < 52; i++)
            deck[i] = i;
        std::shuffle(deck, deck + 52, rng);
        // The same game object serves all the deals, so what the last one left in the three card
        // tables has to go before new cards are entered.
        memset(w->hand, 0, sizeof w->hand);
        memset(w->suit_count, 0, sizeof w->suit_count);
        memset(w->played, 0, sizeof w->played);
        for (int i = 0; i < 52; i++) {
            // Thirteen cards in a row go to each seat, and the card number gives suit and rank.
            // Card 25 is suit 25 / 13 = 1 and rank 25 % 13 + 2 = 14, the ace.
            int seat = i / 13, suit = deck[i] / 13, rank = deck[i] % 13 + 2;
            // A held card's cell contains its own rank; zero means the seat does not have it.
            w->hand[seat][suit][rank] = rank;
            w->suit_count[seat][suit]++;
        }
        int declarer = rng() % 4;
        // A level from 1 to 7, a strain letter and the closing zero that makes it a C string.
        char bid[3] = {char('1' + rng() % 7), strains[rng() % 5], 0};
        auction(w, declarer, passed_out(declarer, bid));
        int leader = (declarer + 1) % 4;
        for (int trick = 1; trick <= 13; trick++) {
            start_trick(w, trick, leader);
            w->l35000();
            // For a seat the user plays, the rules stop without a card. Asking again with
            // LEAD_ASSIST makes them choose, so leads from all four seats are tested.
            if (w->lead_result == LEAD_HUMAN) {
                w->lead_result = LEAD_ASSIST;
                w->l35000();
            }
            int suit, rank;
            // LEAD_LAST comes without a card. Each seat has given up one card a trick, so at trick
            // 13 the leader has exactly one left and both searches below are sure to end on it.
            if (w->lead_result == LEAD_LAST) {
                ASSERT_EQ(trick, 13);
                suit = 0;
                while (w->suit_count[leader][suit] == 0)
                    suit++;
                rank = 2;
                while (!w->hand[leader][suit][rank])
                    rank++;
            } else {
                suit = w->trick_suit[1];
                rank = w->trick_rank[1];
                // The range has to be asserted before the next check uses suit and rank as indexes
                // into the hand.
                ASSERT_TRUE(suit >= 0 && suit < 4 && rank >= 2 && rank <= 14)
                    << "deal " << deal << " trick " << trick;
                ASSERT_NE(w->hand[leader][suit][rank], 0)
                    << "deal " << deal << " trick " << trick << " " << card_name(suit, rank);
            }
            // The others follow suit at random, the highest card wins.
            int cards[4][2];
            for (int pos = 0; pos < 4; pos++) {
                int seat = (leader + pos) % 4;
                int s = suit, r = rank;
                if (pos > 0) {
                    std::vector<std::pair<int, int>> legal, any;
                    for (int u = 0; u < 4; u++)
                        for (int k = 2; k <= 14; k++)
                            if (w->hand[seat][u][k]) {
                                any.push_back({u, k});
                                if (u == suit)
                                    legal.push_back({u, k});
                            }
                    // A seat void in the suit led may play anything, a trump included. The list
                    // cannot be empty, because every seat still holds 14 - trick cards at this
                    // point.
                    auto& from = legal.empty() ? any : legal;
                    auto pick = from[rng() % from.size()];
                    s = pick.first;
                    r = pick.second;
                }
                cards[pos][0] = s;
                cards[pos][1] = r;
                w->hand[seat][s][r] = 0;
                w->suit_count[seat][s]--;
                w->played[s][r - 2] = 1;
            }
            // Written before leader moves on to the winner, since the rules for later tricks look
            // back at who led and which suit.
            w->history[trick] = TrickRecord{leader, suit, {}, 0};
            int best = 0;
            for (int pos = 1; pos < 4; pos++) {
                bool trump = w->trump_contract && cards[pos][0] == w->trumps;
                bool best_trump = w->trump_contract && cards[best][0] == w->trumps;
                // A card takes over if it is a trump against a plain card, or higher in the same
                // suit. With hearts as trumps the two of hearts beats the ace of spades by the
                // first part, and the five of hearts then beats the two by the second. A discard
                // meets neither part. At no trump trump_contract keeps the trumps field out of it.
                if ((trump && !best_trump) || (cards[pos][0] == cards[best][0] && cards[pos][1] > cards[best][1]))
                    best = pos;
            }
            // best is a position in the trick, not a seat, so it is counted on from the leader:
            // leader 3 with the winner at position 2 gives (3 + 2) % 4 = seat 1.
            leader = (leader + best) % 4;
        }
    }
}

}  // namespace
