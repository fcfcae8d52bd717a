#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class CardView;

// A 5 x 5 card's width in world units: the left pair fills the screen's width.
inline constexpr float CardWidth = 5.22f;

// Builds an interactive card under the parent: the light rounded panel, the column letters B I N G O (or
// three letters on a 3 x 3 card) in the balls' column colours, the cells, the bingo button under the card,
// and the result overlays above the cells (good bingo with place and dial, jackpot, bad bingo, the lock
// with its countdown, the reward area), the warning banner, the egg mark and the bingo-quest spot.
CardView& BuildCardView(Engine::SceneObject& parent, int size);

// A golden ball on its cell, with the amount of its tokens when above one.
std::shared_ptr<Engine::SceneTemplate> BuildGoldenBallTemplate();
// The live event's item on its cell, or at the card's quest spot.
std::shared_ptr<Engine::SceneTemplate> BuildEventItemTemplate();

// The card as a template: "CardView" (5 x 5) and "SpeedCardView" (3 x 3).
std::shared_ptr<Engine::SceneTemplate> BuildCardViewTemplate();
std::shared_ptr<Engine::SceneTemplate> BuildSpeedCardViewTemplate();

}  // namespace Tovak::BingoClient
