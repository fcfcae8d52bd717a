#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BoosterTutorialView;

// The booster lesson on the round screen's root: the dimming overlay over everything but the raised cells,
// and the instant-win booster's slide above the boosters panel, both hidden until a lesson runs.
BoosterTutorialView& BuildBoosterTutorialView(Engine::SceneObject& root);

}  // namespace Tovak::BingoClient
