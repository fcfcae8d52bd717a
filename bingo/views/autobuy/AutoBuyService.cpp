/*
 * Runs the automatic-buying switch as a small state machine around one replaceable countdown. A
 * join of a game restores or clears the switch from storage and arms the countdown, and the
 * countdown ends in an event that asks for the purchase. When no purchase can be timed yet, a
 * per-frame watch takes the countdown's place until a new start time appears. Timer and watch
 * share one serial disposable, so setting either ends the other.
 */
#include "bingo/views/autobuy/AutoBuyService.h"

#include <optional>
#include <utility>

#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/views/autobuy/AutoBuyData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/time/DateTimeHelper.h"
#include "net/IBingoApiService.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

constexpr const char* ContextProperty = "autobuy";

}  // namespace

void AutoBuyService::Init(std::shared_ptr<Framework::IKeyValueStorage> preferences,
                          std::shared_ptr<IBingoViewModel> bingoViewModel,
                          std::shared_ptr<Net::IBingoApiService> bingoApi) {
    preferences_ = std::move(preferences);
    bingoViewModel_ = std::move(bingoViewModel);
    bingoApi_ = std::move(bingoApi);
}

void AutoBuyService::Initialize() {
    AService::Initialize();
    Rx::Observable<>::FromEvent(bingoApi_->GameJoined())
        .Subscribe([this](const auto&) {
            // Loading comes first because the countdown does nothing while the switch is off.
            LoadSettings();
            SetupAutoBuyCountdown();
        })
        .AddTo(*DisposeWithService);
    Rx::Observable<>::FromEvent(bingoApi_->RoundFinished())
        .Subscribe([this](const auto&) {
            if (_isAutoBuyActive && !IsAutoBuyFeatureAvailable()) {
                DisableAutoBuy("feature_disabled", true);
            }
        })
        .AddTo(*DisposeWithService);
}

void AutoBuyService::Dispose() {
    // Stored while the switch is still on, so that a re-join of the round finds it on. The
    // disabling that follows passes false, since saving there would overwrite this with an off
    // switch.
    StoreAutoBuyData();
    DisableAutoBuy("room_exit", false);
    _autoBuyCountdownDisposable.Dispose();
    AService::Dispose();
}

// With no round rules at hand the feature counts as unavailable, so a round finishing then
// switches automatic buying off as well.
bool AutoBuyService::IsAutoBuyFeatureAvailable() const {
    const Api::RoundRules* rules = bingoViewModel_->RoundRules();
    return rules != nullptr && rules->is_autobuy_available();
}

void AutoBuyService::EnableAutoBuy(const std::string& trigger) {
    if (_isAutoBuyActive) {
        return;
    }
    _isAutoBuyActive = true;
    Logging::GlobalContext::Set(ContextProperty, true);
    // Must come before the countdown: with the start near, the countdown triggers at once, and the
    // trigger does nothing unless something is stored under the key.
    StoreAutoBuyData();
    SetupAutoBuyCountdown();
    SendSwitch(true, trigger);
}

void AutoBuyService::DisableAutoBuy(const std::string& trigger, bool saveData) {
    if (!_isAutoBuyActive) {
        return;
    }
    _isAutoBuyActive = false;
    _autoBuyCountdownDisposable.Set(Rx::Disposable());
    Logging::GlobalContext::Set(ContextProperty, false);
    if (saveData) {
        StoreAutoBuyData();
    }
    SendSwitch(false, trigger);
}

void AutoBuyService::ResetAutoBuyCountdown() {
    if (_isAutoBuyActive) {
        SetupAutoBuyCountdown();
    }
}

void AutoBuyService::LoadSettings() {
    const AutoBuyData stored = preferences_->Load<AutoBuyData>(AutoBuyDataStorageKey).value_or(AutoBuyData());
    const std::optional<std::string> roundId = bingoViewModel_->RoundId();
    if (stored.IsAutobuyCurrentlyActive && roundId && stored.CurrentRoundId == *roundId) {
        EnableAutoBuy("restore_session");
        return;
    }
    // Cleared directly instead of through DisableAutoBuy, so that a join without a matching stored
    // round neither sends a switch event nor writes to the storage.
    _isAutoBuyActive = false;
    _autoBuyCountdownDisposable.Set(Rx::Disposable());
    Logging::GlobalContext::Set(ContextProperty, false);
}

void AutoBuyService::StoreAutoBuyData() {
    AutoBuyData data;
    data.IsAutobuyCurrentlyActive = _isAutoBuyActive;
    data.CurrentRoundId = bingoViewModel_->RoundId().value_or("");
    preferences_->Store<AutoBuyData>(AutoBuyDataStorageKey, data);
}

void AutoBuyService::SetupAutoBuyCountdown() {
    if (!_isAutoBuyActive) {
        return;
    }
    _autoBuyCountdownDisposable.Set(Rx::Disposable());
    const Core::DateTime now = Framework::DateTimeHelper::UtcServerTime();
    const Core::DateTime start = bingoViewModel_->RoundStartTime();
    // Cards already held mean this round is bought, and a start equal to now counts as begun; both
    // wait for another round.
    if (bingoViewModel_->Cards().Count() != 0 || !(start > now)) {
        WaitForNextRoundStart();
        return;
    }
    // A start 12 s ahead gives a wait of 7 s; one 3 s ahead gives -2 s, and the purchase is asked
    // for immediately.
    const Core::TimeSpan wait = (start - now) - Core::TimeSpan::FromSeconds(AutoBuyTriggerTimeBeforeRound);
    if (wait <= Core::TimeSpan()) {
        TriggerAutoBuy();
        return;
    }
    _autoBuyCountdownDisposable.Set(
        Rx::Observable<>::Timer(wait).Subscribe([this](std::int64_t) { TriggerAutoBuy(); }));
}

void AutoBuyService::WaitForNextRoundStart() {
    // Holds the last start time seen, shared with the lambda across frames. It begins empty, so
    // the first frame checks the current start too; after that the check runs when the time
    // changes.
    auto taken = std::make_shared<std::optional<Core::DateTime>>();
    _autoBuyCountdownDisposable.Set(Rx::Observable<>::EveryUpdate().Subscribe([this, taken](std::int64_t) {
        const Core::DateTime start = bingoViewModel_->RoundStartTime();
        if (*taken == start) {
            return;
        }
        *taken = start;
        if (start > Framework::DateTimeHelper::UtcServerTime() && bingoViewModel_->Cards().Count() == 0) {
            SetupAutoBuyCountdown();
        }
    }));
}

// Does not arm another countdown; the next one comes from a join, a reset or switching on again.
void AutoBuyService::TriggerAutoBuy() {
    if (!_isAutoBuyActive || !preferences_->LoadText(AutoBuyDataStorageKey)) {
        return;
    }
    autoBuyPurchaseMade_.Raise();
}

void AutoBuyService::SendSwitch(bool on, const std::string& trigger) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::autobuy_switch,
        Framework::AnalyticsData{{"autoplay", on ? "ON" : "OFF"}, {"trigger", trigger}});
}

}  // namespace Tovak::BingoClient
