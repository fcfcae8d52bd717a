#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The friends pop-up and the major goal's reward pop-up, built in code on the 1080 x 1920 canvas, and their
// registration at the overlay's addresses.
namespace FriendsPopUpTemplates {

// The bar's fill with 0 to 4 goals reached: the mini goals sit at a quarter, a half and three quarters.
inline constexpr float GoalFills[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

std::shared_ptr<Engine::SceneTemplate> BuildFriendsPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildReferralBigRewardPopUp();
void Add(Engine::AssetCatalog& catalog);

}  // namespace FriendsPopUpTemplates
}  // namespace Tovak::Application::Views
