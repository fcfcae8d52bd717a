#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GiftCollection;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {
class BonusRewardView;
}  // namespace Tovak::Application::Views

namespace Tovak::Application::Views::FeatureRewardPopUpTemplates {

// The level-up pop-up: the level badge turning to the new level, the unlock panel (the player's picture in
// the unlocked frame, the nameplate, or the gift's object found in the gift collection) and the rest of the
// payout.
std::shared_ptr<Engine::SceneTemplate> BuildLevelUpPopUp(std::shared_ptr<Framework::GiftCollection> gifts = nullptr);
// The generic reward pop-up (e-mail verification, an egg received while locked by level).
std::shared_ptr<Engine::SceneTemplate> BuildGenericRewardPopUp();
// The wheel's gift: the gift card's value and its button above the credits offered instead.
std::shared_ptr<Engine::SceneTemplate> BuildWheelRewardPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildWelcomeBonusPopUp();
// A studio game's reward.
std::shared_ptr<Engine::SceneTemplate> BuildStudioGameRewardPopUp();
// The icon, title and texts are the opener's; the watch and invite buttons below the store button.
std::shared_ptr<Engine::SceneTemplate> BuildNotEnoughFundsPopUp();
// The round screen's log-in prompt with its reward and the providers' buttons.
std::shared_ptr<Engine::SceneTemplate> BuildLogInPromptPopUp();
// The HUD's friend-invite rewards icon with its count badge, on the object.
BonusRewardView& BuildFriendInviteRewardsIcon(Engine::SceneObject& object);

}  // namespace Tovak::Application::Views::FeatureRewardPopUpTemplates
