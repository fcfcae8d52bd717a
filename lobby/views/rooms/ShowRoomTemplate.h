#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class ShowRoomView;

// One room card, 600 x 840: the room's look tag (bingo or slots) over a deep panel, the host's round
// picture, the room's name and host, and below them the play badge, the opening's count-down or the lock.
// Its scroll animation brings up the gold rim and the centred card's texts as the card nears the centre.
namespace ShowRoomTemplate {

inline constexpr float Width = 600;
inline constexpr float Height = 840;

// Fills `card` (a rect transform) and wires a ShowRoomView on it.
ShowRoomView& Build(Engine::SceneObject& card);

}  // namespace ShowRoomTemplate

}  // namespace Tovak::Application::Views
