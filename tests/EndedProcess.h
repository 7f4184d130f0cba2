#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The pid of a process that has ended and been reaped, so that no process of
// that pid runs (until the system hands the number out again, which it does
// only after going through all the others); -1 if none could be started.
inline pid_t EndedPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return child;
}
