#pragma once

#include "lobby/contracts/views/TopHudLayout.h"

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class FlyingTokenService;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

class TopHudView;

// The top bar on a canvas of its own in the scene (over the scenes' canvases, under the pop-ups).
TopHudView& BuildTopHud(Engine::Scene& scene);
// The same across the top of a canvas already at hand: the level view and the menu button on the left, the
// coins, bingo credits (with the free-credits banner under them) and boosters, each with a buy button, the
// slot bucks and lucky coins in their places when they show, and a second row with the shop, moments,
// collections and inbox entries.
TopHudView& BuildTopHud(Engine::SceneObject& canvas);
// Makes the bar's counters and level view the targets of the flying reward tokens.
void SetFlyingTokenTargets(const TopHudView& hud, Framework::FlyingTokenService& tokens);

}  // namespace Tovak::Application::Views
