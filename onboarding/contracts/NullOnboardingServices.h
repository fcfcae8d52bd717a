/*
 * Inert implementations of the onboarding interfaces, so that callers can use them without testing
 * whether a feature is present. Queries mostly answer with fixed values, most commands have empty
 * bodies, and the events are real members, so subscribing works even where no method here raises
 * them. The exceptions are the power-up ready and click signals, which are passed on as events,
 * and the waiting flows, which keep the show-game flag and the bingo pop-ups. SetupBingoViewModel
 * has to run before ShowChangeName for the latter to use those pop-ups.
 */
#pragma once

#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"

namespace Tovak::Application {

// The funnel without a server's: the log-in step, the scripted tutorial and the guide after it.
const Api::OnboardingFunnelConfig& DefaultOnboardingFunnel();

// Bound where no guide runs (the host's programs, test scenes): the guide is never active or due, and the
// hands are never shown; the prompts do nothing (the show-game flag is only kept); the e-mail prompt
// completes at once.
class NullPostTutorialService : public IPostTutorialService {
public:
    // The events belong to this object, so a reference taken here must not be used after the
    // service is destroyed.
    Core::Event<>& PowerUpActivated() override { return powerUpActivated_; }
    Core::Event<>& PowerUpReadied() override { return powerUpReadied_; }
    Core::Event<>& PowerUpClicked() override { return powerUpClicked_; }
    Core::Event<>& Step4GraphicsTriggered() override { return step4GraphicsTriggered_; }
    Core::Event<>& FirstCardDaubed() override { return firstCardDaubed_; }
    Core::Event<>& BingoClicked() override { return bingoClicked_; }
    Core::Event<>& PostFtueFinished() override { return postFtueFinished_; }
    Core::Event<int>& StepSet() override { return stepSet_; }
    Core::Event<int>& PlaceSet() override { return placeSet_; }
    Core::Event<bool>& HighlightCardsPackage() override { return highlightCardsPackage_; }
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override {
        // Refers to the shared default, not to a member. Its post_ftue is true although
        // IsNeedToShowPostTutorial below answers false, so the funnel alone does not tell whether
        // the guide will run.
        return DefaultOnboardingFunnel();
    }
    bool IsActiveNow() const override { return false; }
    bool IsHudLocked() const override { return false; }
    bool IsStarted() const override { return false; }
    int CurrentStep() const override { return 0; }
    // Not zero, although no guide runs: the tutorial itself reads this wait, in seconds, for its
    // first ball-call step.
    int SkipTimeout() const override { return 3; }
    bool IsNeedToShowPostTutorial() const override { return false; }
    void PostTutorialStart() override {}
    void PostTutorialEnd() override {}
    // False is the interface's answer for an inactive guide, which matches IsActiveNow. The
    // default argument is repeated because C++ takes defaults from the static type of the call, so
    // a call through this class would otherwise need both arguments.
    bool TrySetStep(int, const StepData& = {}) override { return false; }
    void UnlockHud() override {}
    void ClearAllGraphics() override {}
    void FormAndSendAnalytics(Framework::AnalyticsHook, bool) override {}
    bool ShouldShowBoosterTutorial(Api::ItemId) const override { return false; }
    void ClearHintsData() override {}
    void SetBuyCardsButton(Engine::Transform*) override {}
    void SetCardsPosition(bool) override {}
    void SetBoosterReady(bool) override {}
    void AddCalledCell(int, int) override {}
    void DaubCellOnCard(int, int) override {}
    void DaubCell(int, bool) override {}
    void PowerUpActivate() override {}
    // This signal and the click below still reach their subscribers without a guide, whereas
    // PowerUpActivate, BingoClick and Step4GraphicsTrigger raise nothing.
    void PowerUpReady() override { powerUpReadied_.Raise(); }
    void PowerUpClick() override { powerUpClicked_.Raise(); }
    void BingoClick(int) override {}
    void Step4GraphicsTrigger() override {}
    void CardHasMatchedPatterns(int) override {}
    void InitializeHand() override {}
    void DisposeHand() override {}
    void SetHandsActive(bool, float) override {}
    void CardPackageBuyActive(bool, float) override {}

private:
    Core::Event<> powerUpActivated_;
    Core::Event<> powerUpReadied_;
    Core::Event<> powerUpClicked_;
    Core::Event<> step4GraphicsTriggered_;
    Core::Event<> firstCardDaubed_;
    Core::Event<> bingoClicked_;
    Core::Event<> postFtueFinished_;
    Core::Event<int> stepSet_;
    Core::Event<int> placeSet_;
    Core::Event<bool> highlightCardsPackage_;
};

// Of the prompts, just ShowChangeName does any work, and how it does so depends on whether the
// pop-ups handed in are still alive.
class NullWaitingFlowsService final : public IWaitingFlowsService {
public:
    int SlotGameId() const override { return 1; }
    bool IsSlotActiveNow() const override { return false; }
    bool IsShowGameActiveNow() const override { return isShowGameActiveNow_; }
    void SetIsShowGameActiveNow(bool active) override { isShowGameActiveNow_ = active; }
    void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame>) override {}
    void SetupShowGameApi(std::shared_ptr<IShowApiService>) override {}
    void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps) override {
        // Stored weakly, so this service does not prolong the pop-ups' life. A later call replaces
        // the earlier pop-ups, and a null pointer empties the link, which sends ShowChangeName to
        // its fallback.
        bingoPopUps_ = bingoPopUps;
    }
    void SetupChatViewModel(std::shared_ptr<IChatViewModel>) override {}
    void RoundStart() override {}
    void RoundFinish() override {}
    void CloseRateUs() override {}
    // The prompt through the bingo pop-ups set up; without them it counts as closed at once, so that its
    // caller goes on.
    Rx::Observable<Rx::Unit> ShowChangeName(std::function<void()> closed) override {
        // Locked once and held for the rest of the method, so the pop-ups cannot be destroyed
        // between the test and the call.
        const std::shared_ptr<BingoClient::IBingoPopUpViewModel> popUps = bingoPopUps_.lock();
        if (!popUps) {
            // Deferred until someone subscribes: calling ShowChangeName alone does not run the
            // callback. On subscription the callback runs first, then the stream emits one unit
            // and completes. Each subscription runs it again, so two subscribers mean two calls.
            return Rx::Observable<>::Defer([closed = std::move(closed)] {
                // Calling an empty std::function throws std::bad_function_call, so a caller that
                // passes no callback needs this test.
                if (closed) {
                    closed();
                }
                return Rx::Observable<>::Return(Rx::Unit{});
            });
        }
        // An empty callback is replaced by one that does nothing, so the pop-ups receive something
        // they can call without testing it.
        return popUps->ShowChangeNamePopUp(closed ? std::move(closed) : std::function<void()>([] {}));
    }
    void BingoCall(bool, bool) override {}
    void NameChangeInteracted() override {}
    void PlaySlot() override {}
    void ChatInteracted() override {}
    void CardPurchase(Core::DateTime) override {}

private:
    // Locks to null both before the first SetupBingoViewModel and after the pop-ups are gone;
    // ShowChangeName treats the two cases alike.
    std::weak_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps_;
    bool isShowGameActiveNow_ = false;
};

// Reads as inactive, and its tasks end without waiting for anything, so a caller that awaits one
// goes on. ShareEmail does not raise EmailShared here; code that needs to continue should await
// the task and not the event.
class NullEmailCollectionViewModel final : public IEmailCollectionViewModel {
public:
    bool EmailCollectionActive() const override { return false; }
    Core::Event<>& EmailShared() override { return emailShared_; }
    // The co_return makes the otherwise empty body a coroutine, which is what produces the
    // returned Task.
    Tasks::Task<> TryShowEmailSharePopUp() override { co_return; }
    Tasks::Task<> ShareEmail(std::string) override { co_return; }
    Tasks::Task<> SendConfirmationCode(std::string, int) override { co_return; }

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
    // Stays Passed whatever SetCurrentState is given; that call drops its value and raises no
    // OnStateChanged. This agrees with IsTutorialFinished, and the two should be changed together.
    Framework::TutorialState CurrentState() const override { return Framework::TutorialState::Passed; }
    void SetCurrentState(Framework::TutorialState) override {}
    void IncrementTutorialStep() override {}
    void SkipTutorial() override {}
    // Does not raise OnTutorialFinished, and neither do SkipTutorial and TriggerTutorialFinish, so
    // a listener must ask IsTutorialFinished to learn that the tutorial is over.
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
    FeatureUnlockStepStates CheckStep(Framework::FeaturesUnlockSteps) const override {
        // Also the answer after SetStepState, which stores nothing and raises neither change
        // event.
        return FeatureUnlockStepStates::Off;
    }
    void SetStepState(Framework::FeaturesUnlockSteps, FeatureUnlockStepStates) override {}
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() override {
        return onChangeToActive_;
    }
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() override { return onChangeToSeen_; }
    Rx::ReadOnlyReactiveProperty<bool> IsAnimationNow() const override {
        return isAnimationNow_.AsReadOnly();
    }
    void AnimationStart() override {}
    void AnimationFinish() override {}
    void ForceSave() override {}
    void PostponeAnimations() override {}
    void TryToUpdateLevelStates() override {}

private:
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToActive_;
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToSeen_;
    // Starts false and is written by no method here, AnimationStart included, so code waiting for
    // an animation to end is not held up.
    Rx::ReactiveProperty<bool> isAnimationNow_{false};
};

}  // namespace Tovak::Application
