#pragma once
// Runs a check over every 8-bit colour, or every stride-th, on every core:
// the colours the check fails on, the first few of them.
#include "core/color.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct ColorFailures {
    long long count = 0;
    std::vector<huedora::TColor> first;
};

// Under the sanitizers a check runs many times slower: a stride keeps it
// to seconds there, and the optimised build checks every colour.
#ifdef HUEDORA_SANITIZED_TESTS
inline constexpr int AllColorsStride = 61;
#else
inline constexpr int AllColorsStride = 1;
#endif

template<class Check>
ColorFailures EveryColor(Check check, int stride = AllColorsStride)
{
    ColorFailures failures;
    std::mutex lock;
    std::atomic<int> next = 0;
    constexpr int block = 1 << 14;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t) {
        threads.emplace_back([&] {
            for (int start = next.fetch_add(block); start < (1 << 24);
                 start = next.fetch_add(block)) {
                for (int value = start; value < start + block; ++value) {
                    if (value % stride != 0)
                        continue;
                    // value is RRGGBB.
                    const huedora::TColor color =
                        huedora::SliderColor(value >> 16, (value >> 8) & 255, value & 255);
                    if (check(color))
                        continue;
                    const std::lock_guard<std::mutex> guard(lock);
                    if (++failures.count <= 5)
                        failures.first.push_back(color);
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return failures;
}
