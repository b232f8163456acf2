// What the benchmarks share: the median of timings, and a scratch working
// directory, so that no settings or PBN file of the user is read or written.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline bool enter_scratch_dir()
{
    static char dir[] = "/tmp/tenace-bench-XXXXXX";
    return mkdtemp(dir) != nullptr && chdir(dir) == 0;
}
