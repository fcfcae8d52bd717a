#pragma once

#include <string_view>

namespace Tovak::Engine {
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

inline constexpr std::string_view GoldvaleSceneName = "MockGoldvale";
inline constexpr std::string_view SunqueenSceneName = "MockSunqueen";

// Each solo mini-slot alone on its simulator: the game's package as the bingo room loads it, its host the
// offline simulator of simulators/solo (its own strips, bets and canned spins), played with the game's own
// controls. Registers both scenes by their addresses.
void AddSoloSlotScenes(Engine::SceneRegistry& registry);

}  // namespace Tovak::Mock
