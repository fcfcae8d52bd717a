#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "mocks/scenes/minigame/IMiniGameTester.h"
#include "net/MiniGameConfiguration.h"
#include "platform/di/Declarations.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Api {
class MiniGameResponse;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// The test scenes' round as the mini game sees it: no round running, the next one always two minutes away,
// 100 bingos left; the states only the tester pushes. It owns the canned configuration and publishes it on
// its own event one frame after its start (the next-frame step ends with the service).
class MockMiniGameApiService final : public Framework::ADisposableService,
                                     public Framework::IMiniGameContainerService,
                                     public IMiniGameTester {
public:
    using Interfaces = Di::Interfaces<Framework::IMiniGameContainerService, IMiniGameTester>;

    MockMiniGameApiService();

    void Initialize() override;
    void Dispose() override;

    // IMiniGameContainerService
    Core::Event<Framework::MiniGameState>& MiniGameStateChanged() override { return miniGameStateChanged_; }
    Core::DateTime RoundStartTime() const override;
    bool IsRoundStarted() const override { return false; }
    bool IsLiveShow() const override { return false; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return bingoLeft_; }
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override {
        return isRoundFinishRoutineInProgress_;
    }
    void SendSpinAnalytics() override;
    void MiniGameAnimationsFinished() override {}
    void SetRoundTimerActive(bool active) override;

    // IMiniGameTester
    void SetMiniGameBrokenActive(bool broken) override;
    void SetMiniGameState(Framework::MiniGameState state) override { miniGameStateChanged_.Raise(state); }
    void ShowGetReadyPanel() override {
        miniGameStateChanged_.Raise(Framework::MiniGameState::GetReadyForBingo);
    }

    // The class's own configuration event, which no interface carries.
    Core::Event<const std::shared_ptr<const Net::MiniGameConfiguration>&>& MiniGameConfigReceived() {
        return miniGameConfigReceived_;
    }
    const std::shared_ptr<const Net::MiniGameConfiguration>& Configuration() const { return configuration_; }
    // The canned spin: both slots drawn by the reels' weights.
    std::shared_ptr<Api::MiniGameResponse> SpinMiniGame() const;

private:
    std::shared_ptr<const Net::MiniGameConfiguration> configuration_;
    Core::Event<Framework::MiniGameState> miniGameStateChanged_;
    Core::Event<const std::shared_ptr<const Net::MiniGameConfiguration>&> miniGameConfigReceived_;
    Rx::ReactiveProperty<int> bingoLeft_{100};
    Rx::ReactiveProperty<bool> isRoundFinishRoutineInProgress_{false};
    Rx::CompositeDisposable steps_;
};

}  // namespace Tovak::Mock
