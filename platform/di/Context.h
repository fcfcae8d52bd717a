#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/di/Container.h"
#include "platform/di/Lifetime.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Di {

class ContextRegistry;
class ISceneObject;

// One context of the container: its bindings, composed by installers, and the lifetime of what it
// holds. The app-wide context is a root; the session's and the scenes' contexts are its descendants
// and resolve through it.
//
//   std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
//   project->Container().Install<ApplicationInstaller>(settings);
//   project->Start();
//   std::unique_ptr<Di::Context> session = project->CreateChild("Overlay");
//
// Start closes the bindings, injects the bound instances and the objects given to InjectOnStart, builds
// in binding order what is bound under a lifetime contract or marked non-lazy, initialises
// (execution order, then binding order) and then ticks the tickables in that order every frame, in
// the frame loop's container-tick phase (contexts tick in the order they started). Dispose (also run by the
// destructor) stops the ticks at once, disposes the live children, newest first, then the decorators it made,
// then its disposables in the reverse order of initialisation, each exactly once, and lets go of what it
// holds. A failing Initialize, Tick or Dispose is written to the console with the context's name and the
// others still run; composition errors (a missing binding, a cycle) are thrown out of Start.
class Context {
public:
    static std::unique_ptr<Context> CreateRoot(std::string name);
    // A child that resolves through this context and is disposed before it.
    std::unique_ptr<Context> CreateChild(std::string name);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Di::Container& Container() { return *container_; }
    const std::string& Name() const { return name_; }
    // Null for a root, and once disposed.
    Context* Parent() const { return parent_; }
    // The registry of the root, shared by the whole tree.
    ContextRegistry& Registry() const;
    // Registers this context under the id in the root's registry until it is disposed.
    void RegisterAs(std::string id);

    // The components of the object and of its children are injected when the context starts, before
    // anything is built; an object also bound as an instance is injected once.
    void InjectOnStart(std::shared_ptr<ISceneObject> object);
    void Start();
    void Dispose();

    bool IsStarted() const { return state_ == State::Started; }
    // True from the start of Dispose.
    bool IsDisposed() const { return state_ == State::Disposing || state_ == State::Disposed; }
    // Alive until Dispose starts.
    Core::LivenessToken Token() const { return alive_.Token(); }

private:
    friend class Di::Container;

    enum class State { Built, Starting, Started, Failed, Disposing, Disposed };

    template <class T>
    struct Lifetime {
        int order = 0;
        std::size_t index = 0;
        std::string what;
        std::shared_ptr<T> object;
    };
    struct TickState;

    Context(std::string name, Context* parent);

    Context& CreateOwnedChild(std::string name);
    bool CanBind() const { return state_ == State::Built; }
    // Injects the object's components that were not injected during this start.
    void InjectOnce(ISceneObject& object);
    // Whether the object was injected during this start; marks it when not.
    bool MarkInjected(const void* object) { return injected_.insert(object).second; }
    void AdoptDisposable(std::shared_ptr<IDisposable> disposable);

    void Validate() const;
    void InjectInstances();
    void BuildLifetimes();
    void InitializeAll();
    void StartTicking();
    void StopTicking();
    void DisposeHeld();
    void Detach();

    std::string name_;
    Context* parent_;
    std::vector<Context*> children_;
    std::vector<std::unique_ptr<Context>> owned_;
    std::shared_ptr<ContextRegistry> registry_;
    std::string registeredId_;
    // The template copy a sub-context was built on.
    std::shared_ptr<ISceneObject> sceneObject_;
    Core::Liveness alive_;
    State state_ = State::Built;
    std::unique_ptr<Di::Container> container_;

    std::vector<std::shared_ptr<ISceneObject>> toInject_;
    std::unordered_set<const void*> injected_;
    std::vector<Lifetime<IInitializable>> initializables_;
    std::vector<Lifetime<ITickable>> tickables_;
    std::vector<Lifetime<IDisposable>> disposables_;
    std::vector<std::shared_ptr<IDisposable>> adopted_;

    std::shared_ptr<TickState> ticking_;
    Core::FrameLoop* loop_ = nullptr;
    Core::EventHandlerId tickHandler_ = 0;
};

}  // namespace Tovak::Di
