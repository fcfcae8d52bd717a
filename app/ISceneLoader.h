#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

// The scene work of the application's state machine, by the scenes' names. Each task completes when the
// operation has ended and fails with its failure.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual Tasks::Task<> LoadSceneAsync(std::string name, Engine::LoadSceneMode mode, bool makeActive) = 0;
    virtual Tasks::Task<> UnloadSceneAsync(std::string name) = 0;
    // Whether the path of any scene of the build's list contains the text.
    virtual bool AnyScenePathContains(std::string_view text) const = 0;
};

}  // namespace Tovak::Application
