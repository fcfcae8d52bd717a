#include "platform/native/ProcessLauncher.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"

extern char** environ;

namespace Tovak::Native {

namespace {

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Waits for the child so that it leaves no zombie, and posts its end to the main thread; only the console,
// the queue and the I/O count are touched from this thread.
void CollectExit(pid_t pid, std::string program, Core::LivenessToken owner,
                 ProcessLauncher::ExitCallback onExit) {
    int status = 0;
    pid_t waited = -1;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // An end that cannot be read (no child to wait for) says nothing of a failure: it counts as a success.
    const ProcessExit ended = waited < 0 ? ProcessExit() : ProcessExit::FromWaitStatus(status);
    if (ended.signal != 0) {
        Core::Console::Warning(fmt::format("\"{}\" was ended by signal {}", program, ended.signal));
    } else if (ended.status != 0) {
        Core::Console::Warning(fmt::format("\"{}\" ended with status {}", program, ended.status));
    }
    if (onExit) {
        Core::PostToMainThread(std::move(owner), [onExit = std::move(onExit), ended] { onExit(ended); });
    }
    Core::IoActivity::End();
}

}  // namespace

ProcessExit ProcessExit::FromWaitStatus(int waitStatus) {
    ProcessExit ended;
    if (WIFEXITED(waitStatus)) {
        ended.status = WEXITSTATUS(waitStatus);
    } else if (WIFSIGNALED(waitStatus)) {
        ended.signal = WTERMSIG(waitStatus);
    }
    return ended;
}

bool ProcessLauncher::SpawnDetached(const std::vector<std::string>& argv, Core::LivenessToken owner,
                                    ExitCallback onExit) {
    if (argv.empty() || argv.front().empty()) {
        Core::Console::Error("Cannot start a program without a name");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // The child starts with no blocked signals and SIGPIPE at its default, whatever this process set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    sigset_t defaultSignals;
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int result = posix_spawnp(&pid, args.front(), &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        Core::Console::Error(fmt::format("Could not start \"{}\": {}", argv.front(), ErrorText(result)));
        return false;
    }
    Core::IoActivity::Begin();
    std::thread(CollectExit, pid, argv.front(), std::move(owner), std::move(onExit)).detach();
    return true;
}

}  // namespace Tovak::Native
