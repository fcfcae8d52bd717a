#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/Config.h"

namespace Tovak::Play {

// The file name of the hand-over in the player's data folder.
inline constexpr const char* HostHandOverFile = "host-join.json";

// What a hosts' application in another process needs to join the player's back end: its endpoints and
// server key, the certificate its HTTPS server presents, the one device the back end admits as the host, and
// the process that runs it. The device id is the host's credential: the file is the user's alone (0600).
struct HostHandOver {
    Framework::TestEnvironment environment;
    std::string certificatePem;
    std::string hostDevice;
    long pid = 0;
};

// Writes the file readable by the user alone, whole or not at all (a temporary file renamed over it); the
// error's text, or empty.
std::string WriteHostHandOver(const std::filesystem::path& file, const HostHandOver& handOver);

struct ReadHostHandOverResult {
    std::optional<HostHandOver> handOver;
    // Why there is none, for the user.
    std::string error;
};

// Whether the player's run that wrote the hand-over still runs (its back end with it).
bool HandOverRunLives(const HostHandOver& handOver);

// Reads the file: refused when it is missing, is not a plain file of the user's readable by the user alone,
// cannot be read as a hand-over, names no back end on 127.0.0.1, or names a process that has ended (a stale
// file).
ReadHostHandOverResult ReadHostHandOver(const std::filesystem::path& file);

}  // namespace Tovak::Play
