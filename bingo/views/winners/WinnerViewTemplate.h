#pragma once

#include <memory>

namespace Tovak::Engine {
class RectTransform;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class WinnerView;
namespace Views::HostWinner {
class HostWinnersView;
}  // namespace Views::HostWinner

// A larger winner entry of the grid: place badge, avatar in its frame, name and level.
std::shared_ptr<Engine::SceneTemplate> BuildTopWinnerEntry();
// The round's winners filling the rectangle: the heading, the grid of three (shown on 4:3 screens) and the
// list below it, which takes the grid's room when the grid is hidden.
WinnerView& BuildWinnerView(Engine::RectTransform& rect);
// The host winners list filling the rectangle: its heading and one row (the others are copies of it).
Views::HostWinner::HostWinnersView& BuildHostWinnersView(Engine::RectTransform& rect);

}  // namespace Tovak::BingoClient
