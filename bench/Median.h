#pragma once

#include <algorithm>
#include <vector>

// The middle of the rounds' figures: one slow round on a shared machine
// does not move it.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
