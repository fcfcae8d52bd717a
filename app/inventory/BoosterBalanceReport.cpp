/*
 * Compares the held amounts of five tracked boosters with those last recorded and sends the
 * differences in one delayed event. Run is called after each inventory change; the baseline moves
 * only when an event has gone out, so quick changes add up.
 */
#include "app/inventory/BoosterBalanceReport.h"

#include <string_view>

#include "framework/analytics/AnalyticsEvent.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {

namespace {

struct TrackedBooster {
    int id;
    std::string_view key;
    std::string_view previousKey;
};

// Only these ids are reported; another booster needs its own row with both keys.
constexpr std::array<TrackedBooster, 5> TrackedBoosters{{
    {6, "coin_booster_amount", "coins_booster_previous_amount"},
    {7, "double_booster_amount", "double_booster_previous_amount"},
    {8, "instant_win_booster_amount", "instant_win_booster_previous_amount"},
    {9, "single_daub_booster_amount", "single_daub_booster_previous_amount"},
    {10, "triple_booster_amount", "triple_booster_previous_amount"},
}};

}  // namespace

void BoosterBalanceReport::Run() {
    // The first amounts are recorded silently, or everything already held would look like a
    // change.
    if (!isBaselineSet_) {
        isBaselineSet_ = true;
        RecordAmounts();
        return;
    }
    Framework::AnalyticsData data;
    for (const TrackedBooster& booster : TrackedBoosters) {
        const std::int32_t amount = amountOf_(booster.id);
        if (amount != lastAmount_[booster.id]) {
            data.Set(booster.key, amount);
            data.Set(booster.previousKey, lastAmount_[booster.id]);
        }
    }
    // Nothing changed since the last report: a pending report stays pending.
    if (data.Empty()) {
        return;
    }
    // Restarts the one-second wait. A booster going from 5 to 4 to 3 within it gives one event,
    // with amount 3 and previous amount 5.
    pending_.Dispose();
    pending_ =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
            .Subscribe([this, data](std::int64_t) {
                Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::power_up_balance_changed, data);
                // Recorded after sending, so the next differences start from here.
                RecordAmounts();
            });
}

void BoosterBalanceReport::RecordAmounts() {
    for (const TrackedBooster& booster : TrackedBoosters) {
        lastAmount_[booster.id] = amountOf_(booster.id);
    }
}

}  // namespace Tovak::Application
