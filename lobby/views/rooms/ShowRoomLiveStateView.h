#pragma once

#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The face of a room card while its host is on air: the room's name and "with" the host, in the card's
// centred (selected) and side (unselected) texts, and the host's picture, tinted while the room is locked.
class ShowRoomLiveStateView : public Engine::Component {
public:
    Engine::Color _lockedColor = Engine::Color(0.45f, 0.45f, 0.5f, 1);
    Engine::Ref<Engine::Label> _selectedRoomNameText;
    Engine::Ref<Engine::Label> _selectedHostNameText;
    Engine::Ref<Engine::Label> _unselectedRoomNameText;
    Engine::Ref<Engine::Label> _unselectedHostNameText;
    Engine::Ref<Engine::Image> _hostImage;

    using Level = Di::Level<ShowRoomLiveStateView>;
    using References = Engine::References<
        &ShowRoomLiveStateView::_selectedRoomNameText, &ShowRoomLiveStateView::_selectedHostNameText,
        &ShowRoomLiveStateView::_unselectedRoomNameText, &ShowRoomLiveStateView::_unselectedHostNameText,
        &ShowRoomLiveStateView::_hostImage>;

    // The host's name may be none (no host) or empty; both leave the host line empty.
    void SetName(const std::string& roomName, const std::string* hostName);
    void SetHost(std::shared_ptr<Engine::Sprite> picture);
    void SetLocked(int level);
    void SetUnlocked();
};

// "with <b>name</b>" with the name's markup escaped; empty for no name.
std::string WithHostText(const std::string* hostName);

}  // namespace Tovak::Application::Views
