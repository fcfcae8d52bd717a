#pragma once

#include <memory>

namespace Tovak::Engine {
class AnimatorController;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BallCallsHistoryView;

// The strip of called balls on the object: a dark bar with the newest ball large at its left and eight
// smaller ones after it, the ball template, the column sprites and the "AddBall" pop of the newest slot.
BallCallsHistoryView& BuildBallCallsHistory(Engine::SceneObject& object);
// A called ball ("BingoBall"): its column's sprite and its number, at the strip's ball scale.
std::shared_ptr<Engine::SceneTemplate> BallTemplate();
// The strip's animator: the trigger "AddBall" pops the newest slot ("Slot_0") in.
std::shared_ptr<Engine::AnimatorController> StripController();

}  // namespace Tovak::BingoClient
