#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class WinningPatternsPopupView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The tutorial's pop-ups built in code, each filling its parent (a rect transform) over a dimmed backdrop and
// placed closed (scaled to nothing until it opens).

// The winning patterns: a line across, a line down, a diagonal and the four corners on small cards, and
// "GOT IT!", which closes it.
WinningPatternsPopupView& BuildWinningPatternsPopUp(Engine::SceneObject& parent);

}  // namespace Tovak::Application::Views
