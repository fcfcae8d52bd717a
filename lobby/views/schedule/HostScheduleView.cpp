/*
 * Shows one host's picture, name and start time on a line that a pool hands out again and again.
 * SetHost binds the host and draws it, the binding calls UpdatePicture for later changes, and
 * despawning ends the following.
 */
#include "lobby/views/schedule/HostScheduleView.h"

#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// Hours 0 and 12 both leave 0 after the modulo and are written as 12: 0:05 gives "12:05 AM" and
// 12:30 gives "12:30 PM".
std::string FormatHourMinutes(Core::DateTime time) {
    const int hour = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
    const int minute = time.Minute();
    return std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
           (time.Hour() < 12 ? " AM" : " PM");
}

void HostScheduleView::Pool::OnSpawned(HostScheduleView& view) {
    view.Object().SetAsLastSibling();
}

void HostScheduleView::Pool::OnDespawned(HostScheduleView& view) {
    view._host->StopFollowing();
}

void HostScheduleView::OnDestroy() {
    _host->Clear();
}

void HostScheduleView::SetHost(std::shared_ptr<IHostViewModel> host) {
    // When Bind returns false, the name and picture stay as they are.
    if (!_host->Bind(std::move(host), [this] { UpdatePicture(); })) {
        return;
    }
    if (_name) {
        _name->SetText(_host->DisplayName());
    }
    if (Host() == nullptr) {
        CleanUp();
        return;
    }
    UpdatePicture();
}

void HostScheduleView::UpdatePicture() {
    const bool loading = _host->LoadPicture([this](std::shared_ptr<Engine::Sprite> picture) {
        if (_hostImage) {
            _hostImage->SetSprite(picture != nullptr ? std::move(picture) : _noImageSprite);
        }
    });
    // With no load under way the callback cannot be counted on, so the placeholder is set here.
    if (!loading && _hostImage) {
        _hostImage->SetSprite(_noImageSprite);
    }
}

void HostScheduleView::SetSchedule(Core::DateTime localTime) {
    if (_schedule) {
        _schedule->SetText(FormatHourMinutes(localTime));
    }
}

void HostScheduleView::CleanUp() {
    if (_hostImage) {
        _hostImage->SetSprite(nullptr);
    }
}

}  // namespace Tovak::Application::Views
