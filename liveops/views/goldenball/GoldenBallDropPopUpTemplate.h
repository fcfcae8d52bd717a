#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views::GoldenBallDropPopUpTemplate {

// The golden ball drop pop-up: the header with the rules and close buttons, the token balance, the
// multiplier stepper, the board's area, a drop's cost, one drop button per tube under its tube, and the
// rules panel, hidden.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Views::GoldenBallDropPopUpTemplate
