#pragma once

#include <functional>

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class AGiftPickerView;
class WinningPatternsPopupView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class TutorialGiftPopUpView;
class TutorialPopupsView;
class TutorialRewardPopupView;

// Builds the live room's gift picker filling the parent (the room's views hand it in).
using GiftPickerBuilder = std::function<AGiftPickerView&(Engine::SceneObject& parent)>;

// The tutorial's pop-ups built in code, each filling its parent (a rect transform) over a dimmed backdrop and
// placed closed (scaled to nothing until it opens).

// The winning patterns: a line across, a line down, a diagonal and the four corners on small cards, and
// "GOT IT!", which closes it.
WinningPatternsPopupView& BuildWinningPatternsPopUp(Engine::SceneObject& parent);

// The lobby's pair of join pop-ups under one view: "THE SHOW IS LIVE!" with "JOIN NOW" for a first room with
// a live host, "YOUR FIRST GAME" with "PLAY NOW" for none; each closes with its cross.
TutorialPopupsView& BuildTutorialJoinPopUps(Engine::SceneObject& parent);

// The gift pop-up: "SEND A GIFT" over the picker the builder makes (none without one), BUY COINS and SEND
// under it, and its cross.
TutorialGiftPopUpView& BuildTutorialGiftPopUp(Engine::SceneObject& parent, const GiftPickerBuilder& picker);

// The reward pop-up: "YOUR REWARDS" over the list its rows go into, one under the other, and COLLECT, which
// closes it.
TutorialRewardPopupView& BuildTutorialRewardPopUp(Engine::SceneObject& parent);

}  // namespace Tovak::Application::Views
