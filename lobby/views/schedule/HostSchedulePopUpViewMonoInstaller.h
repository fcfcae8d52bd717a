#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostScheduleView;

// On the schedule pop-up's template: binds the pop-up's own pool of schedule lines, six at first, each a
// copy of the line template under the list.
class HostSchedulePopUpViewMonoInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr int InitialSize = 6;

    Engine::Ref<HostScheduleView> _hostScheduleViewTemplate;
    Engine::Ref<Engine::Transform> _hostSchedulePool;

    using Level = Di::Level<HostSchedulePopUpViewMonoInstaller>;
    using References = Engine::References<&HostSchedulePopUpViewMonoInstaller::_hostScheduleViewTemplate,
                                          &HostSchedulePopUpViewMonoInstaller::_hostSchedulePool>;

    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application::Views
