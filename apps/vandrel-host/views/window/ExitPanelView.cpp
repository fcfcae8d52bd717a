/*
 * Keeps a dropdown of rooms in step with the show and the host, and turns a pick into a room
 * switch. Init stores the two view models, and OnStart connects to whichever are present, so Init
 * has to come first. A show update refills the list, while a change of the host's room only moves
 * the selection.
 */
#include "apps/vandrel-host/views/window/ExitPanelView.h"

#include <algorithm>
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
            // Goes by text, so of two options with the same name either one leads to the first
            // such room. A text that matches no room switches nothing.
            if (auto room = RoomChoice::RoomOf(dropdown->SelectedText(), *_showViewModel)) {
                _hostApplicationViewModel->SetGameRoom(*room);
            }
        }));
    }
    if (_hostApplicationViewModel != nullptr) {
        _connections->push_back(_hostApplicationViewModel->RoomNameChanged().Connect(
            [this](const std::string&) { SelectWatchedRoom(); }));
    }
    // Fills the list once by hand, since updates raised before the connection above were not
    // heard.
    UpdateRooms();
}

void ExitPanelView::OnDestroy() {
    // The handlers hold this view's pointer, so they go before the base is torn down.
    _connections->clear();
    ADisposableView::OnDestroy();
}

void ExitPanelView::UpdateRooms() {
    Framework::Dropdown* dropdown = _changeRoomDropdown.Get();
    if (dropdown != nullptr && _showViewModel != nullptr) {
        RoomChoice::FillRooms(*dropdown, *_showViewModel);
        // Comes after the refill because it searches the new options.
        SelectWatchedRoom();
    }
}

void ExitPanelView::SelectWatchedRoom() {
    Framework::Dropdown* dropdown = _changeRoomDropdown.Get();
    if (dropdown == nullptr || _hostApplicationViewModel == nullptr) {
        return;
    }
    // The options read as the room's name does, so the watched room's is found by its text; showing it is
    // no pick, so it switches nothing.
    const std::vector<std::string>& options = dropdown->Options();
    const auto found = std::find(options.begin(), options.end(), _hostApplicationViewModel->RoomName());
    // A watched room that is not listed leaves the selection as it is.
    if (found != options.end()) {
        dropdown->SetValueWithoutNotify(static_cast<int>(found - options.begin()));
    }
}

}  // namespace Tovak::HostApplication::Views
