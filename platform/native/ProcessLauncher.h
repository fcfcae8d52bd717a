#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"

namespace Tovak::Native {

// How a started program ended: its exit status, or the signal that ended it.
struct ProcessExit {
    int status = 0;
    int signal = 0;

    bool Succeeded() const { return status == 0 && signal == 0; }
    // From a status that waitpid gave.
    static ProcessExit FromWaitStatus(int waitStatus);

    bool operator==(const ProcessExit&) const = default;
};

// Starts helper programs without a shell: the arguments reach the program exactly as given.
class ProcessLauncher {
public:
    using ExitCallback = std::function<void(const ProcessExit&)>;

    // Starts argv[0] (looked up on PATH) with the arguments, stdin from /dev/null, and returns at once.
    // False, with an error on the console, when the program cannot be started; onExit never runs then. A
    // background thread collects the program's exit, writes a warning when it ends with a failure, and posts
    // the exit to the main thread, where onExit runs unless the owner is gone by then. Until that post the
    // program counts as I/O in flight (Core::IoActivity), so that a test can wait for a real one.
    static bool SpawnDetached(const std::vector<std::string>& argv, Core::LivenessToken owner = {},
                              ExitCallback onExit = {});
};

}  // namespace Tovak::Native
