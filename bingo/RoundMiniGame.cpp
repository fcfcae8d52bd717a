/*
 * Works out which mini-game state the room should show from the shared round state and the server
 * clock, and announces it through one event. UpdateMiniGameState() is the centre: while there is
 * time before the start it raises Optional or Forced and arms the get-ready timers, and close to
 * the start it mostly just moves the guide on. Each of the two disposables holds at most one
 * pending timer, and rearming drops the former one first.
 */
#include "bingo/RoundMiniGame.h"

#include <algorithm>

#include "bingo/CardViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/rx/Observable.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {

namespace {

constexpr Core::TimeSpan Seconds(int seconds) {
    return Core::TimeSpan(seconds * Core::TimeSpan::TicksPerSecond);
}

}  // namespace

RoundMiniGame::RoundMiniGame(BingoRoundState& state, RoundMiniGameDependencies dependencies)
    : state_(state), services_(std::move(dependencies)) {}

// The timers hold the part by a plain pointer: they end with it.
RoundMiniGame::~RoundMiniGame() {
    Stop();
}

// Raises no state, and does not bar later timers: another UpdateMiniGameState() can arm them
// again.
void RoundMiniGame::Stop() {
    roundStartNotification_.Dispose();
    firstRoundJoinedStep_.Dispose();
}

// Negative once the start has passed, so callers compare it with a limit rather than with
// equality.
Core::TimeSpan RoundMiniGame::TimeUntilRoundStart() const {
    return state_.RoundStartTime - Framework::DateTimeHelper::UtcServerTime();
}

// The comparison is strict: at exactly 8 s left this is false, while UpdateMiniGameState() still
// counts that moment as early.
bool RoundMiniGame::CanPlayMiniGame() const {
    return Framework::DateTimeHelper::UtcServerTime() + Seconds(NotifyRoundStartSeconds) <
           state_.RoundStartTime;
}

bool RoundMiniGame::AnyScheduledRoundCards() const {
    const auto& scheduled = state_.ScheduledRound;
    return scheduled &&
           std::any_of(state_.CardsMap.begin(), state_.CardsMap.end(), [&scheduled](const auto& entry) {
               return entry.second->RoundId() == scheduled->round_id();
           });
}
void RoundMiniGame::UpdateMiniGameState() {
    const bool noCards = state_.Cards.Count() == 0;
    if (noCards ||
        (state_.BallCalls.Count() == 0 && TimeUntilRoundStart() >= Seconds(NotifyRoundStartSeconds))) {
        // Optional needs both no cards now and none for the scheduled round; cards in either place
        // make the game Forced. With cards and 20 s left: Forced now, GetReadyForBingo after 12 s,
        // Disabled 7 s later, 1 s before the start.
        const bool optional = noCards && !AnyScheduledRoundCards();
        miniGameStateChanged_.Raise(optional ? Framework::MiniGameState::Optional
                                             : Framework::MiniGameState::Forced);
        ScheduleMiniGameGetReadyNotification();
        // Cards bought early for the guided first round: the guide still moves on when the round starts
        // (nothing else refreshes this state before the first ball, so the guide would stay at its step 2).
        if (!noCards && services_.PostTutorial->IsActiveNow() && state_.AreThereAnyPlayableCards()) {
            MoveFirstRoundGuideAtRoundStart();
        }
        return;
    }
    // Reached only with cards, and with a ball called or under 8 s left. If some card is playable
    // no state is raised, so get-ready timers already running carry on.
    if (!state_.AreThereAnyPlayableCards()) {
        miniGameStateChanged_.Raise(Framework::MiniGameState::Optional);
        return;
    }
    if (services_.PostTutorial->IsActiveNow()) {
        MoveFirstRoundGuideAtRoundStart();
    }
}

void RoundMiniGame::MoveFirstRoundGuideAtRoundStart() {
    auto moveOn = [this] {
        // Asked when the step is due, not when the timer is armed, so a collection prize that
        // arrives during the wait still holds the guide back.
        if (services_.Collections->HasCollectionPrizes()) {
            return;
        }
        services_.PostTutorial->TrySetStep(4);
        services_.PostTutorial->FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_joined,
                                                     false);
    };
    firstRoundJoinedStep_.Dispose();
    const Core::TimeSpan left = TimeUntilRoundStart();
    // A start already reached gets no timer: the guide moves within this very call.
    if (left <= Core::TimeSpan::Zero()) {
        moveOn();
        return;
    }
    firstRoundJoinedStep_ =
        Rx::Observable<>::Timer(left, Core::TimeKind::Scaled).Subscribe([moveOn](std::int64_t) { moveOn(); });
}

void RoundMiniGame::ScheduleMiniGameGetReadyNotification() {
    // Dropped before the checks below, so a call made after the last card is gone also cancels the
    // old notice.
    roundStartNotification_.Dispose();
    const Core::TimeSpan left = TimeUntilRoundStart();
    if (state_.Cards.Count() == 0 || left < Seconds(DisableMiniGameBeforeRoundStartSeconds)) {
        return;
    }
    const Core::TimeSpan wait = std::max(left - Seconds(NotifyRoundStartSeconds), Core::TimeSpan::Zero());
    roundStartNotification_ =
        Rx::Observable<>::Timer(wait, Core::TimeKind::Scaled).Subscribe([this](std::int64_t) {
            miniGameStateChanged_.Raise(Framework::MiniGameState::GetReadyForBingo);
            // The second stage takes over the same handle, so Stop() or a new schedule ends
            // whichever stage is pending.
            roundStartNotification_ =
                Rx::Observable<>::Timer(Seconds(GetReadyDurationSeconds), Core::TimeKind::Scaled)
                    .Subscribe([this](std::int64_t) {
                        miniGameStateChanged_.Raise(Framework::MiniGameState::Disabled);
                    });
        });
}

void RoundMiniGame::SendSpinAnalytics() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void RoundMiniGame::MiniGameAnimationsFinished() {
    animationsFinished_.OnNext(Rx::Unit());
}

}  // namespace Tovak::BingoClient
