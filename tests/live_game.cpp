#include "tests/live_game.h"

#include <chrono>
#include <cstdlib>
#include <thread>

void LiveGame::SetUp()
{
    server = new XvfbServer();
    ASSERT_TRUE(server->ok()) << "Xvfb did not start";
    dir = new ScratchDir();
    DisplayScope scope(server->name());
    viewer = new Win();
    ASSERT_NE(viewer->create(790), 0);
    XUnmapWindow(viewer->display, viewer->window);
    XSync(viewer->display, False);
    sheets = new SheetPixels(viewer);
}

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
    W = at.width;
    H = at.height;
    std::string cmd = "DISPLAY=" + server->name() + " xdotool windowfocus --sync " + std::to_string(window);
    ASSERT_EQ(system(cmd.c_str()), 0);
    settle(200);  // the first expose and the computer's opening calls
}

void LiveGame::keys(const std::string& names)
{
    std::string cmd = "DISPLAY=" + server->name() + " xdotool key --delay 5 " + names;
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
    settle();
}

void LiveGame::click(int x, int y, int button)
{
    std::string cmd = "DISPLAY=" + server->name() + " xdotool mousemove --window " + std::to_string(window) + " " +
                      std::to_string(x) + " " + std::to_string(y) + " click " + std::to_string(button);
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
    settle();
}

void LiveGame::settle(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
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
    return game->wait(5000);
}

using namespace sprites;

const char* view_name(View s)
{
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
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    View s = view();
    while (s == View::OTHER && std::chrono::steady_clock::now() < until) {
        settle(10);
        s = view();
    }
    return s;
}

int LiveGame::face_at(int x, int y)
{
    Pixels got = grab(viewer, window, x, y, 48, 80);
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            Sprite f = card_on_table(suit, rank);
            bool same = true;
            for (int j = 5; j < 75 && same; j++)
                for (int i = 0; i < 48 && same; i++)
                    same = got.at(x + i, y + j) == sheets->cards.at(f.x + i, f.y + j);
            if (same)
                return 13 * suit + rank - 2;
        }
    return -1;
}

bool LiveGame::bid_to_a_contract(bool use_mouse)
{
    for (int step = 0; step < 200; step++) {
        View s = wait_view();
        if (s == View::AUCTION_CALL) {
            keys("p");
        } else if (s == View::AUCTION_OVER || s == View::DEAL_DIAGRAM) {
            if (use_mouse)
                click(W / 2, 200);
            else
                keys("Return");
            if (s == View::AUCTION_OVER && wait_view() != View::DEAL_DIAGRAM)
                return true;
        } else {
            ADD_FAILURE() << "during the auction: " << view_name(s);
            return false;
        }
    }
    return false;
}

bool LiveGame::click_a_card(int seat)
{
    int y = seat == SEAT_SOUTH ? H - 50 : 50;
    for (int x = 60; x < W - 60; x += 13) {
        click(x, y);
        if (!prompt_at(seat))
            return true;
    }
    return false;
}

void LiveGame::play_to_summary(bool use_mouse)
{
    for (int step = 0; step < 100; step++) {
        View s = wait_view();
        switch (s) {
        case View::SUMMARY:
            return;
        case View::PLAY_SOUTH:
        case View::PLAY_NORTH:
            if (use_mouse)
                ASSERT_TRUE(click_a_card(s == View::PLAY_SOUTH ? SEAT_SOUTH : SEAT_NORTH))
                    << "no card of the hand could be clicked";
            else
                keys("space");
            break;
        case View::TRICK_DONE:
            if (use_mouse)
                click(W / 2, H / 2);
            else
                keys("Return");
            break;
        default:
            FAIL() << "during the play: " << view_name(s);
        }
    }
    FAIL() << "the hand did not end";
}

void LiveGame::capture(const std::string& path)
{
    std::string cmd = "import -display " + server->name() + " -window " + std::to_string(window) + " '" + path + "'";
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
}
