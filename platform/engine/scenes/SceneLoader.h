#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneOperation.h"

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Engine {

class Scene;
class SceneRegistry;
class World;

// Loads and unloads the scenes of the registry in a world, each with its own context. Main thread only.
//
// Operations run in the order they were asked for, each in the Resumptions phase of the frame after the
// call (so never inside it); the returned operation tells the progress, ends with the loaded scene or a
// failure, and can be awaited. An unknown name, build index or address gives an operation that has failed
// already (a name or index missing from the build list is also an error on the console).
//
// A load:
// 1. Single: unloads every other scene, newest first (the survivors' scene stays, with the objects marked
//    SceneObject::DontDestroyOnLoad). Additive: keeps them.
// 2. Creates the scene and runs its builder, holding back its objects' steps.
// 3. Makes its context, named after the scene, as a child of the parent given to the load (else of the
//    loader's default parent, else a root), registers it under the scene's name when no other context holds
//    that name, installs the scene's bindings, and starts it: the scene's objects are injected, then they run
//    their creation and enable steps, then the context's services initialise; the objects start in the next
//    frame's Update phase.
// 4. Single: makes the scene active. Additive: the caller does when it wants (SetActiveScene).
// A builder, installer or composition that fails ends the load with that failure and leaves nothing.
//
// An unload disposes the scene's context, then destroys its objects (World::DestroyScene).
//
//   SceneLoader scenes(world, registry, project.get());
//   auto load = scenes.LoadSceneAsync("Lobby", LoadSceneMode::Additive, session.get());
//   co_await load->Wait();
//   scenes.SetActiveScene(*load->GetScene());
//   co_await scenes.UnloadSceneAsync("Lobby")->Wait();
class SceneLoader {
public:
    // The default parent, when given, outlives the loader.
    SceneLoader(World& world, const SceneRegistry& registry, Di::Context* defaultParent = nullptr);
    // Operations still queued end cancelled; the contexts of the scenes it loaded are disposed, newest first.
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The most recently made loader that still lives, or null.
    static SceneLoader* Current();

    // A scene of the build list by name or build index. The parent context, when given, must still live
    // when the load runs (the load fails otherwise).
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single,
                                                   Di::Context* parent = nullptr);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single,
                                                   Di::Context* parent = nullptr);
    // An addressable scene by its address; the scene takes the name its definition gives.
    std::shared_ptr<SceneOperation> LoadAddressableSceneAsync(std::string_view address,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              Di::Context* parent = nullptr);
    // The first loaded scene with the name when the unload runs; a failure when there is none.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    // The scene, when it is still loaded when the unload runs.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);

    // False (and nothing changes) for a scene that is not loaded here or is the survivors' scene.
    bool SetActiveScene(Scene& scene);
    bool SetActiveScene(std::string_view name);
    // Null when no scene is loaded.
    Scene* ActiveScene() const;
    // The loaded scenes in load order, without the survivors' scene.
    std::vector<Scene*> LoadedScenes() const;
    Scene* GetSceneByName(std::string_view name) const;
    // The context the loader made for the scene, or null.
    Di::Context* ContextOf(const Scene& scene) const;

private:
    struct Loaded {
        Scene* scene;
        Core::LivenessToken alive;
        std::unique_ptr<Di::Context> context;
    };
    struct Queued {
        std::shared_ptr<SceneOperation> operation;
        std::int64_t due;
        std::function<void(SceneOperation&)> work;
    };
    struct Parent {
        Di::Context* context = nullptr;
        Core::LivenessToken alive;
    };

    std::shared_ptr<SceneOperation> Enqueue(std::string debugName, std::function<void(SceneOperation&)> work);
    std::shared_ptr<SceneOperation> FailedAtOnce(std::string debugName, const std::string& error);
    std::shared_ptr<SceneOperation> Load(const SceneDefinition* scene, LoadSceneMode mode,
                                         Di::Context* parent, std::string debugName,
                                         const std::string& missing);
    void Build(const SceneDefinition& definition, LoadSceneMode mode, const Parent& parent,
               SceneOperation& operation);
    void Unload(Scene& scene);
    void RunDue();
    // Disposes the contexts of scenes destroyed by others than the loader.
    void DisposeGone();

    World& world_;
    const SceneRegistry& registry_;
    Parent defaultParent_;
    std::vector<Loaded> loaded_;
    std::deque<Queued> queue_;
    Core::Liveness alive_;
    Core::EventHandlerId tickHandler_ = 0;
};

}  // namespace Tovak::Engine
