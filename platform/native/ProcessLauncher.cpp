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

extern char** environ;

namespace Tovak::Native {

namespace {

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Waits for the child so that it leaves no zombie; only the console is touched from this thread.
void CollectExit(pid_t pid, std::string program) {
    int status = 0;
    pid_t waited = -1;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0) {
        return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        Core::Console::Warning(fmt::format("\"{}\" ended with status {}", program, WEXITSTATUS(status)));
    } else if (WIFSIGNALED(status)) {
        Core::Console::Warning(fmt::format("\"{}\" was ended by signal {}", program, WTERMSIG(status)));
    }
}

}  // namespace

bool ProcessLauncher::SpawnDetached(const std::vector<std::string>& argv) {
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
    std::thread(CollectExit, pid, argv.front()).detach();
    return true;
}

}  // namespace Tovak::Native
