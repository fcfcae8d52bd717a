#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The overlay pop-ups that the shell builds itself, from the generic pop-up's layout: the account
// pop-ups (linked or unlinked, and the log-out questions), the friend invitation and the expired link, at
// their addresses (ShellPopUpAddresses).
namespace OverlayPopUpTemplates {

std::shared_ptr<Engine::SceneTemplate> BuildLogInOutSuccessPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildLogOutConfirmationPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildFriendInvitePopUp();
std::shared_ptr<Engine::SceneTemplate> BuildDeepLinkExpiredPopUp();

// Registers the four under their addresses.
void Add(Engine::AssetCatalog& catalog);

}  // namespace OverlayPopUpTemplates

}  // namespace Tovak::Application
