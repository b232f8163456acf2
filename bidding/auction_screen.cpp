// The auction screen and the auction driver: the table with South's hand, the
// shown hands or the players' pictures and the latest calls, then South's
// call validated and the computer's calls made one after another until South
// must call again or the auction is over.
#include <cstdio>
#include <cstring>

#include "app/win.h"
#include "bidding/calls.h"

namespace {

// Where each seat's calls are drawn, from the window's centre, by Seat.
struct Offset {
    int dx, dy;
};
constexpr Offset call_spot[4] = {{-8, 56}, {-86, -4}, {-8, -64}, {78, -4}};

// The seat names on the table, in the order they are written.
struct SeatName {
    int seat;
    const char* name;
    int dx, dy;  // centre of the text's top, from the window's centre
};
constexpr SeatName seat_names[4] = {
    {SEAT_NORTH, "North", 0, -90},
    {SEAT_WEST, "West", -80, -30},
    {SEAT_EAST, "East", 80, -30},
    {SEAT_SOUTH, "South", 0, 30},
};

// The vulnerability tiles, by Vulnerability.
constexpr const Sprite* vul_tiles[4] = {&sprites::vul_none, &sprites::vul_both, &sprites::vul_ns,
                                        &sprites::vul_we};

// The auction's alert letters, drawn one over another at the bottom left.
constexpr int alert_x = 4, alert_dy = -28;
constexpr const Sprite* alert_letters[4] = {&sprites::alert_s, &sprites::alert_b, &sprites::alert_j,
                                            &sprites::alert_g};

}  // namespace

// Whether the seat's hand is shown face up on the auction screen.
static bool shows_hand(const Win& w, int seat)
{
    switch (seat) {
    case SEAT_WEST: return w.show_west != 0;
    case SEAT_NORTH: return w.show_north != 0;
    case SEAT_EAST: return w.show_east != 0;
    default: return true;
    }
}

// The question marks at South's call spot, on the window or in the back buffer.
static void call_prompt(Win& w, bool on_window = true)
{
    const int W = w.lay_w, H = w.lay_h;
    const Sprite& felt = sprites::felt_patch;
    const Sprite& ask = sprites::bid_prompt;
    auto draw = on_window ? &Win::DrawImage4 : &Win::DrawImage2;
    (w.*draw)(W / 2 - 16, H / 2 + 56, felt.w, felt.h, felt.x, felt.y, w.sheet2);
    (w.*draw)(W / 2 - 8, H / 2 + 56, ask.w, ask.h, ask.x, ask.y, w.sheet2);
}

// The end of the auction: the Replay and Continue buttons, on the window.
static void auction_end(Win& w)
{
    const Sprite& replay = sprites::button_replay;
    const Sprite& cont = sprites::button_continue;
    w.DrawImage4(28, 120, replay.w, replay.h, replay.x, replay.y, w.sheet2);
    w.DrawImage4(28, 148, cont.w, cont.h, cont.x, cont.y, w.sheet2);
    w.phase = PHASE_CONTINUE;
    // A redraw of the finished auction comes here again: a hand passed out counts once.
    if (w.nbids == 0 && w.passout_counted == 0) {
        w.session_passed_out += 1;
        w.passout_counted = 2;
    }
}

// The next call after the one shown: the auction ends, South is prompted, or
// the computer makes and validates the call of to_call (true).
static bool computer_calls(Win& w)
{
    if (auction_ended(w)) {
        auction_end(w);
        return false;
    }
    if (w.to_call == SEAT_SOUTH) {
        call_prompt(w);
        return false;
    }
    w.bids();
    w.showbd();
    return true;
}

// An alert letter at the bottom left of the window. The letter on top stays
// in sight for the rest of the auction, through redraws of the screen.
static void alert(Win& w, const Sprite& letter)
{
    w.DrawImage4(alert_x, w.lay_h + alert_dy, letter.w, letter.h, letter.x, letter.y, w.sheet1);
    for (int i = 0; i < 4; i++)
        if (alert_letters[i] == &letter)
            w.alert_shown = i + 1;
}

// The alert letters for the call just shown by to_call: a convention call,
// the computer's own ace ask, and the calls that follow South's ask.
static void alert_markers(Win& w)
{
    const int level = w.bid[w.call_no][0], strain = w.bid[w.call_no][1];
    if (w.conv_seq == 1) {
        if (level == '2' && strain == 'C')
            alert(w, sprites::alert_s);
        if (level == '3' && strain == 'C') {
            const int baron = w.conv_on[CONV_BARON][w.to_call % 2];
            if (baron != 0)
                alert(w, sprites::alert_b);
            if (baron != 1)
                alert(w, sprites::alert_s);
        }
        if (level == '2' && (strain == 'D' || strain == 'H'))
            alert(w, sprites::alert_j);
    }
    if (w.bw_phase == BW_ANSWER && w.bw_asker == w.to_call)
        alert(w, sprites::alert_b);
    if (w.ace_ask != ASK_NONE) {
        if (strain == 'N')
            alert(w, sprites::alert_b);
        if (strain == 'C')
            alert(w, sprites::alert_g);
    }
}

// The whole screen into the back buffer; in the strain mode also South's
// pending level digit.
static void draw_screen(Win& w)
{
    const int W = w.lay_w, H = w.lay_h;
    auto sprite2 = [&w](int x, int y, const Sprite& s, int image) {
        w.DrawImage2(x, y, s.w, s.h, s.x, s.y, image);
    };

    XSetLineAttributes(w.display, w.gc, 4, LineSolid, CapRound, JoinRound);
    w.DrawRectangle(2, H - 100, W - 4, 98, "#880000");
    w.DrawText(10, H - 96, "Hand", "#BB0000", FONT_14);
    snprintf(w.textbuf, sizeof w.textbuf, "%d", w.hand_no);
    w.DrawText(16, H - 82, w.textbuf, "#BB0000", FONT_14);
    sprite2(6, H - 64, sprites::new_hand, w.sheet2);

    w.shiftsub();
    sprite2(W - 86, 12, *vul_tiles[w.n], w.sheet1);

    // South's points and quick tricks, ending near the right edge.
    auto text_width = [&w](const char* text, int len) {
        return w.font14 ? XTextWidth(w.font14, text, len) : 0;
    };
    if (w.show_hcp) {
        snprintf(w.textbuf, sizeof w.textbuf, "%d hcps ", w.hcp[SEAT_SOUTH]);
        int width = text_width(w.textbuf, (int)strlen(w.textbuf));
        w.TextOut(W - 4 - width / 2, H - 96, w.textbuf, "#BB0000");
    }
    if (w.show_qts) {
        if (w.qt2 == 0 || w.qt2 == 2) {
            snprintf(w.textbuf, sizeof w.textbuf, "%s", w.qt2 == 0 ? "0 qts " : "1 qt ");
            int width = text_width(w.textbuf, (int)strlen(w.textbuf));
            w.TextOut(W - 4 - width / 2, H - 60, w.textbuf, "#BB0000");
        } else {
            snprintf(w.textbuf, sizeof w.textbuf, w.qt2 % 2 == 0 ? " %d.0 qts " : " %d.5 qts ", w.qt2 / 2);
            int half = text_width(w.textbuf, (int)strlen(w.textbuf) / 2);
            w.TextOut(W - 8 - half, H - 60, w.textbuf, "#BB0000");
        }
    }

    w.l22000(SEAT_SOUTH);
    for (int seat = SEAT_WEST; seat <= SEAT_EAST; seat++)
        if (shows_hand(w, seat))
            w.l22000(seat);
    // The players whose hands are hidden.
    if (!shows_hand(w, SEAT_WEST))
        sprite2(0, H / 2 - 102, sprites::player_west, w.sheet2);
    if (!shows_hand(w, SEAT_NORTH))
        sprite2(W / 2 - 104, 0, sprites::player_north, w.sheet2);
    if (!shows_hand(w, SEAT_EAST))
        sprite2(W - 100, H / 2 - 112, sprites::player_east, w.sheet2);

    sprite2(W / 2 - 136, H / 2 - 100, sprites::card_table_auction, w.sheet2);
    if (w.win_w > 640 || !shows_hand(w, SEAT_NORTH)) {
        const Sprite& logo = sprites::logo;
        w.DrawImage2(8, 12, 156, logo.h, logo.x, logo.y, w.sheet2);
    }

    for (const SeatName& s : seat_names)
        w.TextOut(W / 2 + s.dx, H / 2 + s.dy, s.name, "#000000");
    for (const SeatName& s : seat_names)
        if (s.seat == w.dealer)
            w.TextOut(W / 2 + s.dx, H / 2 + s.dy, s.name, "#BB0000");

    // Each seat's latest call. While the auction runs the spot of the seat
    // to call stays empty; once it is over every seat shows its last call.
    const int latest = auction_ended(w) ? 4 : 3;
    for (int k = 1; k <= latest && w.call_no - k >= 1; k++) {
        const int* call = w.bid[w.call_no - k];
        const Offset& spot = call_spot[(w.to_call - k + 4) % 4];
        w.BidOu4(W / 2 + spot.dx, H / 2 + spot.dy, call[0]);
        if (is_level_bid(call[0]))
            w.BidOu8(W / 2 + spot.dx, H / 2 + spot.dy, call[1]);
    }

    // South's level digit as call entry typed it: over the prompt, a little
    // to its right.
    if (w.mode == MODE_BID_STRAIN) {
        call_prompt(w, false);
        w.BidOu4(W / 2 - 4, H / 2 + 56, w.bid[w.call_no][0]);
    }
}

void Win::showbid()
{
    char_w = line_u = font14 ? XTextWidth(font14, "X", 1) : 0;
    lay_w = win_w;
    lay_h = win_h;
    const int W = lay_w, H = lay_h;

    if (mode == MODE_BID || mode == MODE_BID_STRAIN) {
        draw_screen(*this);
        DrawWindow();
        if (alert_shown != 0)
            alert(*this, *alert_letters[alert_shown - 1]);
        if (mode == MODE_BID_STRAIN)
            return;
    }

    if (mode == MODE_BID_DONE) {
        // South's call: a refused one is erased and asked for again.
        bid_seat[call_no] = to_call;
        showbd();
        if (last_call == VERDICT_ILLEGAL) {
            mode = MODE_BID;
            call_prompt(*this);
            return;
        }
    } else {
        mode = MODE_BID;
        if (!computer_calls(*this))
            return;
    }

    // Show each call at its seat and let the computer make the next, until
    // South is to call or the auction is over.
    for (;;) {
        const Offset& spot = call_spot[to_call];
        const int x = W / 2 + spot.dx, y = H / 2 + spot.dy;
        const int level = bid[call_no][0], strain = bid[call_no][1];
        if (mode == MODE_BID_DONE)
            mode = MODE_BID;
        if (to_call != SEAT_SOUTH) {
            const Sprite& felt = sprites::felt_patch;
            DrawImage4(x - 8, y, felt.w, felt.h, felt.x, felt.y, sheet2);
            if (call_no != 1)
                delay2(bid_rate);
        }
        BidOut(x, y, level);
        if (is_level_bid(level))
            BidOu2(x, y, strain);
        alert_markers(*this);

        last_call = level;
        call_no += 1;
        to_call = (to_call + 1) % 4;
        jump_flag = 0;
        if (is_level_bid(level)) {
            nbids += 1;
            last_level = level - '0';
        }

        mode = MODE_BID;
        if (!computer_calls(*this))
            return;
    }
}
