#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tovak::Api {
class PullTabCard;
class PullTabMilestone;
class RewardItem;
enum PullTabCardRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Mock {

// The rules of the pull-tab party played without a server, as pure functions over the caller's random
// source: prices, rows, pools and win chances by rarity, the rows drawn at purchase, the five milestones,
// and the checks of a purchase and a reveal. A rarity other than Common, Rare and Gold is refused.
namespace PullTabPartyRules {

// The balance's limit, and the balance a simulation starts with.
inline constexpr int TokenLimit = 1000;
// Pull tokens a card gives for each step of its multiplier.
inline constexpr int TokensPerMultiplier = 25;

bool IsKnownRarity(Api::PullTabCardRarity rarity);
// Common 10, Rare 25, Gold 50; 0 for another value.
int Price(Api::PullTabCardRarity rarity);
// The distinct symbols a row is drawn from; empty for another value.
std::vector<Api::RewardItem> Pool(Api::PullTabCardRarity rarity);
// Gold 0.6, Rare 0.4, Common 0.3.
double WinChance(Api::PullTabCardRarity rarity);
// Indices 0 to 4 at 10, 25, 50, 75 and 100 points.
std::vector<Api::PullTabMilestone> Milestones();
// The milestones the points reach, in order.
std::vector<Api::PullTabMilestone> Reached(int points);
// A card of the rarity with its rows drawn, all closed: each row wins with the rarity's chance (three equal
// symbols) or holds three different ones. No card for an unknown rarity.
std::optional<Api::PullTabCard> DrawCard(Api::PullTabCardRarity rarity, Core::Random& random);
// A GUID's 36-character text from the random source.
std::string CardId(Core::Random& random);
// The refusal of a purchase, or none: an unknown rarity, a negative quantity, "Insufficient tokens".
std::optional<std::string> CheckPurchase(Api::PullTabCardRarity rarity, int quantity, int balance);
// The refusal of a reveal, or none: "Card {id} not found" (no card), "Invalid row index {0}" (outside 1 to
// the rarity's rows), "Row {0} not found", "Row {0} already revealed".
std::optional<std::string> CheckReveal(const Api::PullTabCard* card, const std::string& cardId, int rowIndex);
// 0 below 1, else the multiplier times 25.
int TokensForMultiplier(int multiplier);

}  // namespace PullTabPartyRules
}  // namespace Tovak::Mock
