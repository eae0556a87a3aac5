// A 计算 killed at a chosen step of putting its files in place, as kill -9
// would end it there: the writes run in a child process (fork) that kills
// itself at that step (killCommitAtForTest), so that what it leaves on the
// disk is a killed process's, at no point left to timing.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "runtime/commitrecord.h"

namespace woj::test {

// True when the child running `writeAndCommit` died by SIGKILL (the step was
// reached).
inline bool killedAtStep(int step, const std::function<void()>& writeAndCommit) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        killCommitAtForTest(step);
        writeAndCommit();
        ::_exit(0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace woj::test
