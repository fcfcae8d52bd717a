#pragma once

#include "platform/core/Liveness.h"
#include "platform/engine/assets/AsyncOperation.h"

namespace Tovak::Engine {

class Scene;

// A scene load or unload of SceneLoader.
class SceneOperation final : public AsyncOperation {
public:
    using AsyncOperation::AsyncOperation;

    // The scene a load has loaded; null before it is done, for an unload, and once the scene is unloaded.
    Scene* GetScene() const { return alive_ ? scene_ : nullptr; }
    void SetScene(Scene& scene);

private:
    Scene* scene_ = nullptr;
    Core::LivenessToken alive_;
};

}  // namespace Tovak::Engine
