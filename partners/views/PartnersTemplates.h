#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class Sprite;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class PartnersProgressionItemView;
class PartnersRewardView;
}  // namespace Tovak::Application::Views

namespace Tovak::Application::Views::PartnersTemplates {

// The partners event's pop-ups, each under its overlay address (PartnersPopUpAddresses).
void Add(Engine::AssetCatalog& catalog);

std::shared_ptr<Engine::SceneTemplate> BuildTutorialLobbyPopup();
// Where the lobby's place-holder loads the button itself.
inline constexpr const char* LobbyButtonAddress = "Lobby/partnersLobbyButton";
// The lobby's place for the button (PartnersButtonAddress): an AddressablePartnersButtonView as tall as the
// button, which loads it (LobbyButtonAddress) and is off while no event is announced.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButtonHolder();
// The lobby button: the event's disc, its timer, tokens and red dot.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton();
std::shared_ptr<Engine::SceneTemplate> BuildEventEndedPopup();
// The hub's reward pop-up (PartnersRewardPopUpView) with its title and line above the payout.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopup(std::string name, std::string title,
                                                        std::string description);

// The grand prize's pop-up (PartnersEventCompletedPopup): the prize as tiles, or as one gift for two or more
// rewards, with the payout written under it.
std::shared_ptr<Engine::SceneTemplate> BuildEventCompletedPopup();
// A row of reward tiles (coins, credits, XP and a tile for any other item), centred `at.x` across with its
// top `at.y` below the parent's top, and the gift that stands for two or more rewards.
PartnersRewardView& AddRewardRow(Engine::SceneObject& parent, Engine::Vector2 at, float width);

// A partnership's progression item of the given side, centred `at.x` across with its top `at.y` below the
// parent's top: a picture for each number of milestones reached (PartnersProgressionStates of them), a
// score effect for each, and a glow that pulses now and then.
inline constexpr int PartnersProgressionStates = 6;
PartnersProgressionItemView& AddProgressionItem(Engine::SceneObject& parent, Engine::Vector2 at, float side);
// The item's pictures, one per state: a heart that turns to a star and then to the jackpot as milestones
// are reached.
std::vector<std::shared_ptr<Engine::Sprite>> ProgressionPictures();

// The rules: how the event works and the progression item's pictures in a row (PartnersItemView), on a card
// of RulesCardSize centred in the parent; its button goes at RulesButtonTop below the card's top.
inline constexpr Engine::Vector2 RulesCardSize{900, 1180};
inline constexpr float RulesButtonTop = 1020;
Engine::SceneObject& AddRulesCard(Engine::SceneObject& parent);
// The rules as a pop-up of their own (PartnersInfoPopup).
std::shared_ptr<Engine::SceneTemplate> BuildInfoPopup();

}  // namespace Tovak::Application::Views::PartnersTemplates
