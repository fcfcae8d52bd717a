#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BingoCallsWinnerView;

// The winners panel on the object: six tiles in a row from slot 0 at the left (slot 6, after them, only
// holds the oldest tile while it is reused),
// each with the place on its medal or badge, the face in its frame and the name; collapsed, the tiles shrink
// into a block at the left under a "TOP 25" heading.
BingoCallsWinnerView& BuildBingoCallsWinner(Engine::SceneObject& object);

}  // namespace Tovak::BingoClient
