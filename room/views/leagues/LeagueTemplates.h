#pragma once

#include <memory>

#include "room/contracts/LeagueAddresses.h"
#include "room/contracts/popups/RoomPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class FlyingTokenLeaderboardIconView;

// The leagues' looks built in code: the league pop-up with its carousel, list and pinned row, the two row
// kinds its pools copy, the reward pop-up, the lobby's league icon, its flying copy in the overlay and the
// league-point reward tile. Each league has its colour; the lobby and the reward views load the icon and the
// tile by address, so they never link these views.
namespace LeagueTemplates {

inline constexpr const char* PopUpAddress = RoomPopUpAddresses::LeaderboardPopUp;
inline constexpr const char* RewardPopUpAddress = RoomPopUpAddresses::LeaderboardRewardPopUp;
inline constexpr const char* IconAddress = LeaderboardIconAddress;
inline constexpr const char* RewardItemAddress = LeaderboardRewardItemAddress;

inline constexpr float RowWidth = 900;
inline constexpr float RowHeight = 124;
inline constexpr float IconWidth = 140;
inline constexpr float IconHeight = 190;

std::shared_ptr<Engine::SceneTemplate> BuildPlaceRow();
std::shared_ptr<Engine::SceneTemplate> BuildSpacerRow();
std::shared_ptr<Engine::SceneTemplate> BuildPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildIcon();
std::shared_ptr<Engine::SceneTemplate> BuildRewardItem();
// The overlay's copy of the icon under the parent, at the icon's size; where tokens of league points land.
FlyingTokenLeaderboardIconView& BuildFlyingIcon(Engine::SceneObject& parent);

// The pop-ups, the icon and the reward tile under their addresses.
void AddTemplates(Engine::AssetCatalog& catalog);

}  // namespace LeagueTemplates

}  // namespace Tovak::Application::Views
