#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

// The operators' message pop-up ("Overlay/playerMessagePopUpView") and the host's video pop-up
// ("Overlay/hostCameoPopUpView"), built in code.
namespace Tovak::Application::Views::MessagePopUpTemplates {

std::shared_ptr<Engine::SceneTemplate> BuildPlayerMessagePopUp();
std::shared_ptr<Engine::SceneTemplate> BuildHostCameoPopUp();

void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::MessagePopUpTemplates
