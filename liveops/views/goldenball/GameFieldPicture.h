#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Engine {
class Image;
class Label;
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Views {

class BoosterBumper;
class GameField;
class WinField;

// Draws a built board in a rectangle of the canvas: its walls, tube sides and separators as bars, its pegs
// and bumpers as discs (a bumper with its charge), the baskets' values under their rims, and each ball on
// the board where the physics has it, every frame. Board units are scaled by `scale` layout units.
class GameFieldPicture : public Engine::Component {
public:
    static GameFieldPicture& Build(Engine::RectTransform& area, GameField& field, float scale);

    // The value label of each basket, in the board's order.
    const std::vector<Engine::Label*>& BasketLabels() const { return *basketLabels_; }
    // The ball discs shown now.
    int ShownBalls() const;
    // Where the bumper's disc is on the screen (the canvas's world is the screen).
    Engine::Vector2 BumperScreenPoint(const BoosterBumper& bumper) const;

protected:
    void OnLateUpdate() override;

private:
    struct BumperPicture {
        BoosterBumper* bumper;
        Engine::Image* disc;
        Engine::Label* charge;
    };

    Engine::Image& AddBall();

    float scale_ = 1;
    Engine::NotCopied<GameField*> field_;
    Engine::NotCopied<std::vector<Engine::Label*>> basketLabels_;
    Engine::NotCopied<std::vector<WinField*>> baskets_;
    Engine::NotCopied<std::vector<BumperPicture>> bumpers_;
    Engine::NotCopied<std::vector<Engine::Image*>> balls_;
};

}  // namespace Tovak::Views
