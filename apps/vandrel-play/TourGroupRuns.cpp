/*
 * Splits a tour into child processes of this same executable and folds their exit codes into one
 * result. RunTourGroups first strips the options that differ between groups, then builds each
 * group's command line from what is left and hands it to RunChild, which blocks until the child
 * ends. A failed group does not stop the later ones; failures are collected and named at the end.
 */
#include "apps/vandrel-play/TourGroupRuns.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

extern char** environ;

namespace Tovak::Play {

namespace {

// The exit code of the child, or -1 when it could not be started or did not end by itself.
int RunChild(const char* program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn
    // has returned.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // /proc/self/exe is the running binary itself, so the child is found whatever name or working
    // directory this program was started with.
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The arguments without the stops asked for and the data folder's option, and that folder.
std::vector<std::string> WithoutStopsAndDataDir(const std::vector<std::string>& arguments,
                                                std::filesystem::path& dataDir) {
    std::vector<std::string> rest;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // The option and its value go together: {"--data-dir", "out", "x"} leaves {"x"} and sets
        // dataDir to "out".
        if ((argument == "--data-dir" || argument == "--stops") && at + 1 < arguments.size()) {
            if (argument == "--data-dir") {
                dataDir = arguments[at + 1];
            }
            ++at;
        } else if (argument.rfind("--data-dir=", 0) == 0) {
            dataDir = argument.substr(11);
        } else if (argument.rfind("--stops=", 0) != 0) {
            rest.push_back(argument);
        }
    }
    return rest;
}

}  // namespace

std::string StopsArgument(const std::vector<std::string>& stops) {
    std::string joined;
    for (const std::string& stop : stops) {
        joined += (joined.empty() ? "" : ",") + stop;
    }
    return joined;
}

int RunTourGroups(const char* program, const std::vector<std::string>& arguments,
                  const std::vector<std::vector<std::string>>& groups) {
    std::filesystem::path dataDir;
    const std::vector<std::string> rest = WithoutStopsAndDataDir(arguments, dataDir);
    std::vector<std::string> failed;
    for (const std::vector<std::string>& group : groups) {
        std::vector<std::string> words = rest;
        words.insert(words.end(), {"--stops", StopsArgument(group)});
        if (!dataDir.empty()) {
            // The folder is named by the group's first stop, so a group must not be empty, and
            // groups need different first stops to have separate folders.
            words.insert(words.end(), {"--data-dir", (dataDir / group.front()).string()});
        }
        // Flushed before the child starts, so that this line comes ahead of the child's output on
        // the shared stream.
        std::cout << program << ": the stops " << StopsArgument(group) << ", from a fresh start\n"
                  << std::flush;
        if (RunChild(program, words) != 0) {
            failed.push_back(StopsArgument(group));
        }
    }
    for (const std::string& group : failed) {
        std::cerr << program << ": the group " << group << " did not reach its stops\n";
    }
    return failed.empty() ? 0 : 1;
}

}  // namespace Tovak::Play
