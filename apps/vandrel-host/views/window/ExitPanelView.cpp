#include "apps/vandrel-host/views/window/ExitPanelView.h"

#include <utility>

#include "apps/vandrel-host/views/menu/RoomChoice.h"

namespace Tovak::HostApplication::Views {

void ExitPanelView::Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
                         Di::Optional<Application::IShowViewModel> showViewModel) {
    _hostApplicationViewModel = std::move(hostApplicationViewModel);
    _showViewModel = std::move(showViewModel);
}

void ExitPanelView::OnStart() {
    ADisposableView::OnStart();
    if (_showViewModel != nullptr) {
        _connections->push_back(_showViewModel->ShowUpdated().Connect([this] { UpdateRooms(); }));
    }
    if (Framework::Dropdown* dropdown = _changeRoomDropdown.Get()) {
        _connections->push_back(dropdown->OnValueChanged().Connect([this, dropdown](int) {
            if (_showViewModel == nullptr || _hostApplicationViewModel == nullptr) {
                return;
            }
            if (auto room = RoomChoice::RoomOf(dropdown->SelectedText(), *_showViewModel)) {
                _hostApplicationViewModel->SetGameRoom(*room);
            }
        }));
    }
    UpdateRooms();
}

void ExitPanelView::OnDestroy() {
    _connections->clear();
    ADisposableView::OnDestroy();
}

void ExitPanelView::UpdateRooms() {
    Framework::Dropdown* dropdown = _changeRoomDropdown.Get();
    if (dropdown != nullptr && _showViewModel != nullptr) {
        RoomChoice::FillRooms(*dropdown, *_showViewModel);
    }
}

}  // namespace Tovak::HostApplication::Views
