#pragma once

#include "framework/analytics/AnalyticsHook.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
enum ItemId : int;
class OnboardingFunnelConfig;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The guide of the first rounds after the tutorial: its steps, its pointing hand and its funnel events.
// Delays are in seconds.
class IPostTutorialService {
public:
    virtual ~IPostTutorialService() = default;

    // The server's onboarding funnel; a default with ftue true when it gave none.
    virtual const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const = 0;
    virtual bool IsActiveNow() const = 0;
    // The guide is due: the tutorial is done and the guide has not run to its end.
    virtual bool IsNeedToShowPostTutorial() const = 0;
    // Whether the running guide keeps the top HUD's buttons locked.
    virtual bool IsHudLocked() const = 0;
    virtual void PostTutorialStart() = 0;
    virtual int CurrentStep() const = 0;
    // While active, moves to a later step (an earlier or equal one is ignored and answers true); inactive
    // answers false.
    virtual bool TrySetStep(int step) = 0;
    virtual void InitializeHand() = 0;
    virtual void DisposeHand() = 0;
    virtual void PostTutorialEnd() = 0;
    virtual void SetHandsActive(bool active, float delay) = 0;
    virtual void ClearAllGraphics() = 0;
    virtual void ClearHintsData() = 0;
    // Arms or disarms the hint at the buy button.
    virtual void CardPackageBuyActive(bool active, float delay) = 0;
    virtual void SetBuyCardsButton(Engine::Transform* button) = 0;
    // A called cell for the pointing hand.
    virtual void AddCalledCell(int cardIndex, int cellIndex) = 0;
    virtual void SetCardsPosition(bool onTheLeft) = 0;
    virtual void DaubCellOnCard(int cardIndex, int cellIndex) = 0;
    virtual void DaubCell(int number, bool isFirstCard) = 0;
    virtual void BingoClick(int cardIndex) = 0;
    virtual void CardHasMatchedPatterns(int cardIndex) = 0;
    virtual void Step4GraphicsTrigger() = 0;
    virtual void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) = 0;
    virtual void SetBoosterReady(bool ready) = 0;
    virtual void PowerUpReady() = 0;
    virtual void PowerUpClick() = 0;
    virtual void PowerUpActivate() = 0;
    virtual bool ShouldShowBoosterTutorial(Api::ItemId item) const = 0;
    virtual Core::Event<>& PowerUpReadied() = 0;
    virtual Core::Event<>& PowerUpClicked() = 0;
    virtual Core::Event<>& PowerUpActivated() = 0;
};

}  // namespace Tovak::Application
