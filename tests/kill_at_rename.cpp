// Loaded into the game by a test (LD_PRELOAD): the process is killed when it
// is about to rename a file into place, as a crash between the write of a new
// file and its rename would leave it.
#include <signal.h>
#include <unistd.h>

extern "C" int rename(const char*, const char*)
{
    kill(getpid(), SIGKILL);
    return -1;
}
