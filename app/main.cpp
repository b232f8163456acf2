// Program entry: the one Main lives in this frame for the whole run.
#include "app/main_loop.h"

int main(int argc, char** argv)
{
    static Main game(argc, argv);  // zero-filled before construction
    // The constructor only returns when no display could be opened.
    return game.win.display == nullptr ? 1 : 0;
}
