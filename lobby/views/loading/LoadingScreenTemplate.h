#pragma once

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class LoadingScreenView;

// The canvas's sorting order: over the overlay's pop-ups (50), under the generic pop-ups (100), so that a
// failure shows over the loading screen.
inline constexpr int LoadingScreenSortingOrder = 90;

// The loading screens on a canvas of their own in the scene, kept across scene loads once started: the
// filler shown from the start, the full loading screen (the title and a turning ball), the first-time
// screen of a new player's first loadings, and the see-through screen with its spinner and caption.
LoadingScreenView& BuildLoadingScreen(Engine::Scene& scene);

}  // namespace Tovak::Application::Views
