#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

class World;

// A loaded scene: a name and its root objects, in order. Scenes live in the World, which runs their objects'
// lifecycle.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Engine::World& World() const { return world_; }
    // Alive while the scene is loaded: until World::DestroyScene (or the world's end).
    Core::LivenessToken Token() const { return liveness_.Token(); }

    // A new last root, with a plain transform.
    SceneObject& CreateObject(std::string name) {
        return AdoptRoot(SceneObject::Make(std::move(name), SceneObject::MakeComponent<Transform>()));
    }
    // A new last root with a transform of class TTransform, which it returns (the root is its Object()).
    template <class TTransform>
    TTransform& CreateObject(std::string name) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "An object's transform is a Transform");
        return static_cast<TTransform&>(
            AdoptRoot(SceneObject::Make(std::move(name), SceneObject::MakeComponent<TTransform>()))
                .Transform());
    }

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const;
    std::vector<SceneObject*> Roots() const;
    // The first root with the name, or null.
    SceneObject* FindRoot(std::string_view name) const;

    // Holds back the creation and enable steps of the scene's objects while it lives (a scene being built
    // and injected before its objects run); when the last hold ends, the scene's objects catch up, roots in
    // order. Disable and destroy steps are never held.
    class CreationHold {
    public:
        explicit CreationHold(Scene& scene);
        ~CreationHold();
        CreationHold(const CreationHold&) = delete;
        CreationHold& operator=(const CreationHold&) = delete;

    private:
        Scene& scene_;
    };
    bool IsCreationHeld() const { return holds_ > 0; }

private:
    friend class World;
    friend class SceneObject;
    friend struct Detail::Copier;
    friend struct Detail::Lifecycle;

    Scene(Engine::World& world, std::string name);
    SceneObject& AdoptRoot(std::unique_ptr<SceneObject> root);

    Engine::World& world_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    int rootWalks_ = 0;
    int holds_ = 0;
    Core::Liveness liveness_;
};

}  // namespace Tovak::Engine
