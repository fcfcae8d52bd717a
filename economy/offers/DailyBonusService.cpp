/*
 * Fetches the daily bonus, counts down to it, shows its pop-up and collects it. ShowDailyBonus
 * fetches first, then opens the pop-up with nextReward_; the pop-up's callback runs
 * ApplyDailyBonus, whose answer sets the next collect time. That time, collectTime_, decides
 * readiness and drives a one-second timer that publishes what is left through timeToCollect_. The
 * fetch and collect streams are deferred, so they do nothing until subscribed, and their late
 * callbacks check a liveness token before touching the service.
 */
#include "economy/offers/DailyBonusService.h"

#include <utility>

#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "platform/core/FrameLoop.h"
#include "protocol/DailyBonusResponseData.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/DailyBonusResponse.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;
using Stream = Rx::Observable<Rx::Unit>;

constexpr Core::TimeSpan OneSecond = Core::TimeSpan::FromTicks(Core::TimeSpan::TicksPerSecond);

// Readiness, countdown and announced delay all read this one clock, so they agree with each other.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// A template because rewards are totalled both from an answer's protobuf field and from the copy
// held in nextReward_.
template <class Items>
std::int32_t Total(const Items& items, Api::ItemId item) {
    return Api::RewardItemListExtensions::TotalAmount(items, item);
}

void SendDailyBonusAnalytic(const google::protobuf::RepeatedPtrField<Api::RewardItem>& reward) {
    Framework::AnalyticsData data;
    data.Set("coins_amount", Total(reward, Api::Coins));
    data.Set("credits_amount", Total(reward, Api::BingoCredits));
    data.Set("slot_bucks_amount", Total(reward, Api::DiveVoded));
    data.Set("golden_balls_amount", Total(reward, Api::GoldenBallTokens));
    data.Set("lucky_coins_amount", Total(reward, Api::LuckyCoins));
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::daily_bonus, std::move(data));
}

}  // namespace

DailyBonusService::DailyBonusService(std::shared_ptr<IEconomyPopUps> popUps,
                                     std::shared_ptr<Net::IApplicationApiService> api,
                                     std::shared_ptr<ICrmTriggerService> crm,
                                     std::shared_ptr<Net::IEventStatusService> eventStatus,
                                     std::shared_ptr<Framework::IInventoryViewModel> inventory)
    : popUps_(std::move(popUps)),
      api_(std::move(api)),
      crm_(std::move(crm)),
      eventStatus_(std::move(eventStatus)),
      inventory_(std::move(inventory)) {}

DailyBonusService::~DailyBonusService() {
    // Covers a service destroyed without Dispose; after Dispose the timer is already gone and this
    // does nothing.
    StopCountdown();
}

void DailyBonusService::Initialize() {
    AService::Initialize();
    // Forced, so subscribers are told even when the value was zero already.
    timeToCollect_.SetValueAndForceNotify(Core::TimeSpan());
    isInitialized_ = false;
}

void DailyBonusService::Dispose() {
    // Killed first, so a callback arriving during the teardown finds the token dead and leaves the
    // members alone.
    alive_.Kill();
    AService::Dispose();
    StopCountdown();
}

// Keeps side work that no returned stream waits for, such as the inventory refresh, disposable
// along with the service.
void DailyBonusService::Track(Rx::Disposable subscription) {
    if (DisposeWithService) {
        DisposeWithService->Add(std::move(subscription));
    }
}

bool DailyBonusService::IsDailyBonusReady() const {
    // With no known time the bonus counts as ready, which lets the first ShowDailyBonus through to
    // ask the server. The exact moment counts too: a difference of 0 ticks is ready, 1 tick is
    // not.
    return !collectTime_ || (*collectTime_ - UtcNow()).Ticks() <= 0;
}

Stream DailyBonusService::GetDailyBonusInfo(int retry) {
    return Rx::Observable<>::Defer([this, alive = alive_.Token(), retry] {
        return api_->GetDailyBonusInfo().Take(1).ContinueWith(
            [this, alive, retry](const std::shared_ptr<Api::DailyBonusResponse>& answer) -> Stream {
                // Completes without a value, so the continuation in ShowDailyBonus gets nothing to
                // open a pop-up with.
                if (!alive || !answer) {
                    return Rx::Observable<>::Empty();
                }
                // A date that fails to parse throws; the exception is passed on as an error of the
                // stream.
                try {
                    return TakeFetchAnswer(answer, retry);
                } catch (...) {
                    return Rx::Observable<>::Throw(std::current_exception());
                }
            });
    });
}

// Replaces the stored reward before anything can fail, so a bad date still leaves the new reward
// in place. The retry argument limits the repeat to one: 0 may ask again, 1 takes the answer as it
// is.
Stream DailyBonusService::TakeFetchAnswer(const std::shared_ptr<Api::DailyBonusResponse>& answer, int retry) {
    nextReward_.assign(answer->reward().begin(), answer->reward().end());
    if (answer->can_collect()) {
        timeToCollect_.SetValueAndForceNotify(Core::TimeSpan());
    } else {
        const Core::DateTime now = UtcNow();
        // Strict: text of another form, empty text included, fails the fetch.
        const Core::DateTime next = Framework::DateTimeUtils::ParseFromIso(answer->next_reward_time());
        SetDailyBonusCollectTime(next);
        if ((next - now).Ticks() > 0) {
            // For example, a next time 90 seconds ahead publishes 90 seconds here. One 2 seconds
            // behind goes to the branch below, waits a second and fetches with retry 1; if that
            // time has passed as well, the answer is accepted and reported.
            timeToCollect_.SetValueAndForceNotify(next - now);
        } else if (retry == 0) {
            // The server's next time has passed already: ask once more a second later.
            return Rx::Observable<>::Timer(OneSecond, Core::TimeKind::Unscaled)
                .ContinueWith([this, alive = alive_.Token()](std::int64_t) -> Stream {
                    return alive ? GetDailyBonusInfo(1) : Rx::Observable<>::Empty();
                });
        }
    }
    // Without a reward neither dataChanged_ nor onInitialize_ is raised, and ShowDailyBonus opens
    // no pop-up, yet the stream still completes normally.
    if (nextReward_.empty()) {
        Log::Error("Daily bonus reward is null or empty. Check pay rules.");
        return Rx::Observable<>::ReturnUnit();
    }
    // The flag tells listeners a fetched answer (false) from a collected one (true).
    dataChanged_.RaiseSafe(Api::DailyBonusResponseData(answer), false);
    if (!isInitialized_) {
        isInitialized_ = true;
        onInitialize_.RaiseSafe();
    }
    return Rx::Observable<>::ReturnUnit();
}

void DailyBonusService::SetDailyBonusCollectTime(std::optional<Core::DateTime> time) {
    collectTime_ = time;
    // A time already reached starts no timer and announces nothing. A timer still running from
    // before stops itself on its next tick, when CheckExpirationTime sees the new time.
    if (IsDailyBonusReady()) {
        return;
    }
    // The old timer goes first, so that at most one countdown runs.
    StopCountdown();
    collectTimer_ = Rx::Observable<>::Interval(OneSecond, Core::TimeKind::Unscaled)
                        .Subscribe([this, alive = alive_.Token()](std::int64_t) {
                            if (alive) {
                                CheckExpirationTime();
                            }
                        });
    if (collectTime_) {
        // The daily bonus notification is scheduled from this delay.
        onNextBonusDateReceived_.RaiseSafe(*collectTime_ - UtcNow());
    }
    // Publishes the remaining time now; the timer's first tick comes only a second later.
    CheckExpirationTime();
}

void DailyBonusService::CheckExpirationTime() {
    // Computed from the clock on each tick rather than counted down, so late ticks add no drift.
    // The last value may be below zero: a tick 0.4 seconds late publishes -0.4 seconds, then stops
    // the timer.
    const Core::TimeSpan left = collectTime_ ? *collectTime_ - UtcNow() : Core::TimeSpan();
    timeToCollect_.SetValueAndForceNotify(left);
    if (left.Ticks() <= 0) {
        StopCountdown();
    }
}

void DailyBonusService::StopCountdown() {
    if (collectTimer_) {
        // The member is emptied before the disposal, so a nested call finds no timer. This also
        // runs from inside the timer's own tick, through CheckExpirationTime.
        Rx::Disposable timer = std::move(*collectTimer_);
        collectTimer_.reset();
        timer.Dispose();
    }
}

Stream DailyBonusService::ShowDailyBonus() {
    return Rx::Observable<>::Defer([this, alive = alive_.Token()]() -> Stream {
        if (!alive || !IsDailyBonusReady()) {
            return Rx::Observable<>::ReturnUnit();
        }
        return GetDailyBonusInfo(0).ContinueWith([this, alive](Rx::Unit) -> Stream {
            if (!alive || nextReward_.empty()) {
                return Rx::Observable<>::ReturnUnit();
            }
            // Raised before the pop-up opens and whether or not the player collects; the pending
            // notification is cancelled on it.
            onDailyBonusShowed_.RaiseSafe();
            return popUps_->ShowDailyBonusRewardPopUp(nextReward_, [this, alive]() -> Stream {
                return alive ? ApplyDailyBonus() : Rx::Observable<>::ReturnUnit();
            });
        });
    });
}

Stream DailyBonusService::ApplyDailyBonus() {
    return Rx::Observable<>::Defer([this, alive = alive_.Token()]() -> Stream {
        if (!alive) {
            return Rx::Observable<>::Empty();
        }
        isDailyBonusApplied_ = true;
        return api_->CollectDailyBonus()
            .Take(1)
            .ContinueWith([this, alive](const std::shared_ptr<Api::DailyBonusResponse>& answer) -> Stream {
                if (!alive || !answer) {
                    return Rx::Observable<>::Empty();
                }
                try {
                    return TakeCollectAnswer(answer);
                } catch (...) {
                    return Rx::Observable<>::Throw(std::current_exception());
                }
            })
            .Catch([this, alive](std::exception_ptr error) -> Stream {
                Log::Error("Daily bonus collection failed", error);
                return alive ? ShowCollectError() : Rx::Observable<>::ReturnUnit();
            })
            .DoOnCompleted([this, alive] {
                if (alive) {
                    Track(inventory_->UpdateInventory(false).Subscribe());
                }
            });
    });
}

Stream DailyBonusService::TakeCollectAnswer(const std::shared_ptr<Api::DailyBonusResponse>& answer) {
    if (answer->reward().empty()) {
        // Subscribed on the side: the returned stream completes without waiting for this pop-up,
        // unlike the one shown for a failure.
        Track(ShowCollectError().Subscribe());
        return Rx::Observable<>::ReturnUnit();
    }
    crm_->TriggerCrmPopup(Api::daily_reward_claimed);
    SendDailyBonusAnalytic(answer->reward());
    // Looks at the reward fetched earlier, not at the one in this answer.
    if (Total(nextReward_, Api::GoldenBallTokens) > 0) {
        Track(eventStatus_->UpdateEventStatus().Subscribe(
            [](Rx::Unit) {},
            [](std::exception_ptr error) { Log::Error("Event status update failed", error); }, [] {}));
    }
    // An unreadable date throws here, after the trigger and the analytics have gone out; the
    // caller then shows the collect error and dataChanged_ is not raised.
    SetDailyBonusCollectTime(Framework::DateTimeUtils::ParseFromIso(answer->next_reward_time()));
    dataChanged_.RaiseSafe(Api::DailyBonusResponseData(answer), true);
    // Needed when the new time has already passed: SetDailyBonusCollectTime then returns early,
    // and this call publishes the value and stops an old timer.
    CheckExpirationTime();
    return Rx::Observable<>::ReturnUnit();
}

Stream DailyBonusService::ShowCollectError() {
    // With no generic pop-up available the error is dropped quietly and the stream still
    // completes.
    if (!GenericPopUpViewModel) {
        return Rx::Observable<>::ReturnUnit();
    }
    return GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::DailyBonusCollectError, {});
}

}  // namespace Tovak::Application
