// Holds the fast lightness path to the plain one (tests/PlainPath.h) for
// every 8-bit colour, or every STRIDE-th: they must agree colour for colour.
// Prints how many were checked, how many differ (the first few by name),
// and the time each way. Exits 1 if any differs.
//   bench_pathcheck [STRIDE]
#include "tests/PlainPath.h"

#include "core/science/oklab.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace huedora;
using Clock = std::chrono::steady_clock;

int main(int argc, char *argv[])
{
    // Text that is no number reads as 0; raising anything below 1 to 1 keeps the modulo below from
    // dividing by zero.
    const long stride = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1;
    constexpr long colours = 1L << 24;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<long> next {0};
    std::atomic<long> checked {0};
    std::atomic<long> differ {0};
    std::atomic<long long> fastNs {0};
    std::atomic<long long> plainNs {0};
    std::mutex printing;
    const auto work = [&] {
        constexpr long chunk = 4096;
        // fetch_add returns the old value, so each worker claims a range of its own: 0 to 4095,
        // then 4096 to 8191, and so on. A thread that finishes early simply takes the next range,
        // and a start at or past the end stops it.
        for (long from = next.fetch_add(chunk); from < colours; from = next.fetch_add(chunk)) {
            for (long c = from; c < std::min(from + chunk, colours); ++c) {
                // Tests the colour itself, not its place in the chunk, so the choice does not
                // depend on the threads. Colour 0 passes for any stride, which keeps the count
                // that divides the averages above zero.
                if (c % stride != 0)
                    continue;
                const auto t0 = Clock::now();
                const std::vector<TColor> fast = LightnessPath(TColor(c));
                const auto t1 = Clock::now();
                const std::vector<TColor> plain = plainpath::lightnessPath(TColor(c));
                const auto t2 = Clock::now();
                fastNs += std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();
                plainNs += std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count();
                ++checked;
                // The increment runs only on a mismatch and yields the old count, so the first ten
                // are printed while later ones are still counted.
                if (fast != plain && differ++ < 10) {
                    const std::lock_guard<std::mutex> lock(printing);
                    std::printf("differs: %06lX (BBGGRR)\n", c);
                }
            }
        }
    };
    const auto start = Clock::now();
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(work);
    // The totals are complete only once every worker has been joined.
    for (std::thread &t : pool)
        t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%ld colours checked in %.0f s on %u threads, %ld differ\n", checked.load(),
        seconds, threads, differ.load());
    // These are averages of time summed over all threads, not shares of the elapsed seconds:
    // 6,000,000 ns over 1,000 colours prints as 6.0 us.
    std::printf("per path: fast %.1f us, plain %.1f us\n",
        double(fastNs.load()) / 1e3 / double(checked),
        double(plainNs.load()) / 1e3 / double(checked));
    return differ > 0 ? 1 : 0;
}
