// A preload library that kills the real program at a chosen system call of
// one save, for the end-to-end kill sweeps (tests/e2e/kills.sh). It wraps
// the C library's functions that reach files or ask the system something;
// memory calls (mmap, brk and the like) are left out, as they vary with the
// allocator.
//
//   HUEDORA_KILL_FOLDER  the folder of the file to be saved
//   HUEDORA_KILL_LOG     a file to which the calls counted are written
//   HUEDORA_KILL_AT      the number of the call to be killed at (from 1);
//                        unset or 0: none, only count
//
// Counting is armed by SIGUSR1 (the log then reads "armed"), starts at the
// first call of the main thread after that which names a path inside the
// folder, and ends at the main thread's next poll: the save runs in one
// handler, between two waits of the event loop. Calls of other threads are
// not counted. The process is killed (SIGKILL) before the call it is to be
// killed at is made; the log then ends with "killed". A run that ends the
// count writes "end <number of calls>".
#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The order of the values matters: hit() turns away what lies below Armed and tests Done by
// itself. The state only moves forward, Idle to Armed in the signal handler, Armed to Counting in
// hit(), Counting to Done in waits(), so a process counts one save at most.
enum State : int { Idle, Armed, Counting, Done };
// Atomic because the signal handler changes it and wrapped calls on any thread read it. It is
// initialised at compile time, so wrapped calls made before start() has run already find Idle and
// pass straight through.
std::atomic<int> state {Idle};
// A plain long is enough: hit() and waits() touch it only after mainThread() has let them through.
long calls = 0;
// At 0 no call is killed, since hit() raises the count before comparing and the first call is
// already number 1.
long killAt = 0;
// Stays negative when no log is named or it cannot be opened; logLine() then writes nothing, while
// counting and killing go on as usual.
int logFd = -1;
// Held without trailing slashes, as insideFolder() looks for the separator right behind the text.
// A folderLength of 0 means no folder, and then no path is inside.
char folder[4096];
std::size_t folderLength = 0;

// On Linux the first thread's id equals the process id. Both are asked for by direct system calls:
// getpid() is wrapped below, and while armed its hit() would call mainThread() again without end.
bool mainThread()
{
    return ::syscall(SYS_gettid) == ::syscall(SYS_getpid);
}

// Also called from the signal handler, so it keeps to strlen and direct system calls, with no
// stdio and no allocation.
void logLine(const char *text)
{
    if (logFd < 0)
        return;
    std::size_t length = std::strlen(text);
    // Straight to the system: the wrapped write would count itself.
    while (length > 0) {
        // The system may take only part of the text; the loop then goes on with the rest. An error
        // or a write of 0 bytes drops the remainder instead of trying for ever.
        const long done = ::syscall(SYS_write, logFd, text, length);
        if (done <= 0)
            return;
        text += done;
        length -= static_cast<std::size_t>(done);
    }
}

// Runs as a signal handler, possibly in the middle of any other call, so it does no more than an
// atomic exchange and a direct write.
void armed(int)
{
    int expected = Idle;
    // Succeeds only from Idle. A second SIGUSR1 neither writes another "armed" nor restarts a
    // count that is running or has ended.
    if (state.compare_exchange_strong(expected, Armed))
        logLine("armed\n");
}

// Compares text only, with no look at the file system: a path counts as inside only if it is
// spelled as the folder was given. The character after the prefix must end the path or a
// component, so for the folder /tmp/a both /tmp/a and /tmp/a/x match but /tmp/ab does not.
bool insideFolder(const char *path)
{
    return path && folderLength > 0 && std::strncmp(path, folder, folderLength) == 0 &&
        (path[folderLength] == '\0' || path[folderLength] == '/');
}

// Every wrapped call comes here first, with the path it names, if any.
void hit(const char *name, const char *path = nullptr)
{
    // The state is tested first, so that outside a count a wrapped call costs no extra system
    // calls for the thread check.
    if (state.load() < Armed || state.load() == Done || !mainThread())
        return;
    // While armed, calls on descriptors (a null path) and on paths elsewhere pass uncounted. The
    // first one naming a path inside the folder falls through to the counting below and so becomes
    // call 1 itself.
    if (state.load() == Armed) {
        if (!insideFolder(path))
            return;
        state = Counting;
    }
    ++calls;
    char line[256];
    // Gives a line such as "3 fsync", the number first and then the name as the wrapper spells it.
    std::snprintf(line, sizeof line, "%ld %s\n", calls, name);
    // With killAt at 3, calls 1 and 2 are made and the third is logged but never reaches the C
    // library. A killAt above the number of calls in the save never matches, and the run finishes
    // with its "end" line.
    if (calls == killAt) {
        // Both lines must be written before the signal, as nothing in the process runs after
        // SIGKILL. The kill goes straight to the system because kill() is itself wrapped here.
        logLine(line);
        logLine("killed\n");
        ::syscall(SYS_kill, ::syscall(SYS_getpid), SIGKILL);
    }
    // Written before the real call is made, so the log gives the order in which calls were
    // attempted and says nothing of whether they succeeded.
    logLine(line);
}

// The event loop waits again: the handler that saved has returned.
void waits()
{
    // A poll while still armed changes nothing: the loop may wait several times between the signal
    // and the save. Only a poll after a counted call ends the count.
    if (state.load() != Counting || !mainThread())
        return;
    // From here on hit() returns at once, so later work of the event loop is left out. A save of
    // 12 calls logs "end 12", which makes 1 to 12 the numbers it can be killed at.
    state = Done;
    char line[64];
    std::snprintf(line, sizeof line, "end %ld\n", calls);
    logLine(line);
}

// Run by the loader when the library is loaded, before main(), so the handler is in place by the
// time the program's own code starts.
__attribute__((constructor)) void start()
{
    const char *const where = std::getenv("HUEDORA_KILL_FOLDER");
    // Without a folder, or with one that does not fit with its terminating zero (4095 characters
    // do), nothing is set up: no handler is installed, the state stays Idle and the wrappers
    // merely pass calls on.
    if (!where || std::strlen(where) >= sizeof folder)
        return;
    std::strcpy(folder, where);
    folderLength = std::strlen(folder);
    // Turns "/tmp/x//" into "/tmp/x", as insideFolder() expects the slash just after the stored
    // text. Stopping at length 1 keeps a lone "/" from becoming empty.
    while (folderLength > 1 && folder[folderLength - 1] == '/')
        folder[--folderLength] = '\0';
    // Text that is not a number reads as 0, which means count only.
    if (const char *const at = std::getenv("HUEDORA_KILL_AT"))
        killAt = std::strtol(at, nullptr, 10);
    // Opened by a direct system call, as openat() is wrapped. O_APPEND adds to a log that already
    // exists rather than emptying it, and O_CLOEXEC keeps the descriptor from programs the process
    // executes.
    if (const char *const log = std::getenv("HUEDORA_KILL_LOG"))
        logFd = static_cast<int>(
            ::syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    struct sigaction action { };
    action.sa_handler = armed;
    sigemptyset(&action.sa_mask);
    // Lets an interrupted read or similar slow call resume instead of failing with EINTR. Linux
    // does not resume poll() even so; the loop has to call it again, which waits() ignores while
    // only armed.
    action.sa_flags = SA_RESTART;
    // Done last, so that a signal arriving right away finds the folder, the number and the log
    // ready.
    sigaction(SIGUSR1, &action, nullptr);
}

// RTLD_NEXT looks in the libraries after this one, so it finds the C library's function; an
// ordinary lookup could return the wrapper and make it call itself. Each wrapper keeps the result
// in a local static, so the lookup is made once, on its first call.
template<typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// A wrapper of a C library function: counts it, then calls the real one.
#define WRAP(ret, name, params, args, path)                                                        \
    extern "C" ret name params                                                                     \
    {                                                                                              \
        static const auto real = next<ret(*) params>(#name);                                       \
        hit(#name, path);                                                                          \
        return real args;                                                                          \
    }

// Those taking a mode only with O_CREAT or O_TMPFILE.
mode_t modeOf(int flags, va_list list)
{
    // Reading an argument the caller did not pass is undefined, so the list is touched only when
    // the flags have one of these bits. Otherwise 0 stands in for the mode.
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(list, int)) : 0;
}

} // namespace

// Separate from WRAP because a variadic argument has no name to pass on. The mode is handed to the
// real function in every case; for a plain read it is 0 and goes unused.
#define WRAP_OPEN(name)                                                                            \
    extern "C" int name(const char *path, int flags, ...)                                          \
    {                                                                                              \
        static const auto real = next<int (*)(const char *, int, ...)>(#name);                     \
        va_list list;                                                                              \
        va_start(list, flags);                                                                     \
        const mode_t mode = modeOf(flags, list);                                                   \
        va_end(list);                                                                              \
        hit(#name, path);                                                                          \
        return real(path, flags, mode);                                                            \
    }
// Only the path text is given to hit(), not the directory descriptor. A name relative to an open
// directory therefore does not start the count, though it is counted once the count runs.
#define WRAP_OPENAT(name)                                                                          \
    extern "C" int name(int dir, const char *path, int flags, ...)                                 \
    {                                                                                              \
        static const auto real = next<int (*)(int, const char *, int, ...)>(#name);                \
        va_list list;                                                                              \
        va_start(list, flags);                                                                     \
        const mode_t mode = modeOf(flags, list);                                                   \
        va_end(list);                                                                              \
        hit(#name, path);                                                                          \
        return real(dir, path, flags, mode);                                                       \
    }

// The last argument of WRAP is the path that may start the count; nullptr marks calls that can
// only continue one. Calls with two paths give the source, except symlink, whose target is mere
// text. The 64, _chk and _2 forms are there because the C library's headers can turn a plain call
// into one of them, which would then go uncounted. What is numbered is library calls: readdir
// counts once per entry asked for, even when it is served from a buffer.
WRAP_OPEN(open)
WRAP_OPEN(open64)
WRAP_OPENAT(openat)
WRAP_OPENAT(openat64)
WRAP(int, __open_2, (const char *path, int flags), (path, flags), path)
WRAP(int, __open64_2, (const char *path, int flags), (path, flags), path)
WRAP(int, __openat_2, (int dir, const char *path, int flags), (dir, path, flags), path)
WRAP(int, __openat64_2, (int dir, const char *path, int flags), (dir, path, flags), path)
WRAP(int, creat, (const char *path, mode_t mode), (path, mode), path)
WRAP(int, creat64, (const char *path, mode_t mode), (path, mode), path)
WRAP(ssize_t, read, (int fd, void *buffer, size_t size), (fd, buffer, size), nullptr)
WRAP(ssize_t, __read_chk, (int fd, void *buffer, size_t size, size_t room),
    (fd, buffer, size, room), nullptr)
WRAP(ssize_t, pread, (int fd, void *buffer, size_t size, off_t at), (fd, buffer, size, at), nullptr)
WRAP(ssize_t, pread64, (int fd, void *buffer, size_t size, off64_t at), (fd, buffer, size, at),
    nullptr)
WRAP(ssize_t, write, (int fd, const void *buffer, size_t size), (fd, buffer, size), nullptr)
WRAP(ssize_t, pwrite, (int fd, const void *buffer, size_t size, off_t at), (fd, buffer, size, at),
    nullptr)
WRAP(ssize_t, pwrite64, (int fd, const void *buffer, size_t size, off64_t at),
    (fd, buffer, size, at), nullptr)
WRAP(ssize_t, readv, (int fd, const struct iovec *v, int count), (fd, v, count), nullptr)
WRAP(ssize_t, writev, (int fd, const struct iovec *v, int count), (fd, v, count), nullptr)
WRAP(off_t, lseek, (int fd, off_t at, int whence), (fd, at, whence), nullptr)
WRAP(off64_t, lseek64, (int fd, off64_t at, int whence), (fd, at, whence), nullptr)
WRAP(int, close, (int fd), (fd), nullptr)
WRAP(int, fsync, (int fd), (fd), nullptr)
WRAP(int, fdatasync, (int fd), (fd), nullptr)
WRAP(int, ftruncate, (int fd, off_t size), (fd, size), nullptr)
WRAP(int, ftruncate64, (int fd, off64_t size), (fd, size), nullptr)
WRAP(int, truncate, (const char *path, off_t size), (path, size), path)
WRAP(int, fchmod, (int fd, mode_t mode), (fd, mode), nullptr)
WRAP(int, chmod, (const char *path, mode_t mode), (path, mode), path)
WRAP(int, fchmodat, (int dir, const char *path, mode_t mode, int flags), (dir, path, mode, flags),
    path)
WRAP(int, fchown, (int fd, uid_t owner, gid_t group), (fd, owner, group), nullptr)
WRAP(int, chown, (const char *path, uid_t owner, gid_t group), (path, owner, group), path)
WRAP(int, lchown, (const char *path, uid_t owner, gid_t group), (path, owner, group), path)
WRAP(int, fchownat, (int dir, const char *path, uid_t owner, gid_t group, int flags),
    (dir, path, owner, group, flags), path)
WRAP(int, rename, (const char *from, const char *to), (from, to), from)
WRAP(int, renameat, (int fromDir, const char *from, int toDir, const char *to),
    (fromDir, from, toDir, to), from)
WRAP(int, renameat2, (int fromDir, const char *from, int toDir, const char *to, unsigned flags),
    (fromDir, from, toDir, to, flags), from)
WRAP(int, link, (const char *from, const char *to), (from, to), from)
WRAP(int, linkat, (int fromDir, const char *from, int toDir, const char *to, int flags),
    (fromDir, from, toDir, to, flags), from)
WRAP(int, symlink, (const char *target, const char *path), (target, path), path)
WRAP(int, unlink, (const char *path), (path), path)
WRAP(int, unlinkat, (int dir, const char *path, int flags), (dir, path, flags), path)
WRAP(int, mkdir, (const char *path, mode_t mode), (path, mode), path)
WRAP(int, mkdirat, (int dir, const char *path, mode_t mode), (dir, path, mode), path)
WRAP(int, rmdir, (const char *path), (path), path)
WRAP(int, stat, (const char *path, struct stat *info), (path, info), path)
WRAP(int, stat64, (const char *path, struct stat64 *info), (path, info), path)
WRAP(int, lstat, (const char *path, struct stat *info), (path, info), path)
WRAP(int, lstat64, (const char *path, struct stat64 *info), (path, info), path)
WRAP(int, fstat, (int fd, struct stat *info), (fd, info), nullptr)
WRAP(int, fstat64, (int fd, struct stat64 *info), (fd, info), nullptr)
WRAP(int, fstatat, (int dir, const char *path, struct stat *info, int flags),
    (dir, path, info, flags), path)
WRAP(int, fstatat64, (int dir, const char *path, struct stat64 *info, int flags),
    (dir, path, info, flags), path)
WRAP(int, statx, (int dir, const char *path, int flags, unsigned mask, struct statx *info),
    (dir, path, flags, mask, info), path)
WRAP(int, access, (const char *path, int how), (path, how), path)
WRAP(int, faccessat, (int dir, const char *path, int how, int flags), (dir, path, how, flags), path)
WRAP(int, euidaccess, (const char *path, int how), (path, how), path)
WRAP(ssize_t, readlink, (const char *path, char *buffer, size_t size), (path, buffer, size), path)
WRAP(ssize_t, readlinkat, (int dir, const char *path, char *buffer, size_t size),
    (dir, path, buffer, size), path)
WRAP(ssize_t, listxattr, (const char *path, char *list, size_t size), (path, list, size), path)
WRAP(ssize_t, llistxattr, (const char *path, char *list, size_t size), (path, list, size), path)
WRAP(ssize_t, flistxattr, (int fd, char *list, size_t size), (fd, list, size), nullptr)
WRAP(ssize_t, getxattr, (const char *path, const char *name, void *value, size_t size),
    (path, name, value, size), path)
WRAP(ssize_t, lgetxattr, (const char *path, const char *name, void *value, size_t size),
    (path, name, value, size), path)
WRAP(ssize_t, fgetxattr, (int fd, const char *name, void *value, size_t size),
    (fd, name, value, size), nullptr)
WRAP(int, setxattr, (const char *path, const char *name, const void *value, size_t size, int flags),
    (path, name, value, size, flags), path)
WRAP(int, lsetxattr,
    (const char *path, const char *name, const void *value, size_t size, int flags),
    (path, name, value, size, flags), path)
WRAP(int, fsetxattr, (int fd, const char *name, const void *value, size_t size, int flags),
    (fd, name, value, size, flags), nullptr)
WRAP(int, removexattr, (const char *path, const char *name), (path, name), path)
WRAP(int, lremovexattr, (const char *path, const char *name), (path, name), path)
WRAP(int, fremovexattr, (int fd, const char *name), (fd, name), nullptr)
WRAP(DIR *, opendir, (const char *path), (path), path)
WRAP(DIR *, fdopendir, (int fd), (fd), nullptr)
WRAP(struct dirent *, readdir, (DIR * dir), (dir), nullptr)
WRAP(struct dirent64 *, readdir64, (DIR * dir), (dir), nullptr)
WRAP(int, closedir, (DIR * dir), (dir), nullptr)
WRAP(ssize_t, getdents64, (int fd, void *buffer, size_t size), (fd, buffer, size), nullptr)
WRAP(int, dup, (int fd), (fd), nullptr)
WRAP(int, dup2, (int fd, int to), (fd, to), nullptr)
WRAP(int, dup3, (int fd, int to, int flags), (fd, to, flags), nullptr)
WRAP(int, kill, (pid_t pid, int signal), (pid, signal), nullptr)
WRAP(uid_t, geteuid, (), (), nullptr)
WRAP(gid_t, getegid, (), (), nullptr)
WRAP(uid_t, getuid, (), (), nullptr)
WRAP(gid_t, getgid, (), (), nullptr)
WRAP(pid_t, getpid, (), (), nullptr)
WRAP(int, getgroups, (int size, gid_t *list), (size, list), nullptr)
WRAP(
    ssize_t, getrandom, (void *buffer, size_t size, unsigned flags), (buffer, size, flags), nullptr)

// fcntl takes its argument as the C library does: an int or a pointer,
// passed on as a long either way.
#define WRAP_FCNTL(name)                                                                           \
    extern "C" int name(int fd, int command, ...)                                                  \
    {                                                                                              \
        static const auto real = next<int (*)(int, int, ...)>(#name);                              \
        va_list list;                                                                              \
        va_start(list, command);                                                                   \
        const long argument = va_arg(list, long);                                                  \
        va_end(list);                                                                              \
        hit(#name);                                                                                \
        return real(fd, command, argument);                                                        \
    }
WRAP_FCNTL(fcntl)
WRAP_FCNTL(fcntl64)

extern "C" int poll(struct pollfd *fds, nfds_t count, int timeout)
{
    static const auto real = next<int (*)(struct pollfd *, nfds_t, int)>("poll");
    // Told to waits() rather than hit(), so the poll ending the count gets no number itself. It
    // comes before the real call, so the "end" line is in the log before the loop blocks.
    waits();
    return real(fds, count, timeout);
}

// Covers event loops that wait with ppoll(); whichever of the two is called first after the save
// ends the count.
extern "C" int ppoll(
    struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask)
{
    static const auto real =
        next<int (*)(struct pollfd *, nfds_t, const struct timespec *, const sigset_t *)>("ppoll");
    waits();
    return real(fds, count, timeout, mask);
}
