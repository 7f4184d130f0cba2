// Starts the program and reports how long it took until its first window
// (the splash) was mapped and, with the splash clicked through the X server
// (xdotool, which sends XTest input) as soon as it maps, until its main
// window was: the start-up a user who clicks the splash away meets.
// usage: bench_mainwatch PROGRAM [ARGS...]
// prints: splash_ms=<milliseconds> main_ms=<milliseconds>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <ctime>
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

// The next top-level window mapped, or 0 after 30 s.
Window nextMapped(Display *display, double start)
{
    const int fd = ConnectionNumber(display);
    while (nowMs() - start < 30000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval wait {0, 100000};
        select(fd + 1, &fds, nullptr, nullptr, &wait);
    }
    return 0;
}

void click(Window window)
{
    const std::string id = std::to_string(window);
    const pid_t child = fork();
    if (child == 0) {
        execlp("xdotool", "xdotool", "mousemove", "--window", id.c_str(), "20", "20", "click", "1",
            static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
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
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const Window splash = nextMapped(display, start);
    const double splashMs = nowMs() - start;
    Window main = 0;
    if (splash) {
        click(splash);
        main = nextMapped(display, start);
    }
    const double mainMs = nowMs() - start;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (!splash || !main) {
        std::fprintf(stderr, "no %s window was mapped\n", splash ? "main" : "");
        return 1;
    }
    std::printf("splash_ms=%.1f main_ms=%.1f\n", splashMs, mainMs);
    return 0;
}
