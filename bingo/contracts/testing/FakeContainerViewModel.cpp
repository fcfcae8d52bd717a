/*
 * Logs the container's requests as text and keeps a shared record for each scheduled watchdog. The
 * fake's list and the returned handle hold the same record, so disposing the handle takes the
 * watchdog out of RunningWatchdogs. No timer runs here, so a delay is only remembered.
 */
#include "bingo/contracts/testing/FakeContainerViewModel.h"

#include <fmt/format.h>

namespace Tovak::BingoClient {

namespace {

// Whole seconds print without a fraction: 9 gives "9s" and 29.5 gives "29.5s".
std::string Seconds(Core::TimeSpan span) {
    return fmt::format("{}s", span.TotalSeconds());
}

}  // namespace

void FakeContainerViewModel::SetGameState(BingoClient::GameState state) {
    gameState = state;
    // Any state other than InGame is logged as WaitingToStart.
    calls->push_back(state == BingoClient::GameState::InGame ? "SetGameState(InGame)"
                                                             : "SetGameState(WaitingToStart)");
}

Rx::Disposable FakeContainerViewModel::ScheduleNextBallCallDue(Core::TimeSpan delay) {
    calls->push_back("ScheduleNextBallCallDue(" + Seconds(delay) + ")");
    auto watchdog = std::make_shared<Watchdog>(Watchdog{delay});
    watchdogs_.push_back(watchdog);
    // Captures the record and the log by shared pointer instead of this, so the handle can be
    // disposed after the fake is gone. It writes to the log that calls pointed to at scheduling
    // time.
    return Rx::Disposable::Create([watchdog, log = calls] {
        // The flag lets only the first disposal write to the log.
        if (watchdog->running) {
            watchdog->running = false;
            log->push_back("DisposeNextBallCallDue(" + Seconds(watchdog->delay) + ")");
        }
    });
}

std::vector<Core::TimeSpan> FakeContainerViewModel::RunningWatchdogs() const {
    std::vector<Core::TimeSpan> running;
    for (const auto& watchdog : watchdogs_) {
        if (watchdog->running) {
            running.push_back(watchdog->delay);
        }
    }
    return running;
}

}  // namespace Tovak::BingoClient
