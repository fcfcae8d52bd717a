#pragma once

#include <memory>
#include <vector>

namespace Tovak::Engine {
class AnimationClip;
class AnimatorController;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::PurchaseClips {

// The controllers and clips of the purchase panel, built in code. Paths are those its template builds.

// The panel: integer "state" (0 hidden, 1 buying: dimmed, 2 shown: popping in) on "GRP_Content"; bool
// "isBuddy" shows "GRP_Content/GRP_Buddy".
std::shared_ptr<Engine::AnimatorController> Panel();
// A row of icons "IMG_Icon_{i}": integer "state" shows that many, centred in rows of rowLength (one row in
// the middle, two above and below it), the last popping in.
// fitWidth (when above 0): a line of icons (iconWidth wide each) wider than it draws its icons closer, each
// over the one before it and at its own size, so that the line spans it.
std::shared_ptr<Engine::AnimatorController> Icons(int slots, int rowLength, float spacing, float fitWidth = 0,
                                                  float iconWidth = 0);
// A badge's "IMG_Icon" (with "IMG_Back" and "TMP_Label"): integer "state" Off (hidden), Unlock (popping in),
// GreyedOut, Colored, Animated (pulsing).
std::shared_ptr<Engine::AnimatorController> Badge();
// The picker's "GRP_Picker": integer "state" 1 shown, 0 hidden.
std::shared_ptr<Engine::AnimatorController> Picker();
// A picker entry's legacy clips on "IMG_Dot": the sweep's raise and dim, and the unlock's lock shake.
// The tutorial's package button: int "state" -1 hidden, 0 disappearing, 1 appearing, 2 selected, 3 flying
// up, 1001 shaking; on its own layer 2000 hides and 2001 shows the big-win ribbon.
std::shared_ptr<Engine::AnimatorController> CardPackage();
std::shared_ptr<Engine::AnimationClip> ItemUpdate();
std::shared_ptr<Engine::AnimationClip> ItemDimm();
std::shared_ptr<Engine::AnimationClip> ItemUnlock();

}  // namespace Tovak::BingoClient::PurchaseClips
