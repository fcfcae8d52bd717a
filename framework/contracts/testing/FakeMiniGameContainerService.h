#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IMiniGameContainerService.h"

namespace Tovak::Framework {

// The round's side of the mini game with values a test sets; records the calls as lines
// ("SendSpinAnalytics", "MiniGameAnimationsFinished", "SetRoundTimerActive(true)") in calls, which a
// test may share with other fakes.
class FakeMiniGameContainerService final : public IMiniGameContainerService {
public:
    Core::Event<MiniGameState>& MiniGameStateChanged() override { return miniGameStateChanged; }
    Core::DateTime RoundStartTime() const override { return roundStartTime; }
    bool IsRoundStarted() const override { return isRoundStarted; }
    bool IsLiveShow() const override { return isLiveShow; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return bingoLeft; }
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override {
        return isRoundFinishRoutineInProgress;
    }
    void SendSpinAnalytics() override { calls->emplace_back("SendSpinAnalytics"); }
    void MiniGameAnimationsFinished() override { calls->emplace_back("MiniGameAnimationsFinished"); }
    void SetRoundTimerActive(bool active) override {
        calls->push_back(std::string("SetRoundTimerActive(") + (active ? "true" : "false") + ")");
    }

    Core::Event<MiniGameState> miniGameStateChanged;
    Core::DateTime roundStartTime;
    bool isRoundStarted = false;
    bool isLiveShow = false;
    Rx::ReactiveProperty<int> bingoLeft{0};
    Rx::ReactiveProperty<bool> isRoundFinishRoutineInProgress{false};
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Framework
