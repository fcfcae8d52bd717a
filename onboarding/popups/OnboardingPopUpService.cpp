/*
 * Binds the e-mail share prompt's view type to its template address and leaves the opening to the
 * base class.
 */
#include "onboarding/popups/OnboardingPopUpService.h"

#include "onboarding/contracts/popups/OnboardingPopUpAddresses.h"
#include "onboarding/contracts/popups/OnboardingPopUpViews.h"

namespace Tovak::Application {

Rx::Observable<Rx::Unit> OnboardingPopUpService::ShowEmailSharePopUp() {
    return Show<EmailSharePopupView>(OnboardingPopUpAddresses::EmailSharePopUp);
}

}  // namespace Tovak::Application
