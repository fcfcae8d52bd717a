/*
 * Queues scene loads and unloads and carries them out from a frame loop handler, one after
 * another. A request becomes an entry with a due frame; the handler pops due entries, runs their
 * work and turns a thrown exception into the operation's failure. A load builds the objects first,
 * then a context over them, and records the pair; an unload takes the pair apart, context first.
 * Liveness tokens tell whether a scene, a parent context or the loader itself still exists by the
 * time the work runs.
 */
#include "platform/engine/scenes/SceneLoader.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Context.h"
#include "platform/di/ContextRegistry.h"
#include "platform/di/Lifetime.h"
#include "platform/engine/assets/InvalidKeyException.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Engine {

namespace {

std::vector<SceneLoader*>& Loaders() {
    static std::vector<SceneLoader*> loaders;
    // Loaders add themselves at the back and erase themselves by value, so they may end in any
    // order: with A then B made, ending A leaves B current, while ending B makes A current again.
    return loaders;
}

using Hold = std::optional<Scene::CreationHold>;

// The first initialiser of a loading scene's context: it lets the injected objects run their creation and
// enable steps before the scene's services initialise.
class ReleaseCreationHold final : public Di::IInitializable {
public:
    explicit ReleaseCreationHold(std::shared_ptr<Hold> hold) : hold_(std::move(hold)) {}
    void Initialize() override { hold_->reset(); }

private:
    // Shared with Build, which also resets it; whichever comes second finds the optional empty and
    // does nothing.
    std::shared_ptr<Hold> hold_;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

SceneLoader::SceneLoader(World& world, const SceneRegistry& registry, Di::Context* defaultParent)
    : world_(world), registry_(registry) {
    // Without a default parent the context stays null, which Build takes as a request for a root
    // context.
    if (defaultParent != nullptr) {
        defaultParent_ = Parent{defaultParent, defaultParent->Token()};
    }
    tickHandler_ = world_.Loop().AddPhaseHandler(Core::FramePhase::Resumptions, [this] { RunDue(); });
    Loaders().push_back(this);
}

SceneLoader::~SceneLoader() {
    std::erase(Loaders(), this);
    // The handler captures this, so it must be gone before the members are.
    world_.Loop().RemovePhaseHandler(Core::FramePhase::Resumptions, tickHandler_);
    alive_.Kill();
    // The entries are walked in a local deque, so code that reacts to a failure cannot disturb the
    // walk by reaching queue_.
    const std::deque<Queued> queued = std::move(queue_);
    queue_.clear();
    for (const Queued& entry : queued) {
        entry.operation->Fail(std::make_exception_ptr(Tasks::OperationCanceledException()));
    }
    // Popped one by one because a vector does not promise the order in which it destroys its
    // elements.
    while (!loaded_.empty()) {
        loaded_.pop_back();
    }
}

SceneLoader* SceneLoader::Current() {
    return Loaders().empty() ? nullptr : Loaders().back();
}

std::shared_ptr<SceneOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                            Di::Context* parent) {
    return Load(registry_.Find(name), mode, parent, "the load of the scene " + Quoted(name),
                "The scene " + Quoted(name) + " is not in the build list");
}

std::shared_ptr<SceneOperation> SceneLoader::LoadSceneAsync(int buildIndex, LoadSceneMode mode,
                                                            Di::Context* parent) {
    const std::string index = std::to_string(buildIndex);
    return Load(registry_.ByBuildIndex(buildIndex), mode, parent,
                "the load of the scene at build index " + index, "No scene has the build index " + index);
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAddressableSceneAsync(std::string_view address,
                                                                       LoadSceneMode mode,
                                                                       Di::Context* parent) {
    const SceneDefinition* scene = registry_.FindAddressable(address);
    std::string debugName = "the load of the addressable scene " + Quoted(address);
    if (scene == nullptr) {
        auto operation = std::make_shared<SceneOperation>(std::move(debugName));
        // Unlike a missing name or build index, this failure is not written to the console.
        operation->Fail(std::make_exception_ptr(
            InvalidKeyException("No addressable scene has the address " + Quoted(address))));
        return operation;
    }
    return Load(scene, mode, parent, std::move(debugName), {});
}

std::shared_ptr<SceneOperation> SceneLoader::Load(const SceneDefinition* scene, LoadSceneMode mode,
                                                  Di::Context* parent, std::string debugName,
                                                  const std::string& missing) {
    if (scene == nullptr) {
        return FailedAtOnce(std::move(debugName), missing);
    }
    // The token is taken at the time of the call, as the parent may end before the load's turn
    // comes.
    Parent under = parent != nullptr ? Parent{parent, parent->Token()} : defaultParent_;
    // The definition is copied into the work, so the queued load does not depend on the registry's
    // entry staying in place.
    return Enqueue(std::move(debugName), [this, definition = *scene, mode, under](SceneOperation& operation) {
        Build(definition, mode, under, operation);
    });
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadSceneAsync(std::string_view name) {
    return Enqueue("the unload of the scene " + Quoted(name),
                   [this, name = std::string(name)](SceneOperation&) {
                       // Looked up when the work runs, so an unload asked for right after the load
                       // of the same scene finds it.
                       Scene* scene = GetSceneByName(name);
                       if (scene == nullptr) {
                           throw std::invalid_argument("The scene " + Quoted(name) + " is not loaded");
                       }
                       Unload(*scene);
                   });
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadSceneAsync(Scene& scene) {
    // The name is copied for the error text, since the scene may be gone by then; the token is
    // tested before the target is dereferenced.
    return Enqueue("the unload of the scene " + Quoted(scene.Name()),
                   [this, target = &scene, alive = scene.Token(), name = scene.Name()](SceneOperation&) {
                       if (!alive || target == world_.SurvivorScene()) {
                           throw std::invalid_argument("The scene " + Quoted(name) + " is not loaded");
                       }
                       Unload(*target);
                   });
}

std::shared_ptr<SceneOperation> SceneLoader::Enqueue(std::string debugName,
                                                     std::function<void(SceneOperation&)> work) {
    auto operation = std::make_shared<SceneOperation>(std::move(debugName));
    // A call in frame 10 is due in frame 11, even when it comes from work running in frame 10. Due
    // frames never decrease along the queue, so RunDue need only look at the front.
    queue_.push_back(Queued{operation, world_.Loop().FrameCount() + 1, std::move(work)});
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::FailedAtOnce(std::string debugName, const std::string& error) {
    Core::Console::Error(error);
    auto operation = std::make_shared<SceneOperation>(std::move(debugName));
    operation->Fail(std::make_exception_ptr(std::invalid_argument(error)));
    return operation;
}

void SceneLoader::RunDue() {
    const Core::LivenessToken alive = alive_.Token();
    const std::int64_t now = world_.Loop().FrameCount();
    // The work may destroy this loader. The local token is tested first, so queue_ is not read
    // after that.
    while (alive && !queue_.empty() && queue_.front().due <= now) {
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        // Unload finds entries by address alone, so those of dead scenes must be dropped before
        // the work runs.
        DisposeGone();
        try {
            next.work(*next.operation);
        } catch (...) {
            next.operation->Fail(std::current_exception());
            continue;
        }
        next.operation->Succeed();
    }
}

void SceneLoader::Build(const SceneDefinition& definition, LoadSceneMode mode, const Parent& parent,
                        SceneOperation& operation) {
    // Checked before anything is unloaded, so a load whose parent has ended leaves the current
    // scenes as they were.
    if (parent.context != nullptr && !parent.alive) {
        throw std::logic_error("The parent context of the scene " + Quoted(definition.name) + " has ended");
    }
    if (mode == LoadSceneMode::Single) {
        const std::vector<Scene*> scenes = LoadedScenes();
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
            Unload(**scene);
        }
    }
    Scene& scene = world_.CreateScene(definition.name);
    std::unique_ptr<Di::Context> context;
    auto hold = std::make_shared<Hold>(std::in_place, scene);
    try {
        if (definition.build) {
            definition.build(scene);
        }
        context = parent.context != nullptr ? parent.context->CreateChild(definition.name)
                                            : Di::Context::CreateRoot(definition.name);
        if (definition.install) {
            definition.install(context->Container(), scene);
        }
        context->Container()
            .Bind<Di::IInitializable>()
            .FromInstance(std::make_shared<ReleaseCreationHold>(hold))
            .WithExecutionOrder(std::numeric_limits<int>::min());
        // Must come before Start, which is when the objects are injected.
        InjectOnStart(*context, scene);
        // With two scenes named "Lobby" loaded, the first context keeps the name and the second
        // stays unregistered.
        if (context->Registry().Find(definition.name) == nullptr) {
            context->RegisterAs(definition.name);
        }
        context->Start();
        hold->reset();
    } catch (...) {
        // Nothing of the scene has run yet: its objects go while their steps are still held back.
        const std::exception_ptr error = std::current_exception();
        // The hold goes last, after DestroyScene; the scene's memory stays until the
        // DeferredDestruction phase, so the hold's reference is still good.
        context.reset();
        world_.DestroyScene(scene);
        hold->reset();
        std::rethrow_exception(error);
    }
    if (mode == LoadSceneMode::Single) {
        world_.SetActiveScene(scene);
    }
    // Recorded only once the context has started, so ContextOf gives null for the scene while its
    // services initialise.
    loaded_.push_back(Loaded{&scene, scene.Token(), std::move(context)});
    operation.SetScene(scene);
}

void SceneLoader::Unload(Scene& scene) {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                    [&scene](const Loaded& entry) { return entry.scene == &scene; });
    // A scene made directly in the world has no entry and is simply destroyed.
    if (found != loaded_.end()) {
        // The context ends first, while the objects its services use still live.
        const std::unique_ptr<Di::Context> context = std::move(found->context);
        // The entry is erased before the context is disposed, so code run by the disposal no
        // longer finds it in loaded_.
        loaded_.erase(found);
        context->Dispose();
    }
    world_.DestroyScene(scene);
}

void SceneLoader::DisposeGone() {
    // Erasing an entry destroys the context it owns.
    std::erase_if(loaded_, [](const Loaded& entry) { return !entry.alive; });
}

bool SceneLoader::SetActiveScene(Scene& scene) {
    const std::vector<Scene*> scenes = LoadedScenes();
    // Compares addresses only, so the scene is not read unless it is in the list.
    if (std::find(scenes.begin(), scenes.end(), &scene) == scenes.end()) {
        return false;
    }
    world_.SetActiveScene(scene);
    return true;
}

bool SceneLoader::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene != nullptr && SetActiveScene(*scene);
}

Scene* SceneLoader::ActiveScene() const {
    // World::ActiveScene throws when there is no scene, hence the test first.
    return LoadedScenes().empty() ? nullptr : &world_.ActiveScene();
}

std::vector<Scene*> SceneLoader::LoadedScenes() const {
    std::vector<Scene*> scenes = world_.Scenes();
    // While no object has survived a load this erases null, which matches nothing.
    std::erase(scenes, world_.SurvivorScene());
    return scenes;
}

Scene* SceneLoader::GetSceneByName(std::string_view name) const {
    // Among scenes with the same name the earliest in the world's order wins.
    for (Scene* scene : LoadedScenes()) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

Di::Context* SceneLoader::ContextOf(const Scene& scene) const {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(), [&scene](const Loaded& entry) {
        // An entry can outlast its scene until DisposeGone runs, so a matching address is not
        // enough.
        return entry.scene == &scene && entry.alive;
    });
    return found != loaded_.end() ? found->context.get() : nullptr;
}

}  // namespace Tovak::Engine
