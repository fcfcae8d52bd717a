#pragma once

#include <cstddef>

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class OrchardmaniaSlotGameService;

// The slot room's scene content: a camera; the machine (the jackpots' pots, the cabinet with its win box,
// five reels over Orchardmania's symbols, their pay lines and anticipation frames, the free spins' counter,
// and the controls under it); the win, jackpot and free-spin fanfares over the screen; the bonus round's
// slot and flow view above the machine with the round's title, wheel, card, reward fanfare and winners
// board; and the game service on its own object, the machine its `_slotMachine` and the flow view its
// `_orchardBonusView`.
namespace OrchardmaniaScene {

constexpr const char* RootName = "Screen_Slot";
constexpr const char* GameName = "OrchardmaniaSlotGame";
// The machine is laid out in its own units (its first visible row at MachineTop) and shown scaled down at
// MachineY, so that the pots, cabinet and controls fit under the bonus slot on the 10.1 x 18 view, and the
// bonus slot under the top bar and its buttons (the view's top 2.1 units).
constexpr float MachineTop = 2.0f;
constexpr float MachineY = -3.87f;
constexpr float MachineScale = 0.63f;
constexpr float BonusSlotY = 5.45f;
// The paytable pop-up's overlay canvas, a root of its own, over the room's chat and controls; the pays page
// holds the ten paying symbols.
constexpr const char* PaytableCanvasName = "Canvas_Paytable";
constexpr int PaytableCanvasOrder = 40;
constexpr std::size_t PaytableSymbols = 10;

void Build(Engine::Scene& scene);
// The game service of a built scene; null when the scene has none.
OrchardmaniaSlotGameService* FindGame(Engine::Scene& scene);
// The scene's game service, once, under the engine's contracts, ISlotBonusViewModel and its lifetime, with
// the symbol pools' factory it needs. Nothing for a scene without one.
void BindGame(Di::Container& container, Engine::Scene& scene);

}  // namespace OrchardmaniaScene

}  // namespace Tovak::SlotClient
