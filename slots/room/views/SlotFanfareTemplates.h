#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient::SlotFanfareTemplates {

// The overlays and status views of the machine, in world units on the 10.1 x 18 view of the machine's
// camera, each centred on its root:
// - Fanfare: the big-win overlay (a FanfareView whose animator's "state" shows its panel): the title, the
//   spin's total counted up over 1.5 s and the collect button.
std::shared_ptr<Engine::SceneTemplate> Fanfare(const std::string& title);
// - JackpotFanfare: the same with one title per pot ("MINI JACKPOT", "MINOR JACKPOT", "MAJOR JACKPOT").
std::shared_ptr<Engine::SceneTemplate> JackpotFanfare();
// - FreeSpinFanfare: the free spins' announcement, inactive until shown, with its trigger, retrigger and
//   complete panels.
std::shared_ptr<Engine::SceneTemplate> FreeSpinFanfare();
// - FreeSpinCounter: the counter of free spins left for the cabinet's band under the reels, shown and hidden
//   by its animator's triggers.
std::shared_ptr<Engine::SceneTemplate> FreeSpinCounter();
// - Jackpots: the room's four pots in a row (9.9 x 2.2) for the space above the cabinet, their symbols
//   "JackpotMini", "JackpotMinor", "JackpotMajor" and "JackpotGrand".
std::shared_ptr<Engine::SceneTemplate> Jackpots();

}  // namespace Tovak::SlotClient::SlotFanfareTemplates
