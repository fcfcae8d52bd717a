#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views::GoldenBallEventFinishedPopUpTemplate {

// The pop-up of a golden ball event's end: its band, the converted points, the reward row and COLLECT.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Views::GoldenBallEventFinishedPopUpTemplate
