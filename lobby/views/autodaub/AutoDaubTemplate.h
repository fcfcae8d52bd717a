#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class AutoDaubView;

// The size of the lobby's auto-daub badge.
inline constexpr float AutoDaubBadgeWidth = 300;
inline constexpr float AutoDaubBadgeHeight = 150;

// The lobby's auto-daub badge on the object given (a rectangle of the badge's size): the "AUTO-DAUB" title
// over the time left, the hurry line of the prompt, the buy button and the locked look with its free level,
// one look per state of its animator.
AutoDaubView& BuildAutoDaubBadge(Engine::SceneObject& object);

}  // namespace Tovak::Application::Views
