#pragma once

#include <memory>
#include <vector>

#include "framework/ui/Dropdown.h"
#include "framework/views/ADisposableView.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::HostApplication::Views {

// The room switch of the exit panel: its dropdown lists the show's rooms as the menu's does, and picking
// one switches to that room at once.
class ExitPanelView : public Framework::ADisposableView {
public:
    ExitPanelView() = default;
    ExitPanelView(const ExitPanelView& other)
        : ADisposableView(other), _changeRoomDropdown(other._changeRoomDropdown) {}

    Engine::Ref<Framework::Dropdown> _changeRoomDropdown;
    using Level = Di::Level<ExitPanelView, Framework::ADisposableView>;
    using References = Engine::References<&ExitPanelView::_changeRoomDropdown>;

    void Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
              Di::Optional<Application::IShowViewModel> showViewModel);
    using Injection = Di::Method<&ExitPanelView::Init>;

    // Fills the dropdown with the show's rooms, the watched one selected.
    void UpdateRooms();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SelectWatchedRoom();

    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    std::shared_ptr<Application::IShowViewModel> _showViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
