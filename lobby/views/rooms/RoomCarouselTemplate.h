#pragma once

#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/rooms/ShowRoomTemplate.h"

namespace Tovak::Engine {
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class PickerScrollList;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

class LobbyRoomPicker;

// The lobby's room carousel left of the icon column, centred under the banners: cards 560 apart, the
// centred one at full size and its neighbours at 0.62 beside it, the right one peeking in between the
// centred card and the column, the left one at the screen's edge; the main room's card placed first and a
// hidden card template beside the content that the card factory copies.
namespace RoomCarouselTemplate {

inline constexpr float Spacing = 560;
// The band ends where the banners' strip does, short of the icon column; the cards scroll on across the
// screen's sides, the right neighbour's far part under the column.
inline constexpr float Width = LobbyKit::IconColumnLeft - 10;
// The centred card and its rim with a little room: the band, and so the card, ends above the parts the
// bottom bar's buttons raise over it (the moments' countdown and info line).
inline constexpr float Height = ShowRoomTemplate::Height + 32;

struct Parts {
    LobbyRoomPicker* picker = nullptr;
    Framework::PickerScrollList* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* cardTemplate = nullptr;
};

// Under `parent`, its top edge `top` units below the parent's top.
Parts Build(Engine::SceneObject& parent, float top);

}  // namespace RoomCarouselTemplate

}  // namespace Tovak::Application::Views
