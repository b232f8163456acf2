// Tenace: contract bridge for X. The user sits South; the computer deals,
// bids and plays West, North and East.
//
// How the program is organised. One object, Win (app/win.h), holds the whole
// state of the table: the window and its drawing, the deal, the auction, the
// play and the rubber, as plain members grouped by the part of the game that
// owns them. Its routines take no arguments and pass values through members
// (n, suit_param, seat_param, result ...), so read a routine together with the
// members its comment names. The folders follow the game: app/ (entry, window,
// settings, dispatch), deal/, gfx/ (drawing, sheets, fans, card flights),
// bidding/, play/, scoring/ (rubber and the full pages).
//
// Where to start reading: this file makes one Main (app/main_loop.cpp), whose
// constructor opens the window (Win::create, app/window.cpp), deals the first
// hand (Win::deal, deal/deal.cpp) and runs the tick loop until the window is
// closed. Every 2 ms Main::tick moves a flying card one step, sleeps, and
// hands the X events waiting to Win::process_event (app/events.cpp).
//
// The path of one key press: Win::key_press tries the help page's commands
// first (Win::command_key, app/commands.cpp: one table of keys), then the
// dispatch rules (app/events.cpp: tables of rules tried in order, chosen by
// the screen mode `mode` and the end-of-step marker `phase`).
// - In the auction the key goes to Win::getbid (bidding/call_entry.cpp). A
//   complete call runs the auction driver Win::showbid
//   (bidding/auction_screen.cpp), which validates it (Win::showbd,
//   bidding/auction.cpp) and makes the computer's calls (Win::bids,
//   bidding/bids.cpp, and the deciders beside it) until South is to call again.
// - In the play the key goes to Win::getcard (play/card_entry.cpp); the play
//   driver Win::showplay (play/driver.cpp) asks Win::play (play/play.cpp) for
//   one card after another: leads (play/lead.cpp), following (play/follow.cpp),
//   a void (play/void.cpp), the first-trick plan (play/plan.cpp), the last two
//   tricks (play/endgame.cpp). Win::display_card commits each card and queues
//   it for the table (gfx/animation.cpp); Win::trick_end (play/trick.cpp)
//   closes the trick. The play table is drawn by Win::displ4 (gfx/play_table.cpp).
// - After the last trick each Return or click turns an end-of-hand page
//   (Win::end_of_hand_step): the hand summary, the deal diagram, the score
//   sheet (Win::showall, scoring/pages.cpp), which scores the hand into the
//   rubber (Win::l62000, scoring/rubber.cpp), then the next deal.
// Whole screens are drawn into a back buffer and copied to the window; the
// changes of the auction and the play are drawn straight onto the window.
#include "app/main_loop.h"

int main(int argc, char** argv)
{
    static Main game(argc, argv);  // zero-filled before construction
    // The constructor only returns when no display could be opened.
    return game.win.display == nullptr ? 1 : 0;
}
