#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class BoostersView;

// The boosters panel on its group ("GRP_Boosters"): the meter, a tray with the fill tank and the booster's
// icon, the state's caption or the apply button, and the store button, with the five boosters' icons.
BoostersView& BuildBoostersView(Engine::SceneObject& group);
// One booster token: the booster's icon on a gold disc, its flight, its snap and its landing clip.
std::shared_ptr<Engine::SceneTemplate> BuildBoosterFlyingTokenTemplate();

}  // namespace Tovak::BingoClient
