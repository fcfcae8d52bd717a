#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "protocol/common.pb.h"

namespace Tovak::Application {

// Records its calls as lines ("InitializeHand", "CardPackageBuyActive(true, 0.1)", "AddCalledCell(0, 7)",
// "FormAndSendAnalytics(funnel_first_round_joined, false)") in calls, which a test may share with other
// fakes. The guide is active while a test sets isActiveNow; TrySetStep moves currentStep forward then.
class FakePostTutorialService final : public IPostTutorialService {
public:
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override { return funnel; }
    bool IsActiveNow() const override { return isActiveNow; }
    bool IsNeedToShowPostTutorial() const override { return isNeedToShowPostTutorial; }
    bool IsHudLocked() const override { return isHudLocked; }
    void PostTutorialStart() override { Record("PostTutorialStart"); }
    int CurrentStep() const override { return currentStep; }
    bool TrySetStep(int step) override;
    void InitializeHand() override { Record("InitializeHand"); }
    void DisposeHand() override { Record("DisposeHand"); }
    void PostTutorialEnd() override;
    void SetHandsActive(bool active, float delay) override;
    void ClearAllGraphics() override { Record("ClearAllGraphics"); }
    void ClearHintsData() override { Record("ClearHintsData"); }
    void CardPackageBuyActive(bool active, float delay) override;
    void SetBuyCardsButton(Engine::Transform*) override { Record("SetBuyCardsButton"); }
    void AddCalledCell(int cardIndex, int cellIndex) override;
    void SetCardsPosition(bool onTheLeft) override;
    void DaubCellOnCard(int cardIndex, int cellIndex) override;
    void DaubCell(int number, bool isFirstCard) override;
    void BingoClick(int cardIndex) override;
    void CardHasMatchedPatterns(int cardIndex) override;
    void Step4GraphicsTrigger() override { Record("Step4GraphicsTrigger"); }
    void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) override;
    void SetBoosterReady(bool ready) override;
    // Raise PowerUpReadied and PowerUpClicked, as the guide does.
    void PowerUpReady() override {
        Record("PowerUpReady");
        powerUpReadied.Raise();
    }
    void PowerUpClick() override {
        Record("PowerUpClick");
        powerUpClicked.Raise();
    }
    void PowerUpActivate() override { Record("PowerUpActivate"); }
    // Only for the instant-win booster, while the test's setting is on, as the guide answers.
    bool ShouldShowBoosterTutorial(Api::ItemId item) const override {
        return shouldShowBoosterTutorial && item == Api::ItemId::InstantWinBooster;
    }
    Core::Event<>& PowerUpReadied() override { return powerUpReadied; }
    Core::Event<>& PowerUpClicked() override { return powerUpClicked; }
    Core::Event<>& PowerUpActivated() override { return powerUpActivated; }

    Api::OnboardingFunnelConfig funnel = DefaultOnboardingFunnel();
    bool isActiveNow = false;
    bool isNeedToShowPostTutorial = false;
    bool isHudLocked = false;
    int currentStep = 0;
    bool shouldShowBoosterTutorial = false;
    Core::Event<> powerUpReadied;
    Core::Event<> powerUpClicked;
    Core::Event<> powerUpActivated;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    void Record(std::string line) { calls->push_back(std::move(line)); }
};

// Records "SetupMiniGameControls", "RoundStart", "CardPurchase(2024-01-01T00:00:30.000Z)",
// "BingoCall(false, true)" and the like; keeps the collaborators it is handed.
class FakeWaitingFlowsService final : public IWaitingFlowsService {
public:
    void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame> control) override;
    void SetupShowGameApi(std::shared_ptr<IShowApiService> api) override;
    void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> popUps) override;
    void SetupChatViewModel(std::shared_ptr<IChatViewModel> chat) override {
        calls->emplace_back("SetupChatViewModel");
        chatViewModel = std::move(chat);
    }
    void RoundStart() override { calls->emplace_back("RoundStart"); }
    void RoundFinish() override { calls->emplace_back("RoundFinish"); }
    void CardPurchase(Core::DateTime roundStartTime) override;
    void BingoCall(bool anyCardPlayable, bool bingoWon) override;
    void ChatInteracted() override { calls->emplace_back("ChatInteracted"); }
    void NameChangeInteracted() override { calls->emplace_back("NameChangeInteracted"); }
    void CloseRateUs() override { calls->emplace_back("CloseRateUs"); }
    void PlaySlot() override { calls->emplace_back("PlaySlot"); }
    // Keeps the continuation for the test to run as the player's close.
    void ShowChangeName(std::function<void()> closed) override {
        calls->emplace_back("ShowChangeName");
        changeNameClosed = std::move(closed);
    }
    bool IsShowGameActiveNow() const override { return isShowGameActiveNow; }
    void SetIsShowGameActiveNow(bool active) override {
        calls->push_back(std::string("SetIsShowGameActiveNow(") + (active ? "true" : "false") + ")");
        isShowGameActiveNow = active;
    }

    std::function<void()> changeNameClosed;
    std::shared_ptr<Framework::IControlMinigame> miniGameControl;
    std::shared_ptr<IShowApiService> showGameApi;
    std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps;
    std::shared_ptr<IChatViewModel> chatViewModel;
    bool isShowGameActiveNow = false;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Counts its prompts and records each as "TryShowEmailSharePopUp" in calls, which a test may share with
// other fakes; each completes at once.
class FakeEmailCollectionViewModel final : public IEmailCollectionViewModel {
public:
    Tasks::Task<> TryShowEmailSharePopUp() override;
    bool EmailCollectionActive() const override { return emailCollectionActive; }
    Core::Event<>& EmailShared() override { return emailShared; }

    int shown = 0;
    bool emailCollectionActive = false;
    Core::Event<> emailShared;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
