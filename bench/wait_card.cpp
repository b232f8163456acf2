// The game waiting for South's card, ticking on without end: bench/run.sh
// measures its CPU use beside the bare tick loop.
#include <unistd.h>

#include "bench/idle_main.h"
#include "bench/bench.h"

int main()
{
    if (!enter_scratch_dir())
        return 1;
    Main* m = idle_main();
    if (m == nullptr)
        return 1;
    to_souths_card(m->win);
    for (;;)
        m->tick();
}
