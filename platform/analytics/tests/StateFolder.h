#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/DataPaths.h"

namespace Tovak::Analytics::Testing {

// XDG_STATE_HOME at a temporary folder for one test, and the program's state folder under it.
struct StateFolder {
    Core::TempDirectory home;
    Core::ScopedEnvironment xdg{"XDG_STATE_HOME", home.Path().string()};
    std::filesystem::path path = Engine::DataPaths::DefaultStatePath();

    std::vector<std::string> Lines(std::string_view file) const {
        std::vector<std::string> lines;
        std::ifstream in(path / file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

}  // namespace Tovak::Analytics::Testing
