#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient::SlotReelTemplates {

// The room machine's measures in world units: a cell's height (one reel slot), the step from reel to reel,
// and the machine's 5 reels of 5 slots with 3 visible rows from slot 1.
constexpr float CellHeight = 1.85f;
constexpr float ReelStep = 1.8f;
constexpr int ReelsCount = 5;
constexpr int SlotsPerReel = 5;
constexpr int VisibleRows = 3;

// The drawn sprites of the symbols, 100 pixels to a world unit (null for a name outside the table):
//   "Slots/Seven", "Slots/Wild", "Slots/Heart", "Slots/Diamond", "Slots/Clover", "Slots/Spade",
//   "Slots/Coin", "Slots/Blossom", "Slots/Note", "Slots/Sun", "Slots/Snow": a character on a coloured disc;
//   "Slots/MiniJP", "Slots/MinorJP", "Slots/MajorJP": a crown on its jackpot's colour (blue, green, purple);
//   "Slots/Tower" a tall rounded panel (tinted gold) for a symbol two cells high, "Slots/Pet" a collection
//   item's badge.
std::shared_ptr<Engine::Sprite> Sprite(std::string_view name);

// A symbol's view: its picture (cells tall, drawn from the top cell down), idle, win and appear clips, and
// the badge it shows for a collection item.
std::shared_ptr<Engine::SceneTemplate> Symbol(const std::string& code, std::string_view sprite,
                                              int cells = 1);
// A collection item's badge.
std::shared_ptr<Engine::SceneTemplate> PetBadge();
// A reel of the room's machine, its slot 0 at the reel's own position.
std::shared_ptr<Engine::SceneTemplate> Reel();
// The machine's cabinet around five reels whose first visible row is centred at y = top (the reels at x =
// (i - 2) * ReelStep): the back panel, a strip behind each reel, the frame, and covers over the hidden slots.
void BuildCabinet(Engine::SceneObject& root, float top);

}  // namespace Tovak::SlotClient::SlotReelTemplates
