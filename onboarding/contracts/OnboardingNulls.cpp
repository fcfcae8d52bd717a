/*
 * Completes a container's onboarding bindings by pairing each interface with its null object. Call
 * it after the real implementations are bound, since an interface bound by then keeps what it has.
 */
#include "onboarding/contracts/OnboardingNulls.h"

#include "onboarding/contracts/NullOnboardingServices.h"
#include "onboarding/contracts/popups/NullOnboardingPopUps.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::Application {

void BindOnboardingNulls(Di::Container& container) {
    // An interface added to onboarding needs its own line here to have a null object by default.
    Di::BindUnlessBound<NullTutorialViewModel, ITutorialViewModel>(container);
    Di::BindUnlessBound<NullPostTutorialService, IPostTutorialService>(container);
    Di::BindUnlessBound<NullWaitingFlowsService, IWaitingFlowsService>(container);
    Di::BindUnlessBound<NullEmailCollectionViewModel, IEmailCollectionViewModel>(container);
    Di::BindUnlessBound<NullFeaturesUnlockService, IFeaturesUnlockService>(container);
    Di::BindUnlessBound<NullOnboardingPopUps, IOnboardingPopUps>(container);
}

}  // namespace Tovak::Application
