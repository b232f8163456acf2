// Deals in PBN (Portable Bridge Notation), the text format in which bridge
// programs exchange them. The save command appends the current hand to the
// file as one game in export format (the strict form, lines ended by CR LF);
// the load command deals the next game of the file, read in the looser import
// form (LF or CR LF lines, blanks inside tag pairs). The file is read as a
// stream, byte by byte through a small lexer, so that memory is bounded by one
// game whatever the size of the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/win.h"
#include "bidding/calls.h"

namespace {

const char DEFAULT_PATH[] = "tenace.pbn";
constexpr int LINE_CAP = 4096;       // longer lines are not read
constexpr size_t BLOCK = 1 << 16;    // bytes read at a time

// PBN seat letters by Seat code (South, West, North, East), and back.
const char SEAT_LETTER[4] = {'S', 'W', 'N', 'E'};
const char* const SEAT_NAME[4] = {"South", "West", "North", "East"};

int seat_of_letter(char c)
{
    switch (c) {
    case 'S': case 's': return SEAT_SOUTH;
    case 'W': case 'w': return SEAT_WEST;
    case 'N': case 'n': return SEAT_NORTH;
    case 'E': case 'e': return SEAT_EAST;
    default: return -1;
    }
}

int rank_of_letter(char c)
{
    const char* ranks = "23456789TJQKA";
    const char* lower = "23456789tjqka";
    for (int i = 0; i < 13; i++)
        if (c == ranks[i] || c == lower[i])
            return i + 2;
    return 0;
}

// The characters that end a run of section data: a line break, and the
// starts of tag pairs and comments.
inline bool special(char c)
{
    return c == '\n' || c == '[' || c == '{' || c == ';';
}

// The deal and dealer that one game gives, "#" already replaced by the value
// of the game before.
struct GameTags {
    bool has_deal, has_dealer;
    bool seen_deal, seen_dealer;  // the tag has occurred in this game: a second is ignored
    char deal[LINE_CAP + 1];
    char dealer[LINE_CAP + 1];
};

// The lexer of a PBN text: fed the bytes of the file in order, it counts the
// games (a game begins at its first tag pair and ends at an empty line or the
// end of the file), skips ";" and "{ }" comments and "%" escape lines, and
// keeps the first Deal and Dealer tags of each game. With a target game it
// stops at the end of that game and keeps the first fault found in it.
class Scanner {
public:
    explicit Scanner(int target) : target_(target) {}

    void feed(const char* p, size_t n);
    void finish();

    bool done = false;         // the target game has been read whole
    bool not_pbn = false;      // the first thing in the file is not a tag pair
    int games = 0;             // games begun so far
    const char* fault = nullptr;  // the first fault of the target game
    long bytes = 0;            // bytes fed
    bool ends_blank = true;    // finish: the text ends with an empty line, or is empty
    bool ends_line = true;     // finish: the text ends with a line break, or is empty
    bool ends_in_comment = false;  // finish: a "{" comment is still open
    const GameTags& tags() const { return tags_[cur_]; }

private:
    enum State { TEXT, LINE_COMMENT, BRACE, TAG_NAME, TAG_GAP, TAG_VALUE, TAG_ESCAPE, TAG_END };
    enum Kept { KEEP_NONE, KEEP_DEAL, KEEP_DEALER };

    void newline();
    void begin_tag();
    void begin_value();
    void end_tag();
    void bad_tag();
    void end_game();
    void report(const char* what)
    {
        if (in_game_ && games == target_ && fault == nullptr)
            fault = what;
    }

    int target_;
    State st_ = TEXT;
    bool in_game_ = false;
    bool seen_token_ = false;
    bool line_content_ = false;  // the line has more than blanks, or began in a comment
    long line_start_ = 0;          // offset of the line's first byte
    long pos_ = 0;                 // offset of the byte being looked at
    bool last_line_blank_ = true;
    char name_[16] = {};
    int name_len_ = 0;
    Kept kept_ = KEEP_NONE;
    char value_[LINE_CAP + 1] = {};
    int value_len_ = 0;
    GameTags tags_[2] = {};  // the game being read, and the one before it
    int cur_ = 0;
};

void Scanner::feed(const char* p, size_t n)
{
    const long base = bytes;
    bytes += (long)n;
    for (size_t i = 0; i < n && !done; i++) {
        char c = p[i];
        if (c == '\n') {
            pos_ = base + (long)i;
            newline();
            continue;
        }
        const bool space = c == ' ' || c == '\t' || c == '\r';
        switch (st_) {
        case TEXT:
            if (space)
                break;
            line_content_ = true;
            if (c == '[') {
                begin_tag();
            } else if (c == '{') {
                st_ = BRACE;
            } else if (c == ';' || (c == '%' && base + (long)i == line_start_)) {
                st_ = LINE_COMMENT;
            } else if (!seen_token_) {
                seen_token_ = true;
                not_pbn = true;
            } else {
                // The data of a section (auction, play, notes): on to the
                // next character that may matter.
                while (i + 1 < n && !special(p[i + 1]))
                    i++;
            }
            break;
        case LINE_COMMENT:
            while (i + 1 < n && p[i + 1] != '\n')
                i++;
            break;
        case BRACE:
            while (c != '}' && i + 1 < n && p[i + 1] != '\n')
                c = p[++i];
            if (c == '}')
                st_ = TEXT;
            break;
        case TAG_NAME:
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
                if (name_len_ < (int)sizeof name_ - 1)
                    name_[name_len_] = c;
                name_len_ += 1;
            } else if (space) {
                // Blanks may stand before the name and after it.
                if (name_len_ > 0)
                    st_ = TAG_GAP;
            } else if (c == '"' && name_len_ > 0) {
                begin_value();
            } else {
                bad_tag();
            }
            break;
        case TAG_GAP:
            if (space)
                break;
            if (c == '"')
                begin_value();
            else
                bad_tag();
            break;
        case TAG_VALUE:
        case TAG_ESCAPE:
            if (st_ == TAG_VALUE && c == '\\') {
                st_ = TAG_ESCAPE;
                break;
            }
            if (st_ == TAG_VALUE && c == '"') {
                st_ = TAG_END;
                break;
            }
            st_ = TAG_VALUE;
            if (kept_ == KEEP_NONE) {
                // A value not kept: on to its closing quote.
                while (i + 1 < n && p[i + 1] != '"' && p[i + 1] != '\\' && p[i + 1] != '\n')
                    i++;
            } else if (value_len_ < LINE_CAP) {
                value_[value_len_++] = c;
            }
            break;
        case TAG_END:
            if (space)
                break;
            if (c == ']')
                end_tag();
            else
                bad_tag();
            break;
        }
    }
    pos_ = bytes;
}

void Scanner::newline()
{
    if (st_ >= TAG_NAME)
        bad_tag();
    if (pos_ - line_start_ > LINE_CAP)
        report("a line over 4096 characters");
    if (st_ == LINE_COMMENT)
        st_ = TEXT;
    const bool blank = !line_content_;
    last_line_blank_ = blank;
    line_start_ = pos_ + 1;
    line_content_ = st_ == BRACE;  // an empty line in a comment is comment
    if (blank && in_game_)
        end_game();
}

void Scanner::begin_tag()
{
    seen_token_ = true;
    if (!in_game_) {
        games += 1;
        in_game_ = true;
        cur_ ^= 1;
        GameTags& t = tags_[cur_];
        t.has_deal = t.has_dealer = t.seen_deal = t.seen_dealer = false;
    }
    name_len_ = 0;
    st_ = TAG_NAME;
}

// The opening quote of a tag value: only the first Deal and Dealer of a game
// are kept.
void Scanner::begin_value()
{
    kept_ = KEEP_NONE;
    const GameTags& t = tags_[cur_];
    if (name_len_ == 4 && memcmp(name_, "Deal", 4) == 0 && !t.seen_deal)
        kept_ = KEEP_DEAL;
    else if (name_len_ == 6 && memcmp(name_, "Dealer", 6) == 0 && !t.seen_dealer)
        kept_ = KEEP_DEALER;
    value_len_ = 0;
    st_ = TAG_VALUE;
}

// A tag pair complete: the Deal and Dealer are kept, "#" standing for the
// value of the game before.
void Scanner::end_tag()
{
    st_ = TEXT;
    if (kept_ == KEEP_NONE)
        return;
    GameTags& t = tags_[cur_];
    const GameTags& prev = tags_[cur_ ^ 1];
    const bool same = value_len_ == 1 && value_[0] == '#';
    bool& has = kept_ == KEEP_DEAL ? t.has_deal : t.has_dealer;
    char* to = kept_ == KEEP_DEAL ? t.deal : t.dealer;
    (kept_ == KEEP_DEAL ? t.seen_deal : t.seen_dealer) = true;
    if (same) {
        has = kept_ == KEEP_DEAL ? prev.has_deal : prev.has_dealer;
        strcpy(to, kept_ == KEEP_DEAL ? prev.deal : prev.dealer);
    } else {
        has = true;
        memcpy(to, value_, (size_t)value_len_);
        to[value_len_] = 0;
    }
}

void Scanner::bad_tag()
{
    report("a malformed tag pair");
    st_ = TEXT;
}

void Scanner::end_game()
{
    in_game_ = false;
    if (games == target_)
        done = true;
}

void Scanner::finish()
{
    if (done)
        return;
    if (st_ >= TAG_NAME)
        bad_tag();
    if (bytes - line_start_ > LINE_CAP)
        report("a line over 4096 characters");
    ends_line = bytes == line_start_;
    ends_blank = bytes == 0 || (ends_line && last_line_blank_);
    ends_in_comment = st_ == BRACE;
    if (in_game_)
        end_game();
}

// The last part of a path, for messages.
const char* base_name(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash && slash[1] ? slash + 1 : path;
}

// The cards of a Deal tag value.
struct ParsedDeal {
    int first;             // Seat of the first hand
    bool known[4];         // by Seat: false for a hand given as "-"
    int owner[4][15];      // [Suit][rank]: Seat holding the card, -1 nobody
};

// Reads a Deal tag value into d; false with the fault in text when it is not
// four hands of 13 different cards (or "-").

bool parse_deal(const char* text, ParsedDeal& d, char* fault, size_t size)
{
    memset(d.owner, -1, sizeof d.owner);
    for (bool& k : d.known)
        k = false;
    while (*text == ' ' || *text == '\t')
        text++;
    d.first = seat_of_letter(text[0]);
    if (d.first < 0 || text[1] != ':') {
        const int len = text[0] && text[1] && text[1] != ':' ? 2 : 1;
        snprintf(fault, size, "an unknown first seat (%.*s)", text[0] ? len : 0, text);
        return false;
    }
    const char* p = text + 2;
    int count[4] = {0, 0, 0, 0};
    int hands = 0;
    for (;;) {
        while (*p == ' ' || *p == '\t')
            p++;
        if (*p == 0)
            break;
        if (hands == 4) {
            snprintf(fault, size, "too many cards (5 hands)");
            return false;
        }
        const int seat = (d.first + hands) % 4;
        hands += 1;
        if (*p == '-' && (p[1] == 0 || p[1] == ' ' || p[1] == '\t')) {
            p++;
            continue;
        }
        d.known[seat] = true;
        int suit = 0;
        for (; *p && *p != ' ' && *p != '\t'; p++) {
            if (*p == '.') {
                suit += 1;
                if (suit > 3) {
                    snprintf(fault, size, "%s has more than four suits", SEAT_NAME[seat]);
                    return false;
                }
                continue;
            }
            const int rank = rank_of_letter(*p);
            if (rank == 0) {
                snprintf(fault, size, "an unknown rank (%c) in %s's hand", *p, SEAT_NAME[seat]);
                return false;
            }
            if (d.owner[suit][rank] >= 0) {
                snprintf(fault, size, "a card twice (%c%c)", "SHDC"[suit], "23456789TJQKA"[rank - 2]);
                return false;
            }
            d.owner[suit][rank] = seat;
            count[seat] += 1;
        }
        if (suit < 3) {
            snprintf(fault, size, "%s has fewer than four suits", SEAT_NAME[seat]);
            return false;
        }
    }
    if (hands < 4) {
        snprintf(fault, size, "too few cards (%d hand%s)", hands, hands == 1 ? "" : "s");
        return false;
    }
    for (int k = 0; k < 4; k++) {
        const int seat = (d.first + k) % 4;
        if (d.known[seat] && count[seat] != 13) {
            snprintf(fault, size, "too %s cards (%s has %d)", count[seat] > 13 ? "many" : "few",
                     SEAT_NAME[seat], count[seat]);
            return false;
        }
    }
    return true;
}

// The Dealer tag: a seat letter; missing, empty or "?": the first seat of the
// Deal. Returns the Seat, or -1 for an unknown letter.
int parse_dealer(const GameTags& t, int first)
{
    const char* v = t.has_dealer ? t.dealer : "";
    while (*v == ' ')
        v++;
    if (*v == 0 || strcmp(v, "?") == 0)
        return first;
    const int seat = seat_of_letter(v[0]);
    if (seat < 0)
        return -1;
    for (const char* q = v + 1; *q; q++)
        if (*q != ' ')
            return -1;
    return seat;
}

// Reads the file up to the end of game `target`, or to its end. Returns
// false with errno set when the file cannot be read.
bool scan_file(FILE* f, Scanner& sc)
{
    static char block[BLOCK];
    bool first = true;
    while (!sc.done) {
        const size_t got = fread(block, 1, sizeof block, f);
        if (got == 0)
            break;
        size_t skip = 0;
        if (first && got >= 3 && memcmp(block, "\xEF\xBB\xBF", 3) == 0)
            skip = 3;  // a byte-order mark
        first = false;
        sc.feed(block + skip, got - skip);
    }
    if (ferror(f))
        return false;
    sc.finish();
    return true;
}

// Writes all of the bytes, or returns false with errno set.
bool write_all(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t put = write(fd, p, n);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (put == 0) {
            errno = ENOSPC;
            return false;
        }
        p += put;
        n -= (size_t)put;
    }
    return true;
}

void append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append(std::string& out, const char* format, ...)
{
    char line[160];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

// What the auction says of the contract: complete, passed out, the final
// bid's call number, the doubling and the declarer.
struct Outcome {
    bool complete, passed_out;
    int final_bid, doubled, declarer;
};

Outcome auction_outcome(const Win& w)
{
    Outcome o = {false, false, 0, DBL_NONE, 0};
    if (!auction_ended(w))
        return o;
    o.complete = true;
    for (int k = w.call_no - 1; k >= 1 && o.final_bid == 0; k--)
        if (is_level_bid(w, k))
            o.final_bid = k;
    if (o.final_bid == 0) {
        o.passed_out = true;
        return o;
    }
    o.doubled = contract_doubling(w, o.final_bid);
    o.declarer = contract_declarer(w, o.final_bid);
    return o;
}

// A call as PBN writes it.
std::string call_text(const int* call)
{
    switch (call[0]) {
    case 'N': return "Pass";
    case 'D': return "X";
    case 'R': return "XX";
    default:
        return std::string(1, (char)call[0]) + (call[1] == 'N' ? "NT" : std::string(1, (char)call[1]));
    }
}

// A message naming the file and the game, on the window.
void tell(Win& w, const char* format, ...) __attribute__((format(printf, 2, 3)));
void tell(Win& w, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    w.say(text);
}

}  // namespace

// Export format ends every line with CR LF: the text is written with LF and
// turned into that form once.
static std::string export_lines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// One game of the current hand in PBN export format: the fifteen tags of the
// mandatory set in their order, the auction and the play so far, and the
// empty line that ends it; one blank between tokens, CR LF after every line.
static std::string game_text(Win& w)
{
    std::string out;
    char date[16] = "????.??.??";
    const time_t now = time(nullptr);
    struct tm today;
    if (localtime_r(&now, &today))
        strftime(date, sizeof date, "%Y.%m.%d", &today);
    // The vulnerability the hand is played under, as it was dealt: once the
    // hand is scored the rubber may already count a game it made.
    const int vul = w.deal_vul;
    const char* vulnerable = vul == VUL_BOTH ? "All" : vul == VUL_NS ? "NS" : vul == VUL_WE ? "EW" : "None";

    std::string deal = "N:";
    for (int k = 0; k < 4; k++) {
        const int seat = (SEAT_NORTH + k) % 4;
        if (k > 0)
            deal += ' ';
        for (int s = 0; s < 4; s++) {
            if (s > 0)
                deal += '.';
            for (int r = RANK_ACE; r >= 2; r--)
                if (w.hand_saved[seat][s][r] != 0)
                    deal += w.rank_chars[r - 1];
        }
    }

    const Outcome o = auction_outcome(w);
    std::string declarer = "?", contract = "?", result = "?";
    if (o.passed_out) {
        declarer = "";
        contract = "Pass";
        result = "";
    } else if (o.complete) {
        declarer = std::string(1, SEAT_LETTER[o.declarer]);
        contract = call_text(w.bid[o.final_bid]);
        if (o.doubled == DBL_DOUBLED)
            contract += "X";
        else if (o.doubled == DBL_REDOUBLED)
            contract += "XX";
        if (w.trick_no == 13 && w.ns_tricks + w.ew_tricks == 13)
            result = std::to_string(o.declarer % 2 == SIDE_NS ? w.ns_tricks : w.ew_tricks);
    }

    append(out, "[Event \"Tenace rubber bridge\"]\n");
    append(out, "[Site \"?\"]\n");
    append(out, "[Date \"%s\"]\n", date);
    append(out, "[Board \"%d\"]\n", w.hand_no);
    append(out, "[West \"?\"]\n[North \"?\"]\n[East \"?\"]\n[South \"?\"]\n");
    append(out, "[Dealer \"%c\"]\n", SEAT_LETTER[w.dealer & 3]);
    append(out, "[Vulnerable \"%s\"]\n", vulnerable);
    append(out, "[Deal \"%s\"]\n", deal.c_str());
    append(out, "[Scoring \"Rubber\"]\n");
    append(out, "[Declarer \"%s\"]\n", declarer.c_str());
    append(out, "[Contract \"%s\"]\n", contract.c_str());
    append(out, "[Result \"%s\"]\n", result.c_str());

    // The calls made so far, four to a line; "*" marks an auction not ended.
    const int calls = w.call_no - 1;
    if (calls >= 1) {
        append(out, "[Auction \"%c\"]\n", SEAT_LETTER[w.dealer & 3]);
        for (int k = 1; k <= calls; k++) {
            out += call_text(w.bid[k]);
            out += k % 4 == 0 || k == calls ? "\n" : " ";
        }
        if (!o.complete)
            out += "*\n";
    }

    // The cards played so far, a trick to a line, each line from the opening
    // leader round the table; "-" for a card not yet played, "*" when the
    // play has not ended.
    if (o.complete && !o.passed_out && w.trick_no >= 1 && w.history[1].cards[0][1] != 0) {
        const int opening = (o.declarer + 1) % 4;
        append(out, "[Play \"%c\"]\n", SEAT_LETTER[opening]);
        bool ended = false;
        for (int t = 1; t <= 13 && w.history[t].cards[0][1] != 0; t++) {
            const TrickRecord& h = w.history[t];
            const bool full = h.cards[3][1] != 0;
            const int lead = full ? h.leader : w.leader;
            for (int c = 0; c < 4; c++) {
                const int pos = ((opening + c) % 4 - lead + 4) % 4;
                const int suit = h.cards[pos][0], rank = h.cards[pos][1];
                if (c > 0)
                    out += ' ';
                if (rank >= 2 && rank <= 14 && suit >= 0 && suit <= 3) {
                    out += "SHDC"[suit];
                    out += w.rank_chars[rank - 1];
                } else {
                    out += '-';
                }
            }
            out += "\n";
            ended = t == 13 && full;
        }
        if (!ended)
            out += "*\n";
    }
    out += "\n";
    return export_lines(out);
}

void Win::save_pbn()
{
    const char* path = pbn_path[0] ? pbn_path : DEFAULT_PATH;
    const char* name = base_name(path);
    const std::string game = game_text(*this);

    // The existing file, if any, is copied to a new file beside it with the
    // game after it; the new file replaces the old only once it is written
    // whole, so a failure leaves the old file as it was.
    struct stat old_stat;
    const int in = open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0 && errno != ENOENT) {
        tell(*this, "%s, game ?: not saved (%s)", name, strerror(errno));
        return;
    }
    const bool have_old = in >= 0 && fstat(in, &old_stat) == 0;

    std::string tmp = std::string(path) + ".tmp-XXXXXX";
    const int out = mkstemp(&tmp[0]);
    const int tmp_errno = errno;

    Scanner sc(0);
    int err = 0;
    if (in >= 0) {
        static char block[BLOCK];
        bool first = true;
        for (;;) {
            const ssize_t got = read(in, block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                err = errno;
                break;
            }
            if (got == 0)
                break;
            const size_t skip = first && got >= 3 && memcmp(block, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
            first = false;
            sc.feed(block + skip, (size_t)got - skip);
            if (out >= 0 && !write_all(out, block, (size_t)got)) {
                err = errno;
                break;
            }
        }
        ::close(in);
    }
    sc.finish();
    const int number = sc.games + 1;
    if (out < 0 && err == 0)
        err = tmp_errno;

    const char* why = nullptr;
    if (err == 0 && sc.not_pbn)
        why = "not PBN, not saved";
    if (err == 0 && why == nullptr) {
        // The new game follows an empty line (and a comment left open is
        // closed); a new file starts with the version line and the mark of
        // export format.
        std::string head;
        if (sc.bytes == 0)
            head = "% PBN 2.1\n% EXPORT\n\n";
        if (sc.ends_in_comment)
            head += "}";
        if (!sc.ends_line || sc.ends_in_comment)
            head += "\n";
        if (!sc.ends_blank)
            head += "\n";
        head = export_lines(head);
        if (!write_all(out, head.data(), head.size()) || !write_all(out, game.data(), game.size()))
            err = errno;
    }
    if (err == 0 && why == nullptr) {
        mode_t file_mode;
        if (have_old) {
            file_mode = old_stat.st_mode & 07777;
        } else {
            file_mode = umask(0);
            umask(file_mode);
            file_mode = 0666 & ~file_mode;
        }
        if (fchmod(out, file_mode) != 0 || fsync(out) != 0)
            err = errno;
    }
    if (out >= 0 && ::close(out) != 0 && err == 0)
        err = errno;
    if (err == 0 && why == nullptr && rename(tmp.c_str(), path) != 0)
        err = errno;
    if (err != 0 || why != nullptr) {
        if (out >= 0)
            unlink(tmp.c_str());
        if (why)
            tell(*this, "%s, game %d: %s", name, number, why);
        else
            tell(*this, "%s, game %d: not saved (%s)", name, number, strerror(err));
        return;
    }
    tell(*this, "Saved game %d to %s", number, name);
}

void Win::load_pbn()
{
    const char* path = pbn_path[0] ? pbn_path : DEFAULT_PATH;
    const char* name = base_name(path);
    int target = pbn_game + 1;

    FILE* f = fopen(path, "rb");
    if (f == nullptr) {
        tell(*this, "%s, game %d: cannot read (%s)", name, target, strerror(errno));
        return;
    }
    Scanner sc(target);
    bool ok = scan_file(f, sc);
    if (ok && !sc.done && !sc.not_pbn && sc.games > 0 && target > 1) {
        // Past the last game: the first one again.
        target = 1;
        rewind(f);
        sc = Scanner(target);
        ok = scan_file(f, sc);
    }
    const int read_errno = errno;
    fclose(f);

    char fault[80] = "";
    ParsedDeal d{};
    int new_dealer = 0;
    bool file_fault = true;
    if (!ok)
        snprintf(fault, sizeof fault, "cannot read (%s)", strerror(read_errno));
    else if (sc.not_pbn)
        snprintf(fault, sizeof fault, "not a PBN file");
    else if (sc.games == 0)
        snprintf(fault, sizeof fault, "no game in the file");
    else {
        file_fault = false;
        if (sc.fault)
            snprintf(fault, sizeof fault, "%s", sc.fault);
        else if (!sc.tags().has_deal)
            snprintf(fault, sizeof fault, "no Deal");
        else if (parse_deal(sc.tags().deal, d, fault, sizeof fault)) {
            new_dealer = parse_dealer(sc.tags(), d.first);
            if (new_dealer < 0)
                snprintf(fault, sizeof fault, "an unknown Dealer (%.8s)", sc.tags().dealer);
        }
    }
    if (fault[0]) {
        // A faulty game is passed over by the next load; the hand stays.
        if (!file_fault)
            pbn_game = target;
        tell(*this, "%s, game %d: %s", name, target, fault);
        return;
    }

    // The deck: each seat's cards in its block, the cards of a "-" hand drawn
    // at random from those that no hand names.
    DeckCard spare[52];
    int spares = 0;
    for (int s = 0; s < 4; s++)
        for (int r = 2; r <= 14; r++)
            if (d.owner[s][r] < 0)
                spare[spares++] = DeckCard{s + 1, r};
    for (int i = spares - 1; i > 0; i--) {
        const int j = rand() % (i + 1);
        const DeckCard c = spare[i];
        spare[i] = spare[j];
        spare[j] = c;
    }
    int filled[4] = {0, 0, 0, 0};
    for (int s = 0; s < 4; s++)
        for (int r = 2; r <= 14; r++)
            if (d.owner[s][r] >= 0) {
                const int p = d.owner[s][r];
                deck[13 * p + filled[p]++] = DeckCard{s + 1, r};
            }
    for (int p = 0; p < 4; p++)
        while (filled[p] < 13)
            deck[13 * p + filled[p]++] = spare[--spares];

    dealer = new_dealer;
    pbn_game = target;
    hand_no += 1;
    deal_mode = DEAL_REPLAY;
    deal();
    tell(*this, "Loaded game %d of %s", target, name);
}
