/*
 * Writes a live room's name, host and picture into whichever labels and image are set. SetLocked
 * borrows the unselected labels for the unlock message, while SetUnlocked resets only the
 * picture's tint, so the names come back with the next SetName.
 */
#include "lobby/views/rooms/ShowRoomLiveStateView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Application::Views {
namespace {

void Write(const Engine::Ref<Engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

std::string WithHostText(const std::string* hostName) {
    if (hostName == nullptr || hostName->empty()) {
        return "";
    }
    // The name is escaped before the bold tags go round it, so markup typed into a name shows as
    // text; "Ann" gives "with <b>Ann</b>".
    return "with <b>" + Engine::RichText::Escape(*hostName) + "</b>";
}

void ShowRoomLiveStateView::SetName(const std::string& roomName, const std::string* hostName) {
    const std::string room = Engine::RichText::Escape(roomName);
    const std::string host = WithHostText(hostName);
    Write(_selectedRoomNameText, room);
    Write(_selectedHostNameText, host);
    Write(_unselectedRoomNameText, room);
    Write(_unselectedHostNameText, host);
}

void ShowRoomLiveStateView::SetHost(std::shared_ptr<Engine::Sprite> picture) {
    if (_hostImage) {
        _hostImage->SetSprite(std::move(picture));
    }
}

void ShowRoomLiveStateView::SetLocked(int level) {
    if (_hostImage) {
        _hostImage->SetColor(_lockedColor);
    }
    // The message is split over the two side labels: for level 12, "Reach LEVEL" above "12 to
    // unlock". The selected labels keep the room and host.
    Write(_unselectedRoomNameText, "Reach <b>LEVEL</b>");
    Write(_unselectedHostNameText, Core::Format("<b>{0}</b> to unlock", level));
}

void ShowRoomLiveStateView::SetUnlocked() {
    if (_hostImage) {
        _hostImage->SetColor(Engine::Color::White());
    }
}

}  // namespace Tovak::Application::Views
