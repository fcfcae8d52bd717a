/*
 * Fills the gaps in a container, interface by interface. Each line looks at what is bound at that
 * moment, so the call belongs after the installers that bind the real services.
 */
#include "social/contracts/SocialNulls.h"

#include "platform/di/BindUnlessBound.h"
#include "social/contracts/NullSocialServices.h"
#include "social/contracts/popups/SocialPopUpService.h"

namespace Tovak::Application {

void BindSocialNulls(Di::Container& container) {
    Di::BindUnlessBound<NullInboxService, IInboxService>(container);
    Di::BindUnlessBound<NullFriendInviteViewModel, IFriendInviteViewModel>(container);
    Di::BindUnlessBound<NullFriendInviteService, IFriendInviteService>(container);
    Di::BindUnlessBound<NullReferralCodeService, IReferralCodeService>(container);
    Di::BindUnlessBound<NullPlayerMessageService, IPlayerMessageService>(container);
    // A working opener and not a null object, bound under the same condition.
    Di::BindUnlessBound<SocialPopUpService, ISocialPopUps>(container);
}

}  // namespace Tovak::Application
