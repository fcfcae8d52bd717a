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

// Where the round screen holds the panel: lowered and scaled down so that it covers the cards' place under
// the band where the room's chat shows, which stays in sight while cards are bought (world units).
inline constexpr float PanelHolderY = -3.12f;
inline constexpr float PanelHolderScale = 0.8f;
// The bought cards' row under the cards, wherever the panel is held: on the middle of the room's bottom row,
// between the follow toggle and the auto-daub badge, above the boosters panel.
inline constexpr float BoughtCardsX = 0.2f;
inline constexpr float BoughtCardsY = -5.75f;
// The bought cards' row draws over the cards and under the panel (60), and under what covers the cards' place
// between rounds (the room's slot panels, from 58): it belongs to the cards' place.
inline constexpr int BoughtCardsOrder = 57;
// The row's object; its holder moves it beside itself, out of the panel's own sorting group.
inline constexpr const char* BoughtCardsRowName = "GRP_BoughtCards";

// The purchase panel on the object given (the holder above): the bought cards' row under the cards, and the
// panel with the offered package's icons, the stepper, the cost, the picker over a meter with its arrow, the
// badges and Play (or the automatic-buying button).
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
