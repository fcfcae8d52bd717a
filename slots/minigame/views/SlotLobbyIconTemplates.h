#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Api {
enum SlotGameId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Views {

class SlotLobbyGameIconView;
class SlotLobbyMiniGameIconView;

namespace SlotLobbyIconTemplates {

// An icon's size in layout units.
inline constexpr Engine::Vector2 IconSize = {300, 380};

// A solo slot game's icon under a UI parent, its centre `at.x` across and its top `at.y` down: the face
// with the game's name, the lock (a button of its own), the download prompt and the progress overlay, all
// hidden but the face; its level hint built under bubbleParent, which draws over the icons.
SlotLobbyGameIconView& BuildGameIcon(Engine::SceneObject& parent, Api::SlotGameId id, Engine::Vector2 at,
                                     Engine::SceneObject& bubbleParent);
// The mini game's icon: the face and the lock.
SlotLobbyMiniGameIconView& BuildMiniGameIcon(Engine::SceneObject& parent, Engine::Vector2 at);

}  // namespace SlotLobbyIconTemplates
}  // namespace Tovak::Views
