#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/popups/APopUpView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Application::Views {

class GiftView;

// The gift pop-up around the picker: BUY COINS opens the coin store, SEND sends the chosen gift and then
// rests for 10 s ("SEND" the first second, then 9 to 1). The open button in the room opens it. The first
// time the gifts unlock, the buttons appear with their animation, and the first send is the free unicorn.
// The coins are only pre-checked here: the server judges the purchase and the balance comes from it.
class GiftPopupView : public Framework::APopUpView {
public:
    static constexpr int CooldownSeconds = 10;
    static constexpr int AnalyticsLimit = 20;
    static constexpr const char* GiftsUnlockParameter = "GiftsUnlock";

    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<GiftView> _giftView;
    Engine::Ref<Engine::Label> _sendButtonText;
    Engine::Ref<Engine::SceneObject> _stepShowButtonsGraphics;
    Engine::Ref<Engine::Animator> _stepShowButtonsAnimator;
    Engine::Ref<Engine::Button> _stepShowButtonsButton;
    Engine::Ref<Engine::SceneObject> _stepShowUnicornGraphics;
    Engine::Ref<Engine::Button> _stepShowUnicornButton;
    // May be left unset.
    Engine::Ref<Engine::Animation> _lockedAnimation;
    // What the pop-up shows: out of the scene while it is closed, so that it takes no taps.
    Engine::Ref<Engine::SceneObject> _content;
    // The picker's page arrows; may be left unset.
    Engine::Ref<Engine::Button> _previousPageButton;
    Engine::Ref<Engine::Button> _nextPageButton;
    using Level = Di::Level<GiftPopupView, Framework::APopUpView>;
    using References =
        Engine::References<&GiftPopupView::_buyButton, &GiftPopupView::_sendButton, &GiftPopupView::_giftView,
                           &GiftPopupView::_sendButtonText, &GiftPopupView::_stepShowButtonsGraphics,
                           &GiftPopupView::_stepShowButtonsAnimator, &GiftPopupView::_stepShowButtonsButton,
                           &GiftPopupView::_stepShowUnicornGraphics, &GiftPopupView::_stepShowUnicornButton,
                           &GiftPopupView::_lockedAnimation, &GiftPopupView::_content, &GiftPopupView::_previousPageButton,
                           &GiftPopupView::_nextPageButton>;


    void Init(std::shared_ptr<IGiftViewModel> giftViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IStoreViewModel> storeViewModel,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlockService,
              std::shared_ptr<IPostTutorialService> postTutorialService,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<IGiftService> giftService);
    using Injection = Di::Method<&GiftPopupView::Init>;

    void Open() override;
    void Close() override;
    void OnCloseAnimationFinished() override;
    void BuyCoins();
    void SendGift();
    void OnCooldownTime();
    void SetFeatureUnlockStepWithButtons();
    int CountdownTime() const { return _countdownTime; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartCooldown();
    const char* Location() const;

    std::shared_ptr<IGiftViewModel> _giftViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<IGiftService> _giftService;
    int _countdownTime = 0;
    bool _featureUnlockAnimations = false;
    Engine::NotCopied<Rx::SerialDisposable> _cooldownTimerObserver;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
