/*
 * Drives the real game on a private X server and reads its state back by matching window pixels
 * against the card and table sheets. SetUp makes the server, a scratch directory and an unmapped
 * viewer whose connection serves the grabs; start() then launches the game and records its window,
 * so it has to come before any input or screen reading. Input goes out through xdotool, and view()
 * turns the pixels that follow into a View. The bidding and play loops repeat that cycle, each
 * View choosing the next input.
 */
#include "tests/live_game.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The window's pixels as the server holds them, for telling a change.
std::vector<char> raw_window(Display* d, Window w, int width, int height)
{
    std::vector<char> bytes;
    XImage* img = XGetImage(d, w, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (img == nullptr)
        return bytes;
    // Whole scan lines are copied, padding included, and before XDestroyImage frees the data they
    // come from.
    bytes.assign(img->data, img->data + (size_t)img->bytes_per_line * img->height);
    XDestroyImage(img);
    return bytes;
}

}  // namespace

// Walks the deal once, starting at the seat named before the colon. In "N:AK32.KJ3..." N is seat
// 2, its first A becomes 13 * 0 + 12 = 12 and the K after the dot 13 * 1 + 11 = 24. Characters are
// not checked, so the text must be well formed, with T for ten.
Hands hands_of(const std::string& pbn_deal)
{
    Hands h;
    const std::string letters = "SWNE";  // by seat code
    const std::string ranks = "23456789TJQKA";
    int seat = (int)letters.find(pbn_deal[0]);
    int suit = 0;
    for (size_t i = 2; i < pbn_deal.size(); i++) {
        const char c = pbn_deal[i];
        if (c == ' ') {
            seat = (seat + 1) % 4;
            suit = 0;
        } else if (c == '.') {
            suit++;
        } else {
            h.cards[seat].insert(13 * suit + (int)ranks.find(c));
        }
    }
    return h;
}

// A failed ASSERT returns at once and leaves the later pointers null, which TearDown accepts.
void LiveGame::SetUp()
{
    server = new XvfbServer();
    ASSERT_TRUE(server->ok()) << "Xvfb did not start";
    dir = new ScratchDir();
    DisplayScope scope(server->name());
    viewer = new Win();
    ASSERT_NE(viewer->create(790), 0);
    XUnmapWindow(viewer->display, viewer->window);
    // Waits until the server has handled the unmap, so the viewer is off the screen before the
    // game opens its window.
    XSync(viewer->display, False);
    sheets = new SheetPixels(viewer);
}

// Takes things down in reverse order of dependence: the game before its directory, the sheets
// before the viewer they were made from, and the server last.
void LiveGame::TearDown()
{
    delete game;
    game = nullptr;
    delete sheets;
    sheets = nullptr;
    if (viewer) {
        if (viewer->display)
            close_game_display(viewer);
        delete viewer;
        viewer = nullptr;
    }
    delete dir;
    dir = nullptr;
    delete server;
    server = nullptr;
}

std::vector<unsigned char> LiveGame::settings_with_pause(int half_seconds)
{
    std::vector<unsigned char> s = {
        1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  // switches, pad
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // West, North, East hidden
        0, 0, 0, 0,                                      // bid pause
        0, 0, 0, 0, 0, 0, 0, 0,                          // spares
        2, 0, 0, 0,                                      // animation off
        0, 0, 0, 0};
    // The pause begins after the 16 switch bytes and 12 display bytes. Only its first byte is set,
    // so 0 to 255 fits.
    s[28] = (unsigned char)half_seconds;
    return s;
}

void LiveGame::start(const std::vector<unsigned char>& settings, const std::vector<std::string>& args)
{
    if (!settings.empty())
        write_file(dir->file("vdm.cfg"), settings);
    game = new GameProcess(server->name(), dir->path(), args);
    window = game->find_window();
    ASSERT_NE(window, 0u) << "the game window did not appear";
    XWindowAttributes at;
    XGetWindowAttributes(viewer->display, window, &at);
    // All screen positions are worked out from W and H, so the real size must replace the defaults
    // before the first view() call.
    W = at.width;
    H = at.height;
    viewer->win_w = W;
    viewer->win_h = H;
    // keys() names no window and depends on this focus; --sync waits until the focus has really
    // moved.
    ASSERT_EQ(run_program({"xdotool", "windowfocus", "--sync", std::to_string(window)}, server->name()), 0);
    ASSERT_NE(wait_view(), View::OTHER) << "the first screen did not come";
}

void LiveGame::keys(const std::string& names)
{
    std::vector<std::string> argv = {"xdotool", "key", "--delay", "0"};
    std::istringstream words(names);
    for (std::string name; words >> name;)
        argv.push_back(name);
    ASSERT_EQ(run_program(argv, server->name()), 0) << "xdotool key " << names;
}

void LiveGame::click(int x, int y, int button)
{
    ASSERT_EQ(run_program({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x),
                           std::to_string(y), "click", std::to_string(button)},
                          server->name()),
              0)
        << "xdotool click at " << x << ", " << y;
}

bool LiveGame::wait_for(const std::function<bool()>& done, int timeout_ms)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // The condition is tested before the clock, so it gets one try even with a timeout of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool LiveGame::changes(const std::function<void()>& input)
{
    // The picture has to be taken before the input; a quick redraw would otherwise already be in
    // it and no change would be seen.
    const std::vector<char> before = raw_window(viewer->display, window, W, H);
    input();
    return wait_for([&] { return raw_window(viewer->display, window, W, H) != before; });
}

bool LiveGame::shows(int x, int y, const Sprite& r, bool table_sheet)
{
    const Pixels& sheet = table_sheet ? sheets->table : sheets->cards;
    Pixels got = grab(viewer, window, x, y, r.w, r.h);
    for (int j = 0; j < r.h; j++)
        for (int i = 0; i < r.w; i++)
            if (got.at(x + i, y + j) != sheet.at(r.x + i, r.y + j))
                return false;
    return true;
}

RunResult LiveGame::close()
{
    game->close_window(window);
    return game->wait(WAIT_MS);
}

using namespace sprites;

const char* view_name(View s)
{
    // Indexed by the enum's value, so the order must stay that of View.
    static const char* names[] = {"auction, South to call", "auction over", "South's card", "North's card",
                                  "trick done", "hand summary", "deal diagram", "score sheet", "other"};
    return names[(int)s];
}

bool LiveGame::prompt_at(int seat)
{
    const int x = W / 2 - 26, y = seat == SEAT_NORTH ? H / 2 - 86 : H / 2;
    if (shows(x, y, prompt_card_any, false))
        return true;
    for (int s = 0; s < 4; s++)
        if (shows(x, y, prompt_card(s), false))
            return true;
    return false;
}

// Tells screens apart by pictures at fixed places. The logo's height separates the two full pages,
// 12 against 48. A trick's end and the summary share the Continue button, so the Replay button 28
// pixels below it decides.
View LiveGame::view()
{
    if (shows(W / 2 - 73, 12, logo, true))
        return View::DEAL_DIAGRAM;
    if (shows(W / 2 - 73, 48, logo, true))
        return View::SCORE_SHEET;
    if (shows(28, 120, button_replay, true) && shows(28, 148, button_continue, true))
        return View::AUCTION_OVER;
    if (shows(W / 2 - 8, H / 2 + 56, bid_prompt, true))
        return View::AUCTION_CALL;
    if (shows(W / 2 - 34, H - 120, button_continue, true))
        return shows(W / 2 - 34, H - 92, button_replay, true) ? View::SUMMARY : View::TRICK_DONE;
    if (prompt_at(SEAT_SOUTH))
        return View::PLAY_SOUTH;
    if (prompt_at(SEAT_NORTH))
        return View::PLAY_NORTH;
    return View::OTHER;
}

View LiveGame::wait_view(int timeout_ms)
{
    View s = View::OTHER;
    wait_for([&] { return (s = view()) != View::OTHER; }, timeout_ms);
    return s;
}

// On a timeout this returns the last view seen, which may be from itself or OTHER, without
// recording a failure.
View LiveGame::leave(View from)
{
    View s = View::OTHER;
    wait_for([&] {
        s = view();
        return s != View::OTHER && s != from;
    });
    return s;
}

int LiveGame::face_at(int x, int y)
{
    Pixels got = grab(viewer, window, x, y, 48, 80);
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            Sprite f = card_on_table(suit, rank);
            bool same = true;
            // Rows 0 to 4 and 75 to 79 are left out, which keeps the corners from spoiling a
            // match.
            for (int j = 5; j < 75 && same; j++)
                for (int i = 0; i < 48 && same; i++)
                    same = got.at(x + i, y + j) == sheets->cards.at(f.x + i, f.y + j);
            if (same)
                return 13 * suit + rank - 2;
        }
    return -1;
}

int LiveGame::face_at_spot(int seat)
{
    // In seat order South, West, North, East. In a 790 by 530 window these are (369, 265), (318,
    // 222), (369, 179) and (420, 222); South's and North's are also where prompt_at() looks.
    const int spots[4][2] = {{W / 2 - 26, H / 2}, {W / 2 - 77, H / 2 - 43}, {W / 2 - 26, H / 2 - 86},
                             {W / 2 + 25, H / 2 - 43}};
    return face_at(spots[seat][0], spots[seat][1]);
}

bool LiveGame::trick_shown()
{
    for (int seat = 0; seat < 4; seat++)
        if (face_at_spot(seat) < 0)
            return false;
    return true;
}

void LiveGame::pass()
{
    // The next screen may await South's call again, so leave() could miss the step; a pixel change
    // does not.
    ASSERT_TRUE(changes([&] { keys("p"); })) << "South's pass changed nothing on the screen";
}

bool LiveGame::bid_to_a_contract(bool use_mouse)
{
    for (int step = 0; step < 200; step++) {
        View s = wait_view();
        if (s == View::AUCTION_CALL) {
            pass();
        } else if (s == View::AUCTION_OVER || s == View::DEAL_DIAGRAM) {
            if (use_mouse)
                click(W / 2, 200);
            else
                keys("Return");
            // leave() stands first so that it waits in both cases. An auction that ends in the
            // deal diagram was passed out: the next step dismisses the diagram and bidding goes
            // on.
            if (leave(s) != View::DEAL_DIAGRAM && s == View::AUCTION_OVER)
                return true;
        } else {
            ADD_FAILURE() << "during the auction: " << view_name(s);
            return false;
        }
    }
    return false;
}

void LiveGame::wait_played(int seat)
{
    ASSERT_TRUE(wait_for([&] { return face_at_spot(seat) >= 0; }))
        << (seat == SEAT_SOUTH ? "South's" : "North's") << " card did not reach the table";
}

void LiveGame::next_trick(bool use_mouse)
{
    // A card still landing would count as the change awaited below, so the trick must be at rest
    // first.
    ASSERT_TRUE(wait_for([&] { return trick_shown(); })) << "the trick's cards did not all land";
    // The table is drawn again for the next trick; that trick may need no
    // input at all (singletons of the suit led) and end as this one did.
    ASSERT_TRUE(changes([&] {
        if (use_mouse)
            click(W / 2, H / 2);
        else
            keys("Return");
    })) << "Continue did nothing";
}

void LiveGame::play_to_summary()
{
    for (int step = 0; step < 100; step++) {
        View s = wait_view();
        switch (s) {
        case View::SUMMARY:
            return;
        case View::PLAY_SOUTH:
        case View::PLAY_NORTH:
            keys("space");
            // Without this wait the next wait_view() could still see the old prompt and press
            // space twice for one card.
            wait_played(s == View::PLAY_SOUTH ? SEAT_SOUTH : SEAT_NORTH);
            break;
        case View::TRICK_DONE:
            next_trick(false);
            break;
        default:
            FAIL() << "during the play: " << view_name(s);
        }
    }
    FAIL() << "the hand did not end";
}

void LiveGame::write_deal(const std::string& pbn_deal, char dealer)
{
    std::ofstream out(dir->file("tenace.pbn"));
    out << "[Event \"\"]\n[Dealer \"" << dealer << "\"]\n[Deal \"" << pbn_deal << "\"]\n\n";
}

void LiveGame::load_deal(const Hands& hands)
{
    keys("F8");
    // An auction screen may already be up before F8 takes effect, so South's fan must match too.
    // The hands given must be those in the file.
    ASSERT_TRUE(wait_for([&] {
        const View s = view();
        return (s == View::AUCTION_CALL || s == View::AUCTION_OVER) && fan_shows(SEAT_SOUTH, hands.cards[SEAT_SOUTH]);
    })) << "the deal of tenace.pbn did not come";
}

void LiveGame::hold(int seat, const std::set<int>& cards)
{
    memset(viewer->hand[seat], 0, sizeof viewer->hand[seat]);
    memset(viewer->suit_count[seat], 0, sizeof viewer->suit_count[seat]);
    for (int c : cards) {
        // Card 25 is suit 1, rank 14, and sets hand[seat][1][14] to 14; zero means not held.
        viewer->hand[seat][c / 13][c % 13 + 2] = c % 13 + 2;
        viewer->suit_count[seat][c / 13]++;
    }
}

bool LiveGame::fan_shows(int seat, const std::set<int>& cards)
{
    hold(seat, cards);
    for (int suit = 0; suit < 4; suit++) {
        // Finds the suit's lowest card; a result at or past 13 * suit + 13 belongs to a later
        // suit, so this one is void and is skipped.
        auto lowest = cards.lower_bound(13 * suit);
        if (lowest == cards.end() || *lowest >= 13 * suit + 13)
            continue;
        const int rank = *lowest % 13 + 2;  // a suit's last card is its lowest
        viewer->fan_place(seat, suit, rank);
        // Its left corners are the fan's patches when it lies over another card.
        const Sprite face = card_in_hand(suit, rank), right = {face.x + 3, face.y, face.w - 3, face.h};
        if (!shows(viewer->place_x + 3, viewer->place_y, right, false))
            return false;
    }
    return true;
}

void LiveGame::capture(const std::string& path)
{
    // The display is passed by name because this call, unlike the xdotool ones, gives run_program
    // no server.
    ASSERT_EQ(run_program({"import", "-display", server->name(), "-window", std::to_string(window), path}), 0)
        << "import " << path;
}
