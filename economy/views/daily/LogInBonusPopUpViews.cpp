/*
 * Fills and runs the log-in bonus pop-up and the pop-up of an earned calendar gift. For the first,
 * SetPayout stores sorted copies of the rules and fills the tiles, bar and countdown later in the
 * frame; a tile's claim then leads to Confirm, and the collect animation chains the tile's items
 * with the bar's step. Delayed work is held in one set of subscriptions that ends with the view.
 * The second passes its payout and collecting on to a reward view.
 */
#include "economy/views/daily/LogInBonusPopUpViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CalendarRewardPayRule.pb.h"
#include "protocol/common/SevenDaysPayRule.pb.h"

namespace Tovak::Application::Views {

using Framework::Log;

void LogInBonusPopUpView::SetPayout(const Api::SevenDaysRewardData& day,
                                    const std::vector<Api::SevenDaysPayRule>& sevenDays,
                                    const std::vector<Api::CalendarRewardPayRule>& thirtyDays) {
    // The data is copied because the fill below runs after this call has returned, when the
    // caller's arguments may be gone.
    dayReward_ = std::make_shared<const Api::SevenDaysRewardData>(day);
    auto seven = std::make_shared<std::vector<Api::SevenDaysPayRule>>(sevenDays);
    // The stable sort keeps rules of the same day in their given order, so the search in
    // SetDayPayout finds the first of them.
    std::stable_sort(seven->begin(), seven->end(),
                     [](const auto& a, const auto& b) { return a.day() < b.day(); });
    sevenDays_ = std::move(seven);
    auto thirty = std::make_shared<std::vector<Api::CalendarRewardPayRule>>(thirtyDays);
    std::stable_sort(thirty->begin(), thirty->end(),
                     [](const auto& a, const auto& b) { return a.day() < b.day(); });
    thirtyDays_ = std::move(thirty);
    // Filled at the end of the frame, once the template's parts have started.
    routines_->Add(
        Rx::Observable<>::EveryLateUpdate().Take(1).Subscribe([this, alive = Token()](std::int64_t) {
            // The view may be destroyed before the frame ends, and then there is nothing left to
            // fill.
            if (!alive) {
                return;
            }
            // Reads the stored data rather than a captured copy, so after two calls in one frame
            // the fill uses the latest.
            SetDayPayout(*dayReward_);
            SetCalendarPayout(dayReward_->next_reward_time(), dayReward_->calendar_day());
        }));
}

void LogInBonusPopUpView::SetDayPayout(const Api::SevenDaysRewardData& day) {
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        LogInBonusDayView* tile = _rewardViews[i].Get();
        // Tiles count from index 0 and days from 1, so the first tile looks for the rule of day 1.
        const int tileDay = static_cast<int>(i) + 1;
        const auto rule =
            std::find_if(sevenDays_->begin(), sevenDays_->end(),
                         [tileDay](const Api::SevenDaysPayRule& r) { return r.day() == tileDay; });
        // A missing tile or rule costs only that day; the loop goes on with the others.
        if (tile == nullptr || rule == sevenDays_->end()) {
            Log::Error(fmt::format("Cannot setup day {0} for LogIn Bonus, skipped.", tileDay));
            continue;
        }
        tile->SetPayout(std::vector<Api::RewardItem>(rule->payout().begin(), rule->payout().end()));
        // With today as day 3, tiles 1 and 2 turn claimed, tile 3 unlocks after the delay and
        // later ones are locked.
        if (rule->day() < day.day()) {
            tile->SetClaimedState();
        } else if (rule->day() > day.day()) {
            tile->SetLockedState();
        } else {
            currentRewardView_ = tile;
            // Subscribing is what starts the unlock delay, and keeping the subscription here lets
            // OnDestroy cancel it.
            routines_->Add(tile->SetUnlockedState(UnlockDelay).Subscribe());
        }
    }
}

void LogInBonusPopUpView::SetCalendarPayout(const std::string& nextRewardTime, int calendarDay) {
    // An empty time string is not an error: the countdown then gets the current time as its
    // target.
    Core::DateTime collectTime = Core::FrameLoop::Main().Clock().UtcNow();
    if (!nextRewardTime.empty()) {
        try {
            collectTime = Framework::DateTimeUtils::ParseFromIso(nextRewardTime);
        } catch (...) {
            Log::Error("LogInBonusPopUpView: the next reward time does not read", std::current_exception());
            // A time that cannot be parsed leaves the progress bar unfilled as well as the timer,
            // since both are set below.
            return;
        }
    }
    if (_progressView) {
        _progressView->SetPayout(calendarDay, *thirtyDays_);
    }
    if (_timerView) {
        _timerView->SetCollectTime(collectTime);
    }
}

void LogInBonusPopUpView::OnStart() {
    Application::LogInBonusPopUpView::OnStart();
    for (const Engine::Ref<LogInBonusDayView>& tile : _rewardViews) {
        if (tile) {
            // Every tile is connected, but only today's unlocked tile has a pressable button, so
            // that is the one to confirm.
            claims_->push_back(tile->Claim().Connect([this] { Confirm(); }));
        }
    }
}

void LogInBonusPopUpView::OnDestroy() {
    claims_->clear();
    // Cancels a late-update fill or unlock delay still pending, before the base class is torn
    // down.
    routines_->Dispose();
    Application::LogInBonusPopUpView::OnDestroy();
}

Rx::Observable<Rx::Unit> LogInBonusPopUpView::PlayCollectAnimation() {
    LogInBonusDayView* today = currentRewardView_.Get();
    if (today == nullptr || !dayReward_) {
        // No tile matches today's day: nothing flies.
        return Rx::Observable<>::ReturnUnit();
    }
    // Taken before the animation starts, so the bar moves to the day after the one shown: calendar
    // day 11 gives 12.
    const int nextDay = dayReward_->calendar_day() + 1;
    // Runs strictly in turn: today's items, a quarter of a second's pause, then the bar. A tile
    // destroyed during its own wait ends the chain early.
    return today->Collect()
        .ContinueWith([](Rx::Unit) { return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.25)); })
        .ContinueWith([this, nextDay, alive = Token()](std::int64_t) -> Rx::Observable<Rx::Unit> {
            // Checked again because the pop-up or its parts may have gone while the items flew; a
            // unit still completes the animation for its caller.
            if (!alive || !_progressView || !currentRewardView_) {
                return Rx::Observable<>::ReturnUnit();
            }
            return _progressView->Collect(nextDay, currentRewardView_->GetDayTarget());
        });
}

void LogInBonusRewardPopUpView::SetData(const Api::BonusReward& bonusReward) {
    if (_badge) {
        _badge->SetActive(false);
    }
    if (_rewardView) {
        _rewardView->SetPayout(
            std::vector<Api::RewardItem>(bonusReward.payout().begin(), bonusReward.payout().end()));
    }
}

void LogInBonusRewardPopUpView::SetPopupActive(bool active) {
    const int count = _rewardView ? _rewardView->ActiveRewardsCount : 0;
    const std::string line =
        fmt::format("LogInBonusRewardPopUpView::SetPopupActive({0}): {1}", active, count);
    // An empty reward view is logged as an error but does not stop the call: input and the base
    // class still get the requested state.
    if (count < 1) {
        Log::Error(line);
    } else {
        Log::Info(line);
    }
    SetInputActive(active);
    Application::LogInBonusRewardPopUpView::SetPopupActive(active);
}

void LogInBonusRewardPopUpView::Confirm() {
    // Played before the base class confirms, and the same sound as on appearing.
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::RewardPopupAppearance);
    }
    Application::LogInBonusRewardPopUpView::Confirm();
}

Rx::Observable<Rx::Unit> LogInBonusRewardPopUpView::PlayCollectAnimation() {
    // Without a reward view the animation completes at once, so confirming does not wait on it.
    return _rewardView ? _rewardView->Collect() : Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Application::Views
