// Keys through the X server to a program in its own process, as a user's
// keys reach it, each timed until the server has seen all the drawing it
// caused: XTest presses and releases the key, and Damage reports every
// rectangle drawn into the windows given. A key's time runs from its press
// to the last drawing before the windows stay quiet for a while; the
// process's CPU time per key comes from the kernel's scheduler statistics
// of all its threads.
//
// usage: bench_keydamage PID KEYS QUIET_MS WINDOW...
//   sends KEYS keys (Right fifty times, then Left fifty times, and so on, so
//   that a slider that starts at its left end moves on every key and ends
//   where it started) to whatever has the focus; prints "median_us
//   cpu_us_per_key misses", the misses being keys after which nothing was
//   drawn
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds the process's threads have run, as the scheduler counts them.
long long cpuNanoseconds(int pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long ran = 0;
        if (stat >> ran)
            total += ran;
    }
    closedir(dir);
    return total;
}

xcb_keycode_t keycodeOf(xcb_connection_t *connection, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto *reply = xcb_get_keyboard_mapping_reply(connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code) {
        for (int i = 0; i < reply->keysyms_per_keycode; ++i) {
            if (syms[code * reply->keysyms_per_keycode + i] == keysym) {
                found = xcb_keycode_t(setup->min_keycode + code);
                break;
            }
        }
    }
    std::free(reply);
    return found;
}

// Waits for damage until the windows have been quiet for quiet; the time of
// the last damage, or none when nothing was drawn within the limit.
bool lastDamage(xcb_connection_t *connection, std::uint8_t damageEvent,
    std::chrono::milliseconds quiet, Clock::time_point &last)
{
    bool seen = false;
    const Clock::time_point start = Clock::now();
    const pollfd fd {xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == damageEvent) {
                last = Clock::now();
                seen = true;
            }
            std::free(event);
        }
        const Clock::time_point now = Clock::now();
        const Clock::time_point until = seen ? last + quiet : start + std::chrono::seconds(1);
        if (now >= until)
            return seen;
        pollfd wait = fd;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        poll(&wait, 1, int(left.count()) + 1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PID KEYS QUIET_MS WINDOW...\n", argv[0]);
        return 2;
    }
    const int pid = std::atoi(argv[1]);
    const int keys = std::atoi(argv[2]);
    const std::chrono::milliseconds quiet(std::atoi(argv[3]));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "no Damage extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    for (int i = 4; i < argc; ++i) {
        const xcb_damage_damage_t watch = xcb_generate_id(connection);
        xcb_damage_create(connection, watch, xcb_window_t(std::strtoul(argv[i], nullptr, 0)),
            XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
    xcb_flush(connection);
    const std::uint8_t damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_keycode_t right = keycodeOf(connection, 0xFF53);
    const xcb_keycode_t left = keycodeOf(connection, 0xFF51);
    Clock::time_point last;
    lastDamage(connection, damageEvent, quiet, last); // what was still being drawn

    std::vector<double> times;
    int misses = 0;
    const long long cpuBefore = cpuNanoseconds(pid);
    for (int i = 0; i < keys; ++i) {
        const xcb_keycode_t key = (i / 50) % 2 == 0 ? right : left;
        const Clock::time_point sent = Clock::now();
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
        if (!lastDamage(connection, damageEvent, quiet, last)) {
            ++misses;
            continue;
        }
        times.push_back(std::chrono::duration<double, std::micro>(last - sent).count());
    }
    const long long cpu = cpuNanoseconds(pid) - cpuBefore;
    if (times.empty()) {
        std::printf("0 0 %d\n", misses);
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f %.1f %d\n", times[times.size() / 2], double(cpu) / 1000.0 / keys, misses);
    xcb_disconnect(connection);
    return 0;
}
