#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The e-mail share pop-up built in code (its address panel and its code panel), and its registration at the
// overlay's address.
namespace EmailSharePopUpTemplate {

std::shared_ptr<Engine::SceneTemplate> Build();
void Add(Engine::AssetCatalog& catalog);

}  // namespace EmailSharePopUpTemplate
}  // namespace Tovak::Application::Views
