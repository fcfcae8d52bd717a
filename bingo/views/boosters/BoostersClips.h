#pragma once

#include <memory>

namespace Tovak::Engine {
class AnimationClip;
class AnimatorController;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::BoostersClips {

// The meter's look in each of its states, on "state" (Hidden at first) and the bool "progress": hidden
// slides the meter away below the screen; Active shows the progress bar with a faint icon; BoosterAvailable
// lights the icon in a pulsing glow and offers the apply button (the only state that does); Cooldown greys
// the icon under the rising cooldown bar; every state shows its caption.
std::shared_ptr<Engine::AnimatorController> Meter();
// A token's landing: a squash on arrival and a shrink into the cell, 0.5 s.
std::shared_ptr<Engine::AnimationClip> TokenLanding();

}  // namespace Tovak::BingoClient::BoostersClips
