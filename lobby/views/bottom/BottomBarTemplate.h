#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class LobbyBottomView;

// The lobby's bottom bar across the screen's foot, 220 high: collections, store, schedule and moments, each
// a glyph over its caption; a hidden button gives its room to the others.
namespace BottomBarTemplate {

inline constexpr float Height = 220;
// How far above the bar its buttons' own parts may stand (the moments' info line and countdown over MOMENTS):
// what lies over the bar's right end, the icon column, ends above that.
inline constexpr float BadgeRise = 100;

LobbyBottomView& Build(Engine::SceneObject& parent);

}  // namespace BottomBarTemplate

}  // namespace Tovak::Application::Views
