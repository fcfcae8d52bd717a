/*
 * Turns a reward into the text, icon, button and level lock of an inbox row. FillRewardMessage
 * first sets a general icon and button, then switches on the reward's type, takes the text from
 * the reward or from a helper, and overrides what differs. The helpers only read the reward; card
 * rarities come from the caller's lookup. The row's id, its deletion and its click actions are not
 * set here, so the caller has to add them when the result is true.
 */
#include "social/inbox/InboxRewardTexts.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "economy/contracts/popups/ARewardItemView.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/LeaderboardHelper.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItemEggLockedRewardData.pb.h"
#include "protocol/common/DeeplinkRewardData.pb.h"
#include "protocol/common/EventRewardData.pb.h"
#include "protocol/common/GenericRewardData.pb.h"
#include "protocol/common/LeaderboardRewardData.pb.h"
#include "protocol/common/MomentsLockedRewardData.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"
#include "social/inbox/InboxMessage.h"

namespace Tovak::Application {
namespace {

constexpr const char* Collect = "COLLECT";
constexpr const char* GenericIcon = "Popup_Inbox_Icon_Generic";

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char outside ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string LeagueText(const Api::LeaderboardRewardData& data) {
    return "You finished " + Framework::NumericUtils::Ordinal(data.place()) + " in the " +
           Upper(Api::LeaderboardHelper::ToLeagueName(data.league())) + " league. Here is your reward!";
}

// The highest rarity of the cards the album knows; one pack's scan stops at ace.
std::string PackRarity(const Api::BonusReward& reward, const CardRarityLookup& cards) {
    // Starting at common means that a reward without cards, or with unknown cards only, reads
    // "Common".
    int rarity = Api::moment_rarity_common;
    if (cards) {
        for (const Api::PackReward& pack : reward.pack_rewards()) {
            for (const Api::CardReward& card : pack.cards()) {
                if (const std::optional<int> found = cards(card.set_id(), card.card_id())) {
                    rarity = std::max(rarity, *found);
                    if (*found >= Api::moment_rarity_ace) {
                        // Leaves only the loop over this pack's cards; the next pack is still
                        // scanned, and the maximum found so far is kept.
                        break;
                    }
                }
            }
        }
    }
    switch (rarity) {
        case Api::moment_rarity_common:
            return "Common";
        case Api::moment_rarity_gold:
            return "Gold";
        // Takes ace and any other number that is neither common nor gold.
        default:
            return "ACE";
    }
}

std::string EggText(const Api::BonusReward& reward) {
    int count = 0;
    bool gold = false;
    bool silver = false;
    for (const Api::RewardItem& item : reward.payout()) {
        const Api::ItemId id = item.item_id();
        if (id == Api::EggsPlain || id == Api::EggsSilver || id == Api::EggsGold) {
            count += item.amount();
        }
        gold = gold || id == Api::EggsGold;
        silver = silver || id == Api::EggsSilver;
    }
    // The rarity is named only for a total of exactly one egg. One plain and two gold eggs add up
    // to 3 and read "You won 3 Eggs!", and a payout without eggs takes this branch too, with 0.
    if (count != 1) {
        return Core::Format("You won {0} Eggs! Here is your reward!", count);
    }
    const std::string rarity = gold ? "Gold" : silver ? "Silver" : "";
    return "You won an " + rarity + " Egg! Here is your reward!";
}

// The prize wheel's row names what it pays, as the other prize rows do: "Your giveaway reward: 2,500 Bingo
// Coins", each item of the payout by the rewards' names.
std::string WheelText(const Api::BonusReward& reward) {
    std::string text = "Your giveaway reward";
    // The colon goes before the first item that is printed and a comma before each later one.
    // Skipped items do not use it up, so amounts of 0 and 500 still start with ": ", and a payout
    // with nothing above zero leaves just "Your giveaway reward".
    const char* separator = ": ";
    for (const Api::RewardItem& item : reward.payout()) {
        if (item.amount() <= 0) {
            continue;
        }
        // An item without a reward description falls back on its general item name.
        const std::optional<std::string_view> name = ARewardItemView::DescriptionOf(item.item_id());
        text += separator + Framework::NumericUtils::CreditFormat(static_cast<float>(item.amount())) + " " +
                (name ? std::string(*name) : Api::ItemIdExtensions::Name(item.item_id()));
        separator = ", ";
    }
    return text;
}

}  // namespace

// Icon and button are set before the type is known, so on false the message is already changed and
// the caller has to discard it, as TryAddToInbox does.
bool FillRewardMessage(const Api::BonusReward& reward, const CardRarityLookup& cards, InboxMessage& message) {
    message.textureName = GenericIcon;
    message.buttonName = Collect;
    switch (reward.type()) {
        case Api::deep_link:
            // Protobuf reads an unset sub-message as its default instance, so a reward without
            // this data gets an empty text and needs no check here. The same goes for the data of
            // the other types below.
            message.message = reward.deeplink_reward_data().message();
            message.textureName = "Popup_Inbox_Icon_EventReward";
            return true;
        case Api::bonus_reward_event:
            message.message = "Here\u2019s your reward from " + reward.event_reward_data().event_name();
            return true;
        case Api::league_complete_reward:
            message.message = LeagueText(reward.leaderboard_reward_data());
            message.textureName = "Popup_Inbox_Icon_Leagues";
            return true;
        case Api::wheel_game:
            message.message = WheelText(reward);
            return true;
        case Api::moments_level_locked:
            message.message =
                "You won an " + PackRarity(reward, cards) + " Vorod Eduzova pack! Here is your reward!";
            message.levelRequired = reward.moments_locked_reward_data().unlocks_at_level();
            return true;
        case Api::collection_item_egg_reward_level_locked:
            message.message = EggText(reward);
            message.levelRequired = reward.collection_item_egg_locked_reward_data().unlocks_at_level();
            return true;
        case Api::referral_login_bonus:
            message.message = reward.generic_reward_data().message();
            // Without a payout there is nothing to collect, so the button only confirms the text.
            message.buttonName = reward.payout().empty() ? "Okay!" : Collect;
            message.closeInboxAfterAction = false;
            return true;
        default:
            return false;
    }
}

}  // namespace Tovak::Application
