/*
 * Supplies fallbacks for the partners view model and pop-ups; a binding made before this call
 * stays in place, so order of registration matters.
 */
#include "partners/contracts/PartnersNulls.h"

#include "partners/contracts/NullPartnersServices.h"
#include "partners/contracts/popups/PartnersPopUpService.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::Application {

void BindPartnersNulls(Di::Container& container) {
    Di::BindUnlessBound<NullPartnersViewModel, IPartnersViewModel>(container);
    Di::BindUnlessBound<PartnersPopUpService, IPartnersPopUps>(container);
}

}  // namespace Tovak::Application
