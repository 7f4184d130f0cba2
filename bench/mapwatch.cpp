// Starts a program and reports how long it took until its first top-level
// window was mapped, and its resident memory a given time after that. With
// --click, the first window is clicked (through XTest, as a user's click)
// as soon as it maps, and the time until a second top-level window maps is
// reported too: Huedora's main window, after a click on its splash.
// usage: bench_mapwatch [--click] SECONDS_BEFORE_RSS PROGRAM [ARGS...]
// prints: map_ms=<milliseconds> [second_ms=<milliseconds>] rss_kb=<kilobytes>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Returns -1 when the process is gone, or has exited and not been waited for, as its status then
// has no VmRSS line. strtol skips the blanks after the label and stops before the unit.
long rssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool click = argc > 1 && std::string(argv[1]) == "--click";
    if (click) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--click] SECONDS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const double settle = std::atof(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double mapped = -1;
    double second = -1;
    Window first = None;
    const int fd = ConnectionNumber(display);
    const auto done = [&] { return mapped >= 0 && (!click || second >= 0); };
    while (!done() && nowMs() - start < 30000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            if (mapped < 0) {
                mapped = nowMs() - start;
                first = event.xmap.window;
                if (click) {
                    XWindowAttributes place {};
                    XGetWindowAttributes(display, first, &place);
                    XTestFakeMotionEvent(display, -1, place.x + place.width / 2,
                        place.y + place.height / 2, CurrentTime);
                    XTestFakeButtonEvent(display, 1, True, CurrentTime);
                    XTestFakeButtonEvent(display, 1, False, CurrentTime);
                    XFlush(display);
                }
            } else if (click && second < 0 && event.xmap.window != first) {
                second = nowMs() - start;
            }
        }
        if (done())
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval wait {0, 100000};
        select(fd + 1, &fds, nullptr, nullptr, &wait);
    }

    usleep(useconds_t(settle * 1e6));
    const long rss = rssKb(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (!done()) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    if (click)
        std::printf("map_ms=%.1f second_ms=%.1f rss_kb=%ld\n", mapped, second, rss);
    else
        std::printf("map_ms=%.1f rss_kb=%ld\n", mapped, rss);
    return 0;
}
