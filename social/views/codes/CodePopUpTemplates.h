#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class ReferralCodeButtonView;

// The referral-code pop-up, the invitee's greeting and the top bar's code icon, built in code, and the
// pop-ups' registration at the overlay's addresses.
namespace CodePopUpTemplates {

std::shared_ptr<Engine::SceneTemplate> BuildReferralCodePopUp();
std::shared_ptr<Engine::SceneTemplate> BuildFriendInviteePopUp();
// The icon in the top bar's icons holder, below the friends icon.
ReferralCodeButtonView& BuildReferralCodeButton(Engine::SceneObject& holder);
void Add(Engine::AssetCatalog& catalog);

}  // namespace CodePopUpTemplates
}  // namespace Tovak::Application::Views
