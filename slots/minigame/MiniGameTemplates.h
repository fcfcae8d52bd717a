#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::MiniGame {

class MiniGameService;
class ReelView;

namespace MiniGameTemplates {

// Cells per reel, and the one on the win line.
inline constexpr int CellsPerReel = 3;
inline constexpr int WinLineCell = 1;
// World units between two cells (a hundred layout units at the room's camera).
inline constexpr float CellHeight = 1.5f;

// One reel of `cells` cells, its win-line cell `winLine` at the reel's own origin.
ReelView& BuildReel(Engine::SceneObject& parent, const char* name, float x, int cells = CellsPerReel,
                    int winLine = WinLineCell);

// The mini game: its panel under the UI parent `panel` (the cards' place: the broken panel, the bet, the
// announcement, the spin and stop buttons, the spins left), the round-screen controls under `controls`
// (back to cards, play the mini game), and its two reels in the world under `world`, the win line at
// world height `reelsY`. The service's fields point into all three.
MiniGameService& Build(Engine::SceneObject& panel, Engine::SceneObject& controls, Engine::SceneObject& world,
                       float reelsY);

}  // namespace MiniGameTemplates
}  // namespace Tovak::MiniGame
