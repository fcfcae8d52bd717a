// Round start times and the state announced to the room's mini game.
#include <algorithm>

#include <fmt/format.h>

#include "bingo/BingoService.h"
#include "bingo/CardViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/time/DateTimeUtils.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::BingoClient {

namespace {

std::string Iso(Core::DateTime date) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(date);
}

// Counted from the server clock at each call, so two calls a second apart give starts a second
// apart.
Core::DateTime FallbackStart() {
    return Framework::DateTimeHelper::UtcServerTime() + Framework::Config::RoundStartFallbackDelay;
}

constexpr Core::TimeSpan Seconds(int seconds) {
    return Core::TimeSpan(seconds * Core::TimeSpan::TicksPerSecond);
}

}  // namespace

// Records a start for the round whatever the text holds. Empty text takes the fallback without an
// error, unreadable text logs one and takes the same fallback. A second call for the same round
// replaces its earlier time. Only the map changes here: roundStartTime_, which the countdowns use,
// is left to the caller.
void BingoService::SetRoundStartTimer(const std::string& roundId, const std::string& roundStart) {
    Core::DateTime start;
    if (roundStart.empty()) {
        start = FallbackStart();
    } else if (auto parsed = Framework::DateTimeUtils::TryParseFromIso(roundStart)) {
        // Marks the parsed time as UTC, to match UtcServerTime, from which it is later subtracted.
        start = parsed->WithKind(Core::DateTimeKind::Utc);
    } else {
        Framework::Log::Error("SetRoundStartTimer(): the start time '" + roundStart + "' of round '" +
                              roundId + "' cannot be read; the round starts " +
                              fmt::format("{}", Framework::Config::RoundStartFallbackDelay.TotalSeconds()) +
                              " s from now");
        start = FallbackStart();
    }
    Framework::Log::Info(fmt::format("SetRoundStartTimer(): '{0}' Round: '{1}'", Iso(start), roundId));
    roundStartTimeMap_[roundId] = start;
}

// A round without a record gets a fallback that is not stored, so asking again gives a later time.
// A caller that needs one steady value must keep the result, as OnRoundStartTimeChanged does in
// roundStartTime_. Each call also logs the whole map.
Core::DateTime BingoService::GetRoundStartTimer(const std::string& roundId) const {
    const auto found = roundStartTimeMap_.find(roundId);
    Core::DateTime start;
    if (found == roundStartTimeMap_.end()) {
        Framework::Log::Error("GetRoundStartTimer() time is null for round='" + roundId + "'");
        start = FallbackStart();
    } else {
        start = found->second;
    }
    Framework::Log::Info(fmt::format("GetRoundStartTimer: '{0}' Round: '{1}'", Iso(start), roundId));
    for (const auto& [id, time] : roundStartTimeMap_) {
        Framework::Log::Info(fmt::format("- item: '{0}' Round: '{1}'", Iso(time), id));
    }
    return start;
}

void BingoService::OnRoundStartTimeChanged(const std::shared_ptr<Api::RoundStartTimeChanged>& change) {
    Framework::Log::Warn("OnRoundTimeStartChanged(): '" + change->round_start_time() + "' Round: '" +
                         change->round_id() + "'");
    // Stored before the check on the current round, so the new time of another round is kept too.
    // Reading it back below then gives the parsed time, or the fallback chosen while storing.
    SetRoundStartTimer(change->round_id(), change->round_start_time());
    if (!round_ || change->round_id() != round_->round_id()) {
        return;
    }
    // Set before the calls below, since the CRM and the video break's failsafe are handed this
    // field.
    roundStartTime_ = GetRoundStartTimer(change->round_id());
    ScheduleNextBallCallDue();
    services_.Crm->SetRoundStartTime(roundStartTime_);
    services_.VideoBreak->ScheduleFailsafe(roundStartTime_, false);
}

// Negative once the start has passed.
Core::TimeSpan BingoService::TimeUntilRoundStart() const {
    return roundStartTime_ - Framework::DateTimeHelper::UtcServerTime();
}

// The comparison is strict: with exactly NotifyRoundStartSeconds left the answer is already false.
bool BingoService::CanPlayMiniGame() const {
    return Framework::DateTimeHelper::UtcServerTime() + Seconds(NotifyRoundStartSeconds) < roundStartTime_;
}

// False without a scheduled round. The search goes through cardsMap_, not cards_, so cards of the
// scheduled round count even while cards_ is empty.
bool BingoService::AnyScheduledRoundCards() const {
    return scheduledRound_ && std::any_of(cardsMap_.begin(), cardsMap_.end(), [this](const auto& entry) {
               return entry.second->RoundId() == scheduledRound_->round_id();
           });
}

// Picks the state from the cards, the balls called and the time left. Without cards it is
// Optional, or Forced when the scheduled round already has some. With cards, no ball called and at
// least NotifyRoundStartSeconds left, it is Forced. Later than that, it is Optional if no card is
// playable; with a playable card no state is raised and only the first-round guide may move on.
void BingoService::UpdateMiniGameState() {
    const bool noCards = cards_.Count() == 0;
    if (noCards || (ballCalls_.Count() == 0 && TimeUntilRoundStart() >= Seconds(NotifyRoundStartSeconds))) {
        const bool optional = noCards && !AnyScheduledRoundCards();
        miniGameStateChanged_.Raise(optional ? Framework::MiniGameState::Optional
                                             : Framework::MiniGameState::Forced);
        // Called without cards as well: it then just cancels a notification left from before.
        ScheduleMiniGameGetReadyNotification();
        // Cards bought early for the guided first round: the guide still moves on when the round starts
        // (nothing else refreshes this state before the first ball, so the guide would stay at its step 2).
        if (!noCards && services_.PostTutorial->IsActiveNow() && AreThereAnyPlayableCards()) {
            MoveFirstRoundGuideAtRoundStart();
        }
        return;
    }
    if (!AreThereAnyPlayableCards()) {
        miniGameStateChanged_.Raise(Framework::MiniGameState::Optional);
        return;
    }
    if (services_.PostTutorial->IsActiveNow()) {
        MoveFirstRoundGuideAtRoundStart();
    }
}

void BingoService::MoveFirstRoundGuideAtRoundStart() {
    // The collection prizes are looked up when the step runs, not when the timer is set, so prizes
    // that arrive during the wait still hold the guide back.
    auto moveOn = [this] {
        if (services_.Collections->HasCollectionPrizes()) {
            return;
        }
        services_.PostTutorial->TrySetStep(4);
        services_.PostTutorial->FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_joined,
                                                     false);
    };
    // UpdateMiniGameState can come here many times before the start. Dropping the earlier timer
    // leaves at most one pending, aimed at the latest start time.
    firstRoundJoinedStep_.Dispose();
    const Core::TimeSpan left = TimeUntilRoundStart();
    if (left <= Core::TimeSpan::Zero()) {
        moveOn();
        return;
    }
    firstRoundJoinedStep_ =
        Rx::Observable<>::Timer(left, Core::TimeKind::Scaled).Subscribe([moveOn](std::int64_t) { moveOn(); });
}

// Replaces the pending notification with one for the present start time. Nothing is scheduled
// without cards or when less than DisableMiniGameBeforeRoundStartSeconds is left.
void BingoService::ScheduleMiniGameGetReadyNotification() {
    roundStartNotification_.Dispose();
    const Core::TimeSpan left = TimeUntilRoundStart();
    if (cards_.Count() == 0 || left < Seconds(DisableMiniGameBeforeRoundStartSeconds)) {
        return;
    }
    // With less than NotifyRoundStartSeconds left the difference is negative; the clamp to zero
    // makes the get-ready state due without further delay.
    const Core::TimeSpan wait = std::max(left - Seconds(NotifyRoundStartSeconds), Core::TimeSpan::Zero());
    roundStartNotification_ =
        Rx::Observable<>::Timer(wait, Core::TimeKind::Scaled).Subscribe([this](std::int64_t) {
            miniGameStateChanged_.Raise(Framework::MiniGameState::GetReadyForBingo);
            // Kept in the same field as the first timer, so that a reschedule cancels whichever of
            // the two stages is pending, including the change to Disabled.
            roundStartNotification_ =
                Rx::Observable<>::Timer(Seconds(GetReadyDurationSeconds), Core::TimeKind::Scaled)
                    .Subscribe([this](std::int64_t) {
                        miniGameStateChanged_.Raise(Framework::MiniGameState::Disabled);
                    });
        });
}

void BingoService::SendSpinAnalytics() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void BingoService::MiniGameAnimationsFinished() {
    miniGameAnimationsFinished_.OnNext(Rx::Unit());
}

}  // namespace Tovak::BingoClient
