#pragma once

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

#include <memory>

namespace Tovak::BingoClient {

class BuyCardsView;
class CardPackageView;
class MultiplierBuyCardsView;

// The purchase panel on the object given, centred on it: the bought cards' row above, and the panel with
// the offered package's icons, the stepper, the cost, the picker over a meter with its arrow, the badges
// and Play (or the automatic-buying button).
BuyCardsView& BuildBuyCardsView(Engine::SceneObject& object);
// The multiplier picker: down, the name and its entries, up; the level lock and the unlock tutorial's two
// screens over a full-screen button.
MultiplierBuyCardsView& BuildMultiplierPicker(Engine::SceneObject& object);
// The panel as a template, registered under "Bingo/BuyCardsView".
std::shared_ptr<Engine::SceneTemplate> BuildBuyCardsViewTemplate();
// The scripted tutorial's package button on the object given: a card on a panel with "BUY", a gold rim
// while selected and a big-win ribbon, played by the package's animator.
CardPackageView& BuildCardPackageView(Engine::SceneObject& object);
// The button as a template, registered under "Bingo/CardPackageView".
std::shared_ptr<Engine::SceneTemplate> BuildCardPackageViewTemplate();

}  // namespace Tovak::BingoClient
