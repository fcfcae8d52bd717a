#pragma once

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class WinnerListView;

// The round's winners list filling the rectangle: a scroll view of winner rows (place badge, avatar in its
// frame, name and level) with a placeholder line shown until the list starts.
WinnerListView& BuildWinnerListView(Engine::RectTransform& rect);

}  // namespace Tovak::BingoClient
