#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class OrchardmaniaSlotGameService;

// The slot room's scene content: a camera, the machine (cabinet and five reels over Orchardmania's symbols),
// the bonus round's slot and flow view above it with the round's title, wheel, card, reward fanfare and
// winners board, and the game service on its own object, the machine its
// `_slotMachine` and the flow view its `_orchardBonusView`.
namespace OrchardmaniaScene {

constexpr const char* RootName = "Screen_Slot";
constexpr const char* GameName = "OrchardmaniaSlotGame";
constexpr float MachineTop = -1.0f;
constexpr float BonusSlotY = 7.4f;

void Build(Engine::Scene& scene);
// The game service of a built scene; null when the scene has none.
OrchardmaniaSlotGameService* FindGame(Engine::Scene& scene);
// The scene's game service, once, under the engine's contracts, ISlotBonusViewModel and its lifetime, with
// the symbol pools' factory it needs. Nothing for a scene without one.
void BindGame(Di::Container& container, Engine::Scene& scene);

}  // namespace OrchardmaniaScene

}  // namespace Tovak::SlotClient
