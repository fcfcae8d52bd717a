#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The round screen's own drawn sprites, at 100 pixels to a world unit (white unless named otherwise, so a
// renderer's colour tints them):
//   "Card/Panel"      the card's rounded panel, sliced
//   "Card/Cell"       a cell's rounded square (92)
//   "Card/Daub"       a tapped daub, a disc (84)
//   "Card/AutoDaub"   the auto-daub mark's ring (84) and "Card/Check" its check
//   "Card/Highlight"  the pulse ring of a called cell (96)
//   "Card/Missing"    the outline of the cell that alone stands between the card and a pattern
//   "Card/Shape"      the shape mark, a soft square
//   "Card/Letter"     a column letter's disc (84)
//   "Card/Star"       a gold star
//   "Card/BoosterDaub"  a booster's daub and the free centre: a gold ball with a pale star (84)
//   "Card/Button"     the bingo button's pill, sliced; "Card/Badge" a small pill, sliced
//   "Card/Trophy1" to "Card/Trophy3"   gold, silver and bronze crowns on discs
//   "Card/Dial"       the win-multiplier dial's ring and "Card/Arrow" its needle
//   "Items/DoubleDaub", "Items/TripleDaub", "Items/Coins", "Items/GoldenBall", "Items/EventItem",
//   "Items/Pet", "Items/Egg"   prize icons
//   "Items/SingleDaub", "Items/InstantWin", "Items/Rocket"   booster icons and the lucky rocket
//   "Boosters/Glow"   the ready meter's glow ring (200)
//   "Cards/EdgeLeft", "Cards/EdgeRight"   the cards panel's edge hints, arrows on gold discs
//   "Cards/Swipe"     the swipe hint's arrows
//   "Ball/B" to "Ball/O"   a called ball of each column, a white face on the column's colour (160)
// Each is drawn once, at its first ask. Main thread only.
namespace RoundScreenSprites {

const std::vector<Engine::SpriteStyle>& Styles();
// The sprite of the name; null for a name outside the table.
std::shared_ptr<Engine::Sprite> Load(std::string_view name);

}  // namespace RoundScreenSprites

}  // namespace Tovak::BingoClient
