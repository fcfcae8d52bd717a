#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class LuckyDaubContainer;
class LuckyDaubView;

namespace LuckyDaubTemplates {
// The address of the lucky-rocket offer's template, which the container loads.
inline constexpr const char* OfferView = "Bingo/LuckyDaubView";
// Registers the offer's template under its address.
void Add(Engine::AssetCatalog& catalog);
}  // namespace LuckyDaubTemplates

// The lucky-rocket offer on the object given: a panel with its title, the countdown, the price on the apply
// button and the close button, and the point the rockets start from; its animator shows layouts 0 to 2.
LuckyDaubView& BuildLuckyDaubView(Engine::SceneObject& object);
// The offer as a template, for its address.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubViewTemplate();
// The lucky-rocket container on the object given, where the offer appears once loaded, with the anchors of
// the rockets' and of their bursts' pools ("GRP_LuckyRockets" and "GRP_LuckyRocketFxs", for the scene's
// installer), which follow the cards' transform while the offer runs. The object is injected afterwards.
LuckyDaubContainer& BuildLuckyDaubContainer(Engine::SceneObject& object, Engine::Transform& cardsContainer);
// One rocket, its body spinning under it.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubFlyingTokenTemplate();
// The landing burst: sparks flying out of the cell and a fading ring, played when shown.
std::shared_ptr<Engine::SceneTemplate> BuildLuckyDaubLandingFxTemplate();

}  // namespace Tovak::BingoClient
