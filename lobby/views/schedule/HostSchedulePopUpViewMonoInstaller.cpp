/*
 * Binds the memory pool that supplies the schedule pop-up's lines. InstallBindings checks the two
 * scene references and hands the pool a LineTemplate, which makes each new line by copying the
 * template object under the list.
 */
#include "lobby/views/schedule/HostSchedulePopUpViewMonoInstaller.h"

#include <functional>
#include <memory>

#include "lobby/views/schedule/HostScheduleView.h"
#include "platform/di/Binders.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerException.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application::Views {
namespace {

// The line template as the pool copies it: an object of the pop-up, refused once it is gone.
class LineTemplate final : public Di::ISceneTemplate {
public:
    explicit LineTemplate(Engine::SceneObject& line) : line_(line) {}

    std::shared_ptr<Di::ISceneObject> Instantiate(
        Di::ISceneObject* parent, const std::function<void(Di::ISceneObject& copy)>& beforeCreation) override {
        // Looked up at each copy and not just at binding, because a pool can ask for a copy later,
        // when the template may already be destroyed.
        Engine::SceneObject* line = line_.Get();
        if (line == nullptr) {
            throw Di::ContainerException("The host schedule's line template is gone");
        }
        return static_cast<Di::ISceneTemplate&>(*line).Instantiate(parent, beforeCreation);
    }

private:
    // A reference that does not own the line: the pool's template must not keep a scene object
    // alive.
    Engine::Ref<Engine::SceneObject> line_;
};

}  // namespace

void HostSchedulePopUpViewMonoInstaller::InstallBindings(Di::Container& container) {
    HostScheduleView* line = _hostScheduleViewTemplate.Get();
    Engine::Transform* list = _hostSchedulePool.Get();
    // Both are dereferenced below, so a missing one stops the installation with a clear message.
    if (line == nullptr || list == nullptr) {
        throw Di::ContainerException("The host schedule's line template or list is not set");
    }
    container.BindMemoryPool<HostScheduleView::Pool>()
        .WithInitialSize(InitialSize)
        .FromComponentInNewTemplate(std::make_shared<LineTemplate>(line->Object()),
                                    Engine::HandleOf(list->Object()));
}

}  // namespace Tovak::Application::Views
