#pragma once

#include <memory>
#include <string>

#include "liveops/contracts/PullTabCards.h"

namespace Tovak::Api {
class PullTabCard;
enum PullTabCardRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Application {
class IPullTabPartyViewModel;
}  // namespace Tovak::Application

namespace Tovak::Views {

// What the pull-tab pop-up reads off the service's cards: which are still to open, the next to show, the
// cards-left text and what the shop lets the player buy.
namespace PullTabPartyCards {

// Fewer rows open than the card's rarity has; a card without rows has some unless its rarity has none.
bool HasUnrevealedRows(const Application::IPullTabPartyViewModel& viewModel, const Api::PullTabCard& card);
int CardsLeft(const Application::IPullTabPartyViewModel& viewModel);
// The first active card, in the collection's order, with rows still closed; null when none has.
const Application::PullTabCards::Entry* NextCardToReveal(
    const Application::IPullTabPartyViewModel& viewModel);
// " <size=130%><b><color=#FFBE43>3</color></b></size> <color=#FFBE43>cards</color>".
std::string CardsLeftText(int cardsLeft);
// The price of `amount` cards of the rarity; a rarity without a price costs 0.
int Price(const Application::IPullTabPartyViewModel& viewModel, Api::PullTabCardRarity rarity, int amount);
// The balance covers `amount` cards of the rarity.
bool CanBuy(const Application::IPullTabPartyViewModel& viewModel, Api::PullTabCardRarity rarity, int amount);

}  // namespace PullTabPartyCards

}  // namespace Tovak::Views
