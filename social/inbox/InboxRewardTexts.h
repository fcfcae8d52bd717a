#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

class InboxMessage;

// The rarity of a moments card by its set and card ids (the wire's MomentsRarity number); none for a card
// the album does not know.
using CardRarityLookup =
    std::function<std::optional<int>(const std::string& setId, const std::string& cardId)>;

// Fills a reward's message (text, icon, button, lock and whether the inbox closes) by the reward's type;
// false for the types the inbox does not take. A null lookup knows no card, so a pack reads "Common".
bool FillRewardMessage(const Api::BonusReward& reward, const CardRarityLookup& cards, InboxMessage& message);

}  // namespace Tovak::Application
