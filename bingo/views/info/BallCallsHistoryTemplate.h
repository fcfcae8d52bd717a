#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BallCallsHistoryView;

// The strip of called balls on the object: a dark bar with the newest ball large at its left and eight
// smaller ones after it, the ball template, the column sprites and the "AddBall" pop of the newest slot.
BallCallsHistoryView& BuildBallCallsHistory(Engine::SceneObject& object);

}  // namespace Tovak::BingoClient
