// Saving and loading hands in PBN: a saved hand loads back the same; the texts
// that other programs write load to the hands they name; every bad file gives
// its message and leaves the hand in play as it was.
#include <X11/keysym.h>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/table_events.h"

namespace {

using namespace deals;

// One deal used by the texts below, by PBN seat.
const char* const NORTH = "KQT2.AT.J6542.85";
const char* const EAST = "A8764.53.T98.KQJ";
const char* const SOUTH = "J9.K9874.AK.9732";
const char* const WEST = "53.QJ62.Q73.AT64";

void put(const std::string& path, const std::string& text)
{
    write_file(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::string get(const std::string& path)
{
    const std::vector<unsigned char> b = read_file(path);
    return std::string(b.begin(), b.end());
}

// A seat's dealt hand as "spades.hearts.diamonds.clubs", ranks high to low.
std::string dealt(const Win* w, int seat)
{
    std::string out;
    for (int s = 0; s < 4; s++) {
        if (s > 0)
            out += '.';
        for (int r = 14; r >= 2; r--)
            if (w->hand_saved[seat][s][r] != 0)
                out += "23456789TJQKA"[r - 2];
    }
    return out;
}

// The value of the first tag pair of that name in a text, "<none>" without one.
std::string tag(const std::string& text, const std::string& name)
{
    const std::string head = "[" + name + " \"";
    const size_t at = text.find(head);
    if (at == std::string::npos)
        return "<none>";
    const size_t from = at + head.size();
    return text.substr(from, text.find('"', from) - from);
}

// The lines of a text after the line that starts with `head`, up to the next
// tag pair or empty line.
std::vector<std::string> section(const std::string& text, const std::string& head)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool on = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (on && (line.empty() || line[0] == '['))
            break;
        if (on)
            lines.push_back(line);
        if (line.rfind(head, 0) == 0)
            on = true;
    }
    return lines;
}

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string word;
    while (in >> word)
        out.push_back(word);
    return out;
}

// A call as the auction of a PBN game writes it.
std::string call_name(const int* call)
{
    const int level = call[0], strain = call[1];
    return level == 'N'   ? "Pass"
           : level == 'D' ? "X"
           : level == 'R' ? "XX"
                          : std::string(1, (char)level) + (strain == 'N' ? "NT" : std::string(1, (char)strain));
}

// The lines of a text whose every line ends with CR LF; a bare CR or LF fails.
std::vector<std::string> crlf_lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "the text does not end with CR LF";
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    return lines;
}

// The local date as a PBN Date tag gives it.
std::string today()
{
    char date[16] = "";
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    strftime(date, sizeof date, "%Y.%m.%d", &t);
    return date;
}

// The WEST_STRONG deal as a PBN Deal tag gives it from North.
const char WEST_STRONG_DEAL[] = "N:765.J765.8765.J8 T.Q42.KT43.AQ765 9843.T98.J9.T943 AKQJ2.AK3.AQ2.K2";

// The state that a load must leave alone when it fails.
struct Snapshot {
    std::vector<int> hands, bids, deck;
    int dealer, mode, phase, hand_no, call_no, trick_no;
    explicit Snapshot(const Win* w)
        : hands(&w->hand_saved[0][0][0], &w->hand_saved[0][0][0] + sizeof w->hand_saved / sizeof(int)),
          bids(&w->bid[0][0], &w->bid[0][0] + 2 * AUCTION_SLOTS),
          deck(&w->deck[0].suit, &w->deck[0].suit + 104),
          dealer(w->dealer), mode(w->mode), phase(w->phase), hand_no(w->hand_no), call_no(w->call_no),
          trick_no(w->trick_no)
    {
        const int* h = &w->hand[0][0][0];
        hands.insert(hands.end(), h, h + sizeof w->hand / sizeof(int));
    }
    bool operator==(const Snapshot& o) const
    {
        return hands == o.hands && bids == o.bids && deck == o.deck && dealer == o.dealer && mode == o.mode &&
               phase == o.phase && hand_no == o.hand_no && call_no == o.call_no && trick_no == o.trick_no;
    }
};

class Pbn : public GameTest {
protected:
    // The deal as dealt by the dealer, and the first expose: the auction
    // screen and the computer's first calls.
    void start(const std::vector<std::vector<std::string>>& hands, int dealer)
    {
        w->bid_rate = 0;
        w->dealer = dealer;
        deal_deck(w, make_deck(hands));
        expose();
    }
    std::string message() const { return w->message; }
    std::string file() const { return scratch->file("tenace.pbn"); }
    void use(const std::string& path) { snprintf(w->pbn_path, sizeof w->pbn_path, "%s", path.c_str()); }
    // The cards that the play queued land, as the ticks would land them.
    void land()
    {
        for (int i = 0; i < 20000; i++) {
            bool busy = false;
            for (const AnimSlot& s : w->anim_slot)
                busy = busy || s.rank != 0;
            if (!busy)
                return;
            w->DrawCar2();
        }
    }
    void pass_out_the_auction()
    {
        for (int i = 0; i < 30 && in_auction(w->mode) && w->phase == PHASE_NONE; i++)
            key(XK_p);
        ASSERT_EQ(w->phase, PHASE_CONTINUE) << "the auction did not end";
    }
    // From the finished auction: the play, trick after trick, until `tricks`
    // tricks are complete (13: the whole hand).
    void play_tricks(int tricks)
    {
        key(XK_Return);
        for (int i = 0; i < 200; i++) {
            if (w->mode == MODE_HAND_OVER)
                break;
            if (w->mode == MODE_TRICK_DONE) {
                if (w->trick_no >= tricks)
                    break;
                key(XK_Return);
            } else {
                key(XK_space);
            }
            land();
        }
    }
};

TEST_F(Pbn, ASavedHandLoadsBackWithItsDealer)
{
    for (int dealer = 0; dealer < 4; dealer++) {
        SCOPED_TRACE(dealer);
        start(WEST_STRONG, dealer);
        w->save_pbn();
        EXPECT_EQ(message(), "Saved game " + std::to_string(dealer + 1) + " to tenace.pbn");
        const Snapshot saved(w);
        std::vector<std::string> hands;
        for (int seat = 0; seat < 4; seat++)
            hands.push_back(dealt(w, seat));

        start(FLAT, (dealer + 1) % 4);  // another hand in play
        w->pbn_game = dealer;           // the next game is the one just saved
        w->load_pbn();
        EXPECT_EQ(message(), "Loaded game " + std::to_string(dealer + 1) + " of tenace.pbn");
        for (int seat = 0; seat < 4; seat++)
            EXPECT_EQ(dealt(w, seat), hands[seat]) << "seat " << seat;
        EXPECT_EQ(w->dealer, dealer);
        EXPECT_EQ(w->to_call, dealer);
        EXPECT_EQ(w->mode, MODE_BID);
        EXPECT_EQ(w->call_no, 1);
        EXPECT_EQ(w->pbn_game, dealer + 1);
        for (int seat = 0; seat < 4; seat++)
            for (int s = 0; s < 4; s++)
                EXPECT_EQ(w->suit_count[seat][s], w->suit_count_saved[seat][s]);
    }
    const std::string text = get(file());
    EXPECT_EQ(text.rfind("% PBN 2.1\r\n% EXPORT\r\n\r\n[Event ", 0), 0u) << text;
    EXPECT_EQ(tag(text, "Deal"), WEST_STRONG_DEAL);
}

// A save is in export format: a new file opens with the version and export
// lines; a game is the fifteen tags of the mandatory set in their order with
// nothing between them, then the auction so far, then an empty line; one
// blank between tokens and CR LF after every line. A second save appends the
// same game after the first.
TEST_F(Pbn, ASaveIsWrittenInExportFormat)
{
    start(WEST_STRONG, SEAT_EAST);  // East has called; South is to call
    ASSERT_EQ(w->call_no, 2);
    w->hand_no = 7;
    const std::string day = today();
    w->save_pbn();
    w->save_pbn();
    const std::string text = get(file());
    const std::string date = tag(text, "Date");
    EXPECT_TRUE(date == day || date == today()) << date;
    const std::string game = "[Event \"Tenace rubber bridge\"]\r\n"
                             "[Site \"?\"]\r\n"
                             "[Date \"" + date + "\"]\r\n"
                             "[Board \"7\"]\r\n"
                             "[West \"?\"]\r\n"
                             "[North \"?\"]\r\n"
                             "[East \"?\"]\r\n"
                             "[South \"?\"]\r\n"
                             "[Dealer \"E\"]\r\n"
                             "[Vulnerable \"None\"]\r\n"
                             "[Deal \"" + std::string(WEST_STRONG_DEAL) + "\"]\r\n"
                             "[Scoring \"Rubber\"]\r\n"
                             "[Declarer \"?\"]\r\n"
                             "[Contract \"?\"]\r\n"
                             "[Result \"?\"]\r\n"
                             "[Auction \"E\"]\r\n" +
                             call_name(w->bid[1]) + "\r\n"
                             "*\r\n"
                             "\r\n";
    EXPECT_EQ(text, "% PBN 2.1\r\n% EXPORT\r\n\r\n" + game + game);
}

// A hand that makes game, saved from the score sheet after it is scored,
// keeps the vulnerability it was played under, not the one the rubber now
// gives the next hand; the whole save is CR LF lines, the mandatory tags
// first, the auction four calls to a line, the play a trick to a line.
TEST_F(Pbn, AScoredGameIsSavedWithTheVulnerabilityItWasPlayedUnder)
{
    struct Case {
        int ns_game;         // North-South's game-1 total before the hand
        const char* played;  // the vulnerability of the hand
        int after;           // the rubber's once the hand made game
    };
    const Case cases[] = {{0, "None", VUL_WE}, {10, "NS", VUL_BOTH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        w->rubber[4] = c.ns_game;
        w->rubber[6] = 9;  // West-East 90 below the line: a contract made is game
        start(WEST_STRONG, SEAT_SOUTH);
        pass_out_the_auction();
        play_tricks(13);
        ASSERT_EQ(w->mode, MODE_HAND_OVER);
        ASSERT_EQ(w->declarer % 2, SIDE_WE);
        const int level = w->bid[w->contract_idx / 2][0] - '0';
        ASSERT_GE(w->ew_tricks, level + 6) << "West-East made their contract";
        key(XK_Return);  // the deal diagram
        key(XK_Return);  // the score sheet: the hand is scored
        w->shiftsub();
        ASSERT_EQ(w->n, c.after) << "the rubber counts the game made";

        unlink(file().c_str());
        w->save_pbn();
        const std::vector<std::string> lines = crlf_lines(get(file()));
        const int calls = w->call_no - 1;
        // The head and the auction, the play tag and 13 tricks, the empty line.
        ASSERT_EQ(lines.size(), 19u + (size_t)(calls + 3) / 4 + 1 + 13 + 1);
        const std::string contract = std::to_string(level) +
                                     (w->trumps == STRAIN_NT ? "NT" : std::string(1, "SHDC"[w->trumps])) +
                                     (w->doubled == 1 ? "X" : w->doubled == 2 ? "XX" : "");
        const std::vector<std::string> head = {
            "% PBN 2.1", "% EXPORT", "",
            "[Event \"Tenace rubber bridge\"]", "[Site \"?\"]", "[Date \"" + tag(lines[5], "Date") + "\"]",
            "[Board \"1\"]", "[West \"?\"]", "[North \"?\"]", "[East \"?\"]", "[South \"?\"]",
            "[Dealer \"S\"]", std::string("[Vulnerable \"") + c.played + "\"]",
            "[Deal \"" + std::string(WEST_STRONG_DEAL) + "\"]", "[Scoring \"Rubber\"]",
            std::string("[Declarer \"") + "SWNE"[w->declarer] + "\"]", "[Contract \"" + contract + "\"]",
            "[Result \"" + std::to_string(w->ew_tricks) + "\"]", "[Auction \"S\"]"};
        for (size_t i = 0; i < head.size(); i++)
            EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
        // The auction, four calls a line, then the play, four cards a line.
        size_t i = head.size();
        for (int left = calls; left > 0; left -= 4, i++)
            EXPECT_EQ(words(lines[i]).size(), (size_t)std::min(left, 4)) << lines[i];
        EXPECT_EQ(lines[i++], std::string("[Play \"") + "SWNE"[(w->declarer + 1) % 4] + "\"]");
        for (int t = 0; t < 13; t++, i++)
            EXPECT_EQ(lines[i].size(), 11u) << "four cards, one blank between: " << lines[i];
        EXPECT_EQ(lines[i], "");
    }
}

// The vulnerability of the rubber as the hand is dealt: entries 4 and 6 of
// the rubber hold the first game of North-South and of West-East.
TEST_F(Pbn, TheSavedGameHasTheRubbersVulnerability)
{
    struct Case {
        int ns_game, we_game;
        const char* vulnerable;
    };
    const Case cases[] = {{0, 0, "None"}, {10, 0, "NS"}, {0, 12, "EW"}, {10, 10, "All"}};
    for (const Case& c : cases) {
        w->rubber[4] = c.ns_game;
        w->rubber[6] = c.we_game;
        start(FLAT, SEAT_SOUTH);
        unlink(file().c_str());
        w->save_pbn();
        EXPECT_EQ(tag(get(file()), "Vulnerable"), c.vulnerable);
    }
}

// A hand played out: the auction and the play as they happened, the
// contract, declarer and result as the play left them.
TEST_F(Pbn, APlayedHandSavesItsAuctionAndPlay)
{
    start(WEST_STRONG, SEAT_SOUTH);
    pass_out_the_auction();
    play_tricks(13);
    ASSERT_EQ(w->mode, MODE_HAND_OVER);
    w->save_pbn();
    const std::string text = get(file());

    const char seat_letter[] = "SWNE";
    EXPECT_EQ(tag(text, "Declarer"), std::string(1, seat_letter[w->declarer]));
    std::string contract = std::string(1, (char)w->bid[w->contract_idx / 2][0]) +
                           (w->trumps == STRAIN_NT ? "NT" : std::string(1, "SHDC"[w->trumps])) +
                           (w->doubled == 1 ? "X" : w->doubled == 2 ? "XX" : "");
    EXPECT_EQ(tag(text, "Contract"), contract);
    const int taken = w->declarer % 2 == 0 ? w->ns_tricks : w->ew_tricks;
    EXPECT_EQ(tag(text, "Result"), std::to_string(taken));

    // The auction: every call in order, from the dealer.
    EXPECT_EQ(tag(text, "Auction"), "S");
    std::vector<std::string> calls;
    for (const std::string& line : section(text, "[Auction "))
        for (const std::string& c : words(line))
            calls.push_back(c);
    ASSERT_EQ((int)calls.size(), w->call_no - 1) << text;
    for (int k = 1; k < w->call_no; k++) {
        EXPECT_EQ(calls[k - 1], call_name(w->bid[k])) << "call " << k;
    }

    // The play: thirteen tricks, each from the opening leader round the
    // table, every card from the hand of its column's seat, each card once;
    // each trick's first card is that of the seat that won the trick before.
    const int opening = (w->declarer + 1) % 4;
    EXPECT_EQ(tag(text, "Play"), std::string(1, seat_letter[opening]));
    const std::vector<std::string> tricks = section(text, "[Play ");
    ASSERT_EQ(tricks.size(), 13u) << text;
    std::set<std::string> seen;
    for (int t = 0; t < 13; t++) {
        const std::vector<std::string> cards = words(tricks[t]);
        ASSERT_EQ(cards.size(), 4u) << tricks[t];
        for (int c = 0; c < 4; c++) {
            const int seat = (opening + c) % 4;
            const std::string& card = cards[c];
            ASSERT_EQ(card.size(), 2u) << card;
            const int suit = suit_of(card[0]), rank = rank_of(card[1]);
            ASSERT_GE(suit, 0) << card;
            EXPECT_NE(w->hand_saved[seat][suit][rank], 0) << card << " is not from seat " << seat;
            seen.insert(card);
        }
        const int leader = w->history[t + 1].leader;
        const std::string& led = cards[(leader - opening + 4) % 4];
        EXPECT_EQ(suit_of(led[0]), w->history[t + 1].suit) << "trick " << t + 1;
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(section(text, "[Play ").size() == 13u && text.find("\n*\n") == std::string::npos)
        << "a finished play has no end mark";
}

// In the middle of the play: the cards played so far, "-" for those to come.
TEST_F(Pbn, AHandInPlaySavesThePlaySoFar)
{
    start(WEST_STRONG, SEAT_SOUTH);
    pass_out_the_auction();
    play_tricks(2);
    key(XK_Return);  // the third trick starts: its lead at least is played
    land();
    ASSERT_EQ(w->trick_no, 3);
    int committed = 0;
    for (int p = 0; p < 4; p++)
        committed += w->history[3].cards[p][1] != 0;
    w->save_pbn();
    const std::string text = get(file());
    EXPECT_EQ(tag(text, "Result"), "?");
    const std::vector<std::string> lines = section(text, "[Play ");
    const size_t tricks = committed > 0 ? 3 : 2;
    ASSERT_EQ(lines.size(), tricks + 1) << text;
    EXPECT_EQ(lines[tricks], "*");
    for (size_t t = 0; t < tricks; t++) {
        int dashes = 0;
        for (const std::string& c : words(lines[t]))
            dashes += c == "-";
        EXPECT_EQ(dashes, t < 2 ? 0 : 4 - committed) << lines[t];
    }
}

TEST_F(Pbn, APassedOutHandSavesPass)
{
    start(FLAT, SEAT_SOUTH);
    pass_out_the_auction();
    ASSERT_EQ(w->nbids, 0);
    w->save_pbn();
    const std::string text = get(file());
    EXPECT_EQ(tag(text, "Contract"), "Pass");
    EXPECT_EQ(tag(text, "Declarer"), "");
    EXPECT_EQ(section(text, "[Auction "), std::vector<std::string>{"Pass Pass Pass Pass"});
    EXPECT_EQ(text.find("[Play "), std::string::npos);
}

// Texts as other programs write them, each loaded to the hands it names.
struct Reading {
    const char* what;
    std::string text;
    int after;        // pbn_game before the load
    int game;         // the game loaded
    int dealer;       // Seat
    const char* hands[4];  // by Seat (South, West, North, East); 0: drawn at random
};

std::string crlf(std::string s)
{
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string deal_from(char first)
{
    const char* order = "NESW";
    const char* hands[] = {NORTH, EAST, SOUTH, WEST};
    int at = int(strchr(order, first) - order);
    std::string out(1, first);
    out += ':';
    for (int k = 0; k < 4; k++) {
        if (k > 0)
            out += ' ';
        out += hands[(at + k) % 4];
    }
    return out;
}

const char* const ALL[4] = {SOUTH, WEST, NORTH, EAST};

TEST_F(Pbn, TextsOfOtherProgramsLoadToTheirHands)
{
    const std::string exported = "% PBN 2.1\n% EXPORT\n%Content-type: text/x-pbn; charset=ISO-8859-1\n"
                                 "[Event \"Club night\"]\n[Site \"Town hall\"]\n[Date \"2024.03.01\"]\n"
                                 "[Board \"1\"]\n[West \"Ann\"]\n[North \"Bob\"]\n[East \"Cy\"]\n[South \"Di\"]\n"
                                 "[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" +
                                 deal_from('N') +
                                 "\"]\n[Scoring \"IMP\"]\n[Declarer \"S\"]\n[Contract \"4H\"]\n[Result \"10\"]\n"
                                 "[Auction \"N\"]\nPass 1H 1S 4H\nAP\n[Play \"W\"]\nS5 SK SA S9\n*\n"
                                 "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\nN NT 8\nN S 9\n"
                                 "\n";
    const std::vector<Reading> cases = {
        {"an exported game with sections and a table", exported, 0, 1, SEAT_NORTH, {SOUTH, WEST, NORTH, EAST}},
        {"first seat West, tags in another order, CRLF",
         crlf("[Deal \"" + deal_from('W') + "\"]\n[Dealer \"W\"]\n[Board \"9\"]\n[Event \"?\"]\n\n"), 0, 1,
         SEAT_WEST, {SOUTH, WEST, NORTH, EAST}},
        {"first seat East, comments of both kinds",
         "; made by hand\n{ a comment of\n\ntwo lines [Deal \"N:AKQJT98765432...\"] }\n"
         "[Dealer \"S\"] ; the dealer\n[Deal \"" +
             deal_from('E') + "\"] {the cards}\n\n",
         0, 1, SEAT_SOUTH, {SOUTH, WEST, NORTH, EAST}},
        {"first seat South, lower-case seat letter, Dealer missing: the first seat deals",
         "[Deal \"s" + deal_from('S').substr(1) + "\"]\n", 0, 1, SEAT_SOUTH, {SOUTH, WEST, NORTH, EAST}},
        {"unknown hands drawn from the cards left",
         "[Dealer \"E\"]\n[Deal \"N:" + std::string(NORTH) + " - " + SOUTH + " -\"]\n\n", 0, 1, SEAT_EAST,
         {SOUTH, nullptr, NORTH, nullptr}},
        {"the second of three games, separated by empty lines with spaces in them",
         "[Deal \"" + deal_from('N') + "\"]\n[Dealer \"N\"]\n  \n[Deal \"" + deal_from('E') +
             "\"]\n[Dealer \"W\"]\n\t\n[Deal \"N:- - - -\"]\n",
         1, 2, SEAT_WEST, {SOUTH, WEST, NORTH, EAST}},
        {"a Deal of \"#\" is that of the game before",
         "[Deal \"" + deal_from('S') + "\"]\n[Dealer \"N\"]\n\n[Deal \"#\"]\n[Dealer \"E\"]\n\n", 1, 2, SEAT_EAST,
         {SOUTH, WEST, NORTH, EAST}},
        {"a byte-order mark and tag pairs on one line",
         "\xEF\xBB\xBF[Dealer \"W\"][Deal \"" + deal_from('W') + "\"]\n\n", 0, 1, SEAT_WEST,
         {SOUTH, WEST, NORTH, EAST}},
        {"blanks between the parts of a tag pair",
         "[ Dealer \"E\" ]\n[\tDeal  \"" + deal_from('S') + "\"\t]\n\n", 0, 1, SEAT_EAST,
         {SOUTH, WEST, NORTH, EAST}},
        {"a tag a second time in one game is ignored",
         "[Dealer \"W\"]\n[Deal \"" + deal_from('N') + "\"]\n[Dealer \"N\"]\n[Deal \"" + deal_from('E').substr(0, 2) +
             NORTH + " " + EAST + " " + SOUTH + " " + WEST + "\"]\n\n",
         0, 1, SEAT_WEST, {SOUTH, WEST, NORTH, EAST}},
        {"past the last game: the first again",
         "[Deal \"" + deal_from('N') + "\"]\n[Dealer \"S\"]\n\n[Deal \"N:- - - -\"]\n[Dealer \"N\"]\n\n", 2, 1,
         SEAT_SOUTH, {SOUTH, WEST, NORTH, EAST}},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.what);
        start(FLAT, SEAT_SOUTH);
        put(file(), c.text);
        w->pbn_game = c.after;
        w->load_pbn();
        EXPECT_EQ(message(), "Loaded game " + std::to_string(c.game) + " of tenace.pbn");
        EXPECT_EQ(w->pbn_game, c.game);
        EXPECT_EQ(w->dealer, c.dealer);
        std::set<int> cards;
        for (int seat = 0; seat < 4; seat++) {
            if (c.hands[seat]) {
                EXPECT_EQ(dealt(w, seat), c.hands[seat]) << "seat " << seat;
            }
            int held = 0;
            for (int s = 0; s < 4; s++)
                for (int r = 2; r <= 14; r++)
                    if (w->hand_saved[seat][s][r]) {
                        held++;
                        cards.insert(13 * s + r);
                    }
            EXPECT_EQ(held, 13) << "seat " << seat;
        }
        EXPECT_EQ(cards.size(), 52u);
    }
}

// The unknown hands are not the same deal every time: they are drawn at random.
TEST_F(Pbn, UnknownHandsAreDrawnAtRandom)
{
    put(file(), "[Deal \"N:" + std::string(NORTH) + " - - -\"]\n");
    std::set<std::string> easts;
    for (int i = 0; i < 10; i++) {
        w->pbn_game = 0;
        w->load_pbn();
        ASSERT_EQ(message(), "Loaded game 1 of tenace.pbn");
        EXPECT_EQ(dealt(w, SEAT_NORTH), NORTH);
        easts.insert(dealt(w, SEAT_EAST));
    }
    EXPECT_GT(easts.size(), 1u);
}

// F8 after F8 steps through the games of the file and back to the first.
TEST_F(Pbn, LoadsStepThroughTheFileAndWrap)
{
    std::string text;
    const char* dealers = "NESW";
    for (int g = 0; g < 3; g++)
        text += std::string("[Board \"") + char('1' + g) + "\"]\n[Dealer \"" + dealers[g] + "\"]\n[Deal \"" +
                deal_from(dealers[g]) + "\"]\n\n";
    put(file(), text);
    const int expect_game[] = {1, 2, 3, 1, 2};
    const int expect_dealer[] = {SEAT_NORTH, SEAT_EAST, SEAT_SOUTH, SEAT_NORTH, SEAT_EAST};
    for (int i = 0; i < 5; i++) {
        const int before = w->hand_no;
        w->load_pbn();
        EXPECT_EQ(message(), "Loaded game " + std::to_string(expect_game[i]) + " of tenace.pbn");
        EXPECT_EQ(w->dealer, expect_dealer[i]);
        EXPECT_EQ(w->hand_no, before + 1);
        EXPECT_EQ(dealt(w, SEAT_WEST), WEST);
    }
}

// The file named on the command line is read and written instead.
TEST_F(Pbn, TheNamedFileIsUsed)
{
    start(WEST_STRONG, SEAT_WEST);
    ASSERT_EQ(mkdir(scratch->file("deals").c_str(), 0755), 0);
    use(scratch->file("deals/club.pbn"));
    w->save_pbn();
    EXPECT_EQ(message(), "Saved game 1 to club.pbn");
    EXPECT_NE(access(file().c_str(), F_OK), 0) << "tenace.pbn is not written";
    start(FLAT, SEAT_SOUTH);
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 1 of club.pbn");
    EXPECT_EQ(w->dealer, SEAT_WEST);
    EXPECT_EQ(dealt(w, SEAT_WEST), "AKQJ2.AK3.AQ2.K2");
}

// A bad file or game: its message, and the hand in play as it was.
struct BadFile {
    const char* what;
    std::string text;  // the file's contents
    const char* message;
};

std::string game_with(const std::string& deal) { return "[Event \"?\"]\n[Dealer \"N\"]\n[Deal \"" + deal + "\"]\n\n"; }

TEST_F(Pbn, BadFilesLeaveTheHandAndSaySo)
{
    const std::string hands = std::string(EAST) + " " + SOUTH + " " + WEST;
    const std::vector<BadFile> cases = {
        {"an empty file", "", "tenace.pbn, game 1: no game in the file"},
        {"comments alone", "% PBN 2.1\n{ nothing yet }\n; none\n", "tenace.pbn, game 1: no game in the file"},
        {"not PBN", "Dear friend,\n[Deal \"" + deal_from('N') + "\"]\n", "tenace.pbn, game 1: not a PBN file"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "tenace.pbn, game 1: not a PBN file"},
        {"a game without a Deal", "[Event \"x\"]\n[Dealer \"N\"]\n\n", "tenace.pbn, game 1: no Deal"},
        {"a hand of 14 cards", game_with("N:KQT2.AT.J6542.853 " + std::string(EAST) + " J9.K9874.AK.972 " + WEST),
         "tenace.pbn, game 1: too many cards (North has 14)"},
        {"a hand of 12 cards", game_with("N:KQT2.AT.J6542.8 " + hands),
         "tenace.pbn, game 1: too few cards (North has 12)"},
        {"three hands", game_with("N:" + hands), "tenace.pbn, game 1: too few cards (3 hands)"},
        {"five hands", game_with("N:" + std::string(NORTH) + " " + hands + " -"),
         "tenace.pbn, game 1: too many cards (5 hands)"},
        {"a card twice", game_with("N:KQT2.AT.J6542.85 A8764.53.T98.KQJ J9.K9874.AK.9732 53.QJ62.Q73.AT65"),
         "tenace.pbn, game 1: a card twice (C5)"},
        {"an unknown rank", game_with("N:KQX2.AT.J6542.85 " + hands),
         "tenace.pbn, game 1: an unknown rank (X) in North's hand"},
        {"a ten written 10", game_with("N:KQ102.AT.J6542.85 " + hands),
         "tenace.pbn, game 1: an unknown rank (1) in North's hand"},
        {"five suits", game_with("N:KQT2.AT.J6542.8.5 " + hands), "tenace.pbn, game 1: North has more than four suits"},
        {"three suits", game_with("N:KQT2.ATJ6542.85 " + hands), "tenace.pbn, game 1: North has fewer than four suits"},
        {"an unknown first seat", game_with("X:" + std::string(NORTH) + " " + hands),
         "tenace.pbn, game 1: an unknown first seat (X)"},
        {"no first seat", game_with(std::string(NORTH) + " " + hands),
         "tenace.pbn, game 1: an unknown first seat (KQ)"},
        {"an unknown dealer", "[Dealer \"Q\"]\n[Deal \"" + deal_from('N') + "\"]\n",
         "tenace.pbn, game 1: an unknown Dealer (Q)"},
        {"a tag pair without quotes", "[Deal " + deal_from('N') + "]\n",
         "tenace.pbn, game 1: a malformed tag pair"},
        {"a value that runs past the line", "[Deal \"" + deal_from('N') + "\n\"]\n",
         "tenace.pbn, game 1: a malformed tag pair"},
        {"a line of a megabyte",
         "[Deal \"" + deal_from('N') + "\"]\n{" + std::string(1 << 20, 'x') + "}\n\n",
         "tenace.pbn, game 1: a line over 4096 characters"},
        {"a Deal value of a megabyte", "[Deal \"N:" + std::string(1 << 20, ' ') + "\"]\n",
         "tenace.pbn, game 1: a line over 4096 characters"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        start(WEST_STRONG, SEAT_EAST);
        key(XK_p);  // a call of South's, so that the auction is under way
        put(file(), c.text);
        const Snapshot before(w);
        w->pbn_game = 0;
        w->load_pbn();
        EXPECT_EQ(message(), c.message);
        EXPECT_TRUE(Snapshot(w) == before) << "the hand in play changed";
    }
}

TEST_F(Pbn, MissingAndUnreadableFilesLeaveTheHand)
{
    struct Case {
        const char* what;
        std::string path;
        const char* message;
    };
    ASSERT_EQ(mkdir(scratch->file("folder.pbn").c_str(), 0755), 0);
    const std::vector<Case> cases = {
        {"no such file", file(), "tenace.pbn, game 3: cannot read (No such file or directory)"},
        {"a directory", scratch->file("folder.pbn"), "folder.pbn, game 3: cannot read (Is a directory)"},
        {"in no directory", scratch->file("none/x.pbn"), "x.pbn, game 3: cannot read (No such file or directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(WEST_STRONG, SEAT_NORTH);
        use(c.path);
        w->pbn_game = 2;
        const Snapshot before(w);
        w->load_pbn();
        EXPECT_EQ(message(), c.message);
        EXPECT_TRUE(Snapshot(w) == before);
        EXPECT_EQ(w->pbn_game, 2) << "a file that cannot be read does not move the count";
    }
}

// A bad game is passed over by the next load; the good games around it load.
TEST_F(Pbn, ABadGameIsPassedOverByTheNextLoad)
{
    put(file(), "[Deal \"" + deal_from('N') + "\"]\n[Dealer \"E\"]\n\n[Event \"no deal here\"]\n\n[Deal \"" +
                    deal_from('S') + "\"]\n[Dealer \"W\"]\n\n");
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 1 of tenace.pbn");
    const Snapshot before(w);
    w->load_pbn();
    EXPECT_EQ(message(), "tenace.pbn, game 2: no Deal");
    EXPECT_TRUE(Snapshot(w) == before);
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 3 of tenace.pbn");
    EXPECT_EQ(w->dealer, SEAT_WEST);
}

// A million games: the last one loads, the one after it wraps to the first.
TEST_F(Pbn, AMillionGamesLoadToTheLast)
{
    {
        FILE* f = fopen(file().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        for (int g = 1; g < 1000000; g++)
            fputs("[Deal \"N:- - - -\"]\n\n", f);
        fprintf(f, "[Dealer \"W\"]\r\n[Deal \"%s\"]\r\n", deal_from('E').c_str());
        ASSERT_EQ(fclose(f), 0);
    }
    w->pbn_game = 999999;
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 1000000 of tenace.pbn");
    for (int seat = 0; seat < 4; seat++)
        EXPECT_EQ(dealt(w, seat), ALL[seat]);
    EXPECT_EQ(w->dealer, SEAT_WEST);
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 1 of tenace.pbn");
}

// A save appends to what other programs wrote, which stays as it was.
TEST_F(Pbn, ASaveAppendsAfterTheGamesThere)
{
    const std::string theirs = crlf("% PBN 2.1\n[Deal \"" + deal_from('W') + "\"]\n\n[Deal \"" + deal_from('N') +
                                    "\"]\n[Dealer \"S\"]") ;  // no line break at the end
    put(file(), theirs);
    ASSERT_EQ(chmod(file().c_str(), 0640), 0);
    start(WEST_STRONG, SEAT_NORTH);
    w->save_pbn();
    EXPECT_EQ(message(), "Saved game 3 to tenace.pbn");
    const std::string text = get(file());
    EXPECT_EQ(text.substr(0, theirs.size()), theirs);
    struct stat st;
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Games 1 and 2 are still theirs; game 3 is ours.
    start(FLAT, SEAT_SOUTH);
    w->pbn_game = 2;
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 3 of tenace.pbn");
    EXPECT_EQ(dealt(w, SEAT_WEST), "AKQJ2.AK3.AQ2.K2");
    EXPECT_EQ(w->dealer, SEAT_NORTH);
    w->load_pbn();
    EXPECT_EQ(message(), "Loaded game 1 of tenace.pbn");
    EXPECT_EQ(dealt(w, SEAT_WEST), WEST);
    EXPECT_EQ(w->dealer, SEAT_WEST);
}

// The files in the directory, but for the ones named.
std::set<std::string> listing(const std::string& dir)
{
    std::set<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            out.insert(e->d_name);
        closedir(d);
    }
    return out;
}

TEST_F(Pbn, AFailedSaveLeavesTheFileAsItWas)
{
    start(WEST_STRONG, SEAT_SOUTH);
    ASSERT_EQ(mkdir(scratch->file("folder.pbn").c_str(), 0755), 0);
    struct Case {
        const char* what;
        std::string path;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"in no directory", scratch->file("none/x.pbn"), "x.pbn, game 1: not saved (No such file or directory)"},
        {"onto a directory", scratch->file("folder.pbn"), "folder.pbn, game 1: not saved (Is a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> files = listing(scratch->path());
        use(c.path);
        w->save_pbn();
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(listing(scratch->path()), files) << "no file is left behind";
    }
    EXPECT_EQ(listing(scratch->file("folder.pbn")), (std::set<std::string>{".", ".."}));

    // A file that is not PBN is not written to.
    use(file());
    put(file(), "my notes\n");
    w->save_pbn();
    EXPECT_EQ(message(), "tenace.pbn, game 1: not PBN, not saved");
    EXPECT_EQ(get(file()), "my notes\n");
}

// A disk that fills up while the new file is written: the old file stays
// byte for byte, no part-written file is left.
TEST_F(Pbn, AFullDiskLeavesTheFileAsItWas)
{
    std::string old;
    for (int g = 0; g < 200; g++)
        old += "[Board \"" + std::to_string(g + 1) + "\"]\n[Deal \"" + deal_from("NESW"[g % 4]) + "\"]\n\n";
    put(file(), old);
    start(WEST_STRONG, SEAT_SOUTH);
    const std::set<std::string> files = listing(scratch->path());

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*was)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = old.size() + 100;  // room for the old games, not for the new one
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    w->save_pbn();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, was);

    EXPECT_EQ(message(), "tenace.pbn, game 201: not saved (File too large)");
    EXPECT_EQ(get(file()), old);
    EXPECT_EQ(listing(scratch->path()), files);
}

// As a user without rights to the directory, the save fails and says so. As
// root, the save is made in a child process that has dropped to the user
// nobody, with a connection of its own to the X server.
TEST_F(Pbn, AnUnwritableDirectoryLeavesTheFile)
{
    start(WEST_STRONG, SEAT_SOUTH);
    const std::string dir = scratch->file("locked");
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    const std::string old = game_with(deal_from('N'));
    put(dir + "/tenace.pbn", old);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    ASSERT_EQ(chmod(scratch->path().c_str(), 0755), 0);
    use(dir + "/tenace.pbn");
    std::string said;
    if (geteuid() != 0) {
        w->save_pbn();
        said = message();
    } else {
        const struct passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        int pipe_fd[2];
        ASSERT_EQ(pipe(pipe_fd), 0);
        const std::string name = DisplayString(w->display);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Display* own = XOpenDisplay(name.c_str());
            if (own == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(3);
            w->display = own;
            w->save_pbn();
            XSync(own, False);
            const ssize_t put = write(pipe_fd[1], w->message, strlen(w->message));
            _exit(put > 0 ? 0 : 4);
        }
        close(pipe_fd[1]);
        char buf[128];
        ssize_t got;
        while ((got = read(pipe_fd[0], buf, sizeof buf)) > 0)
            said.append(buf, (size_t)got);
        close(pipe_fd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(said, "tenace.pbn, game 2: not saved (Permission denied)");
    EXPECT_EQ(get(dir + "/tenace.pbn"), old);
    EXPECT_EQ(listing(dir), (std::set<std::string>{".", "..", "tenace.pbn"}));
}

// A file argument beside the window-size argument: the size keeps its rule
// (a first argument beginning with "6" gives the small window), and the file
// is not touched at start-up.
TEST(PbnArgument, TheWindowSizeArgumentKeepsItsMeaning)
{
    struct Case {
        std::vector<std::string> args;
        int width, height;
    };
    const Case cases[] = {
        {{"deals.pbn"}, 790, 530},
        {{"6", "deals.pbn"}, 630, 430},
        {{"deals.pbn", "6"}, 790, 530},
    };
    // A server of its own: on a shared one the window found could be another test's.
    XvfbServer x;
    ASSERT_TRUE(x.ok());
    const char* display = x.name().c_str();
    for (const Case& c : cases) {
        ScratchDir dir;
        GameProcess game(display, dir.path(), c.args);
        const Window win = game.find_window();
        ASSERT_NE(win, 0u);
        Display* d = XOpenDisplay(display);
        XWindowAttributes at;
        XGetWindowAttributes(d, win, &at);
        XCloseDisplay(d);
        EXPECT_EQ(at.width, c.width) << c.args[0];
        EXPECT_EQ(at.height, c.height) << c.args[0];
        game.close_window(win);
        EXPECT_EQ(game.wait().status, 0);
        EXPECT_NE(access(dir.file("deals.pbn").c_str(), F_OK), 0);
    }
}

}  // namespace
