#pragma once

#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The guided first round of a composition that never runs it (the hosts' application, the test scenes):
// never active, due or started, no funnel of the server's, nothing stored; its steps and hints do nothing
// and a few operations log their names. Only PowerUpReady and PowerUpClick raise their events.
class MockPostTutorialService final : public Application::IPostTutorialService {
public:
    static constexpr Core::ClassTag CallerClass{"MockPostTutorialService"};
    using Interfaces = Di::Interfaces<Application::IPostTutorialService>;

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
    // No configuration: an empty record.
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override;
    bool IsActiveNow() const override { return false; }
    bool IsHudLocked() const override { return false; }
    bool IsStarted() const override { return false; }
    int CurrentStep() const override { return 0; }
    int SkipTimeout() const override { return 5; }
    bool IsNeedToShowPostTutorial() const override { return false; }
    void PostTutorialStart() override;
    void PostTutorialEnd() override;
    bool TrySetStep(int, const StepData& = {}) override { return false; }
    void UnlockHud() override;
    void ClearAllGraphics() override;
    void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) override;
    bool ShouldShowBoosterTutorial(Api::ItemId) const override { return false; }
    void ClearHintsData() override {}
    void SetBuyCardsButton(Engine::Transform*) override {}
    void SetCardsPosition(bool) override {}
    void SetBoosterReady(bool) override {}
    void AddCalledCell(int, int) override {}
    void DaubCellOnCard(int, int) override {}
    void DaubCell(int number, bool isFirstCard) override;
    void PowerUpActivate() override;
    void PowerUpReady() override { powerUpReadied_.Raise(); }
    void PowerUpClick() override { powerUpClicked_.Raise(); }
    void BingoClick(int cardIndex) override;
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

}  // namespace Tovak::Mock
