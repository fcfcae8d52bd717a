#pragma once

#include <memory>
#include <vector>

#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "lobby/views/schedule/HostScheduleView.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IShowViewModel;
struct ShowRoomViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// Today's hosts with their start times, filled once when the pop-up starts: the newbie room's alone for a
// player at level 5 or below, else every other room's in room order; each host once, from the first room
// where it starts today.
class HostSchedulePopUpView : public Application::HostSchedulePopUpView {
public:
    static constexpr int NewbieRoomLevelThreshold = 5;

    using Level = Di::Level<HostSchedulePopUpView, Application::HostSchedulePopUpView>;

    // Without a pool given, the pop-up binds its own through the installer on its object.
    void Init(std::shared_ptr<IShowViewModel> showViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              Di::Optional<HostScheduleView::Pool> hostSchedulesPool);
    using Injection = Di::Method<&HostSchedulePopUpView::Init>;

    const std::vector<std::shared_ptr<HostScheduleView>>& HostIcons() const { return *_hostIcons; }
    void Fill();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddSchedule(const ShowRoomViewModel& room, const std::vector<std::shared_ptr<IHostViewModel>>& hosts);

    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<HostScheduleView::Pool> _hostSchedulesPool;
    Engine::NotCopied<std::unique_ptr<Di::Context>> _ownPool;
    Engine::NotCopied<std::vector<std::shared_ptr<HostScheduleView>>> _hostIcons;
};

}  // namespace Tovak::Application::Views
