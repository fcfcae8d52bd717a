/*
 * Builds the data of a card pack's two analytics events in one pass over its cards and sends them
 * as a pair. The shown event carries the pack's totals, and the opened event carries the card
 * lists plus everything in the shown one. Of has to fill the shown data completely before it
 * copies it over.
 */
#include "collections/moments/MomentsPackAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "collections/moments/MomentsAnalytics.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsPackPurchaseRewardData.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

// The purchase data may be null, but each card pointer is dereferenced and must be valid.
MomentsPackAnalytics MomentsPackAnalytics::Of(const Api::PackReward& reward,
                                              const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                              const std::string& albumId,
                                              const std::vector<const Api::MomentsCard*>& cards) {
    MomentsPackAnalytics made;
    made.shown.Set("pack_id", reward.pack_id());
    // The analytics data has no null: an absent album reads as an empty id.
    made.shown.Set("album_id", albumId);
    made.shown.Set("trigger", reward.trigger_name());
    // A pack that was not bought has no transaction_id key at all, rather than an empty one.
    if (purchaseRewardData != nullptr) {
        made.shown.Set("transaction_id", purchaseRewardData->purchase_id());
    }
    std::vector<std::string> ids;
    std::vector<std::int64_t> stars;
    std::vector<std::string> types;
    // These starting values are what a pack without cards reports: the common type, 0 stars in
    // total and 0 at most.
    Api::MomentsRarity highest = Api::moment_rarity_common;
    std::int64_t sum = 0;
    std::int64_t most = 0;
    for (const Api::MomentsCard* card : cards) {
        ids.push_back(card->card_id());
        stars.push_back(card->star_rating());
        types.push_back(Api::MomentsRarity_Name(card->rarity_type()));
        // Compares the enum's numbers, so the pack's type is right only while rarer values have
        // higher numbers. Cards with 2, 5 and 3 stars give a sum of 10, a maximum of 5 and the
        // list [2,5,3].
        highest = std::max(highest, card->rarity_type());
        sum += card->star_rating();
        most = std::max<std::int64_t>(most, card->star_rating());
    }
    made.opened.Set("card_ids", MomentsAnalytics::TextArray(ids));
    made.opened.Set("card_stars", MomentsAnalytics::NumberArray(stars));
    made.opened.Set("card_types", MomentsAnalytics::TextArray(types));
    made.opened.Set("cards_amount", static_cast<std::int64_t>(ids.size()));
    made.shown.Set("pack_type", Api::MomentsRarity_Name(highest));
    made.shown.Set("pack_stars", sum);
    made.shown.Set("max_stars", most);
    // Copied last, because a key set on the shown data after this loop would be missing from the
    // opened event.
    for (const AnalyticsData::Entry& entry : made.shown.Entries()) {
        made.opened.Set(entry.first, entry.second);
    }
    return made;
}

// Sends both events on each call, shown first; the welcome pack changes only the hooks, not the
// data.
void MomentsPackAnalytics::Send(bool isWelcomePack) const {
    AnalyticsEvent::Send(
        isWelcomePack ? AnalyticsHook::bingo_moments_intro_shown : AnalyticsHook::bingo_moments_pack_shown,
        shown);
    AnalyticsEvent::Send(
        isWelcomePack ? AnalyticsHook::bingo_moments_intro_opened : AnalyticsHook::bingo_moments_pack_opened,
        opened);
}

}  // namespace Tovak::Application
