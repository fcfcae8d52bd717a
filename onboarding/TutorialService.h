#pragma once

#include <memory>

#include "framework/AService.h"
#include "onboarding/contracts/ITutorialViewModel.h"

namespace Tovak::Framework {
class IClosableManagerViewModel;
class IInventoryViewModel;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IPlayerViewModel;

// The session's tutorial progress: whether it is finished, its state, the step counter of the skip
// analytics and the last checkpoint sent. It reads the server's flag and checkpoint at every authorisation
// while the player's tutorial is enabled, and tells the server when the tutorial is finished (the finish,
// then checkpoint 1 once the finish succeeded) and when the guided first round starts (checkpoint 0).
class TutorialService final : public Framework::AService, public ITutorialViewModel {
public:
    struct Dependencies {
        std::shared_ptr<Net::IApplicationApiService> Api;
        // None where no back key exists.
        std::shared_ptr<Framework::IClosableManagerViewModel> ClosableManager;
        std::shared_ptr<Framework::IPlayerService> Player;
        std::shared_ptr<IPlayerViewModel> PlayerView;
        std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    };

    explicit TutorialService(Dependencies dependencies);

    void Initialize() override;

    Core::Event<>& OnTutorialTriggered() override { return onTutorialTriggered_; }
    Core::Event<>& OnTutorialJoin() override { return onTutorialJoin_; }
    Core::Event<>& OnTutorialPlayed() override { return onTutorialPlayed_; }
    Core::Event<>& OnTutorialFinished() override { return onTutorialFinished_; }
    Core::Event<Framework::TutorialState>& OnStateChanged() override { return onStateChanged_; }
    Core::Event<>& OnTutorialHostLoading() override { return onTutorialHostLoading_; }
    int Checkpoint() const override { return checkpoint_; }
    Framework::TutorialState CurrentState() const override { return currentState_; }
    void SetCurrentState(Framework::TutorialState state) override;
    void IncrementTutorialStep() override { ++tutorialStep_; }
    void SkipTutorial() override;
    void FinishTutorial() override;
    void JoinTutorial() override;
    void CloseLiveComingSoonPopup() override;
    void TriggerTutorialFinish() override;
    bool IsTutorialFinished() const override { return isTutorialFinished_; }
    void TriggerTutorial() override;
    void PlayTutorial() override;
    void SetHostLoading() override { onTutorialHostLoading_.Raise(); }

private:
    void OnApiAuthorized();
    // Sets the checkpoint and gives the request that stores it; nothing is sent until it is subscribed.
    Rx::Observable<Rx::Unit> CheckpointRequest(int value);

    Dependencies deps_;
    bool isTutorialFinished_ = false;
    Framework::TutorialState currentState_ = Framework::TutorialState::NeverRun;
    int tutorialStep_ = 1;
    int checkpoint_ = 0;
    bool isTutorialTriggered_ = false;

    Core::Event<> onTutorialTriggered_;
    Core::Event<> onTutorialJoin_;
    Core::Event<> onTutorialPlayed_;
    Core::Event<> onTutorialFinished_;
    Core::Event<Framework::TutorialState> onStateChanged_;
    Core::Event<> onTutorialHostLoading_;
};

}  // namespace Tovak::Application
