/*
 * Fills the reward pop-up with its payout and plays its collect and close steps. Both SetPayout
 * overloads end in ShowItems, which writes the text and resets the icon that PlayCollectAnimation
 * later shrinks.
 */
#include "bingo/views/popups/AutoDaubUnlockedPopUpView.h"

#include <fmt/format.h>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::BingoClient {

void AutoDaubUnlockedPopUpView::OnStart() {
    Application::BonusRewardPopUpView::OnStart();
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::daub_hint_intro_popup_shown);
}

void AutoDaubUnlockedPopUpView::OnDestroy() {
    // The pending timer's callback uses this directly, so it must be cancelled before the view is
    // torn down.
    closeAnimation_->Dispose();
    Application::BonusRewardPopUpView::OnDestroy();
}

// Only this overload marks the hint as delayed; the one taking inventory items just shows them.
// The inventory is optional, and without it the payout still appears.
void AutoDaubUnlockedPopUpView::SetPayout(const std::vector<Api::RewardItem>& items) {
    if (inventoryViewModel_) {
        inventoryViewModel_->SetFreeAutoDaubHintDelayed(true);
    }
    std::vector<Framework::InventoryItem> shown;
    for (const Api::RewardItem& item : items) {
        shown.emplace_back(item.item_id(), item.amount());
    }
    ShowItems(shown);
}

void AutoDaubUnlockedPopUpView::SetPayout(const std::vector<Framework::InventoryItem>& items) {
    ShowItems(items);
}

std::string AutoDaubUnlockedPopUpView::PayoutLine(const Framework::InventoryItem& item) {
    // The item's hours times its amount: a 24-hour item with amount 2 reads "48 HOURS OF DAUB
    // HINT". A result of 0 falls through to the plain "amount x name" line.
    const int hours = Api::ItemIdExtensions::GetAutoDaubHours(item.ItemId) * item.Amount;
    if (hours > 0) {
        return fmt::format("{0} {1} OF DAUB HINT", hours, hours == 1 ? "HOUR" : "HOURS");
    }
    return fmt::format("{0} x {1}", item.Amount, Api::ItemIdExtensions::ToText(item.ItemId));
}

void AutoDaubUnlockedPopUpView::ShowItems(const std::vector<Framework::InventoryItem>& items) {
    std::string text;
    for (const Framework::InventoryItem& item : items) {
        // The line break goes before every item but the first, so the text has no blank line at
        // either end.
        text += (text.empty() ? "" : "\n") + PayoutLine(item);
    }
    if (Engine::Label* label = _rewardText.Get()) {
        label->SetText(text);
    }
    if (Engine::Image* icon = _rewardIcon.Get()) {
        // An empty payout clears the text and hides the icon. The scale is reset because a
        // finished collect animation leaves it at 0.
        icon->Object().SetActive(!items.empty());
        icon->Object().Transform().SetLocalScale({1, 1, 1});
    }
}

Rx::Observable<Rx::Unit> AutoDaubUnlockedPopUpView::PlayCollectAnimation() {
    Engine::Image* icon = _rewardIcon.Get();
    // With no visible icon there is nothing to shrink, so the result completes at once and whoever
    // waits on it isn't held up.
    if (icon == nullptr || !icon->Object().ActiveInHierarchy()) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Tween::DOScale(icon->Object().Transform(), 0.0f, CollectAnimationDuration)
        .OnCompleteAsObservable();
}

void AutoDaubUnlockedPopUpView::CloseAnimationActions() {
    const auto wait = Core::TimeSpan::FromSeconds(RewardCloseAnimationDuration);
    // Setting the serial disposable drops an earlier timer, so repeated calls restart the wait and
    // finish only once.
    closeAnimation_->Set(Rx::Observable<>::Timer(wait).DelayFrame(1).Subscribe(
        [this](std::int64_t) { OnCloseAnimationFinished(); },
        [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

}  // namespace Tovak::BingoClient
