#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class AnimationClip;
class AnimatorController;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::CardClips {

// The clips and controllers of a card, built in code. Paths are those the card's templates build.

// A cell's daub, 0.25 s: the daub disc and the auto-daub ring grow in, the number turns white. Posed still
// at its start (undaubed) or its end (daubed).
std::shared_ptr<Engine::AnimationClip> CellDaub();
// A called cell's pulse, 0.5 s each way in ping-pong: the ring fades in and swells. Its start is the ring
// hidden.
std::shared_ptr<Engine::AnimationClip> CellHighlight();
// An item under "Items/<name>" popping in to the scale, 0.3 s; its start hides the item.
std::shared_ptr<Engine::AnimationClip> ItemAppear(const std::string& name, float scale);
// The item swelling and fading out as it is claimed, 0.4 s.
std::shared_ptr<Engine::AnimationClip> ItemClaim(const std::string& name, float scale);
// A pet ("GRP_Corner/IMG_Pet") dropping onto its cell, 0.4 s, and bouncing off it when collected, 0.5 s.
std::shared_ptr<Engine::AnimationClip> PetLand();
std::shared_ptr<Engine::AnimationClip> PetCollect();
// A cell's experience label rising out of the cell and fading, 0.9 s: its badge "IMG_Badge" and text
// "TMP_Xp" move up together.
std::shared_ptr<Engine::AnimationClip> DaubXp();

// A column letter: int "state" 0 at rest, 1 lit (swelling, with its glow).
std::shared_ptr<Engine::AnimatorController> ColumnLetter();
// The bingo button: int "state" 1 off, 2 lit (pulsing gold); trigger "warning" shakes it.
std::shared_ptr<Engine::AnimatorController> BingoButton();
// A result overlay popping in when shown; the good bingo's int "state" 2 brings in the place.
std::shared_ptr<Engine::AnimatorController> ResultOverlay();

}  // namespace Tovak::BingoClient::CardClips
