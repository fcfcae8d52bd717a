/*
 * Sets the icon's visibility from the configuration at start and again after every handled code
 * response, whether the code was valid or not. Both collaborators may be null: the icon then stops
 * refreshing or ignores taps.
 */
#include "social/views/codes/ReferralCodeButtonView.h"

#include <utility>

#include "framework/Config.h"
#include "lobby/contracts/ILobbyViewModel.h"

namespace Tovak::Application::Views {

void ReferralCodeButtonView::Init(std::shared_ptr<IReferralCodeService> referralCodeService,
                                  std::shared_ptr<ISocialPopUps> overlayPopUpViewModel) {
    _referralCodeService = std::move(referralCodeService);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void ReferralCodeButtonView::IconStart() {
    SetActive(Framework::Config::IsNeedToShowReferralButton());
    if (_referralCodeService != nullptr) {
        *_handled = _referralCodeService->SendCodeResponseHandled().Connect(
            [this](bool) { SetActive(Framework::Config::IsNeedToShowReferralButton()); });
    }
}

void ReferralCodeButtonView::OnIconPressed() {
    if (_overlayPopUpViewModel != nullptr) {
        (void)_overlayPopUpViewModel->ShowReferralCodePopUp().Subscribe([](const Rx::Unit&) {});
    }
}

// The response callback captures this view, so its connection is replaced with an empty one before
// the base class tears down.
void ReferralCodeButtonView::OnDestroy() {
    *_handled = Core::EventConnection();
    AHudIconView::OnDestroy();
}

}  // namespace Tovak::Application::Views
