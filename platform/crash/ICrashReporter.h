#pragma once

#include <string_view>

namespace Tovak::Crash {

// The crash-report SDK: values that every crash report carries.
class ICrashReporter {
public:
    // The key of the game mode the player is in.
    static constexpr std::string_view GameModeKey = "game-mode";

    virtual ~ICrashReporter() = default;

    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace Tovak::Crash
