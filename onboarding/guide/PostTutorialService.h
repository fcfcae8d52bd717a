/*
 * Declares the service that other code uses to drive the guided round and to listen to it. Callers
 * push in round happenings through plain methods, and the service answers through events it owns
 * and hands out by reference. Calls about cards, cells, boosters and hands pass straight to the
 * hints object, whether or not the guided round is active. The round's own state is a few flags
 * and a step number, changed in the source file and read here through the getters.
 */
#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "framework/AService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/guide/PostTutorialHints.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
// Declared only, as the class holds these through shared_ptr; the source file includes the full
// types where it calls them.
class IApplicationService;
class IInventoryViewModel;
class IKeyValueStorage;
class IOverlayPopUpViewModel;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IFeaturesUnlockService;
class IPlayerViewModel;
class IShowViewModel;

// The device's record of the guided round: due until stored false.
struct PostTutorialUserData {
    // True also stands for a device with no stored record, because Initialize falls back to a
    // default-built value.
    bool IsNeedToShow = true;
};

// The guided first round after the tutorial: due while the device's "NeedToShowPostFtue" record says so
// (for a player below level 2 with the funnel's post_ftue on), started by the tutorial's end or the lobby,
// advanced by the round's engine and screen through steps that only rise, locking the HUD from step 2 and
// holding the feature unlocks back until its end; its funnel events are sent once a session, one of the join
// group at most. The hint hands of the first rounds are PostTutorialHints'.
class PostTutorialService final : public Framework::AService, public IPostTutorialService {
public:
    using Interfaces = Di::Interfaces<IPostTutorialService>;
    using Dependencies =
        Di::Dependencies<Framework::IKeyValueStorage, IShowViewModel, Framework::IPlayerService, IPlayerViewModel,
                         Framework::IInventoryViewModel, IFeaturesUnlockService, Framework::IHandViewModel,
                         Framework::IApplicationService, Framework::IOverlayPopUpViewModel>;

    // Loading and storing share this key; a changed value would make finished devices look new.
    static constexpr std::string_view NeedToShowPostFtueStorageKey = "NeedToShowPostFtue";

    // The parameters stand in the same order as the Dependencies list above; keep the two in step
    // when adding a service.
    PostTutorialService(std::shared_ptr<Framework::IKeyValueStorage> storage, std::shared_ptr<IShowViewModel> shows,
                        std::shared_ptr<Framework::IPlayerService> player,
                        std::shared_ptr<IPlayerViewModel> playerView,
                        std::shared_ptr<Framework::IInventoryViewModel> inventory,
                        std::shared_ptr<IFeaturesUnlockService> featuresUnlock,
                        std::shared_ptr<Framework::IHandViewModel> hands,
                        std::shared_ptr<Framework::IApplicationService> application,
                        std::shared_ptr<Framework::IOverlayPopUpViewModel> popUps);

    void Initialize() override;
    void Dispose() override;

    // The events are members handed out by reference, so a reference is good only as long as the
    // service lives.
    Core::Event<>& PowerUpActivated() override { return powerUpActivated_; }
    Core::Event<>& PowerUpReadied() override { return powerUpReadied_; }
    Core::Event<>& PowerUpClicked() override { return powerUpClicked_; }
    Core::Event<>& Step4GraphicsTriggered() override { return step4GraphicsTriggered_; }
    Core::Event<>& FirstCardDaubed() override { return firstCardDaubed_; }
    Core::Event<>& BingoClicked() override { return bingoClicked_; }
    Core::Event<>& PostFtueFinished() override { return postFtueFinished_; }
    // Carries each newly reached step, 1000 at the end of the round, and 0 when the graphics are
    // to be cleared.
    Core::Event<int>& StepSet() override { return stepSet_; }
    Core::Event<int>& PlaceSet() override { return placeSet_; }
    // Raised by the hints, through the pointer they get in the constructor, not by this class's
    // own methods.
    Core::Event<bool>& HighlightCardsPackage() override { return highlightCardsPackage_; }
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override;
    bool IsActiveNow() const override { return isActiveNow_; }
    bool IsHudLocked() const override { return isHudLocked_; }
    // Stays true after the round ends, unlike IsActiveNow, which keeps the round from being due
    // twice in a session.
    bool IsStarted() const override { return isStarted_; }
    // Reads 1000 once an active round has ended, until Initialize sets it back to 0.
    int CurrentStep() const override { return currentStep_; }
    int SkipTimeout() const override { return 3; }
    // Due on this device, not started in this session, and the player below level 2.
    bool IsNeedToShowPostTutorial() const override;
    void PostTutorialStart() override;
    void PostTutorialEnd() override;
    // With the default empty data no PlaceSet event follows the step.
    bool TrySetStep(int step, const StepData& data = {}) override;
    // Lifts the lock for the moment only: the next higher step from 2 up locks the HUD again.
    void UnlockHud() override { isHudLocked_ = false; }
    void ClearAllGraphics() override;
    void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) override;
    bool ShouldShowBoosterTutorial(Api::ItemId item) const override;
    void ClearHintsData() override { hints_.ClearHintsData(); }
    void SetBuyCardsButton(Engine::Transform* button) override { hints_.SetBuyCardsButton(button); }
    void SetCardsPosition(bool onTheLeft) override { hints_.SetCardsPosition(onTheLeft); }
    void SetBoosterReady(bool ready) override { hints_.SetBoosterReady(ready); }
    void AddCalledCell(int cardIndex, int cellIndex) override { hints_.AddCalledCell(cardIndex, cellIndex); }
    void DaubCellOnCard(int cardIndex, int cellIndex) override { hints_.DaubCellOnCard(cardIndex, cellIndex); }
    void DaubCell(int number, bool isFirstCard) override;
    void PowerUpActivate() override;
    void PowerUpReady() override { powerUpReadied_.Raise(); }
    void PowerUpClick() override { powerUpClicked_.Raise(); }
    void BingoClick(int cardIndex) override;
    void Step4GraphicsTrigger() override { step4GraphicsTriggered_.Raise(); }
    void CardHasMatchedPatterns(int cardIndex) override { hints_.CardHasMatchedPatterns(cardIndex); }
    // Also reached from inside, when PostTutorialStart's wait for the assets completes; this entry
    // serves rounds without the guide.
    void InitializeHand() override { hints_.InitializeHand(); }
    void DisposeHand() override { hints_.DisposeHand(); }
    void SetHandsActive(bool active, float delay) override { hints_.SetHandsActive(active, delay); }
    void CardPackageBuyActive(bool active, float delay) override { hints_.CardPackageBuyActive(active, delay); }

private:
    // Marks the record as done and stores it; repeated calls write the same false.
    void TriggerPostTutorialOff();
    bool IsLiveShow() const;

    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    std::shared_ptr<IShowViewModel> shows_;
    std::shared_ptr<Framework::IPlayerService> player_;
    std::shared_ptr<IPlayerViewModel> playerView_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<IFeaturesUnlockService> featuresUnlock_;
    PostTutorialUserData userData_;
    // The gate for TrySetStep and ClearAllGraphics, and what the hints ask to learn whether the
    // guided round is running.
    bool isActiveNow_ = false;
    bool isHudLocked_ = false;
    bool isStarted_ = false;
    bool isPowerUpActivated_ = false;
    // Set when Initialize held the unlocks back, and cleared when a level of 2 or more releases
    // them before a start. It is not cleared by the start itself, so it is read together with
    // isStarted_.
    bool postponedAtStart_ = false;
    int currentStep_ = 0;
    // Emptied by Initialize, which is what makes the once-only rule last for a session.
    std::set<Framework::AnalyticsHook> alreadySentEvents_;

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
    // Keep this last. Members are built in declaration order, and the hints are given playerView_,
    // player_ and the address of highlightCardsPackage_, which must exist by then. Destruction
    // runs in reverse, so the hints go before the event they point to and the flags their
    // callbacks read.
    PostTutorialHints hints_;
};

}  // namespace Tovak::Application
