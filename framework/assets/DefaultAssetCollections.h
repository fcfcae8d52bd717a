#pragma once

#include <memory>
#include <string_view>

#include "framework/assets/AssetCollections.h"

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The game's collections built in code, with sprites drawn by the program: the system icons, a dozen
// avatars keyed "1" to "12", the coloured player frames, the chat nameplates and the item icons.
namespace DefaultAssetCollections {

// The address of the item icon collection in the catalogue.
inline constexpr std::string_view ItemIconsAddress = "Collections/ItemIcons";

std::shared_ptr<SystemIconCollection> BuildSystemIcons();
std::shared_ptr<ProfileImagesCollection> BuildProfileImages();
std::shared_ptr<ProfileFramesCollection> BuildProfileFrames();
std::shared_ptr<ChatNameplatesCollection> BuildChatNameplates();
std::shared_ptr<ItemIconCollection> BuildItemIcons();
// All of them, the item icons added to the catalogue under ItemIconsAddress.
ApplicationAssetCollection Build(Engine::AssetCatalog& catalog);

}  // namespace DefaultAssetCollections

}  // namespace Tovak::Framework
