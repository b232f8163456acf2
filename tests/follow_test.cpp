// The computer's card when it follows suit with two or more cards of the suit
// led, second, third and fourth in the trick.
#include "tests/harness.h"

#include "tests/play_table.h"

using FollowTest = PlayTable;

// Each case names the declarer, the strain, four hands in the order S, W, N, E, the leader, the
// cards already played and the card expected. The seat to play follows from the leader and the
// number of cards played: East leading one card puts South second, so the answer comes from the
// first hand.
TEST_F(FollowTest, SecondHand)
{
    // Small differences between neighbouring cases pin one condition each. With AJ3 under the four
    // led and T98 to its left, declarer needs the ace while East still has the king, but the jack
    // is enough once the ten is the best card the defenders have left.
    check({
        {"covers nothing when dummy holds the queen over the jack led", E, 'N', 1,
         {"K4", "AQ3", "9876", "T5"}, E, {"SJ"}, "S4"},
        {"covers the queen led when dummy holds no jack", E, 'N', 1,
         {"K4", "A53", "J987", "T6"}, E, {"SQ"}, "SK"},
        {"plays a low top card when it cannot beat the third hand", S, 'N', 1,
         {"76", "", "842", "K4"}, W, {"S3"}, "S8"},
        {"plays above the lead with a higher top card that cannot win", S, 'N', 1,
         {"76", "", "T52", "K4"}, W, {"S3"}, "S5"},
        {"ducks when the third hand's low card will not win", S, 'N', 1,
         {"Q73", "A95", "86", ""}, E, {"S4"}, "S3"},
        {"covers the third hand's low card with dummy weak behind", S, 'N', 1,
         {"Q73", "A65", "52", ""}, E, {"S4"}, "S7"},
        {"ducks when the third hand's low card is next to the lead", S, 'N', 1,
         {"Q73", "A6", "52", ""}, E, {"S5"}, "S3"},
        {"declarer with dummy last plays over the king still out with the leader", S, 'N', 1,
         {"AJ3", "T98", "75", "K6"}, E, {"S4"}, "SA"},
        {"declarer with dummy last plays just above the best card out", S, 'N', 1,
         {"AJ3", "T98", "75", "6"}, E, {"S4"}, "SJ"},
        {"after dummy's lead plays just above declarer's best card", S, 'N', 1,
         {"T98", "75", "KQ2", "AJ3"}, N, {"S4"}, "SJ"},
        {"plays above the lead when the third hand can ruff", S, 'H', 1,
         {"QJ", "", "K83", ".AJ"}, W, {"S5"}, "S8"},
    });
}

// The first of the two played cards is partner's, so these cases weigh whether partner is already
// winning against what the fourth hand can still do.
TEST_F(FollowTest, ThirdHand)
{
    // A hand lists spades, hearts, diamonds and clubs with dots between them, so "..K.54" is void
    // in both majors and has two clubs. That hand plays fourth in the last cases: at no trump it
    // cannot win the spade, so the ace is played, but with clubs as trumps it can ruff and the
    // three is played instead.
    check({
        {"ducks its ace under partner's king", E, 'N', 1,
         {"A72", "J6", "T4", "8"}, N, {"SK", "S3"}, "S2"},
        {"ducks its king under partner's queen with the ace behind", E, 'N', 1,
         {"K72", "A54", "T4", "8"}, N, {"SQ", "S3"}, "S2"},
        {"plays over the second hand's card with dummy weak behind", W, 'N', 1,
         {"", "T", "AJ2", "53"}, S, {"S4", "S9"}, "SJ"},
        {"plays above both cards when dummy's top card beats its own", W, 'N', 1,
         {"", "T", "QJ2", "K53"}, S, {"S4", "S9"}, "SJ"},
        {"plays low when dummy's single card beats its own", W, 'N', 1,
         {"", "T", "QJ2", "K"}, S, {"S4", "S9"}, "S2"},
        {"dummy does not play over declarer's own king", S, 'N', 1,
         {"K", "J", "AQ2", "94"}, S, {"S3", "S5"}, "SQ"},
        {"lets partner's queen win over dummy's king", S, 'N', 1,
         {"76", "", "K", "A52"}, W, {"SQ", "S3"}, "S2"},
        {"lets partner's queen win when the second hand has no higher card", S, 'N', 1,
         {"A52", "98", "6", "J"}, N, {"SQ", "S3"}, "S2"},
        {"overtakes partner's queen when the king is still out", S, 'N', 1,
         {"A52", "98", "6", "K"}, N, {"SQ", "S3"}, "SA"},
        {"at no trump a void fourth hand does not stop it winning", S, 'N', 1,
         {"..K.54", "KJ4", "", "AQ3"}, W, {"S5", "D2"}, "SA"},
        {"plays low when the fourth hand can ruff", S, 'C', 1,
         {"..K.54", "KJ4", "", "AQ3"}, W, {"S5", "D2"}, "S3"},
        {"plays low when the second hand has ruffed", S, 'H', 1,
         {"..K.54", "KJ4", "", "AQ3"}, W, {"S5", "H2"}, "S3"},
    });
}

// Nobody plays after the fourth hand, so the answer depends on the three cards on the table and
// its own suit; the other hands are left empty.
TEST_F(FollowTest, FourthHand)
{
    // Partner's card is the second of the three. With KQ2 over 5, 3 and 7 the queen is the
    // cheapest winner, while a nine from partner over the same lead already wins and the two is
    // enough.
    check({
        {"plays low under partner's winning card", W, 'N', 1,
         {"KQ2", "", "", ""}, W, {"S5", "S9", "S7"}, "S2"},
        {"beats the best card as cheaply as it can", W, 'N', 1,
         {"KQ2", "", "", ""}, W, {"S5", "S3", "S7"}, "SQ"},
        {"plays low when it cannot beat the trick", W, 'N', 1,
         {"KQ2", "", "", ""}, W, {"SA", "S3", "S7"}, "S2"},
        {"plays low after partner's ruff", W, 'H', 1,
         {"K2", "", "", ""}, W, {"S5", "H2", "S7"}, "S2"},
        {"plays low after the third hand's ruff", W, 'H', 1,
         {"K2", "", "", ""}, W, {"S5", "S3", "H2"}, "S2"},
        {"beats the lead when nobody else followed", W, 'N', 1,
         {"K72", "", "", ""}, W, {"S5", "D2", "H3"}, "S7"},
        {"beats the third hand's card when partner discarded", W, 'N', 1,
         {"K72", "", "", ""}, W, {"S5", "D2", "S8"}, "SK"},
        {"plays low when partner's card wins and the third hand discarded", W, 'N', 1,
         {"K72", "", "", ""}, W, {"S5", "S9", "D2"}, "S2"},
    });
}

// The finesse plan of the leader makes the third hand play at least the
// planned card, or over the second hand's card when that is higher.
TEST_F(FollowTest, ThirdHandCarriesOutTheFinessePlan)
{
    // North plays third with the ace and queen while East, still to play, holds the king. The plan
    // accepts the risk of losing to that king, so the queen is chosen.
    lay("", "", "AQ3", "K");
    contract(S, 'N');
    trick(S, {"S2", "S5"});
    w->finesse[0] = FINESSE_ON;
    w->finesse[2] = RANK_QUEEN;
    w->follow3();
    EXPECT_EQ(chosen(), "SQ");

    // Same cards and same trick with the plan switched off, so the change from queen to ace comes
    // from the plan alone.
    w->finesse[0] = 0;
    w->follow3();
    EXPECT_EQ(chosen(), "SA") << "without the plan it plays over the king";

    // The king (13) now lies on the table above the planned queen (12). Following the plan to the
    // letter would lose the trick, so the ace has to be played.
    lay("", "", "AQ3", "");
    w->finesse[0] = FINESSE_ON;
    trick(S, {"S2", "SK"});
    w->follow3();
    EXPECT_EQ(chosen(), "SA") << "the second hand's king is higher than the plan";
}

// The declaring side ducks a no-trump suit once while its hold-up count
// lasts, in the first four tricks only.
TEST_F(FollowTest, HoldUpDucksOnceAtNoTrump)
{
    // North is second to play in dummy with AK3 over the five led. One hold-up is left, so it
    // gives up a trick it could win and the count drops from 1 to 0.
    lay("72", "", "AK3", "Q4");
    contract(S, 'N', 1);
    w->holdup[SUIT_SPADES] = 1;
    trick(W, {"S5"});
    w->follow2();
    EXPECT_EQ(chosen(), "S3");
    EXPECT_EQ(w->holdup[SUIT_SPADES], 0);

    // The position is not laid out again, so the spent count is what turns the three into the
    // king, the cheaper of the two cards that beat East's queen.
    w->follow2();
    EXPECT_EQ(chosen(), "SK") << "the count is spent";

    // The count is filled again to show that the trick number alone blocks the duck, and that a
    // blocked duck leaves the count as it was.
    w->trick_no = 5;
    w->holdup[SUIT_SPADES] = 1;
    w->follow2();
    EXPECT_EQ(chosen(), "SK");
    EXPECT_EQ(w->holdup[SUIT_SPADES], 1) << "no hold-up after trick 4";

    // Spades are trumps here, so the suit led moves to hearts. The leading dot in ".AK3" leaves
    // North's spades empty.
    contract(S, 'S', 1);
    w->holdup[SUIT_HEARTS] = 1;
    trick(W, {"H5"});
    lay("72", "", ".AK3", ".Q4");
    w->follow2();
    EXPECT_EQ(w->holdup[SUIT_HEARTS], 1) << "no hold-up in a suit contract";
    EXPECT_EQ(chosen(), "HK");
}

TEST_F(FollowTest, HighestCardOfASeat)
{
    // Two held suits and two void ones: the gap between the dots is the empty heart suit, and
    // clubs are missing from the end of the string.
    lay("AT2..K", "", "", "");
    struct {
        int suit, high, idx;
    } cases[] = {{SUIT_SPADES, 14, 14}, {SUIT_HEARTS, 0, 1}, {SUIT_DIAMONDS, 13, 13},
                 {SUIT_CLUBS, 0, 1}};
    // The seat and suit go in through fields of the game and the results come back the same way. A
    // void suit gives a high rank of 0 but an index of 1, one below the lowest card's rank of 2;
    // for a held suit both are the top card's rank, such as 14 for the ace.
    for (auto& c : cases) {
        w->seat_param = S;
        w->suit_param = c.suit;
        w->l48000();
        EXPECT_EQ(w->high_rank, c.high) << "suit " << c.suit;
        EXPECT_EQ(w->rank_idx, c.idx) << "suit " << c.suit;
    }
}
