#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FramePhase.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

class AudioSystem;
class Camera;
class Input;
class LayoutRebuilder;
class Scene;
class SceneObject;

// The running engine: the loaded scenes, which hold the scene objects, and the lifecycle that runs them on a
// frame loop (starts and updates in FramePhase::Update, late updates in FramePhase::LateUpdate, deferred
// destruction and the release of destroyed objects' memory in FramePhase::DeferredDestruction). It also
// holds the frame's input (read in FramePhase::Input), the UI layout (run in FramePhase::Layout), the
// screen's size and the enabled cameras. Ending the world destroys every object, running their disable and
// destroy steps. Main thread only.
class World {
public:
    explicit World(Core::FrameLoop& loop);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently made world that still lives, or null.
    static World* Current();

    Core::FrameLoop& Loop() const { return loop_; }
    Engine::Input& Input() const { return *input_; }
    // The sources that play and the backend they play through (see AudioSystem.h).
    Engine::AudioSystem& Audio() const { return *audio_; }
    // The UI layout: rebuild requests, laid out in FramePhase::Layout (see LayoutRebuilder.h).
    LayoutRebuilder& Layout() const { return *layout_; }

    // A new empty scene, last; the first one made is the active scene.
    Scene& CreateScene(std::string name);
    std::vector<Scene*> Scenes() const;
    Scene* FindScene(std::string_view name) const;
    // Where objects instantiated without a parent go; throws std::logic_error when there is no scene
    // (the survivors' scene aside).
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    // Runs the disable and destroy steps of the scene's objects now (roots last first) and takes the scene
    // out of the world; its memory goes in the DeferredDestruction phase, like its objects'. When it was the
    // active scene, the first scene left (other than the survivors' scene) becomes active. Throws
    // std::logic_error while the scene's roots are being walked.
    void DestroyScene(Scene& scene);
    // The scene that holds the objects that survive scene loads (SceneObject::DontDestroyOnLoad), named
    // "DontDestroyOnLoad"; null until an object survives. It is never the active scene.
    Scene* SurvivorScene() const { return survivors_; }

    // The first component of class T among the loaded scenes (scenes in order, each object parents first),
    // on objects active in the hierarchy unless asked; null when there is none.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return Detail::FirstComponent<T>([&](const auto& visit) { return Walk(includeInactive, visit); });
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return Detail::AllComponents<T>([&](const auto& visit) { return Walk(includeInactive, visit); });
    }

    // The screen in pixels (1080 x 1920 until set); cameras map their viewports onto it.
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // The enabled cameras, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

private:
    friend class Camera;
    friend class Component;
    friend class SceneObject;
    friend struct Detail::Lifecycle;
    friend void Destroy(Component& component);

    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
    };

    bool Walk(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    void AddRunning(Component& component);
    void RemoveRunning(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void Bury(std::unique_ptr<SceneObject> object);
    void Bury(std::shared_ptr<Component> component);
    // A stopped routine, released at the end of the frame.
    void ReleaseLater(std::shared_ptr<void> routine);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

    void RunUpdate();
    // One per-frame step of every started component in the running list, as it stood when the walk began.
    void RunStep(void (Component::*step)(), const char* name);
    void RunDeferredDestruction();
    void Compact();

    // The survivors' scene, made when first needed.
    Scene& MakeSurvivorScene();

    Core::FrameLoop& loop_;
    std::unique_ptr<Engine::Input> input_;
    std::unique_ptr<Engine::AudioSystem> audio_;
    std::unique_ptr<LayoutRebuilder> layout_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* survivors_ = nullptr;

    // The enabled components with per-frame steps, in the order they were enabled; a disabled one leaves a
    // hole until the list is compacted outside a walk.
    std::vector<Component*> running_;
    std::size_t runningHoles_ = 0;
    int runningWalks_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    // Destroyed objects and components, and stopped routines, released in the DeferredDestruction phase.
    std::vector<std::unique_ptr<SceneObject>> buriedObjects_;
    std::vector<std::shared_ptr<Component>> buriedComponents_;
    std::vector<std::shared_ptr<void>> stoppedRoutines_;
    // Destroyed scenes, released after their objects.
    std::vector<std::unique_ptr<Scene>> buriedScenes_;
    std::vector<Camera*> cameras_;

    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    std::vector<std::pair<Core::FramePhase, Core::EventHandlerId>> phaseHandlers_;
};

}  // namespace Tovak::Engine
