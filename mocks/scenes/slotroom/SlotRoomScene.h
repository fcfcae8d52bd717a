#pragma once

#include <string_view>

namespace Tovak::Engine {
class AssetCatalog;
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

inline constexpr std::string_view SlotRoomSceneName = "MockSlotRoom";

// The slot room alone on the room simulator: Orchardmania's scene as the room composes it, its model the
// simulator's canned spins, the seven slot-scene mocks around it, and a tester that spins twice (collecting
// a fanfare's win) and logs where each spin landed. Registers the scene by its address and the small
// collections' art its mocks load.
void AddSlotRoomScene(Engine::SceneRegistry& registry, Engine::AssetCatalog& catalog);

}  // namespace Tovak::Mock
