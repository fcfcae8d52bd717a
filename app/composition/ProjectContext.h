#pragma once

#include <memory>

#include "app/composition/ApplicationComposition.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class SceneLoader;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The app-wide context and the scene loader it runs on. Start loads the build's first scene ("Start") and,
// once it is there, builds the app-wide context from the scene (ApplicationMonoInstaller); the navigator then
// loads the log-in scene. A development build's first scene comes before Start (the environment-selection
// panel, under a context of its own with the preferences and the data paths): the app-wide context is built
// once that scene has loaded Start. A composition that fails is logged and leaves no app-wide context.
// Logging that the composition configured is shut down when this ends, after the app-wide context.
class ProjectContext {
public:
    // The world and the registry in the composition outlive this object.
    explicit ProjectContext(ApplicationComposition composition);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    void Start();

    Engine::SceneLoader& Scenes() const { return *scenes_; }
    // Null until the start scene has loaded, and after a failed composition.
    Di::Context* Context() const { return context_.get(); }

private:
    Tasks::Task<> Compose();

    ApplicationComposition composition_;
    // Declared before the loader, so that the scenes' contexts, its children, end first.
    std::unique_ptr<Di::Context> context_;
    // The parent of a development build's first scene, until Start has loaded.
    std::unique_ptr<Di::Context> firstSceneContext_;
    std::unique_ptr<Engine::SceneLoader> scenes_;
    Tasks::CancellationTokenSource ending_;
    Tasks::Task<> composing_;
};

}  // namespace Tovak::Application
