/*
 * Reads a catalogue item's price, amount and rewards out of the server's message and builds its
 * payout list. The text accessors and BundledUnlockable hand out references or a pointer into that
 * message, valid while it lives. Amount and GetPayout both rest on GetBundledItemAmount, and
 * GetPayout adds packs and eggs from the custom data passed in. Amount, CoinsPrice and Price throw
 * std::logic_error when the item does not suit the question, so a caller has to know the item's
 * kind first.
 */
#include "economy/store/StoreItem.h"

#include <stdexcept>
#include <utility>

#include "framework/Config.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Application {

StoreItemValues::StoreItemValues(std::shared_ptr<const Api::StoreItem> item, Api::ItemId currency)
    : item_(std::move(item)), currency_(currency) {}

const std::string& StoreItemValues::Id() const { return item_->item_id(); }

const std::string& StoreItemValues::CustomDataText() const { return item_->custom_data(); }

std::int32_t StoreItemValues::Amount() const {
    // Only this method needs the currency; an item made with None still answers the others.
    if (currency_ == Api::None) {
        throw std::logic_error("Currency is None for Catalog item '" + Id() + "'.");
    }
    return GetBundledItemAmount(currency_);
}

std::vector<Api::RewardItem> StoreItemValues::BundledItems() const {
    if (!item_->has_bundle()) {
        return {};
    }
    return {item_->bundle().rewards().begin(), item_->bundle().rewards().end()};
}

const Api::Unlockable* StoreItemValues::BundledUnlockable() const {
    // Presence is checked first because protobuf returns a default instance for an unset message,
    // which would look like a real unlockable.
    return item_->has_bundle() && item_->bundle().has_unlockable() ? &item_->bundle().unlockable() : nullptr;
}

std::int32_t StoreItemValues::GetBundledItemAmount(Api::ItemId item) const {
    if (!item_->has_bundle()) {
        return 0;
    }
    // The first matching row wins and later ones are not added: Coins rows of 100 and 50 give 100.
    for (const Api::RewardItem& reward : item_->bundle().rewards()) {
        if (reward.item_id() == item) {
            return reward.amount();
        }
    }
    return 0;
}

const std::string& StoreItemValues::DisplayName() const { return item_->display_name(); }

const std::string& StoreItemValues::Description() const { return item_->description(); }

std::int32_t StoreItemValues::CoinsPrice() const {
    // The price names its own currency, so for one item at most one of CoinsPrice and Price
    // returns and the other throws.
    if (item_->price().item_id() != Api::Coins) {
        throw std::logic_error("Catalog item '" + Id() + "' has no Coins price.");
    }
    return item_->price().amount();
}

float StoreItemValues::Price() const {
    if (item_->price().item_id() != Api::RealMoney) {
        throw std::logic_error("Catalog item '" + Id() + "' has no RealMoney price.");
    }
    // The amount is in hundredths: 499 gives 4.99. The cast comes before the division, which would
    // otherwise lose the fraction.
    return static_cast<float>(item_->price().amount()) / 100.0f;
}

std::vector<Api::RewardItem> StoreItemValues::GetPayout(const IStoreCustomData& data) const {
    const auto bundled = [this](Api::ItemId item) { return GetBundledItemAmount(item); };
    // Counts the groups of a rarity, not their NumberOfPacks: two groups of one rarity give 2.
    // With moments switched off or no cards the count is 0.
    const auto groupsOf = [&data](Api::ItemId rarity) {
        std::int32_t count = 0;
        if (Framework::Config::MomentsEnabled() && data.MomentsPacks() && data.MomentsPacks()->HasCards()) {
            for (const PackData& group : *data.MomentsPacks()->Groups) {
                count += group.PackRarity == rarity ? 1 : 0;
            }
        }
        return count;
    };
    const EggsStoreData eggs = data.Eggs().value_or(EggsStoreData{});
    const EggsWildStoreData wild = data.EggsWild().value_or(EggsWildStoreData{});
    // The AutoDaubBooster row merges three items into one amount: 2 plain, one of 24 and one of
    // 168 give 2 + 24 + 168 = 194.
    const std::vector<std::pair<Api::ItemId, std::int32_t>> rows{
        {Api::Coins, bundled(Api::Coins)},
        {Api::BingoCredits, bundled(Api::BingoCredits)},
        {Api::DiveVoded, bundled(Api::DiveVoded)},
        {Api::AutoDaubBooster, bundled(Api::AutoDaubBooster) + 24 * bundled(Api::AutoDaubBooster24) +
                                   168 * bundled(Api::AutoDaubBooster168)},
        {Api::CoinBooster, bundled(Api::CoinBooster)},
        {Api::DoubleDaubBooster, bundled(Api::DoubleDaubBooster)},
        {Api::InstantWinBooster, bundled(Api::InstantWinBooster)},
        {Api::TripleDaubBooster, bundled(Api::TripleDaubBooster)},
        {Api::SingleDaubBooster, bundled(Api::SingleDaubBooster)},
        {Api::MomentsPackCommon, groupsOf(Api::MomentsPackCommon)},
        {Api::MomentsPackAce, groupsOf(Api::MomentsPackAce)},
        {Api::MomentsPackGold, groupsOf(Api::MomentsPackGold)},
        {Api::EggsPlain, eggs.EggsPlain},
        {Api::EggsSilver, eggs.EggsSilver},
        {Api::EggsGold, eggs.EggsGold},
        {Api::EggsPlainWild, wild.EggsPlainWild},
        {Api::EggsSilverWild, wild.EggsSilverWild},
        {Api::EggsGoldWild, wild.EggsGoldWild},
        {Api::PartnersTokens, bundled(Api::PartnersTokens)},
        {Api::GoldenBallTokens, bundled(Api::GoldenBallTokens)},
        {Api::PullTokens, bundled(Api::PullTokens)},
        {Api::LuckyCoins, bundled(Api::LuckyCoins)},
    };
    std::vector<Api::RewardItem> payout;
    // Rows with amount 0 are kept, so the payout has the same 22 rows in the same order for every
    // item.
    for (const auto& [item, amount] : rows) {
        Api::RewardItem& reward = payout.emplace_back();
        reward.set_item_id(item);
        reward.set_amount(amount);
    }
    return payout;
}

}  // namespace Tovak::Application
