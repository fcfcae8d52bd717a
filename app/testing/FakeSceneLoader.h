#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ISceneLoader.h"
#include "platform/tasks/FrameWaits.h"

namespace Tovak::Application::Testing {

// Writes each scene operation as it starts ("load LogIn single active", "load Overlay additive",
// "unload LogIn") and ends it one frame later, failing the loads of the scenes in failing.
class FakeSceneLoader final : public ISceneLoader {
public:
    Tasks::Task<> LoadSceneAsync(std::string name, Engine::LoadSceneMode mode, bool makeActive) override {
        operations.push_back("load " + name +
                             (mode == Engine::LoadSceneMode::Single ? " single" : " additive") +
                             (makeActive ? " active" : ""));
        co_await Tasks::NextFrame();
        if (failing.contains(name)) {
            throw std::runtime_error("The scene " + name + " could not be loaded");
        }
    }
    Tasks::Task<> UnloadSceneAsync(std::string name) override {
        operations.push_back("unload " + name);
        co_await Tasks::NextFrame();
    }
    bool AnyScenePathContains(std::string_view text) const override {
        for (const std::string& path : scenePaths) {
            if (path.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> operations;
    std::set<std::string, std::less<>> failing;
    std::vector<std::string> scenePaths;
};

}  // namespace Tovak::Application::Testing
