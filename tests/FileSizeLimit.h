#pragma once

#include <csignal>
#include <sys/resource.h>

// Lets files grow only to `bytes` for the life of the object, as a full disk
// would: writes past it fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        active = getrlimit(RLIMIT_FSIZE, &old) == 0;
        rlimit limited = old;
        limited.rlim_cur = bytes;
        active = active && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (active)
            setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    bool active = false;

private:
    rlimit old {};
    void (*oldHandler)(int) = nullptr;
};
