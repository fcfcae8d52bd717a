/*
 * Runs the gift pop-up: its buttons, the two unlock steps and the rest between sends. Init must
 * come before OnStart, which uses the injected services without checking them. From there control
 * comes from button clicks, unlock events and a one-second timer. Open and Close switch the
 * tutorial hands, the gift service's panel state and the open button in opposite directions.
 * _featureUnlockAnimations remembers an AnimationStart that still awaits its AnimationFinish, so
 * that destroying the pop-up in the middle of a step can still end it.
 */
#include "room/views/gifts/GiftPopupView.h"

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/StoreType.h"
#include "framework/logging/Log.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "protocol/common/GiftItem.pb.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftView.h"

namespace Tovak::Application::Views {
namespace {

constexpr auto GiftsButtons = Framework::FeaturesUnlockSteps::GiftsButtons;
constexpr auto GiftsChooseWindow = Framework::FeaturesUnlockSteps::GiftsChooseWindow;

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (Engine::Button* target = button.Get()) {
        target->SetInteractable(interactable);
    }
}

}  // namespace

// Only stores the services; nothing is called on them until OnStart.
void GiftPopupView::Init(std::shared_ptr<IGiftViewModel> giftViewModel,
                         std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                         std::shared_ptr<IStoreViewModel> storeViewModel,
                         std::shared_ptr<IFeaturesUnlockService> featuresUnlockService,
                         std::shared_ptr<IPostTutorialService> postTutorialService,
                         std::shared_ptr<Framework::IApplicationService> applicationService,
                         std::shared_ptr<IGiftService> giftService) {
    _giftViewModel = std::move(giftViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _storeViewModel = std::move(storeViewModel);
    _featuresUnlockService = std::move(featuresUnlockService);
    _postTutorialService = std::move(postTutorialService);
    _applicationService = std::move(applicationService);
    _giftService = std::move(giftService);
}

// Connects the buttons, puts the step graphics in their resting state and then reads the unlock
// step. The resting state has to come first, since an active step turns the same graphics on again
// further down.
void GiftPopupView::OnStart() {
    APopUpView::OnStart();
    // Keeps each connection in _connections, so OnDestroy can cut them all together; the handlers
    // hold a bare pointer to this view.
    const auto connect = [this](const Engine::Ref<Engine::Button>& button, void (GiftPopupView::*action)()) {
        if (Engine::Button* target = button.Get()) {
            _connections->push_back(target->OnClick().Connect([this, action] { (this->*action)(); }));
        }
    };
    connect(_buyButton, &GiftPopupView::BuyCoins);
    connect(_sendButton, &GiftPopupView::SendGift);
    connect(_openButton, &GiftPopupView::Open);
    if (Engine::Button* previous = _previousPageButton.Get()) {
        // The page number is passed on as it is, with no range check here.
        _connections->push_back(previous->OnClick().Connect([this] {
            if (GiftView* picker = _giftView.Get()) {
                picker->ShowPage(picker->CurrentPage() - 1);
            }
        }));
    }
    if (Engine::Button* next = _nextPageButton.Get()) {
        _connections->push_back(next->OnClick().Connect([this] {
            if (GiftView* picker = _giftView.Get()) {
                picker->ShowPage(picker->CurrentPage() + 1);
            }
        }));
    }
    // A pop-up that starts closed must have its content out of the scene, or it would take taps
    // meant for the room.
    Show(_content, !IsClosed());
    Show(_stepShowButtonsGraphics, false);
    if (Engine::Animator* animator = _stepShowButtonsAnimator.Get()) {
        animator->SetBool(GiftsUnlockParameter, false);
    }
    Show(_stepShowUnicornGraphics, false);
    if (Engine::Button* stepButton = _stepShowButtonsButton.Get()) {
        // Tapping the step's button ends the step: graphics and animator go back to rest, the flag
        // is cleared so OnDestroy won't finish the animation a second time, and the tutorial hands
        // return.
        _connections->push_back(stepButton->OnClick().Connect([this] {
            Show(_stepShowButtonsGraphics, false);
            if (Engine::Animator* animator = _stepShowButtonsAnimator.Get()) {
                animator->SetBool(GiftsUnlockParameter, false);
            }
            _featureUnlockAnimations = false;
            _featuresUnlockService->AnimationFinish();
            _postTutorialService->SetHandsActive(true, 0);
        }));
    }
    // While the step is Off the open button stays hidden, and the two events below bring it back.
    // If it is Active already, the step plays right away. In any other state the open button is
    // left as it is.
    const FeatureUnlockStepStates buttons = _featuresUnlockService->CheckStep(GiftsButtons);
    if (buttons == FeatureUnlockStepStates::Off) {
        if (Engine::Button* open = _openButton.Get()) {
            open->Object().SetActive(false);
        }
        _connections->push_back(
            _featuresUnlockService->OnChangeToActiveState().Connect([this](Framework::FeaturesUnlockSteps step) {
                if (step == GiftsButtons) {
                    SetFeatureUnlockStepWithButtons();
                }
            }));
        // Covers a step that becomes Seen, where the button has to appear but no animation is
        // started from here.
        _connections->push_back(
            _featuresUnlockService->OnChangeToSeenState().Connect([this](Framework::FeaturesUnlockSteps step) {
                if (step == GiftsButtons) {
                    if (Engine::Button* open = _openButton.Get()) {
                        open->Object().SetActive(true);
                    }
                }
            }));
    } else if (buttons == FeatureUnlockStepStates::Active) {
        SetFeatureUnlockStepWithButtons();
    }
    if (Engine::Button* buy = _buyButton.Get()) {
        buy->Object().SetActive(true);
    }
    if (Engine::Button* send = _sendButton.Get()) {
        send->Object().SetActive(true);
    }
}

// Clicks, unlock events and the timer are cut off first, so none of them can reach the view while
// it is being taken down. The service is checked for null because the view may be destroyed
// without Init having run.
void GiftPopupView::OnDestroy() {
    _connections->clear();
    _cooldownTimerObserver->Dispose();
    if (_featureUnlockAnimations && _featuresUnlockService != nullptr) {
        _featuresUnlockService->AnimationFinish();
        _featureUnlockAnimations = false;
    }
    APopUpView::OnDestroy();
}

// Reached from OnStart when the step is already Active, or from the event when it becomes so. The
// step is marked Seen as the animation begins, not when the player taps the button that ends it.
void GiftPopupView::SetFeatureUnlockStepWithButtons() {
    if (Engine::Button* open = _openButton.Get()) {
        open->Object().SetActive(true);
    }
    Show(_stepShowButtonsGraphics, true);
    if (Engine::Animator* animator = _stepShowButtonsAnimator.Get()) {
        animator->SetBool(GiftsUnlockParameter, true);
    }
    _featuresUnlockService->SetStepState(GiftsButtons, FeatureUnlockStepStates::Seen);
    _featureUnlockAnimations = true;
    _featuresUnlockService->AnimationStart();
    _postTutorialService->SetHandsActive(false, 0);
}

// Without an application service the answer is "lobby".
const char* GiftPopupView::Location() const {
    return _applicationService != nullptr && _applicationService->IsAnyGameState() ? "round" : "lobby";
}

void GiftPopupView::Open() {
    // While the tutorial holds the HUD locked, a tap only plays the locked animation, if there is
    // one. Nothing is opened, reported or sounded.
    if (_postTutorialService->IsActiveNow() && _postTutorialService->IsHudLocked()) {
        if (Engine::Animation* locked = _lockedAnimation.Get()) {
            static_cast<void>(locked->Play());
        }
        return;
    }
    _postTutorialService->SetHandsActive(false, 0);
    _giftService->PanelStateChanged(true);
    Framework::AnalyticsEvent::SendLimited(AnalyticsLimit, Framework::AnalyticsHook::gift_tab_open,
                                           Framework::AnalyticsData{{"location", std::string(Location())}});
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Closing took the content out of the scene, so it has to be put back on each opening.
    Show(_content, true);
    APopUpView::Open();
    SetInteractable(_openButton, false);
    // This step is only shown here, not marked Seen: closing without sending leaves it Active, and
    // the next opening shows it again. SendGift is what completes it.
    if (_featuresUnlockService->CheckStep(GiftsChooseWindow) == FeatureUnlockStepStates::Active) {
        Show(_stepShowUnicornGraphics, true);
        _featureUnlockAnimations = true;
        _featuresUnlockService->AnimationStart();
        _postTutorialService->SetHandsActive(false, 0);
    }
}

void GiftPopupView::Close() {
    // A second call does nothing, so the panel state and the analytics event go out once for each
    // closing.
    if (IsClosed()) {
        return;
    }
    APopUpView::Close();
    _postTutorialService->SetHandsActive(true, 0);
    _giftService->PanelStateChanged(false);
    Framework::AnalyticsEvent::SendLimited(AnalyticsLimit, Framework::AnalyticsHook::gift_tab_closed,
                                           Framework::AnalyticsData{{"location", std::string(Location())}});
    SetInteractable(_openButton, true);
}

// The content stays visible until the closing animation has ended. IsClosed is asked again because
// a pop-up opened anew in the meantime must keep its content.
void GiftPopupView::OnCloseAnimationFinished() {
    APopUpView::OnCloseAnimationFinished();
    if (IsClosed()) {
        Show(_content, false);
    }
}

void GiftPopupView::BuyCoins() {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Logging::GlobalContext::Set("game_place", std::string("gift"));
    // Off until the store calls back, so repeated taps can't ask for the store several times. The
    // callback's flag is ignored: the button returns whatever the outcome.
    SetInteractable(_buyButton, false);
    _storeViewModel->OpenPopup(Framework::StoreType::Coins, false, [this](bool) { SetInteractable(_buyButton, true); });
}

// Has two paths. While the choose-window step is Active the gift goes out as free, with no coin
// check and no inventory update; otherwise the coins are checked first and the inventory is
// refreshed afterwards. Both turn SEND off and start the cooldown, which turns it on again.
void GiftPopupView::SendGift() {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    GiftContainerItemView* selected = _giftView ? _giftView->SelectedGift() : nullptr;
    Logging::GlobalContext::Set("game_place", std::string("gift"));
    // StoreItem is null until the cell has had SetData, so a cell that is chosen but not yet
    // filled counts as no choice.
    if (selected == nullptr || selected->StoreItem() == nullptr) {
        Framework::Log::Warn("SEND with no gift chosen, nothing sent.");
        return;
    }
    const Api::GiftItem& entry = *selected->StoreItem();
    if (_featuresUnlockService->CheckStep(GiftsChooseWindow) == FeatureUnlockStepStates::Active) {
        SetInteractable(_sendButton, false);
        Show(_stepShowUnicornGraphics, false);
        _featureUnlockAnimations = false;
        // Pairs with the AnimationStart made in Open; the flag is cleared beside it so OnDestroy
        // doesn't repeat it.
        _featuresUnlockService->AnimationFinish();
        _postTutorialService->SetHandsActive(true, 0);
        _giftView->SetAllFreeTextsOffOnPageOne();
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gifts_unlock_step_3);
        _giftViewModel->SendGift(selected->ItemId(), true, entry.display_name());
        StartCooldown();
        // Seen closes the free path, so the next send takes the paid one below. ForceSave then
        // asks the service to save that at once.
        _featuresUnlockService->SetStepState(GiftsChooseWindow, FeatureUnlockStepStates::Seen);
        _featuresUnlockService->ForceSave();
        return;
    }
    // Returns before SEND is turned off and before the cooldown, so the player can buy coins and
    // try again straight away.
    if (!_inventoryViewModel->IsEnoughCoins(entry.price_coins())) {
        return;
    }
    SetInteractable(_sendButton, false);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gift_sent,
                                    Framework::AnalyticsData{{"coins_spent", entry.price_coins()},
                                                             {"gift", Api::ItemId_Name(selected->ItemId())}});
    _giftViewModel->SendGift(selected->ItemId(), false, entry.display_name());
    // The refresh lives as long as the view: destroying it drops the subscription. A failure is
    // only logged and doesn't hold back the cooldown.
    DisposeOnDestroy().Add(_inventoryViewModel->UpdateInventory(false).Subscribe(
        [](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); }, [] {}));
    StartCooldown();
}

// Setting the holder drops any earlier timer, so two countdowns never run side by side.
void GiftPopupView::StartCooldown() {
    _countdownTime = CooldownSeconds;
    _cooldownTimerObserver->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1)).Subscribe([this](std::int64_t) {
        OnCooldownTime();
    }));
}

// Counts down before it compares. The first tick takes 10 to 9 and shows "9", the ninth shows "1",
// and the tenth reaches 0, which restores the caption and the button.
void GiftPopupView::OnCooldownTime() {
    --_countdownTime;
    if (_countdownTime < 1) {
        // Stops the interval from inside its own tick; otherwise it would go on counting below
        // zero.
        _cooldownTimerObserver->Set(Rx::Disposable());
        if (Engine::Label* caption = _sendButtonText.Get()) {
            caption->SetText("SEND");
        }
        SetInteractable(_sendButton, true);
        return;
    }
    if (Engine::Label* caption = _sendButtonText.Get()) {
        caption->SetText(std::to_string(_countdownTime));
    }
}

}  // namespace Tovak::Application::Views
