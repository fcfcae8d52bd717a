#pragma once

#include <vector>

namespace Tovak::Api {
class RewardItem;
enum PullTabCardRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Application::PullTabRules {

// The rows of a card: Gold 5, Rare 4, any other value 3.
int TotalRows(Api::PullTabCardRarity rarity);
// The symbols grouped by (item, amount): a win when some group has exactly three members. No symbols, two
// equal ones or four equal ones do not win.
bool IsWinningCombination(const std::vector<Api::RewardItem>& symbols);

}  // namespace Tovak::Application::PullTabRules
