#pragma once

#include <string_view>

namespace Tovak::Framework {

// Profiling markers; they do nothing in this build.
class ProfileTools {
public:
    ProfileTools() = delete;

    static void Begin(std::string_view) {}
    static void End(std::string_view) {}
    static void Save() {}
};

}  // namespace Tovak::Framework
