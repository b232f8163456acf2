// Start-up benchmark: from the start of a process to its first screen on the
// server, the game against the bare Xlib program of startup_bare.cpp. Each
// run starts a fresh process, which reports on descriptor 3 once its first
// expose is handled and on the screen (the game: Win::create, the events up
// to the first expose, a sync). Prints the medians and their ratio, then the
// same for the game run again inside one process, where the libraries are
// loaded and warm already.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/win.h"
#include "bench/bench.h"
#include "tests/first_expose.h"

using Clock = std::chrono::steady_clock;

// The game's start as the game's own loop makes it, up to the first screen.
static bool first_screen(Win* w)
{
    if (w->create(790) == 0)
        return false;
    first_expose(w);
    return true;
}

// Milliseconds from the start of the program to its report, or -1.
static double run_once(const char* path, const char* arg)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The write end to descriptor 3, whichever descriptors the pipe has.
        const int out = fcntl(fds[1], F_DUPFD, 10);
        close(fds[0]);
        close(fds[1]);
        dup2(out, 3);
        close(out);
        execl(path, path, arg, (char*)nullptr);
        _exit(127);
    }
    close(fds[1]);
    char done = 0;
    const bool reported = read(fds[0], &done, 1) == 1;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return reported ? ms : -1;
}

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "--game") == 0) {
        Win* w = new Win();
        if (!first_screen(w))
            return 1;
        const char done = 1;
        return write(3, &done, 1) == 1 ? 0 : 1;
    }
    const int runs = argc > 1 ? atoi(argv[1]) : 21;
    if (!enter_scratch_dir())
        return 1;
    char self[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = '\0';
    std::string bare = self;
    bare = bare.substr(0, bare.rfind('/') + 1) + "bench_startup_bare";

    std::vector<double> game, minimal;
    for (int i = 0; i < runs; i++) {
        const double b = run_once(bare.c_str(), nullptr), g = run_once(self, "--game");
        if (b < 0 || g < 0) {
            fprintf(stderr, "a program did not reach its first screen\n");
            return 1;
        }
        minimal.push_back(b);
        game.push_back(g);
    }
    printf("process start to first screen, median of %d runs: game %.2f ms, bare Xlib program %.2f ms, "
           "ratio %.2f\n",
           runs, median(game), median(minimal), median(game) / median(minimal));

    std::vector<double> warm;
    for (int i = 0; i < runs; i++) {
        const auto t0 = Clock::now();
        Win* w = new Win();
        if (!first_screen(w))
            return 1;
        warm.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        XCloseDisplay(w->display);
        delete w;
    }
    printf("the game again inside one process: median %.2f ms\n", median(warm));
    return 0;
}
