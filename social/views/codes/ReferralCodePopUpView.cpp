/*
 * Takes a typed code through a length check to the code service, then reacts to the service's
 * answer, which arrives through an event and not as a return value. The waiting flag records that
 * this pop-up raised the loading screen and still has to lower it. Submit sets it, a refusal
 * clears it, and an acceptance passes the duty on to the rewards' stream.
 */
#include "social/views/codes/ReferralCodePopUpView.h"

#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"

namespace Tovak::Application::Views {

void ReferralCodePopUpView::Init(
    std::shared_ptr<IReferralCodeService> referralCodeService,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
    std::shared_ptr<IRewardViewModel> rewardViewService) {
    _referralCodeService = std::move(referralCodeService);
    _transparentLoadingScreenViewModel = std::move(transparentLoadingScreenViewModel);
    _rewardViewService = std::move(rewardViewService);
}

// For example, "é" is stored as the bytes C3 A9: C3 is counted, while A9 masked with C0 gives 80
// and is skipped, so the length is 1.
int ReferralCodePopUpView::CodeLength(std::string_view code) {
    int characters = 0;
    for (const char byte : code) {
        // Every byte but a UTF-8 continuation byte starts a character.
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) {
            ++characters;
        }
    }
    return characters;
}

void ReferralCodePopUpView::OnStart() {
    Framework::APopUpView::OnStart();
    if (_submitButton) {
        *_submit = _submitButton->OnClick().Connect([this] { Submit(); });
    }
    if (_referralCodeService != nullptr) {
        *_handled = _referralCodeService->SendCodeResponseHandled().Connect(
            [this](bool valid) { CodeHandled(valid); });
    }
}

void ReferralCodePopUpView::OnDestroy() {
    *_submit = Core::EventConnection();
    *_handled = Core::EventConnection();
    _streams->Dispose();
    // Closing in mid-request would otherwise leave the loading screen up with nobody to lower it.
    if (_waiting && _transparentLoadingScreenViewModel != nullptr) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
    }
    Framework::APopUpView::OnDestroy();
}

void ReferralCodePopUpView::Submit() {
    const std::string code = _inputCode ? _inputCode->Text() : std::string();
    if (code.empty()) {
        Close();
        return;
    }
    if (_referralCodeService == nullptr) {
        return;
    }
    const int length = CodeLength(code);
    if (length < MinCodeLength || length > MaxCodeLength) {
        _streams->Add(_referralCodeService->HandleInvalidRefCode().Subscribe([](const Rx::Unit&) {}));
        return;
    }
    if (_transparentLoadingScreenViewModel != nullptr) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(true);
        _waiting = true;
    }
    // Sent last, so that even an answer arriving during this call finds the loading screen and the
    // flag already set.
    _referralCodeService->TrySendCode(code);
}

void ReferralCodePopUpView::CodeHandled(bool isValid) {
    if (!isValid) {
        // The code service has shown its error already.
        if (_transparentLoadingScreenViewModel != nullptr) {
            _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
        }
        _waiting = false;
        return;
    }
    // The rewards' refresh runs on past this pop-up, on the services alone.
    std::shared_ptr<IRewardViewModel> rewards = _rewardViewService;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading =
        _transparentLoadingScreenViewModel;
    // Cleared before Close, so that OnDestroy does not lower the loading screen while the rewards
    // are still being fetched.
    _waiting = false;
    Close();
    if (rewards == nullptr) {
        if (loading != nullptr) {
            loading->SetLoadingScreenActive(false);
        }
        return;
    }
    // The flag is shared by all copies of the callback, so the loading screen is lowered once at
    // most, even if the stream runs it again.
    auto hidden = std::make_shared<bool>(false);
    auto hide = [loading, hidden] {
        if (loading != nullptr && !std::exchange(*hidden, true)) {
            loading->SetLoadingScreenActive(false);
        }
    };
    (void)rewards->FetchRewards()
        .DoOnCancelOrTerminate(hide)
        .ContinueWith([rewards](const Rx::Unit&) { return rewards->ShowNextPendingFriendInviteReward(); })
        .Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr error) { Framework::Log::Error(error); },
                   [] {});
}

}  // namespace Tovak::Application::Views
