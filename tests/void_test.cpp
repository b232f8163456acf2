// The computer's card when it holds no card of the suit led: ruff low,
// overruff or discard, and which card it discards.
#include "tests/harness.h"

#include "tests/play_table.h"

using VoidTest = PlayTable;

// West leads a spade throughout; North plays second, East third, South fourth.
TEST_F(VoidTest, RuffOrNot)
{
    // Hands are listed South, West, North, East, with the suits of a hand as spades, hearts,
    // diamonds, clubs between dots; the last column is the expected card. Many neighbouring cases
    // differ in one holding that turns the decision. With South's SK over East's SQ, North
    // discards D7; give East the ace and North ruffs with H2. Against East's HQ, North's K2 must
    // ruff with the king, but J2 cannot stay ahead and spends only the two.
    check({
        {"second hand discards when the fourth hand can ruff", S, 'H', 1,
         {".A4.K2.", "", ".32.987.", "KQ"}, W, {"S5"}, "D7"},
        {"second hand discards when partner will win the trick", S, 'H', 1,
         {"K8", "", ".32.987.", "Q4"}, W, {"S5"}, "D7"},
        {"second hand ruffs when the third hand holds the top card", S, 'H', 1,
         {"K8", "", ".32.987.", "A4"}, W, {"S5"}, "H2"},
        {"second hand overruffs the third hand's trumps", S, 'H', 1,
         {"7", "", ".K2..", ".Q3.."}, W, {"S5"}, "HK"},
        {"second hand ruffs low under the third hand's higher trumps", S, 'H', 1,
         {"7", "", ".J2..", ".Q3.."}, W, {"S5"}, "H2"},
        {"second hand discards when partner beats the lead", S, 'H', 1,
         {"A", "", ".2.95.", "..K."}, W, {"S5"}, "D5"},
        {"second hand ruffs when partner cannot beat the lead", S, 'H', 1,
         {"4", "", ".2.95.", "..K."}, W, {"S5"}, "H2"},
        {"third hand discards when it cannot overruff", S, 'H', 1,
         {"", "", "", ".72.983."}, W, {"S5", "H9"}, "D3"},
        {"third hand overruffs the second hand", S, 'H', 1,
         {"", "", "", ".T2.983."}, W, {"S5", "H9"}, "HT"},
        {"third hand ruffs low when the fourth hand can overruff anyway", S, 'H', 1,
         {".AJ..", "", "", ".T72.983."}, W, {"S5", "SK"}, "H2"},
        {"third hand overruffs the fourth hand's trumps in advance", S, 'H', 1,
         {".98..", "", "", ".T72.983."}, W, {"S5", "SK"}, "HT"},
        {"fourth hand discards under partner's winning card", S, 'H', 1,
         {".32.987.", "", "", ""}, W, {"S5", "SK", "S7"}, "D7"},
        {"fourth hand ruffs when the opponents win the trick", S, 'H', 1,
         {".32.987.", "", "", ""}, W, {"S5", "S3", "S7"}, "H2"},
        {"fourth hand ruffs when the third hand beats partner's card", S, 'H', 1,
         {".32.987.", "", "", ""}, W, {"S5", "S8", "S9"}, "H2"},
        {"fourth hand discards after partner's ruff", S, 'H', 1,
         {".32.987.", "", "", ""}, W, {"S5", "H9", "D2"}, "D7"},
        {"fourth hand overruffs the third hand", S, 'H', 1,
         {".J2.987.", "", "", ""}, W, {"S5", "D2", "HT"}, "HJ"},
        {"fourth hand ruffs low when nobody has ruffed", S, 'H', 1,
         {".J2.987.", "", "", ""}, W, {"S5", "D2", "C3"}, "H2"},
        {"a seat without trumps discards", S, 'H', 1,
         {"", "", "..987.A3", ""}, W, {"S5"}, "D7"},
        {"a seat holding only trumps plays its lowest one", S, 'H', 1,
         {".A..", "", ".Q53..", "K"}, W, {"S5"}, "H3"},
    });
}

// At no trump length decides first, then honours, then suit rank: KQ2 and 987 are equally long, so
// the diamonds without honours lose their lowest card, D7. K53 and K42 tie on both counts, so the
// club goes. A short suit can come before a longer one when it cannot take a trick.
TEST_F(VoidTest, Discards)
{
    // The other hands matter here too. West's DA makes North's 82 worthless, while 92 with no
    // other diamonds out holds the top card and is kept. In the heart contracts at trick 3,
    // South's HA is what stops North from ruffing with H2, so that a discard is tested at all; at
    // trick 12 South's SK, already winning for the partnership, does the same. In the first trick
    // 12 case North throws even an ace, because West's last card is a diamond and D4 is the card
    // to keep.
    check({
        {"the longest suit at no trump", S, 'N', 1,
         {"", "", ".KQ2.987.A3", ""}, W, {"S5"}, "D7"},
        {"of two equal suits the one with fewer honour points", S, 'N', 1,
         {"", "", ".Q53..K42", ""}, W, {"S5"}, "H3"},
        {"of two equal suits with equal honours the lower-ranking", S, 'N', 1,
         {"", "", ".K53..K42", ""}, W, {"S5"}, "C2"},
        {"a suit without honours that cannot take a trick", S, 'N', 1,
         {"", "..A.", ".KQ53.82.", ""}, W, {"S5"}, "D2"},
        {"not a suit without honours that holds the top card", S, 'N', 1,
         {"", "", ".KQ53.92.", ""}, W, {"S5"}, "H3"},
        {"a short side suit without its top card before trick 12", S, 'H', 3,
         {".A..", "..A.", ".2.Q3.98765", ""}, W, {"S5"}, "D3"},
        {"keeps a short side suit headed by its top card", S, 'H', 3,
         {".A..", "", ".2.A3.98765", ""}, W, {"S5"}, "C5"},
        {"at trick 12 keeps the card of the leader's suit", S, 'N', 12,
         {"", "..K.", "..4.A", ""}, W, {"S5"}, "CA"},
        {"at trick 12 a doubleton goes by the general discard", S, 'N', 12,
         {"", "..K.", "..43.", ""}, W, {"S5"}, "D3"},
        {"at trick 12 a single trump is kept", S, 'H', 12,
         {"K..3.", "...K", ".4..A", "3..2."}, W, {"S5"}, "CA"},
    });
}
