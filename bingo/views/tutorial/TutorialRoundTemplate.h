#pragma once

#include "bingo/contracts/views/TutorialRound.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BingoPopUpService;
class TutorialCardView;

// The tutorial scene's round, built from the round screen's own views: the round screen's frame (its camera
// over the 1080 x 1920 reference) with the ball strip at the top, the one card in the middle with its bingo
// button, the card package of step 1, the bingos-left counter and the power-up meter with its flying token;
// and the scene's own bingo pop-ups. The script that drives them is the tutorial's (onboarding).
namespace TutorialRoundTemplate {

// The kit the tutorial scene takes (TutorialRoundKit): the round built in two steps around the tutorial's
// canvas, its pop-ups, and its views bound in the scene's context: the card as the round's card panel and
// the scene's bingo pop-ups, with the store's power-ups page they open.
TutorialRoundKit Kit();

// The built round's card and pop-ups; null in a scene without them.
TutorialCardView* FindCard(Engine::Scene& scene);
BingoPopUpService* FindPopUps(Engine::Scene& scene);

}  // namespace TutorialRoundTemplate

}  // namespace Tovak::BingoClient
