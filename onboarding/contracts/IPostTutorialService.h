#pragma once

#include <map>
#include <string>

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

// The guided first round after the tutorial: whether it is due, its steps (which only rise), the HUD lock,
// the events that drive its overlay, its funnel analytics, and the hint hands that point at what to do for
// the first rounds. Delays are in seconds.
class IPostTutorialService {
public:
    // What goes with a step: "bingoPlace", the place won, with step 6.
    using StepData = std::map<std::string, int>;

    virtual ~IPostTutorialService() = default;

    virtual Core::Event<>& PowerUpActivated() = 0;
    virtual Core::Event<>& PowerUpReadied() = 0;
    virtual Core::Event<>& PowerUpClicked() = 0;
    virtual Core::Event<>& Step4GraphicsTriggered() = 0;
    virtual Core::Event<>& FirstCardDaubed() = 0;
    virtual Core::Event<>& BingoClicked() = 0;
    virtual Core::Event<>& PostFtueFinished() = 0;
    virtual Core::Event<int>& StepSet() = 0;
    virtual Core::Event<int>& PlaceSet() = 0;
    // The hand points at the card-purchase button (true) or has left it (false).
    virtual Core::Event<bool>& HighlightCardsPackage() = 0;
    // The server's onboarding funnel; a default with ftue and post_ftue on when it gave none.
    virtual const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const = 0;
    virtual bool IsActiveNow() const = 0;
    // Whether the running guide keeps the HUD's buttons locked.
    virtual bool IsHudLocked() const = 0;
    virtual bool IsStarted() const = 0;
    virtual int CurrentStep() const = 0;
    // Seconds the tutorial waits on its first ball-call step before it goes on by itself.
    virtual int SkipTimeout() const = 0;
    // The guide is due on this device and has not been started in this session.
    virtual bool IsNeedToShowPostTutorial() const = 0;
    virtual void PostTutorialStart() = 0;
    virtual void PostTutorialEnd() = 0;
    // While active, moves to a later step (an earlier or equal one is ignored and answers true); inactive
    // answers false.
    virtual bool TrySetStep(int step, const StepData& data = {}) = 0;
    virtual void UnlockHud() = 0;
    virtual void ClearAllGraphics() = 0;
    virtual void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) = 0;
    virtual bool ShouldShowBoosterTutorial(Api::ItemId item) const = 0;
    virtual void ClearHintsData() = 0;
    // The card-purchase button the hand may point at.
    virtual void SetBuyCardsButton(Engine::Transform* button) = 0;
    virtual void SetCardsPosition(bool onTheLeft) = 0;
    virtual void SetBoosterReady(bool ready) = 0;
    // A called number on that card not daubed yet.
    virtual void AddCalledCell(int cardIndex, int cellIndex) = 0;
    virtual void DaubCellOnCard(int cardIndex, int cellIndex) = 0;
    virtual void DaubCell(int number, bool isFirstCard) = 0;
    virtual void PowerUpActivate() = 0;
    virtual void PowerUpReady() = 0;
    virtual void PowerUpClick() = 0;
    virtual void BingoClick(int cardIndex) = 0;
    virtual void Step4GraphicsTrigger() = 0;
    virtual void CardHasMatchedPatterns(int cardIndex) = 0;
    virtual void InitializeHand() = 0;
    virtual void DisposeHand() = 0;
    // Every hide is paired with a show; the hands are shown while the shows are not fewer than the hides.
    virtual void SetHandsActive(bool active, float delay) = 0;
    // Arms or disarms the hint at the buy button.
    virtual void CardPackageBuyActive(bool active, float delay) = 0;
};

}  // namespace Tovak::Application
