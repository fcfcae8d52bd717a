/*
 * Runs the buttons of the tutorial's gift pop-up. Start connects the button clicks to the methods
 * here, and destruction disconnects them and stops the countdown. Sending reads the picker's
 * choice, passes it to the chat and gift view models and starts a one-second timer, whose ticks
 * drive the send button's caption until it is enabled again.
 */
#include "onboarding/views/TutorialGiftPopUpView.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/contracts/StoreType.h"
#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "room/contracts/views/AGiftPickerView.h"

namespace Tovak::Application::Views {
namespace {

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    // An unset button is skipped, which lets callers pass the optional open button unchecked.
    if (Engine::Button* target = button.Get()) {
        target->SetInteractable(interactable);
    }
}

}  // namespace

void TutorialGiftPopUpView::Init(std::shared_ptr<IChatViewModel> chatViewModel,
                                 std::shared_ptr<IGiftViewModel> giftViewModel,
                                 Di::Optional<Framework::IInventoryViewModel>,
                                 std::shared_ptr<IStoreViewModel> storeViewModel) {
    _chatViewModel = std::move(chatViewModel);
    _giftViewModel = std::move(giftViewModel);
    _storeViewModel = std::move(storeViewModel);
}

void TutorialGiftPopUpView::OnStart() {
    APopUpView::OnStart();
    const auto connect = [this](const Engine::Ref<Engine::Button>& button,
                                void (TutorialGiftPopUpView::*action)()) {
        if (Engine::Button* target = button.Get()) {
            // The handler captures a bare this, so the connection must be cut in OnDestroy before
            // the object goes.
            _connections->push_back(target->OnClick().Connect([this, action] { (this->*action)(); }));
        }
    };
    connect(_buyButton, &TutorialGiftPopUpView::BuyCoins);
    connect(_sendButton, &TutorialGiftPopUpView::SendGift);
    connect(_openButton, &TutorialGiftPopUpView::Open);
}

void TutorialGiftPopUpView::OnDestroy() {
    // Putting an empty disposable in the slot drops the running timer, whose handler also uses
    // this.
    _cooldownTimerObserver->Set(Rx::Disposable());
    for (Core::EventConnection& connection : *_connections) {
        connection.Disconnect();
    }
    _connections->clear();
    APopUpView::OnDestroy();
}

void TutorialGiftPopUpView::Open() {
    APopUpView::Open();
    SetInteractable(_closeButton, false);
    SetInteractable(_openButton, false);
}

void TutorialGiftPopUpView::Close() {
    APopUpView::Close();
    SetInteractable(_openButton, true);
}

void TutorialGiftPopUpView::BuyCoins() {
    // Off until the store reports back, so a second tap cannot ask for the store again meanwhile.
    SetInteractable(_buyButton, false);
    // The store reports once, whatever the result; the pop-up may be gone by then.
    _storeViewModel->OpenPopup(Framework::StoreType::Coins, false,
                               [alive = Token(), this](bool) {
                                   if (alive.IsAlive()) {
                                       SetInteractable(_buyButton, true);
                                   }
                               });
}

void TutorialGiftPopUpView::SendGift() {
    // A missing picker counts as no choice and ends in the same early return.
    const std::optional<AGiftPickerView::Choice> chosen =
        _giftView ? _giftView->ChosenGift() : std::optional<AGiftPickerView::Choice>();
    if (!chosen) {
        Framework::Log::Warn("SEND with no gift chosen, nothing sent.");
        return;
    }
    SetInteractable(_sendButton, false);
    _chatViewModel->SendMessage("Sent a " + chosen->displayName);
    _giftViewModel->SendGift(chosen->itemId, false, chosen->displayName);
    // The first tick comes a second later and shows 9, so the caption still reads "SEND" for that
    // second. The ninth tick shows 1 and the tenth reaches 0, which restores the button.
    _countdownTime = CooldownSeconds;
    _cooldownTimerObserver->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
                                    .Subscribe([this](std::int64_t) { OnCooldownTime(); }));
}

void TutorialGiftPopUpView::OnCooldownTime() {
    --_countdownTime;
    Engine::Label* caption = _sendButtonText.Get();
    if (_countdownTime < 1) {
        // The interval has no end of its own; without this the ticks would carry on below zero.
        _cooldownTimerObserver->Set(Rx::Disposable());
        if (caption != nullptr) {
            caption->SetText("SEND");
        }
        SetInteractable(_sendButton, true);
        return;
    }
    if (caption != nullptr) {
        caption->SetText(std::to_string(_countdownTime));
    }
}

}  // namespace Tovak::Application::Views
