#pragma once

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class PostTutorialSceneView;

// The guided round's overlay built into a room scene: the canvas "Canvas_PostTutorial" over the round
// screen and under the top bar, with a banner a step (steps 2 to 5: under the boosters, letting touches
// through), the end panel with its place text and CONTINUE button, and the power-up hint, all
// hidden until the guide shows them.
PostTutorialSceneView& BuildPostTutorialOverlay(Engine::Scene& scene);

}  // namespace Tovak::Application::Views
