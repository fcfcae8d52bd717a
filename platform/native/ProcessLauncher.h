#pragma once

#include <string>
#include <vector>

namespace Tovak::Native {

// Starts helper programs without a shell: the arguments reach the program exactly as given.
class ProcessLauncher {
public:
    // Starts argv[0] (looked up on PATH) with the arguments, stdin from /dev/null, and returns at once.
    // False, with an error on the console, when the program cannot be started. A background thread
    // collects the program's exit and writes a warning when it ends with a failure.
    static bool SpawnDetached(const std::vector<std::string>& argv);
};

}  // namespace Tovak::Native
