#pragma once

#include "lobby/contracts/views/TopHudLayout.h"

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class RectTransform;
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class ChatMutePlayerView;
class ChatView;

// The room chat's part of a room scene: the chat panel at the canvas's left edge over the host's video (it
// slides out to the left), the sender panel below it, the HUD badge at its top and the swipe detector.
namespace RoomChatComposition {

inline constexpr const char* PanelName = "Chat";
inline constexpr const char* PlayerPanelName = "ChatPlayer";
inline constexpr const char* HudName = "ChatHud";
inline constexpr const char* TouchInputName = "TouchInput";
// The panel's place on the 1080 x 1920 canvas: in the band between the round screen's ball strip (under the
// top bar) and the cards, where the host's video shows through, over its left part; the round's information
// keeps the band's right part, and the card purchase panel lies below the band.
inline constexpr float PanelTop = TopHudHeight + 175;
inline constexpr float PanelWidth = 560;
inline constexpr float PanelHeight = 360;
inline constexpr float HudSize = 96;
// The HUD badge under the panel's toggle tab, at the panel's right edge.
inline constexpr float HudLeft = PanelWidth - 6;
inline constexpr float HudTop = PanelTop + 195;

// Builds the chat's views under the canvas and the swipe detector as a root of the scene.
ChatView& Build(Engine::Scene& scene, Engine::SceneObject& canvas);
// Binds the swipe detector that Build put in the loaded room scene for ITouchInputService (a room scene's
// row: it is looked up in the world when first asked for; none when no scene has one).
void BindTouchInput(Di::Container& container);

}  // namespace RoomChatComposition

}  // namespace Tovak::Application::Views
