#pragma once

namespace Tovak::Engine {
class Camera;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class CardsView;
class SpeedBingoCardsLayoutView;

// The cards panel is drawn at this scale of the cards' own size, so that the pair leaves a margin at each
// side of the screen: a card's corner badges stay inside the screen and the edge hints sit in the margins,
// clear of the cards' rims.
inline constexpr float CardsPanelScale = 0.88f;

// The cards panel under the parent: a group holding four 5 x 5 cards (the left pair spans the screen's
// width but for the margins, the right pair sits CardsShift further right), the lucky-rocket anchors (the
// four cards two by two), the left and right edge hints with the egg on the right arrow, and the swipe hint.
// The hints start hidden; the camera turns a cell into a screen point for flying tokens.
CardsView& BuildCardsView(Engine::SceneObject& parent, Engine::Camera& camera);

// The speed-bingo grid under the parent with `count` 3 x 3 cards in the cards panel, and its layout per
// card count (one to four cards of a package, up to eight with the buddy's).
CardsView& BuildSpeedBingoCardsView(Engine::SceneObject& parent, Engine::Camera& camera, int count);

}  // namespace Tovak::BingoClient
