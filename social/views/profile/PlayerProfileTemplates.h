#pragma once

#include <memory>
#include <span>

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class ProfileFrameItemView;
class ProfileFrameView;
}  // namespace Tovak::Application::Views

// The player profile pop-up and its frame and nameplate lists, built in code.
namespace Tovak::Application::Views::PlayerProfileTemplates {

inline constexpr float FrameItemSize = 130;

// The pop-up at its address ("Overlay/playerProfilePopUpView").
std::shared_ptr<Engine::SceneTemplate> BuildPlayerProfilePopUp();
// A frame item of the item id (a template item) under the parent.
ProfileFrameItemView& BuildFrameItem(Engine::SceneObject& parent, int itemId);
// The template an unlockable frame's item is made from.
std::shared_ptr<Engine::SceneTemplate> BuildUnlockableFrameItem();
// The frame list: a row that scrolls sideways, with an item per frame item id in the given order.
ProfileFrameView& BuildFrameList(Engine::SceneObject& parent, std::span<const int> itemIds);

void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::PlayerProfileTemplates
