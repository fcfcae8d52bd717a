#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

// The bingo hall's templates, built in code: the lobby icon with its badge, and the five pop-ups, each under
// the hall's logo.
namespace Tovak::Views::BingoHallTemplates {

// The track has six places, one per milestone.
inline constexpr int TrackItems = 6;

std::shared_ptr<Engine::SceneTemplate> BuildIcon();
std::shared_ptr<Engine::SceneTemplate> BuildTrackPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildAgentPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildRewardClaimPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildRewardClaimedPopUp();

}  // namespace Tovak::Views::BingoHallTemplates
