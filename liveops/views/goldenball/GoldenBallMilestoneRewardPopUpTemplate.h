#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views::GoldenBallMilestoneRewardPopUpTemplate {

// The drop pop-up's final reward: the last milestone's payout in a bonus reward pop-up, collected by its
// COLLECT button.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Views::GoldenBallMilestoneRewardPopUpTemplate
