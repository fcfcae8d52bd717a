#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/contracts/NullOnboardingServices.h"

namespace Tovak::Application {

// Records its calls as lines ("InitializeHand", "CardPackageBuyActive(true, 0.1)", "AddCalledCell(0, 7)",
// "TrySetStep(6, bingoPlace=2)", "FormAndSendAnalytics(funnel_first_round_joined, false)") in calls, which a
// test may share with other fakes. The guide is active while a test sets isActiveNow; TrySetStep moves
// currentStep forward then. PowerUpReady and PowerUpClick raise their events, as the guide does.
class FakePostTutorialService final : public IPostTutorialService {
public:
    FakePostTutorialService();
    ~FakePostTutorialService() override;

    Core::Event<>& PowerUpActivated() override { return powerUpActivated; }
    Core::Event<>& PowerUpReadied() override { return powerUpReadied; }
    Core::Event<>& PowerUpClicked() override { return powerUpClicked; }
    Core::Event<>& Step4GraphicsTriggered() override { return step4GraphicsTriggered; }
    Core::Event<>& FirstCardDaubed() override { return firstCardDaubed; }
    Core::Event<>& BingoClicked() override { return bingoClicked; }
    Core::Event<>& PostFtueFinished() override { return postFtueFinished; }
    Core::Event<int>& StepSet() override { return stepSet; }
    Core::Event<int>& PlaceSet() override { return placeSet; }
    Core::Event<bool>& HighlightCardsPackage() override { return highlightCardsPackage; }
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override { return funnel; }
    bool IsActiveNow() const override { return isActiveNow; }
    bool IsHudLocked() const override { return isHudLocked; }
    bool IsStarted() const override { return isStarted; }
    int CurrentStep() const override { return currentStep; }
    int SkipTimeout() const override { return skipTimeout; }
    bool IsNeedToShowPostTutorial() const override { return isNeedToShowPostTutorial; }
    void PostTutorialStart() override { Record("PostTutorialStart"); }
    void PostTutorialEnd() override;
    bool TrySetStep(int step, const StepData& data = {}) override;
    void UnlockHud() override { Record("UnlockHud"); }
    void ClearAllGraphics() override { Record("ClearAllGraphics"); }
    void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) override;
    // Only for the instant-win booster, while the test's setting is on, as the guide answers.
    bool ShouldShowBoosterTutorial(Api::ItemId item) const override;
    void ClearHintsData() override { Record("ClearHintsData"); }
    void SetBuyCardsButton(Engine::Transform*) override { Record("SetBuyCardsButton"); }
    void SetCardsPosition(bool onTheLeft) override;
    void SetBoosterReady(bool ready) override;
    void AddCalledCell(int cardIndex, int cellIndex) override;
    void DaubCellOnCard(int cardIndex, int cellIndex) override;
    void DaubCell(int number, bool isFirstCard) override;
    void PowerUpActivate() override { Record("PowerUpActivate"); }
    void PowerUpReady() override {
        Record("PowerUpReady");
        powerUpReadied.Raise();
    }
    void PowerUpClick() override {
        Record("PowerUpClick");
        powerUpClicked.Raise();
    }
    void BingoClick(int cardIndex) override;
    void Step4GraphicsTrigger() override { Record("Step4GraphicsTrigger"); }
    void CardHasMatchedPatterns(int cardIndex) override;
    void InitializeHand() override { Record("InitializeHand"); }
    void DisposeHand() override { Record("DisposeHand"); }
    void SetHandsActive(bool active, float delay) override;
    void CardPackageBuyActive(bool active, float delay) override;

private:
    std::unique_ptr<Api::OnboardingFunnelConfig> heldFunnel_;

public:
    // The funnel it answers: the default at first; a test may change it.
    Api::OnboardingFunnelConfig& funnel;
    bool isActiveNow = false;
    bool isStarted = false;
    bool isNeedToShowPostTutorial = false;
    bool isHudLocked = false;
    int currentStep = 0;
    // The guide's time-out of a step that waits for a tap, in seconds.
    int skipTimeout = 3;
    bool shouldShowBoosterTutorial = false;
    Core::Event<> powerUpActivated;
    Core::Event<> powerUpReadied;
    Core::Event<> powerUpClicked;
    Core::Event<> step4GraphicsTriggered;
    Core::Event<> firstCardDaubed;
    Core::Event<> bingoClicked;
    Core::Event<> postFtueFinished;
    Core::Event<int> stepSet;
    Core::Event<int> placeSet;
    Core::Event<bool> highlightCardsPackage;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    void Record(std::string line) { calls->push_back(std::move(line)); }
};

// Records "SetupMiniGameControls", "RoundStart", "CardPurchase(2024-01-01T00:00:30.000Z)",
// "BingoCall(false, true)" and the like; keeps the collaborators it is handed.
class FakeWaitingFlowsService final : public IWaitingFlowsService {
public:
    int SlotGameId() const override { return 1; }
    bool IsSlotActiveNow() const override { return false; }
    bool IsShowGameActiveNow() const override { return isShowGameActiveNow; }
    void SetIsShowGameActiveNow(bool active) override {
        calls->push_back(std::string("SetIsShowGameActiveNow(") + (active ? "true" : "false") + ")");
        isShowGameActiveNow = active;
    }
    void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame> control) override;
    void SetupShowGameApi(std::shared_ptr<IShowApiService> api) override;
    void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> popUps) override;
    void SetupChatViewModel(std::shared_ptr<IChatViewModel> chat) override {
        calls->emplace_back("SetupChatViewModel");
        chatViewModel = std::move(chat);
    }
    void RoundStart() override { calls->emplace_back("RoundStart"); }
    void RoundFinish() override { calls->emplace_back("RoundFinish"); }
    void CloseRateUs() override { calls->emplace_back("CloseRateUs"); }
    // Keeps the continuation for the test to run as the player's close; the stream completes then.
    Rx::Observable<Rx::Unit> ShowChangeName(std::function<void()> closed) override;
    void BingoCall(bool anyCardPlayable, bool bingoWon) override;
    void NameChangeInteracted() override { calls->emplace_back("NameChangeInteracted"); }
    void PlaySlot() override { calls->emplace_back("PlaySlot"); }
    void ChatInteracted() override { calls->emplace_back("ChatInteracted"); }
    void CardPurchase(Core::DateTime roundStartTime) override;

    std::function<void()> changeNameClosed;
    std::shared_ptr<Framework::IControlMinigame> miniGameControl;
    std::shared_ptr<IShowApiService> showGameApi;
    std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps;
    std::shared_ptr<IChatViewModel> chatViewModel;
    bool isShowGameActiveNow = false;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Counts its prompts and records each call ("TryShowEmailSharePopUp", "ShareEmail", "SendConfirmationCode")
// in calls, which a test may share with other fakes; each completes at once.
class FakeEmailCollectionViewModel final : public IEmailCollectionViewModel {
public:
    bool EmailCollectionActive() const override { return emailCollectionActive; }
    Core::Event<>& EmailShared() override { return emailShared; }
    Tasks::Task<> TryShowEmailSharePopUp() override;
    Tasks::Task<> ShareEmail(std::string email) override;
    Tasks::Task<> SendConfirmationCode(std::string email, int code) override;

    int shown = 0;
    bool emailCollectionActive = false;
    Core::Event<> emailShared;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
