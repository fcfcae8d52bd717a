#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Tovak::Di {

class IInstaller;
class Injectable;

// A scene object as the container sees it; the engine implements it. The container injects the
// components it lists, activates and deactivates pooled copies, and builds sub-contexts from the
// installers a template copy carries.
class ISceneObject {
public:
    virtual ~ISceneObject() = default;

    // The components of this object and of every object below it, parents before children, inactive
    // ones included, each with the object it sits on as its owner.
    virtual std::vector<Injectable> Components() = 0;
    // The installers on this object itself, in order.
    virtual std::vector<IInstaller*> Installers() = 0;

    virtual void SetActive(bool active) = 0;
    // A destroyed object is missing; its handle stays valid and says so.
    virtual bool IsDestroyed() const = 0;
    virtual void Destroy() = 0;
};

// A scene-object hierarchy that can be copied.
class ISceneTemplate {
public:
    virtual ~ISceneTemplate() = default;

    // Makes a copy under the parent (the scene's root when null) and returns a handle that stays valid
    // after the copy is destroyed. beforeCreation runs once the copy exists and before any of its
    // components' creation steps: the container injects the copy there.
    virtual std::shared_ptr<ISceneObject> Instantiate(
        ISceneObject* parent, const std::function<void(ISceneObject& copy)>& beforeCreation) = 0;
};

}  // namespace Tovak::Di
