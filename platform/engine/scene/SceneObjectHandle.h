#pragma once

#include <memory>
#include <vector>

#include "platform/di/ISceneObject.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class SceneObject;

// The container's lasting handle on a scene object (what copies made through it return, what pools and
// scene contexts hold): it reads as destroyed once the object is, and then does nothing.
class SceneObjectHandle final : public Di::ISceneObject {
public:
    explicit SceneObjectHandle(SceneObject& target);

    // Null once the object is destroyed.
    SceneObject* Target() const;

    std::vector<Di::Injectable> Components() override;
    std::vector<Di::IInstaller*> Installers() override;
    void SetActive(bool active) override;
    bool IsDestroyed() const override;
    void Destroy() override;

private:
    Ref<SceneObject> target_;
};

}  // namespace Tovak::Engine
