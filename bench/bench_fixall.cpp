// Fix all over 1,000 pseudo-random schemes (a fixed seed) and the design
// scheme: the median and worst time of the search with the background kept
// and with it moving, at AA and AAA, and of the whole Fix all. Every answer
// with the background kept is checked against the plain exhaustive search,
// and as many with it moving as that search can do in the time given (60
// seconds unless told). Prints the figures; exits 1 if any answer differs.
//   bench_fixall [seconds for the moving checks]
#include "tests/PlainFixAll.h"

#include "core/science/oklab.h"
#include "core/science/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace huedora;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each scheme's time is the median of three runs, so one preempted run on a
// busy machine does not stand for the solver.
template<typename F>
double timed(F &&run)
{
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        run();
        runs.push_back(msSince(start));
    }
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

struct Figures {
    double median;
    double worst;
};

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool same(const std::optional<SchemeFix> &x, const std::optional<SchemeFix> &y)
{
    if (!x || !y)
        return !x && !y;
    return x->colors == y->colors && x->distance == y->distance && x->minRatio == y->minRatio;
}

void report(const char *what, const Figures &f, double floor)
{
    std::printf("%-40s median %7.3f ms  worst %7.3f ms  median / floor %5.1f\n", what, f.median,
        f.worst, f.median / floor);
}

} // namespace

int main(int argc, char *argv[])
{
    const double budget = argc > 1 ? std::atof(argv[1]) : 60.0;
    std::vector<SchemeColors> schemes = {{0x000000, 0xFFFFFF, 0x808000, 0xFFFF00}};
    std::mt19937 random(20240612u);
    for (int i = 0; i < 1000; ++i) {
        SchemeColors s {};
        for (TColor &c : s)
            c = static_cast<TColor>(random() & 0xFFFFFFu);
        schemes.push_back(s);
    }

    // The floor: the four candidate paths, which any search over them must
    // build first.
    std::vector<double> floorTimes;
    for (const SchemeColors &s : schemes) {
        floorTimes.push_back(timed([&] {
            for (const TColor c : s)
                (void)LightnessPath(c);
        }));
    }
    const double floor = figuresOf(floorTimes).median;

    int failures = 0;
    for (const TargetLevel level : {TargetLevel::LevelAA, TargetLevel::LevelAAA}) {
        const std::string name(LevelName(level));
        std::vector<double> keep, move, all;
        std::vector<std::optional<SchemeFix>> kept, moved;
        int found = 0, foundMoving = 0;
        for (const SchemeColors &s : schemes) {
            std::optional<SchemeFix> k, m;
            keep.push_back(timed([&] { k = NearestPassingScheme(s, level, false); }));
            move.push_back(timed([&] { m = NearestPassingScheme(s, level, true); }));
            all.push_back(timed([&] { (void)FixAll(s, level); }));
            found += k.has_value();
            foundMoving += m.has_value();
            kept.push_back(k);
            moved.push_back(m);
        }
        std::printf("%s: %zu schemes, %d fixed with the background kept, %d with it moving\n",
            name.c_str(), schemes.size(), found, foundMoving);
        report("  background kept", figuresOf(keep), floor);
        report("  background moving", figuresOf(move), floor);
        report("  Fix all (kept, then moving if need be)", figuresOf(all), floor);

        int wrong = 0;
        for (std::size_t i = 0; i < schemes.size(); ++i)
            wrong += !same(kept[i], plainfix::nearest(schemes[i], level, false));
        std::printf("  background kept: %zu of %zu checked against the plain search, %d differ\n",
            schemes.size(), schemes.size(), wrong);
        failures += wrong;

        // AAA never passes and takes the plain search longest; a quarter of
        // the time shows that.
        const double seconds = level == TargetLevel::LevelAA ? budget * 0.75 : budget * 0.25;
        const auto start = Clock::now();
        std::size_t checked = 0;
        int wrongMoving = 0;
        while (checked < schemes.size() && msSince(start) < seconds * 1000.0) {
            wrongMoving += !same(moved[checked], plainfix::nearest(schemes[checked], level, true));
            ++checked;
        }
        std::printf("  background moving: %zu of %zu checked against the plain search in %.0f s, "
                    "%d differ\n",
            checked, schemes.size(), msSince(start) / 1000.0, wrongMoving);
        failures += wrongMoving;
    }
    std::printf("floor (the four candidate paths): median %.3f ms\n", floor);
    std::printf("goals: median under 5 ms, worst under 50 ms\n");
    if (failures > 0) {
        std::printf("FAILED: %d answers differ from the plain search\n", failures);
        return 1;
    }
    return 0;
}
