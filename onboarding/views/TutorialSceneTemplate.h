#pragma once

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {
class BingoPopUpService;
}  // namespace Tovak::BingoClient

namespace Tovak::Application::Views {

class TutorialCardView;
class TutorialSceneView;

// The tutorial scene built in code: the round screen's frame (its camera over the 1080 x 1920 reference)
// with the ball strip at the top, the one card in the middle with its bingo button, the card package of
// step 1, the bingos-left counter and the power-up meter with its flying token; over it the canvas with the
// speech bubble and its buttons, the full-screen tap target, the host's card and message, the chat bar's
// placeholder and the winning-patterns pop-up. Returns the script's view, on the canvas with its animator.
TutorialSceneView& BuildTutorialScene(Engine::Scene& scene);

// The built scene's parts; null in a scene BuildTutorialScene did not make.
TutorialSceneView* FindTutorialSceneView(Engine::Scene& scene);
TutorialCardView* FindTutorialCard(Engine::Scene& scene);
// The scene's own bingo pop-ups (the name prompt among them), over the canvas.
BingoClient::BingoPopUpService* FindTutorialPopUps(Engine::Scene& scene);

}  // namespace Tovak::Application::Views
