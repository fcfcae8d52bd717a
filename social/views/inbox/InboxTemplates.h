#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class InboxHudView;
}  // namespace Tovak::Application::Views

// The inbox's views built in code: the pop-up ("Overlay/inboxPopupView") with its three tile templates (the
// small tile, the watch tile of a host's video message and the large titled tile) and the top bar's button.
namespace Tovak::Application::Views::InboxTemplates {

inline constexpr float TileWidth = 860;
inline constexpr float TileHeight = 230;
inline constexpr float BigTileHeight = 300;

std::shared_ptr<Engine::SceneTemplate> BuildInboxTile(bool watch);
std::shared_ptr<Engine::SceneTemplate> BuildInboxTileBig();
std::shared_ptr<Engine::SceneTemplate> BuildInboxPopUp();
// The button's parts on the top bar's inbox group (its pill and mail icon stay).
InboxHudView& BuildInboxHud(Engine::SceneObject& group);

void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::InboxTemplates
