#pragma once

#include "bingo/contracts/views/TutorialRound.h"
#include "onboarding/views/TutorialPopUpTemplates.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class TutorialGiftPopUpView;
class TutorialRewardPopupView;
class TutorialSceneView;

// The tutorial scene built in code: the round the round screen's views build (the kit the program hands in:
// the ball strip at the top, the one card in the middle with its bingo button, the card package of step 1,
// the bingos-left counter and the power-up meter with its flying token; none with an empty kit); over it the
// canvas with the speech bubble and its buttons, the full-screen tap target, the host's card and message, the
// chat bar's placeholder and the winning-patterns pop-up; the gift and reward pop-ups wait closed, the gift
// pop-up with the picker the live room's views build (none without a builder); and the scene's own round
// pop-ups on top. Returns the script's view, on the canvas with its animator.
TutorialSceneView& BuildTutorialScene(Engine::Scene& scene, const BingoClient::TutorialRoundKit& round = {},
                                      const GiftPickerBuilder& giftPicker = {});

// The built scene's parts; null in a scene BuildTutorialScene did not make.
TutorialSceneView* FindTutorialSceneView(Engine::Scene& scene);
TutorialGiftPopUpView* FindTutorialGiftPopUp(Engine::Scene& scene);
TutorialRewardPopupView* FindTutorialRewardPopUp(Engine::Scene& scene);

}  // namespace Tovak::Application::Views
