#pragma once

#include <memory>

namespace Tovak::Engine {
class AnimatorController;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::InfoClips {

// The controllers of the round's information views, built in code. Paths are those their templates build.

// The countdown: bool "active" brings it in or sends it out; trigger "update" pops the number
// ("GRP_Content/TMP_Timer").
std::shared_ptr<Engine::AnimatorController> NextRound();
// The bingos-left counter: triggers "appear" (white, popping in), "update", "state_yellow", "state_red"
// (the number "TMP_Count" in its colour) and "disappear".
std::shared_ptr<Engine::AnimatorController> BingoCallsLeft();

}  // namespace Tovak::BingoClient::InfoClips
