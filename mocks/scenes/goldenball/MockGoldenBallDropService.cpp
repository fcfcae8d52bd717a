/*
 * Plays the canned event in memory, with short timers in place of server replies. Drop checks the
 * balance and, after the delay, takes the tokens and raises EventConfigChanged; bumper hits then
 * charge the bumpers, and TriggerHit banks the landing's points and schedules ResetGame, which
 * clears the drop's bumpers and raises OnGameReset. The event data is null until the first load,
 * so the getters that read it fall back to an empty or neutral value.
 */
#include "mocks/scenes/goldenball/MockGoldenBallDropService.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/logging/Log.h"
#include "mocks/NotSupportedException.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"

namespace Tovak::Mock {
namespace {

using Framework::Log;

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

std::string MockGoldenBallDropService::EventId() const {
    return _eventStatus ? _eventStatus->event_id() : std::string();
}

int MockGoldenBallDropService::GoldenBallsAmount() const {
    return _eventStatus ? _eventStatus->golden_ball_tokens_balance() : 0;
}

int MockGoldenBallDropService::Multiplier() const {
    // A factor of 1 stands in until there is a list, so charging and pricing have a usable value
    // before the load.
    if (!_eventStatus || _eventStatus->game_config().multipliers().empty()) {
        return 1;
    }
    const auto& multipliers = _eventStatus->game_config().multipliers();
    // Index 3 in 1, 2, 3, 5, 10, 25 gives 5. An index past the end, possible when it was set
    // before the load, reads the first entry.
    return multipliers[multiplierIndex_ < multipliers.size() ? multiplierIndex_ : 0];
}

std::vector<Api::GoldenBallMilestone> MockGoldenBallDropService::Milestones() const {
    if (!_eventStatus) {
        return {};
    }
    return {_eventStatus->milestones().begin(), _eventStatus->milestones().end()};
}

std::vector<int> MockGoldenBallDropService::Baskets() const {
    if (!_eventStatus) {
        return {};
    }
    return {_eventStatus->game_config().holes_points().begin(),
            _eventStatus->game_config().holes_points().end()};
}

// Before the load there is nothing to complete.
bool MockGoldenBallDropService::IsCompleted() const {
    if (!_eventStatus || _eventStatus->milestones().empty()) {
        return false;
    }
    const auto& milestones = _eventStatus->milestones();
    // Relies on the last milestone being the highest: with 1600 there, 1599 points are not enough
    // and 1600 are.
    return points_ >= milestones[milestones.size() - 1].required_points();
}

bool MockGoldenBallDropService::IsActive() const {
    return !EventId().empty() && !IsCompleted() && !IsEnded();
}

// A day out, so that the canned event runs while the scene is open.
Core::DateTime MockGoldenBallDropService::GetEndTime() const {
    return UtcNow() + Core::TimeSpan::FromDays(1);
}

bool MockGoldenBallDropService::IsEnded() const {
    // The end is worked out afresh at each call, a day from now, so it keeps moving ahead of the
    // clock and the event does not run out.
    return GetEndTime() < UtcNow();
}

void MockGoldenBallDropService::SetMultiplier(int multiplierIndex) {
    const bool loaded = _eventStatus && _eventStatus->has_game_config();
    // With six multipliers, stepping on from index 5 asks for 6 and lands on 0, so 25 is followed
    // by 1. Before the load the index is kept unchecked, and Multiplier copes with it.
    multiplierIndex_ =
        loaded && multiplierIndex >= _eventStatus->game_config().multipliers_size() ? 0 : multiplierIndex;
}

int MockGoldenBallDropService::TriggerBumper(Api::GoldenBallBumper& bumper) {
    const int sum = bumper.points() + Multiplier();
    bumper.set_points(sum);
    // At multiplier 5, a bumper holding 8 of 10 reaches 13: it empties to 0, the surplus 3 is
    // dropped, the counter rises by one and the method returns 10. The log line below comes after
    // this step and so shows 0 for a bumper that has just filled.
    if (sum >= bumper.required_points()) {
        bumper.set_points(0);
        bumper.set_completed_counter(bumper.completed_counter() + 1);
    }
    Log::Debug(fmt::format("MockGoldenBallDropService::TriggerBumper({0}): {1} / {2}, {3}", bumper.index(),
                           bumper.points(), bumper.required_points(), bumper.completed_counter()));
    for (const Bumper& held : EventBumpers()) {
        if (held.get() == &bumper) {
            _activeBumpers.emplace(bumper.index(), held);
        }
    }
    return std::clamp(sum, 0, bumper.required_points());
}

void MockGoldenBallDropService::TriggerHit(int, int, int points, int) {
    // The basket's value is already the hole's points times the multiplier.
    points_ += points;
    // The points count at once, so IsCompleted can turn true before OnGameReset is raised.
    ResetGame();
}

void MockGoldenBallDropService::ClaimCardPrize(const std::string&, const Api::CellPrize&) {
    throw NotSupportedException("MockGoldenBallDropService::ClaimCardPrize");
}

void MockGoldenBallDropService::TrySendCachedResult() {
    throw NotSupportedException("MockGoldenBallDropService::TrySendCachedResult");
}

Rx::Observable<bool> MockGoldenBallDropService::Drop() {
    const int multiplier = Multiplier();
    const int balance = GoldenBallsAmount();
    // A balance equal to the multiplier is enough: 5 tokens pay for a drop at 5.
    if (balance < multiplier) {
        Log::Warn(fmt::format("Not enough golden balls. Required: {0}, Available: {1}", multiplier, balance));
        return Rx::Observable<>::Return(false);
    }
    // The tokens are taken inside the stream, so the charge happens when the timer fires for a
    // subscriber, not when Drop returns.
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ReplySeconds))
        .Select([this, alive = Alive()](std::int64_t) {
            // The caller holds this stream and may keep it longer than the service lives, so the
            // token is tested before any member is touched; a dead service yields false.
            if (alive && _eventStatus) {
                _eventStatus->set_golden_ball_tokens_balance(_eventStatus->golden_ball_tokens_balance() -
                                                             Multiplier());
                EventConfigChanged().Raise();
            }
            return static_cast<bool>(alive);
        });
}

void MockGoldenBallDropService::ResetGame() {
    // This subscription belongs to the service and ends with it, which is why the callback uses
    // members without a liveness token.
    DisposeWithService->Add(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ReplySeconds)).Subscribe([this](std::int64_t) {
            // Read before the counters are cleared below, or it would be false every time.
            const bool completed =
                std::any_of(_activeBumpers.begin(), _activeBumpers.end(),
                            [](const auto& held) { return held.second->completed_counter() > 0; });
            for (const Bumper& bumper : EventBumpers()) {
                bumper->set_completed_counter(0);
            }
            _activeBumpers.clear();
            OnGameReset().Raise(completed);
        }));
}

}  // namespace Tovak::Mock
