/*
 * Reduces a store item's bundle to four totals that views can print directly. Amounts of known
 * items are asked for by id, while boosters are found by walking the bundle.
 */
#include "economy/views/store/StarterPackContents.h"

#include "platform/core/CompositeFormat.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

StarterPackContents StarterPackContents::Of(const IStoreItem<IStoreCustomData>& item) {
    StarterPackContents contents;
    contents.coins = item.GetBundledItemAmount(Api::Coins);
    contents.bingoCredits = item.GetBundledItemAmount(Api::BingoCredits);
    // Adds amounts, not entries: two booster kinds with amounts 2 and 3 give 5.
    for (const Api::RewardItem& reward : item.BundledItems()) {
        if (Api::ItemIdExtensions::IsBooster(reward.item_id())) {
            contents.boosters += static_cast<std::int32_t>(reward.amount());
        }
    }
    // Converts each item size to hours before adding: two one-hour items and one 24-hour item give
    // 2 + 24 = 26.
    contents.autoDaubHours = item.GetBundledItemAmount(Api::AutoDaubBooster) +
                             24 * item.GetBundledItemAmount(Api::AutoDaubBooster24) +
                             168 * item.GetBundledItemAmount(Api::AutoDaubBooster168);
    return contents;
}

std::string StarterPackContents::HoursOf() const {
    return Core::Format("{0} {1}", autoDaubHours, autoDaubHours > 1 ? "hours of" : "hour of");
}

}  // namespace Tovak::Application::Views
