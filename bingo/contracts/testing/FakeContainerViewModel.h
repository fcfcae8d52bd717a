#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IContainerViewModel.h"

namespace Tovak::BingoClient {

// Records "SetGameState(InGame)", "ScheduleNextBallCallDue(9s)", "Rejoin" and, when a watchdog handle is
// disposed, "DisposeNextBallCallDue(9s)" in calls, which a test may share with other fakes.
class FakeContainerViewModel final : public IContainerViewModel {
public:
    Core::Event<>& ConnectionLost() override { return connectionLost; }
    Core::Event<>& OnGameLoaded() override { return onGameLoaded; }
    void SetGameState(BingoClient::GameState state) override;
    Rx::Disposable ScheduleNextBallCallDue(Core::TimeSpan delay) override;
    void Rejoin() override { calls->push_back("Rejoin"); }

    // The watchdogs whose handles are not disposed yet, by due time, in scheduling order.
    std::vector<Core::TimeSpan> RunningWatchdogs() const;

    Core::Event<> connectionLost;
    Core::Event<> onGameLoaded;
    BingoClient::GameState gameState = BingoClient::GameState::WaitingToStart;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    struct Watchdog {
        Core::TimeSpan delay;
        bool running = true;
    };
    std::vector<std::shared_ptr<Watchdog>> watchdogs_;
};

}  // namespace Tovak::BingoClient
