#pragma once

#include <memory>
#include <string_view>

#include "framework/assets/AssetCollections.h"
#include "framework/contracts/ApiTypes.h"

namespace Tovak::Engine {
class AssetCatalog;
class Sprite;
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
// The picture of an item: the HUD's coin and credits, a star for experience, and a drawn mark on a coloured
// disc for the rest (each power-up a mark and colour of its own, daub hints, eggs, packs, tokens). Never
// null.
std::shared_ptr<Engine::Sprite> DrawItemIcon(Api::ItemId item);
// One entry per item that is no unlockable, drawn by DrawItemIcon.
std::shared_ptr<ItemIconCollection> BuildItemIcons();
// All of them, the item icons added to the catalogue under ItemIconsAddress.
ApplicationAssetCollection Build(Engine::AssetCatalog& catalog);

}  // namespace DefaultAssetCollections

}  // namespace Tovak::Framework
