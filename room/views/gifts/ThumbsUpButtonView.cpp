/*
 * Sends a thumbs-up gift at one tap, then blocks the button while a countdown runs on its caption.
 * The button stays hidden until its feature step leaves the off state. A one-second timer drives
 * the countdown and ends itself when the time is up.
 */
#include "room/views/gifts/ThumbsUpButtonView.h"

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/GiftItem.pb.h"

namespace Tovak::Application::Views {
namespace {

constexpr auto GiftsButtons = Framework::FeaturesUnlockSteps::GiftsButtons;

}  // namespace

void ThumbsUpButtonView::Init(std::shared_ptr<IGiftViewModel> giftViewModel,
                              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                              std::shared_ptr<IFeaturesUnlockService> featuresUnlockService) {
    _giftViewModel = std::move(giftViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _featuresUnlockService = std::move(featuresUnlockService);
}

void ThumbsUpButtonView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::Button* button = _sendGiftButton.Get()) {
        _connections->push_back(button->OnClick().Connect([this] { SendGift(); }));
    }
    // Active and seen both count as unlocked, so the button is shown at once and no listeners are
    // needed.
    if (_featuresUnlockService->CheckStep(GiftsButtons) != FeatureUnlockStepStates::Off) {
        ShowButton(true);
        return;
    }
    ShowButton(false);
    const auto showOnGiftsButtons = [this](Framework::FeaturesUnlockSteps step) {
        if (step == GiftsButtons) {
            ShowButton(true);
        }
    };
    // Both changes are watched, because either one means the step is no longer off. Showing the
    // button twice does no harm.
    _connections->push_back(_featuresUnlockService->OnChangeToActiveState().Connect(showOnGiftsButtons));
    _connections->push_back(_featuresUnlockService->OnChangeToSeenState().Connect(showOnGiftsButtons));
}

void ThumbsUpButtonView::OnDestroy() {
    // Taps and the timer are stopped before the base teardown, so neither calls into the view
    // afterwards.
    _connections->clear();
    _cooldownTimerObserver->Dispose();
    ADisposableView::OnDestroy();
}

void ThumbsUpButtonView::ShowButton(bool shown) {
    if (Engine::Button* button = _sendGiftButton.Get()) {
        button->Object().SetActive(shown);
    }
}

void ThumbsUpButtonView::SendGift() {
    // The tap sound comes before the checks, so a tap that sends nothing is still heard.
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    const Api::GiftItem* entry = _giftViewModel->GetGift(Api::ThumbUpGift);
    if (entry == nullptr) {
        // The catalogue is expected to hold it; without a price nothing is sent.
        Framework::Log::Warn("The gift catalogue has no ThumbUpGift, nothing sent.");
        return;
    }
    // Leaves before the button is disabled, so a player short of coins gets no cooldown and can
    // tap again.
    if (!_inventoryViewModel->IsEnoughCoins(entry->price_coins())) {
        return;
    }
    Engine::Button* button = _sendGiftButton.Get();
    if (button != nullptr) {
        // Disabled before sending, so a second tap cannot send another gift until the cooldown
        // ends.
        button->SetInteractable(false);
    }
    Framework::AnalyticsEvent::SendLimited(AnalyticsLimit, Framework::AnalyticsHook::thumb_up_pressed);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::gift_sent,
                                    Framework::AnalyticsData{{"coins_spent", entry->price_coins()},
                                                             {"gift", Api::ItemId_Name(entry->gift_id())}});
    _giftViewModel->SendGift(Api::ThumbUpGift, false, entry->display_name());
    _countdownTime = CooldownSeconds;
    _cooldownTimerObserver->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1)).Subscribe([this](std::int64_t) {
        OnCooldownTime();
    }));
}

void ThumbsUpButtonView::OnCooldownTime() {
    // Counts down before showing: a countdown of 3 shows "2" after one second, "1" after two, and
    // on the third tick clears the caption and enables the button.
    --_countdownTime;
    if (_countdownTime < 1) {
        // Replacing the subscription stops the timer; otherwise it would keep ticking below zero.
        _cooldownTimerObserver->Set(Rx::Disposable());
        if (Engine::Label* caption = _sendButtonText.Get()) {
            caption->SetText("");
        }
        if (Engine::Button* button = _sendGiftButton.Get()) {
            button->SetInteractable(true);
        }
        return;
    }
    if (Engine::Label* caption = _sendButtonText.Get()) {
        caption->SetText(std::to_string(_countdownTime));
    }
}

}  // namespace Tovak::Application::Views
