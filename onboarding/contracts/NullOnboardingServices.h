#pragma once

#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "protocol/common.pb.h"

namespace Tovak::Application {

// The funnel without a server's: the log-in step, the scripted tutorial and the guide after it.
inline const Api::OnboardingFunnelConfig& DefaultOnboardingFunnel() {
    static const Api::OnboardingFunnelConfig funnel = [] {
        Api::OnboardingFunnelConfig config;
        config.set_login_step(true);
        config.set_ftue(true);
        config.set_post_ftue(true);
        return config;
    }();
    return funnel;
}

// Bound until onboarding is built: the guide is never active, the prompts do nothing (the show-game flag is
// only kept), the e-mail prompt completes at once.
class NullPostTutorialService final : public IPostTutorialService {
public:
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override {
        return DefaultOnboardingFunnel();
    }
    bool IsActiveNow() const override { return false; }
    bool IsNeedToShowPostTutorial() const override { return false; }
    bool IsHudLocked() const override { return false; }
    void PostTutorialStart() override {}
    int CurrentStep() const override { return 0; }
    bool TrySetStep(int) override { return false; }
    void InitializeHand() override {}
    void DisposeHand() override {}
    void PostTutorialEnd() override {}
    void SetHandsActive(bool, float) override {}
    void ClearAllGraphics() override {}
    void ClearHintsData() override {}
    void CardPackageBuyActive(bool, float) override {}
    void SetBuyCardsButton(Engine::Transform*) override {}
    void AddCalledCell(int, int) override {}
    void SetCardsPosition(bool) override {}
    void DaubCellOnCard(int, int) override {}
    void DaubCell(int, bool) override {}
    void BingoClick(int) override {}
    void CardHasMatchedPatterns(int) override {}
    void Step4GraphicsTrigger() override {}
    void FormAndSendAnalytics(Framework::AnalyticsHook, bool) override {}
    void SetBoosterReady(bool) override {}
    void PowerUpReady() override {}
    void PowerUpClick() override {}
    void PowerUpActivate() override {}
    bool ShouldShowBoosterTutorial(Api::ItemId) const override { return false; }
    Core::Event<>& PowerUpReadied() override { return powerUpReadied_; }
    Core::Event<>& PowerUpClicked() override { return powerUpClicked_; }
    Core::Event<>& PowerUpActivated() override { return powerUpActivated_; }

private:
    Core::Event<> powerUpReadied_;
    Core::Event<> powerUpClicked_;
    Core::Event<> powerUpActivated_;
};

class NullWaitingFlowsService final : public IWaitingFlowsService {
public:
    void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame>) override {}
    void SetupShowGameApi(std::shared_ptr<IShowApiService>) override {}
    void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps) override {
        bingoPopUps_ = std::move(bingoPopUps);
    }
    void SetupChatViewModel(std::shared_ptr<IChatViewModel>) override {}
    void RoundStart() override {}
    void RoundFinish() override {}
    void CardPurchase(Core::DateTime) override {}
    void BingoCall(bool, bool) override {}
    void ChatInteracted() override {}
    void NameChangeInteracted() override {}
    void CloseRateUs() override {}
    void PlaySlot() override {}
    // The prompt through the bingo pop-ups set up; without them it counts as closed at once, so that its
    // caller goes on.
    void ShowChangeName(std::function<void()> closed) override {
        if (!bingoPopUps_) {
            closed();
            return;
        }
        prompt_.Dispose();
        prompt_ = bingoPopUps_->ShowChangeNamePopUp(std::move(closed)).Subscribe();
    }

    bool IsShowGameActiveNow() const override { return isShowGameActiveNow_; }
    void SetIsShowGameActiveNow(bool active) override { isShowGameActiveNow_ = active; }

private:
    std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps_;
    Rx::Disposable prompt_;
    bool isShowGameActiveNow_ = false;
};

class NullEmailCollectionViewModel final : public IEmailCollectionViewModel {
public:
    Tasks::Task<> TryShowEmailSharePopUp() override { co_return; }
    bool EmailCollectionActive() const override { return false; }
    Core::Event<>& EmailShared() override { return emailShared_; }

private:
    Core::Event<> emailShared_;
};

// Without the tutorial it reads as finished, so a new player goes on to the lobby.
class NullTutorialViewModel final : public ITutorialViewModel {
public:
    Core::Event<>& OnTutorialTriggered() override { return onTutorialTriggered_; }
    Core::Event<>& OnTutorialJoin() override { return onTutorialJoin_; }
    Core::Event<>& OnTutorialPlayed() override { return onTutorialPlayed_; }
    Core::Event<>& OnTutorialFinished() override { return onTutorialFinished_; }
    Core::Event<Framework::TutorialState>& OnStateChanged() override { return onStateChanged_; }
    Core::Event<>& OnTutorialHostLoading() override { return onTutorialHostLoading_; }
    int Checkpoint() const override { return 0; }
    Framework::TutorialState CurrentState() const override { return Framework::TutorialState::Passed; }
    void SetCurrentState(Framework::TutorialState) override {}
    void IncrementTutorialStep() override {}
    void SkipTutorial() override {}
    void FinishTutorial() override {}
    void JoinTutorial() override {}
    void CloseLiveComingSoonPopup() override {}
    void TriggerTutorialFinish() override {}
    bool IsTutorialFinished() const override { return true; }
    void TriggerTutorial() override {}
    void PlayTutorial() override {}
    void SetHostLoading() override {}

private:
    Core::Event<> onTutorialTriggered_;
    Core::Event<> onTutorialJoin_;
    Core::Event<> onTutorialPlayed_;
    Core::Event<> onTutorialFinished_;
    Core::Event<Framework::TutorialState> onStateChanged_;
    Core::Event<> onTutorialHostLoading_;
};

// Every feature step is off and nothing animates.
class NullFeaturesUnlockService final : public IFeaturesUnlockService {
public:
    FeatureStepState CheckStep(Framework::FeaturesUnlockSteps) const override {
        return FeatureStepState::Off;
    }
    void SetStepState(Framework::FeaturesUnlockSteps, FeatureStepState) override {}
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() override {
        return onChangeToActive_;
    }
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() override { return onChangeToSeen_; }
    bool IsAnimationNow() const override { return false; }
    void AnimationStart() override {}
    void AnimationFinish() override {}
    void ForceSave() override {}
    void PostponeAnimations() override {}
    void TryToUpdateLevelStates() override {}

private:
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToActive_;
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToSeen_;
};

}  // namespace Tovak::Application
