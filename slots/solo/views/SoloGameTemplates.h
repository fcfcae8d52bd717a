#pragma once

#include <cstdint>
#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Slots::SoloGameTemplates {

// The games' packages by their asset addresses, and what each costs to download.
inline constexpr const char* GoldvaleAddress = "Slot_Goldvale";
inline constexpr const char* SunqueenAddress = "Slot_Sunqueen";
inline constexpr std::int64_t GoldvaleDownloadSize = 3'400'000;
inline constexpr std::int64_t SunqueenDownloadSize = 5'200'000;
// The packages come down at about 850 kB a second (60 frames a second): a download, and a load, takes frames
// by its size (Goldvale 4 s, Sunqueen 6 s), so that a player in the slot lobby sees its progress.
inline constexpr std::int64_t DownloadBytesPerFrame = 14'200;
// The panel's measures in the host's layout units, its top at the game root's top.
inline constexpr float PanelWidth = 1000;
inline constexpr float PanelHeight = 980;

// A game's package: its root holds the game service with its reels, symbols, lines, fanfares and controls
// (Sunqueen also its free-spin pop-up); the reel window clips the symbols.
std::shared_ptr<Engine::SceneTemplate> BuildGoldvale();
std::shared_ptr<Engine::SceneTemplate> BuildSunqueen();

// Registers both packages at their addresses, each with its download size and its frames.
void AddTemplates(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Slots::SoloGameTemplates
