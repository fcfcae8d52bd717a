#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class LuckyDaubView;

// The lucky-rocket offer on the object given: a panel with its title, the countdown, the price on the apply
// button and the close button, and the point the rockets start from; its animator shows layouts 0 to 2.
LuckyDaubView& BuildLuckyDaubView(Engine::SceneObject& object);
// One rocket, its body spinning under it.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubFlyingTokenTemplate();
// The landing burst: sparks flying out of the cell and a fading ring, played when shown.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubLandingFxTemplate();

}  // namespace Tovak::BingoClient
