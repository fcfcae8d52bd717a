#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class WinningPatternsPopupView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class TutorialPopupsView;

// The tutorial's pop-ups built in code, each filling its parent (a rect transform) over a dimmed backdrop and
// placed closed (scaled to nothing until it opens).

// The winning patterns: a line across, a line down, a diagonal and the four corners on small cards, and
// "GOT IT!", which closes it.
WinningPatternsPopupView& BuildWinningPatternsPopUp(Engine::SceneObject& parent);

// The lobby's pair of join pop-ups under one view: "THE SHOW IS LIVE!" with "JOIN NOW" for a first room with
// a live host, "YOUR FIRST GAME" with "PLAY NOW" for none; each closes with its cross.
TutorialPopupsView& BuildTutorialJoinPopUps(Engine::SceneObject& parent);

}  // namespace Tovak::Application::Views
