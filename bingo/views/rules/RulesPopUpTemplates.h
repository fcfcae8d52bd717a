#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BingoShapePopupCell;

namespace RulesPopUpTemplates {

// A card cell of the rules cards: a light tile, its daub and its number, size units wide, centred at the
// point (from its parent's top middle).
BingoShapePopupCell& AddCell(Engine::SceneObject& parent, int index, float x, float top, float size,
                             int number);
// The rules pop-up: one card of 5 by 5 for a custom shape, or three cards with the standard patterns.
std::shared_ptr<Engine::SceneTemplate> BuildBingoShapePopUp();
// The speed-bingo rules: the 3 by 3 card with a line, or all of it for blackout.
std::shared_ptr<Engine::SceneTemplate> BuildSpeedBingoPopUp();

}  // namespace RulesPopUpTemplates
}  // namespace Tovak::BingoClient
