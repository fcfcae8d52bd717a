/*
 * Keeps a start time for each round id and turns the server's text into it, with a fallback so
 * that a caller is never left without a time. A change notice is recorded for whichever round it
 * names, but only one for the current round goes on to the shared state, the ball calls, the
 * offers and the video break.
 */
#include "bingo/RoundStartTimes.h"

#include <fmt/format.h>

#include "bingo/RoundBallCalls.h"
#include "economy/contracts/ICrmViewModel.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/time/DateTimeUtils.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::BingoClient {

namespace {

std::string Iso(Core::DateTime date) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(date);
}

// Reckoned from the moment of the call, so two calls give two different starts.
Core::DateTime FallbackStart() {
    return Framework::DateTimeHelper::UtcServerTime() + Framework::Config::RoundStartFallbackDelay;
}

constexpr Core::TimeSpan Seconds(int seconds) {
    return Core::TimeSpan(seconds * Core::TimeSpan::TicksPerSecond);
}

}  // namespace

RoundStartTimes::RoundStartTimes(BingoRoundState& state, RoundBallCalls& balls,
                                 RoundStartTimesDependencies dependencies)
    : state_(state), balls_(balls), services_(std::move(dependencies)) {}

void RoundStartTimes::SetRoundStartTimer(const std::string& roundId, const std::string& roundStart) {
    Core::DateTime start;
    // An empty text takes the fallback without an error in the log; only a text that is present
    // but unreadable is reported.
    if (roundStart.empty()) {
        start = FallbackStart();
    } else if (auto parsed = Framework::DateTimeUtils::TryParseFromIso(roundStart)) {
        // Marked as UTC because the fallback and the time left are both reckoned from
        // UtcServerTime().
        start = parsed->WithKind(Core::DateTimeKind::Utc);
    } else {
        Framework::Log::Error("SetRoundStartTimer(): the start time '" + roundStart + "' of round '" +
                              roundId + "' cannot be read; the round starts " +
                              fmt::format("{}", Framework::Config::RoundStartFallbackDelay.TotalSeconds()) +
                              " s from now");
        start = FallbackStart();
    }
    Framework::Log::Info(fmt::format("SetRoundStartTimer(): '{0}' Round: '{1}'", Iso(start), roundId));
    // A second announcement for the same round replaces the first.
    roundStartTimeMap_[roundId] = start;
}

Core::DateTime RoundStartTimes::GetRoundStartTimer(const std::string& roundId) const {
    const auto found = roundStartTimeMap_.find(roundId);
    Core::DateTime start;
    if (found == roundStartTimeMap_.end()) {
        Framework::Log::Error("GetRoundStartTimer() time is null for round='" + roundId + "'");
        // The fallback is not stored, so asking again for an unrecorded round gives a later time.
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

void RoundStartTimes::OnRoundStartTimeChanged(const std::shared_ptr<Api::RoundStartTimeChanged>& change) {
    Framework::Log::Warn("OnRoundTimeStartChanged(): '" + change->round_start_time() + "' Round: '" +
                         change->round_id() + "'");
    SetRoundStartTimer(change->round_id(), change->round_start_time());
    // Another round's change stops here, already recorded, and GetRoundStartTimer() will find it
    // later.
    if (!state_.Round || change->round_id() != state_.Round->round_id()) {
        return;
    }
    // Set before the calls below so that they run with the new start already in the shared state.
    // For an unreadable text this is the fallback, so the current round is put off to that time.
    state_.RoundStartTime = GetRoundStartTimer(change->round_id());
    balls_.ScheduleNextBallCallDue();
    services_.Crm->SetRoundStartTime(state_.RoundStartTime);
    services_.VideoBreak->ScheduleFailsafe(state_.RoundStartTime, false);
}

}  // namespace Tovak::BingoClient
