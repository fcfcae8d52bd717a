/*
 * Drives scenes from the frame loop: start steps and updates in Update, late updates in
 * LateUpdate, queued destruction in DeferredDestruction. Destruction has two stages: the destroy
 * steps run first, and whatever is handed to Bury keeps its memory until RunDeferredDestruction
 * frees it, so pointers to it held further up the stack outlive the call. The list of running
 * components follows the same idea: a removal during a walk leaves a hole, and the list is packed
 * once no walk is under way.
 */
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/Placement.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/HeapRelease.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace Tovak::Engine {

namespace {

// The largest size_t, so it fails the bounds check in RemoveRunning and removing a component that
// is not running does nothing.
constexpr std::size_t notRunning = static_cast<std::size_t>(-1);
constexpr std::int64_t HeapReleaseFrames = 60;
// 2 << 20 is 2,097,152 bytes (2 MiB).
constexpr std::size_t KeptFreeHeapBytes = 2 << 20;

// Worlds in order of construction, the newest last; the pointers do not own. A world enters itself
// when constructed and leaves in its destructor.
std::vector<World*>& Worlds() {
    static std::vector<World*> worlds;
    return worlds;
}

}  // namespace

World::World(Core::FrameLoop& loop) : loop_(loop), input_(std::make_unique<Engine::Input>(loop)) {
    auto on = [this](Core::FramePhase phase, std::function<void()> handler) {
        // The id is kept with its phase because removing the handler in the destructor takes both.
        phaseHandlers_.emplace_back(phase, loop_.AddPhaseHandler(phase, std::move(handler)));
    };
    on(Core::FramePhase::Update, [this] { RunUpdate(); });
    on(Core::FramePhase::LateUpdate, [this] { RunStep(&Component::OnLateUpdate, "OnLateUpdate"); });
    on(Core::FramePhase::DeferredDestruction, [this] {
        // Read before the run, which empties buriedScenes_.
        const bool scenesEnd = !buriedScenes_.empty();
        RunDeferredDestruction();
        // A scene that ended and the pictures the renderer let go leave free blocks behind: given back
        // when a scene ends and once a second, past a few megabytes.
        if (scenesEnd || loop_.FrameCount() % HeapReleaseFrames == 0) {
            Core::ReleaseFreeHeap(KeptFreeHeapBytes);
        }
    });
    // Made after the update handler, so that sources move on after the components' updates.
    audio_ = std::make_unique<Engine::AudioSystem>(loop_);
    layout_ = std::make_unique<LayoutRebuilder>(loop_);
    Worlds().push_back(this);
}

World::~World() {
    // Leaving the list and the frame loop comes first, so that during the teardown below Current()
    // no longer returns this world and none of its own phase handlers can run.
    std::erase(Worlds(), this);
    for (const auto& [phase, id] : phaseHandlers_) {
        loop_.RemovePhaseHandler(phase, id);
    }
    // Every object goes the way of an immediate destroy: scenes last first, roots last first.
    for (auto scene = scenes_.rbegin(); scene != scenes_.rend(); ++scene) {
        while (!(*scene)->roots_.empty()) {
            try {
                Detail::Lifecycle::DestroyNow(*(*scene)->roots_.back());
            } catch (...) {
                // The root is dropped by hand after an error, since the loop ends only when the
                // list is empty.
                Core::Console::Exception(std::current_exception());
                (*scene)->roots_.pop_back();
            }
        }
    }
    // Emptied here rather than by the members' own destructors, so that the memory is already free
    // when the heap is trimmed below. Routines go before the objects and components their frames
    // may point at.
    pendingDestroy_.clear();
    pendingStart_.clear();
    stoppedRoutines_.clear();
    buriedObjects_.clear();
    buriedComponents_.clear();
    buriedScenes_.clear();
    scenes_.clear();
    Core::ReleaseFreeHeap(KeptFreeHeapBytes);
}

World* World::Current() {
    return Worlds().empty() ? nullptr : Worlds().back();
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name))));
    // Also applies after the last ordinary scene was destroyed: the next one created becomes
    // active.
    if (activeScene_ == nullptr) {
        activeScene_ = scenes_.back().get();
    }
    return *scenes_.back();
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : scenes_) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

// With duplicate names the scene created first wins; null when there is none.
Scene* World::FindScene(std::string_view name) const {
    const auto found = std::find_if(scenes_.begin(), scenes_.end(),
                                    [name](const auto& scene) { return scene->Name() == name; });
    return found == scenes_.end() ? nullptr : found->get();
}

Scene& World::ActiveScene() const {
    if (activeScene_ == nullptr) {
        throw std::logic_error("The world has no scene");
    }
    return *activeScene_;
}

void World::SetActiveScene(Scene& scene) {
    // A destroyed scene still refers to its world while it is buried, so its token is checked as
    // well.
    if (&scene.World() != this || !scene.Token()) {
        throw std::logic_error("The scene \"" + scene.Name() + "\" is not in this world");
    }
    if (&scene == survivors_) {
        throw std::logic_error("The scene of the objects that survive loads cannot be the active scene");
    }
    activeScene_ = &scene;
}

// Destroys the roots last first, then moves the scene to the buried list; the reference stays
// valid until the deferred phase frees it. A second call in that time returns quietly at the token
// check.
void World::DestroyScene(Scene& scene) {
    if (&scene.World() != this) {
        throw std::logic_error("The scene \"" + scene.Name() + "\" is not in this world");
    }
    if (scene.rootWalks_ > 0) {
        throw std::logic_error("Cannot destroy the scene \"" + scene.Name() +
                               "\" while its roots are being walked");
    }
    if (!scene.Token()) {
        return;
    }
    while (!scene.roots_.empty()) {
        try {
            Detail::Lifecycle::DestroyNow(*scene.roots_.back());
        } catch (...) {
            Core::Console::Exception(std::current_exception());
            // Kept until the deferred phase instead of being freed in the middle of its failed
            // destruction.
            Bury(std::move(scene.roots_.back()));
            scene.roots_.pop_back();
        }
    }
    scene.liveness_.Kill();
    const auto found = std::find_if(scenes_.begin(), scenes_.end(),
                                    [&scene](const auto& held) { return held.get() == &scene; });
    buriedScenes_.push_back(std::move(*found));
    scenes_.erase(found);
    if (survivors_ == &scene) {
        survivors_ = nullptr;
    }
    if (activeScene_ == &scene) {
        // Takes the oldest remaining scene other than the survivors'. With survivors, Menu and
        // Game in that order, destroying an active Menu activates Game; with survivors alone, no
        // scene is active and ActiveScene() throws.
        const auto next = std::find_if(scenes_.begin(), scenes_.end(),
                                       [this](const auto& held) { return held.get() != survivors_; });
        activeScene_ = next == scenes_.end() ? nullptr : next->get();
    }
}

Scene& World::MakeSurvivorScene() {
    if (survivors_ == nullptr) {
        // Does not go through CreateScene, which would make this scene active when no other is.
        scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad")));
        survivors_ = scenes_.back().get();
    }
    return *survivors_;
}

void World::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Core::Console::Error("A screen of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is refused");
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    // Local values may derive from the screen size, so cached world values must be recomputed.
    Placement::Changed();
}

// Returns false as soon as visit does, which ends the walk across all scenes. The visitor must not
// add or remove scenes or roots, as both lists are being iterated.
bool World::Walk(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots_) {
            if (!root->Walk(includeInactive, visit)) {
                return false;
            }
        }
    }
    return true;
}

// The slot remembers the component's index, so removal needs no search.
void World::AddRunning(Component& component) {
    component.runningSlot_ = running_.size();
    running_.push_back(&component);
}

void World::RemoveRunning(Component& component) {
    const std::size_t slot = component.runningSlot_;
    if (slot < running_.size() && running_[slot] == &component) {
        // A hole instead of an erase: shifting the later entries would make a walk in progress
        // skip one and would leave their slots wrong.
        running_[slot] = nullptr;
        ++runningHoles_;
    }
    component.runningSlot_ = notRunning;
}

// Packs the list in order and renumbers the slots: [A, null, C] becomes [A, C], with C moving from
// slot 2 to 1. Does nothing during a walk, whose indexes must hold.
void World::Compact() {
    if (runningHoles_ == 0 || runningWalks_ > 0) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : running_) {
        if (component != nullptr) {
            component->runningSlot_ = kept;
            running_[kept++] = component;
        }
    }
    running_.resize(kept);
    runningHoles_ = 0;
}

void World::QueueStart(Component& component) {
    component.queuedForStart_ = true;
    pendingStart_.emplace_back(component);
}

// One of the two references is set in each entry. Being references, they may outlive their target;
// an entry whose target is gone by its turn is skipped.
void World::QueueDestroy(SceneObject& object) {
    pendingDestroy_.push_back(PendingDestroy{Ref<SceneObject>(object), Ref<Component>()});
}

void World::QueueDestroy(Component& component) {
    pendingDestroy_.push_back(PendingDestroy{Ref<SceneObject>(), Ref<Component>(component)});
}

void World::Bury(std::unique_ptr<SceneObject> object) {
    buriedObjects_.push_back(std::move(object));
}

void World::Bury(std::shared_ptr<Component> component) {
    buriedComponents_.push_back(std::move(component));
}

void World::ReleaseLater(std::shared_ptr<void> routine) {
    stoppedRoutines_.push_back(std::move(routine));
}

void World::AddCamera(Camera& camera) {
    cameras_.push_back(&camera);
}

void World::RemoveCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

void World::RunUpdate() {
    Compact();
    // Taken out of the member first, so that a component queued by an OnStart goes into the
    // emptied list and starts in the next Update.
    const std::vector<Ref<Component>> starting = std::move(pendingStart_);
    pendingStart_.clear();
    for (const Ref<Component>& entry : starting) {
        Component* component = entry.Get();
        if (component == nullptr) {
            continue;
        }
        component->queuedForStart_ = false;
        // A component disabled since it was queued is dropped here with its flag cleared. started_
        // is set before the call, so OnStart is not run a second time.
        if (component->enabledNow_ && !component->started_) {
            component->started_ = true;
            Detail::Lifecycle::Invoke(*component, &Component::OnStart, "OnStart");
        }
    }
    RunStep(&Component::OnUpdate, "OnUpdate");
}

void World::RunStep(void (Component::*step)(), const char* name) {
    ++runningWalks_;
    // Components added during the walk lie beyond this count and wait for the next step. Access by
    // index also survives the list reallocating as it grows.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = running_[i];
        // A component enabled after this frame's starts is in the list but gets no step until its
        // OnStart has run.
        if (component != nullptr && component->started_) {
            Detail::Lifecycle::Invoke(*component, step, name);
        }
    }
    --runningWalks_;
    Compact();
}

void World::RunDeferredDestruction() {
    // Destroy steps may queue more destruction, so batches are taken until none is left and all of
    // it ends in this phase. Errors are caught entry by entry, so one failure does not stop the
    // rest.
    while (!pendingDestroy_.empty()) {
        const std::vector<PendingDestroy> batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const PendingDestroy& entry : batch) {
            try {
                if (SceneObject* object = entry.object.Get()) {
                    Detail::Lifecycle::DestroyNow(*object);
                } else if (Component* component = entry.component.Get()) {
                    Detail::Lifecycle::DestroyNow(*component);
                }
            } catch (...) {
                Core::Console::Exception(std::current_exception());
            }
        }
    }
    // Routines first: their frames may still point at the components released after them.
    {
        // Moved into a local whose scope ends at once: anything a destructor adds goes to the
        // member list, not to the one being freed.
        const std::vector<std::shared_ptr<void>> routines = std::move(stoppedRoutines_);
        stoppedRoutines_.clear();
    }
    {
        const std::vector<std::unique_ptr<SceneObject>> objects = std::move(buriedObjects_);
        buriedObjects_.clear();
    }
    // Taken after the objects are freed, so components buried by that are released in this run
    // too.
    const std::vector<std::shared_ptr<Component>> components = std::move(buriedComponents_);
    buriedComponents_.clear();
    // Declared last, so released first: the scenes' objects are gone by now.
    const std::vector<std::unique_ptr<Scene>> scenes = std::move(buriedScenes_);
    buriedScenes_.clear();
}

}  // namespace Tovak::Engine
