// The game object: the whole state of one table and every routine of the game.
// Win starts zero-filled; Win::create sets up the window, drawing and settings,
// and the deal routines set the game state. Members are grouped by the
// subsystem that owns them.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdint>

#include "gfx/image.h"
#include "gfx/sheets.h"
#include "deal/codes.h"
#include "deal/deal.h"
#include "play/play_state.h"
#include "bidding/bidding.h"
#include "bidding/auction.h"
#include "scoring/scoring.h"
#include "play/leads.h"
#include "play/play.h"

// ---- Application shell: screen modes and end-of-step markers ----

// The screen and input state. Dispatch tests ranges (auction <= 99, card entry
// 101..129, information screens 800 and 882), so the numbers matter.
enum Mode {
    MODE_BID = 0,
    MODE_BID_STRAIN = 2,
    MODE_BID_DONE = 4,
    MODE_PLAY_START = 100,
    MODE_PLAY_CARD = 102,
    MODE_PLAY_SUIT = 110,
    MODE_PLAY_CHOSEN = 120,
    MODE_TRICK_DONE = 130,
    MODE_TRICK_NEXT = 140,
    MODE_HAND_OVER = 400,
    MODE_INFO = 800,
    MODE_BIDDING_SYSTEM = 882,
    MODE_HELP = 1000,
};

// The ranges of mode that dispatch tests.
// The auction, running or finished.
constexpr bool in_auction(int mode) { return mode <= 99; }
// Card entry: the user's card is awaited or has just been chosen.
constexpr bool in_card_entry(int mode) { return mode > 100 && mode <= 129; }
// An information screen or the Bidding System screen is up.
constexpr bool on_info_screen(int mode) { return mode >= MODE_INFO; }
// The auction or the play: neither the end-of-hand pages nor an information screen.
constexpr bool at_table(int mode) { return mode < MODE_HAND_OVER; }

// What the next Return or click does once a step has ended.
enum Phase {
    PHASE_NONE = 0,
    PHASE_CONTINUE = 2,
    PHASE_SCORE = 4,
};

// The information screen up in MODE_INFO, which an expose draws again.
enum InfoPage {
    INFO_HELP = 0,
    INFO_DEAL_DIAGRAM,
    INFO_ODDS,
    INFO_RECAP,
    INFO_TRICKS,
    INFO_SESSION,
};

// Index of the convention switches, conv_on[convention][side].
enum Convention {
    CONV_STAYMAN = 0,
    CONV_BARON = 1,
    CONV_JACOBY = 2,
    CONV_GAMBLING = 3,
    CONV_BLACKWOOD = 4,
    CONV_GERBER = 5,
};

// The animation setting: off puts a played card on the table at once.
enum Animation {
    ANIMATION_ON = 0,  // any other value flies as well
    ANIMATION_OFF = 2,
};

// Size argument of Win::DrawText.
enum FontSize {
    FONT_14 = 1,
    FONT_18 = 2,
    FONT_24 = 3,
};

// The 48-byte settings file image, as it lies in vdm.cfg (little-endian).
struct Settings {
    unsigned char conv_on[12];  // bytes 0..11: byte 2 x convention + side
    unsigned char show_hcp;     // byte 12
    unsigned char show_qts;     // byte 13
    unsigned char pad[2];       // bytes 14, 15: kept as read
    int32_t show_west;          // byte 16
    int32_t show_north;         // byte 20
    int32_t show_east;          // byte 24
    int32_t bid_rate;           // byte 28
    int32_t cfg_spare1;         // byte 32
    int32_t cfg_spare2;         // byte 36
    int32_t animation;          // byte 40
    int32_t cfg_spare3;         // byte 44
};
static_assert(sizeof(Settings) == 48, "the settings record is 48 bytes");

// One card of the animation queue, on its way from its hand to the trick.
struct AnimSlot {
    int rank;    // Rank of the card; 0: the slot is free
    int suit;    // Suit of the card
    int x, y;    // window position of its top-left corner now
    int tx, ty;  // window position of its top-left corner at the trick
    int saved;   // 2 once the window has been copied as the flight's background
    int ask;     // 2: consider the prompt for the user's next card at the landing
};
constexpr int ANIM_SLOTS = 26;

// One palette record: the allocated pixel and the components as requested.
struct PaletteEntry {
    unsigned long pixel;
    int red, green, blue;
};

extern Settings cnfg;          // buffer of the one read and the one write of vdm.cfg
extern Atom del_atom;          // WM_DELETE_WINDOW, or 0 when the server lacks it
extern XSizeHints size_hints;  // fixed-size hints of the window
extern int hand_xpos;          // width of the hand fan being laid out

class Win {
public:
    // ---- Application shell: window (set up by create, closed by close) ----
    Display* display;
    int screen;
    int depth;
    Window window;
    int win_w, win_h;  // 790 x 530 or 630 x 430, fixed for the run

    // ---- Application shell: settings mirror (read at start, written at exit) ----
    unsigned char conv_on[6][2];  // [Convention][Side], 1 on
    unsigned char show_hcp;
    unsigned char show_qts;
    int show_west, show_north, show_east;  // show that hand face up
    int bid_rate;                          // pause before a computer call, half-seconds
    int cfg_spare1, cfg_spare2;
    int animation;
    int cfg_spare3;

    // ---- Application shell: screen mode and tick counters ----
    int mode;        // Mode
    int saved_mode;  // mode to return to when an information screen closes
    int phase;       // Phase
    int hand_no;     // number of the current hand
    int info_page;   // InfoPage last drawn
    int hcp_entry;   // 2 while the points of an HCP deal are being typed
    int hcp_typed;   // the points typed so far, -1 for none
    int anim_tick;   // ticks counted towards the next animation step
    int anim_period; // ticks per animation step

    // ---- General work variables: arguments and results of the game routines ----
    int n, suit_param, seat_param, result, rank_idx, suit_idx, pos_i, key_char;

    // ---- Graphics: drawing layer, palette and layout units ----
    int lay_w, lay_h;  // layout size, always the window size
    int char_w;        // width of "X" in font14
    int line_u;        // row unit of the information screens
    char textbuf[64];
    char textbuf2[70];
    char message[80];  // the latest answer to a command
    bool message_shown;    // the answer is on the window: no full redraw since
    Pixmap message_under;  // the window's pixels under the answer, while it is shown
    int message_x, message_w;  // left edge and width of the answer on the window
    GC gc;       // drawing context
    GC gc_copy;  // copying context (tiles the back buffer onto the window)
    Colormap cmap;
    PaletteEntry palette[256];
    int colour_math;  // 2: TrueColor pixels are computed here as the server makes them; 4: asked for
    Pixmap backbuf;  // 790 x 530 back buffer
    XFontStruct* font14;
    XFontStruct* font18;
    XFontStruct* font24;
    bool big_fonts_asked;  // font18 and font24 are loaded at their first use

    // ---- Graphics: hand fans, hit test and the animation queue ----
    int hit_suit;    // suit of the card the hit test found; also its suit loop
    int hit_rank;    // rank the hit test returned to the dispatcher, 0 for none
    int draw_suit, draw_rank, draw_y, suit_drawn;  // work cells of the fan layout
    int place_x, place_y;  // window corner of the card fan_place looked for
    AnimSlot anim_slot[ANIM_SLOTS];  // cards queued for the trick

    // ---- Graphics: sprite sheets and images ----
    int sheet1;            // image index of the card sheet
    int sheet2;            // image index of the table sheet
    Image* images[256];    // the loaded images, 0 .. nimages - 1
    int nimages;

    // ---- Deal and hand model: letter tables, hand tables, deck and deal ----
    // Letter tables, filled by create and constant afterwards.
    int level_limit[6];   // per Strain, the level character one below game
    char suit_chars[6];   // "SHDCN": strain letter at [Strain]
    char level_chars[9];  // "1234567N": level character of level L at [L - 1]
    char rank_chars[15];  // "023456789TJQKA": rank character at [rank - 1]
    char rank_keys[14];   // "23456789TJQKA": key naming a rank at [rank - 2]
    // Hand tables of the current deal.
    int hand[4][4][15];              // [Seat][Suit][rank]: rank while held, else 0
    int suit_count[4][4];            // [Seat][Suit]: cards held in the suit
    int suit_count_saved[4][4];      // suit_count as dealt
    int hcp[4];                      // high-card points of each seat as dealt
    int shape[4];                    // suit lengths of the seat in to_call
    int longest_suit;                // Strain: longest suit of that seat, or the strain to bid
    int second_suit;                 // Suit: its second-longest suit
    int honour_points;               // honour points of that seat in one suit
    int hand_saved[4][4][15];        // hand as dealt
    int qt2;                         // South's quick tricks as dealt, in half tricks
    // Deck and deal.
    int dealer;          // Seat that deals and calls first
    int deal_vul;        // Vulnerability of the rubber when the hand was dealt
    int deal_mode;       // DealMode of the next deal
    int hcp_deal_mode;   // 0, or redeal until a hand has hcp_target points
    int hcp_target;
    DeckCard deck[52];   // the pack; seat p gets positions 13p .. 13p + 12
    DeckCard deck_tmp[13];  // one seat's block while blocks are moved
    int boost_mode;      // BOOST_HONOURS, or 0
    int boost_count;     // boosted hands dealt since the last shuffle, 0..3
    unsigned seed;       // TENACE_SEED, or 0: the clock seeds
    // The PBN file of the save and load commands.
    char pbn_path[4096];  // the file named on the command line; empty: "tenace.pbn"
    int pbn_game;         // number of the game last loaded from it, 0 none
    // Evaluation of the seat in to_call.
    int partner_seat;  // Seat: partner of the evaluated seat
    int pair_points;   // its high-card points plus its partner's
    int saved_len;     // work value of l49400

    // ---- Auction: record, summary and validation ----
    Call bid[AUCTION_SLOTS];       // call k in entry k from 1; entry 0 stays zero
    int bid_seat[AUCTION_SLOTS];   // Seat that made call k
    int call_no;                   // number of the call being made, from 1
    int to_call;                   // Seat whose call it is
    int nbids;                     // level bids made so far; 0 at the end: passed out
    int last_level;                // level of the last level bid; validation's working level
    int last_strain;               // Strain of the last level bid
    int last_bid_no;               // call number of the last level bid, as lastbd leaves it
    int jump_flag;                 // 2: complete the engine's bid one level higher
    int last_call;                 // Verdict of validation; also a work cell
    int new_strain;                // Strain of the call under validation
    int convention_mark;           // 4: the call being validated is a convention call
    int conv_seq;                  // calls since the last convention call (1 right after it)
    int ace_ask;                   // AskState of South's pending ask
    int alert_shown;               // alert letter on the auction screen: 0 none, else its entry + 1
    int takeout_pending;           // 2: a takeout double waits for the partner's advance
    // Summary of the auction seen from the seat to call, made before each computer call.
    int own_bid_count;             // level bids of the seat to call
    int partner_bid_count;         // level bids of its partner
    int opened_by;                 // first level bid: 0 none, 2 own side, 4 opponents
    int opp_has_bid;               // 2 when an opponent has made a level bid
    int opp_last_strain;           // Strain of the opponents' latest level bid

    // ---- Computer bidding: dispatcher, deciders and their state ----
    int scan_slot;  // call number under look in the auction scan of bids
    // replies: the partner's last call (its entry in bid, level, strain code)
    int resp_call_idx, resp_partner_level, resp_partner_strain;
    // The computer's own 4NT ask, kept across calls.
    int bw_phase;      // BlackwoodPhase
    int bw_next_seat;  // seat whose call continues the sequence
    int bw_suit;       // agreed strain at the ask; the pair's aces at the decision
    int bw_asker;      // seat of the latest call of the sequence (0 when North asked)
    // l5570: the partner's last call (entry in bid), strain codes of earlier calls
    int rebid_call_idx, rebid_partner_strain, rebid_own_strain, rebid_partner_last;
    int third_suit, third_suit_points, second_len;  // the third-suit choice

    // ---- Play: contract and trick state ----
    int played[4][14];     // [Suit][rank - 2]: 1 once the card has been played
    int trick_no;          // trick in progress, 1..13; 0 before the play
    int declarer;          // Seat
    int leader;            // Seat that leads the current trick
    int to_play;           // Seat whose card is being chosen
    int third_hand;        // Seat playing the third card (the leader's partner)
    int dummy;             // Seat: the declarer's partner
    int second_hand;       // Seat playing the second card
    int trump_contract;    // 1 with a trump suit, 0 at no trump
    int fourth_hand;       // Seat playing the fourth card
    int ns_tricks;         // tricks won by North-South
    int ew_tricks;         // tricks won by East-West (read with ns_tricks as a pair by side)
    int doubled;           // Doubled
    int trumps;            // Strain of the contract
    int cards_in_trick;    // position 1..4 of the card being chosen; 0 between tricks
    int trick_suit[5];     // suit of the card at position 1..4; [1] is the suit led
    int trick_rank[5];     // rank of the card at position 1..4
    int dummy_seat;        // Seat playing second to the opening lead (dummy)
    int contract_idx;      // flat index into bid of the contract's level character
    TrickRecord history[14];  // [trick 1..13]: leader, suit led, the four cards, winner; [0] unused
    int table_card[4][3];  // [Seat]: card in the last complete trick, [0] rank character
                           // (0 until a trick of this deal is complete), [1] suit

    // ---- Play: trick cycle, following suit, play when void ----
    int assist_mode;  // Assist: whether the computer chooses the user's card
    int pick_rank;    // Rank of the card the user is choosing
    int pick_suit;    // Suit of the card the user chose
    int high_rank;    // result of l48000: top rank of seat_param in suit_param, 0 for none
    int scan_kind;    // ScanKind of the next outstanding-card scan

    // ---- Play: leads, first-trick planning, two-trick endgame ----
    // Lead selection.
    int lead_result;       // LeadResult: answer to Win::play, and its request
    int lead_level;        // level of the suit scan, 0 to 5
    int lead_suit_choice;  // suit tried or chosen; in and out of next, sequence, sqck, top2
    int finesse[4];        // finesse plan of the trick: [0] FINESSE_ON, [1] card finessed
                           // against, [2] partner's finesse card, [3] partner's top card
    int cashing[20];       // top2: [seat] cashing, [4 + seat] its suit, [8] cards examined,
                           // [10] rank of the first card examined
    // First-trick plan of the declaring side, made at trick 1.
    int tricks_needed;      // contract level + 6
    int sure_winners;       // sure winners from top honours, all suits
    int sure_trump_tricks;  // sure winners in the trump suit; 0 at no trump
    int tricks_short;       // tricks_needed - sure_winners, or 0; 0 once the long-suit plan is dropped
    int establish_plan;     // 1: set up a long suit
    int long_suit;          // suit to set up, LONG_SUIT_NONE until chosen
    int first_trump_round;  // TRUMP_ROUND_PENDING until the first trump plan is taken
    int holdup[4];          // per suit: times the declaring side still holds up at no trump
    int no_ace, no_king, no_queen, no_jack;  // 4: the declaring side lacks it in the suit examined
    // Two-trick endgame: the last eight cards and the sixteen ways to play them.
    int last8[8][2];        // (suit, rank): leader's two, then left-hand opponent, partner, right-hand
    int scenarios[16][16];  // by position: [0..3] suit and [4..7] rank to trick 12, [8..15] to trick 13
    int trick_a_winner;     // position winning trick 12
    int trick_b_winner;     // position winning trick 13, counted from the winner of trick 12
    float sum_card1, sum_card0;  // tricks won over the legal scenarios leading card 1 / card 0
    float cnt_card1, cnt_card0;  // number of those scenarios

    // ---- Scoring: rubber score ----
    int rubber[20];       // the rubber in units of 10 points (positions 0..18 even)
    int score_tmp[16];    // work record of one hand's scoring
    int final_total[2];   // by Side: final totals of the finished rubber, bonus included, units of 10
    int rubber_bonus;     // the finished rubber's bonus, units of 10
    int rubber_winner;    // Side that won the finished rubber
    char textbuf3[240];   // the score sheet's rule line
    int scored_rubber[20];  // the rubber as the latest score sheet showed it
    // Session counts, kept for the run.
    int session_dealt;       // hands dealt, replays included
    int session_played;      // hands played to the thirteenth trick and scored
    int session_passed_out;  // hands passed out
    int session_made[2];     // by declaring Side: contracts made
    int session_defeated[2]; // by declaring Side: contracts defeated
    int session_rubbers[2];  // by Side: rubbers won
    int session_points[2];   // by Side: points scored, bonuses included, units of 10
    int passout_counted;     // 2 once this hand's pass-out is counted; cleared by deal

    // ---- Application shell routines ----
    int create(int width);  // opens the display, the window, its resources and the first deal
    void close();           // writes the settings, closes the display and exits
    void load_settings();   // the settings file over the defaults
    void save_settings();   // the settings as they are into the settings file
    int delay(int request);  // the animation step when due, then sleeps request microseconds; returns the sleep
    void delay2(int half_seconds);  // the blocking pause between the computer's calls
    void eventloop();                 // handles the X events pending at the call
    void process_event(XEvent event);  // one event, by its type
    void key_press(XEvent& event);     // the commands, then the key rules of the mode
    bool command_key(unsigned long key, unsigned state);  // the help page's commands
    bool hcp_entry_key(unsigned long key);  // a key of the points entry; true when it took the key
    void button_release(XEvent& event);  // the button rules of the mode
    void expose_redraw();     // the screen that is up drawn again as it stands
    void return_step();       // closes an information screen: back to saved_mode
    void redraw_end_page();   // the end-of-hand page that was up, drawn again
    void help_step();         // opens the help page
    void all_hands_step();    // opens the deal diagram of all hands
    void replay_step();       // the same cards dealt again for a new auction
    void new_hand_step();     // the next hand, by deal_mode
    void end_of_hand_step();  // on through summary, deal diagram and score sheet to a new hand
    void next_trick_step();   // the trick acknowledged: the play goes on
    void redraw_info_page();  // the information screen that is up (info_page), drawn again
    void bidding_system_screen();  // the convention switches of both sides
    void odds_screen();            // the percentages of the splits of a suit's missing cards
    void recap_screen();    // the auction so far, by seat
    void tricks_screen();   // the tricks played in this hand
    void session_screen();  // the counts of the session

    // ---- Drawing layer ----
    unsigned long get_color(const char* spec);  // the pixel of the palette colour nearest to "#rrggbb"
    void alloc_color(int index, int red, int green, int blue);  // palette entry index allocated in the colormap
    bool alloc_local(XColor& c);  // the pixel without a round trip, where that is sure
    void private_colormap();  // the game's palette in a colormap of its own
    void FillRectangle(int x, int y, int width, int height, const char* colour);  // into the back buffer
    void clear_screen();  // the whole back buffer black, before a screen is drawn afresh
    void DrawRectangle(int x, int y, int width, int height, const char* colour);  // an outline into the back buffer
    void TextOut(int x, int y, const char* text, const char* colour);  // text centred on x into the back buffer
    void TextOu2(int x, int y, const char* text, const char* colour);  // the same onto the window
    void DrawText(int x, int y, const char* text, const char* colour, int size);  // from x, top at y, in that font size
    XFontStruct* load_font(int size);  // bold Helvetica of that pixel size, or null
    void DrawWindow();  // the back buffer copied onto the window
    void say(const char* text);  // a short answer to a command, until the next redraw

    // ---- Sprite sheets, sprite blits and glyphs ----
    int LoadImage(char** data);  // a sprite sheet to the server; its image number
    bool send_sheets(int bands);  // up to `bands` more bands of each sheet to the server; true when all are there
    void DrawImage2(int x, int y, int width, int height, int sx, int sy, int image);  // a sheet rectangle into the back buffer
    void DrawImage4(int x, int y, int width, int height, int sx, int sy, int image);  // the same onto the window
    void BidOut(int x, int y, int level);   // a level glyph into the back buffer
    void BidOu4(int x, int y, int level);   // the same onto the window
    void BidOu2(int x, int y, int strain);  // a strain glyph into the back buffer
    void BidOu8(int x, int y, int strain);  // the same onto the window
    void putsuit(int strain, int x, int y); // a small suit icon into the back buffer

    // ---- Parts of the full-window pages ----
    int page_start();  // layout = window, the back buffer black; returns the text unit
    void page_frame(int x, int y, int width, int height);  // "#880000", line 4 wide, round
    void page_logo(int x, int y);      // the logo into the back buffer
    void page_continue(int x, int y);  // the Continue picture into the back buffer

    // ---- Hand fans, hit test, prompt card and the play-table redraw ----
    void l22000(int seat);  // seat's fan into the back buffer; 6: the play table
    void l22100(int seat);  // the same onto the window
    void l22200(int seat);  // clears seat's hand area on the window
    int cardbyposition(int seat, int x);  // rank of seat's card under x (0: none), its suit in hit_suit
    void fan_place(int seat, int suit, int rank);  // the card's corner in seat's fan into place_x, place_y
    void putquestion();  // the prompt card at the trick spot of the human seat on turn
    void displ4();       // the whole play table into the back buffer, then onto the window
    void trick_piles(bool on_window);                    // the two sides' trick piles
    void trick_record(bool on_window, int west_rank_x);  // trick counts and the last trick
    void typed_rank();  // the rank typed so far, on a white patch over the prompt's question mark

    // ---- Card animation queue ----
    bool DrawCard(int seat, int rank, int suit, int x, int y, int tx, int ty);  // queues a card from (x, y) to (tx, ty)
    bool DrawCar2();      // one step of the first queued card; true while cards are queued
    void land_flights();  // every queued card put at its place at the trick at once
    void drop_flights();  // every queued card forgotten; for a redraw or a page over the table

    // ---- Deal and hand model routines ----
    void cardst();   // suit letter in key_char to Suit in rank_idx
    void l49000();   // strain character in n to Strain in n
    void indeal();   // the sorted pack, the generator and the first dealer
    void deal();     // clears the previous hand and deals the next
    void next_hand(); // the next hand number, dealt by the next seat
    void hcp_deal(); // deals a hand in which South holds hcp_target points
    void combpt();   // pair_points of to_call and partner_seat
    void cksuit2();  // honour_points of to_call in suit n
    void zerone();   // suit_param 2 when shape has a void or a singleton
    void reverse();  // of two equal suits of 4 or 5 cards, the lower first
    void addone();   // next seat after n
    void bsort0();   // n = index of the longest entry of shape
    void l49400();   // shape, longest and second suit of to_call
    void save_pbn(); // appends the current hand to the PBN file
    void load_pbn(); // deals the next game of the PBN file

    // ---- Auction record and validation routines ----
    void nobid();     // call writers: bid[call_no] = pass
    void bid1nt();    // 1NT, the level completed by showbd
    void bid3nt();    // 3NT
    void bidlong();   // longest_suit at the cheapest legal level
    void justsuit();  // the strain of longest_suit after a level the caller wrote
    void doubcn();    // double
    void lastbd();    // the last level bid before call_no: flat index in suit_param
    void showbd();    // validates and completes bid[call_no]; verdict in last_call

    // ---- Auction screen, call entry and auction driver ----
    void getbid(unsigned long key);  // South's call keys: level, then strain; pass, double, redouble
    void showbid();                  // auction screen and driver: the computer's calls up to South's turn or the end

    // ---- Computer bidding routines ----
    void bids();       // the call of West, North or East into bid[call_no]
    void opening();    // first level bid of the auction
    void overcall();   // only the opponents have bid: pass, no trump or double
    void l4400();      // advance of the partner's takeout double
    void replies();    // first bid after the partner has bid
    void stayman();    // no-trump opener's answer to Stayman, Baron or a transfer
    void l5570();      // rebids, the computer's own 4NT ask and slam decision
    void blackwood();  // step answer to an ace or king ask

    // ---- Play: trick cycle, following suit, play when void routines ----
    int play();             // the next card of the trick: PlayResult
    void showplay();        // the play driver
    void hand_summary();    // the end-of-hand picture over the play table
    void hand_over();       // the summary and the Continue picture once the play has ended
    void claim();           // the user claims the tricks left for North-South
    void claim_search();    // result 2 when North-South take every trick left against any defence
    void recommend();       // shows the card the computer would play for the user
    void getcard(unsigned long key);  // the user's card keys: rank, suit, space
    void cardck();          // rank key in key_char to pick_rank
    void display_card();    // commits the card at position cards_in_trick and sends it to the trick
    void setup_contract();  // contract, declarer, doubling and leader from the auction
    void trick_end();       // the trick's winner counts it and leads next
    void auto_card();       // to_play's lowest card of its first suit, spades to clubs
    void lowest_card();     // to_play's lowest card of suit suit_param above rank n
    void l48000();          // high_rank of seat_param in suit suit_param
    void hold2();           // result 2 when the declaring side holds up the suit led
    void follow_above();    // lowest card of the suit led above rank n, else the lowest
    void follow_low();      // lowest card of the suit led
    void scan();            // plays just above the best card still out against to_play
    void follow2();         // second hand holding two or more of the suit led
    void follow3();         // third hand holding two or more of the suit led
    void follow4();         // fourth hand holding two or more of the suit led
    void l40000();          // void in the suit led: ruff, overruff or discard
    void discard();         // the discard of a void seat that does not ruff

    // ---- Play: leads, first-trick planning, two-trick endgame routines ----
    void l35000();    // the lead of every trick: the human's turn, trick 12's analysis, or a computer lead
    void sqck();      // seat_param 2 with a top sequence (AK, KQ, or three from the jack up) outside trumps
    void top2();      // seat_param 2 with a suit to_play can cash from the top; the suit in lead_suit_choice
    void next();      // rank_idx down to the next unplayed rank of lead_suit_choice; suit_param 2 past the two
    void sequence();  // result 20 with three in a row from the six up in lead_suit_choice, top in rank_idx
    void l46000();    // the first-trick plan: tricks needed, sure winners, hold-ups, a long suit to set up
    void fworth();    // sure winners of the declaring side in suit suit_idx, into suit_idx
    void akqrs();     // no_ace .. no_jack: 4 when the declaring side lacks that honour of suit_param
    void zflags();    // clears no_ace .. no_jack
    void jlongs();    // the side of seat n: its longest side suit, or the one with more honours, into n
    void l56000();    // trick 12's lead chosen by playing out the sixteen ways of the last two tricks
    void l56600();    // suit_idx 2 when scenario n is illegal: a seat discards at trick 12 holding the suit led
    void l56800();    // tricks of the leader's side in scenario n over the last two tricks, into suit_idx

    // ---- Scoring routines ----
    void l62000();      // scores the hand just played into rubber
    void honours();     // honours of the dealt hands into score_tmp
    void shiftsub();    // Vulnerability code of the rubber into n
    void rubber_end();  // final totals and bonus of a won rubber, then a new rubber
    void showall();     // help page, score sheet or deal diagram
    void draw_help();          // the help page
    void draw_deal_diagram();  // the deal diagram of the hands as they are
    void redraw_score_sheet();  // the latest score sheet again, not scoring anything
};
