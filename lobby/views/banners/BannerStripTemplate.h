#pragma once

#include "lobby/views/kit/LobbyKit.h"

namespace Tovak::Engine {
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class PickerScrollList;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

class LobbyBannerItemView;
class LobbyBannerPicker;

// The lobby's banner strip, from the screen's left edge to the HUD icons' column: banners 790 x 360 one strip
// width apart (the strip clips them), so one shows at a time, the default banner placed first with its caption
// over the drawn default art, a hidden item template that the banner factory copies, and the page dots below.
namespace BannerStripTemplate {

inline constexpr float StripWidth = LobbyKit::IconColumnLeft - 10;
inline constexpr float BannerWidth = 790;
inline constexpr float BannerHeight = 360;
// The strip with its dots below.
inline constexpr float Height = BannerHeight + 70;

struct Parts {
    LobbyBannerPicker* picker = nullptr;
    Framework::PickerScrollList* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* itemTemplate = nullptr;
};

// Under `parent`, its top edge `top` units below the parent's top.
Parts Build(Engine::SceneObject& parent, float top);
// Fills `item` (a rect transform) with one banner and wires its view.
LobbyBannerItemView& BuildItem(Engine::SceneObject& item, bool withDefaultCaption);

}  // namespace BannerStripTemplate

}  // namespace Tovak::Application::Views
