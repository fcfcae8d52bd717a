#pragma once

#include "framework/contracts/IMiniGameContainerService.h"

namespace Tovak::Framework {

// A scene with no bingo round under its mini game: no round has started, nothing is left to win, no
// round's end runs, and the mini game's calls do nothing.
class NullMiniGameContainerService final : public IMiniGameContainerService {
public:
    Core::Event<MiniGameState>& MiniGameStateChanged() override { return miniGameStateChanged_; }
    Core::DateTime RoundStartTime() const override { return {}; }
    bool IsRoundStarted() const override { return false; }
    bool IsLiveShow() const override { return false; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return bingoLeft_; }
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override { return finishing_; }
    void SendSpinAnalytics() override {}
    void MiniGameAnimationsFinished() override {}
    void SetRoundTimerActive(bool) override {}

private:
    Core::Event<MiniGameState> miniGameStateChanged_;
    Rx::ReactiveProperty<int> bingoLeft_{0};
    Rx::ReactiveProperty<bool> finishing_{false};
};

}  // namespace Tovak::Framework
