/*
 * Fills the gaps in a container once the real bindings are in, one function for each container
 * scope. Neither function keeps state, and both change the container they are given. Called before
 * the feature installers, they would find interfaces still free and put null objects there.
 */
#include "app/composition/ContractNulls.h"

#include "collections/contracts/CollectionsNulls.h"
#include "economy/contracts/EconomyNulls.h"
#include "framework/contracts/FrameworkNulls.h"
#include "framework/contracts/NullUnlockablesService.h"
#include "liveops/contracts/LiveOpsNulls.h"
#include "lobby/contracts/LobbyNulls.h"
#include "onboarding/contracts/OnboardingNulls.h"
#include "partners/contracts/PartnersNulls.h"
#include "platform/di/BindUnlessBound.h"
#include "room/contracts/RoomNulls.h"
#include "social/contracts/SocialNulls.h"

namespace Tovak::Application {

void BindContractNullsOfApplication(Di::Container& container) {
    // Bound directly here, since Framework::BindFrameworkSessionNulls runs only on the session's
    // container.
    Di::BindUnlessBound<Framework::NullUnlockablesService, Framework::IUnlockablesService>(container);
    BindEconomyApplicationNulls(container);
}

void BindContractNullsOfSession(Di::Container& container) {
    Framework::BindFrameworkSessionNulls(container);
    BindEconomySessionNulls(container);
    BindCollectionsNulls(container);
    BindSocialNulls(container);
    BindRoomNulls(container);
    BindOnboardingNulls(container);
    BindLiveOpsNulls(container);
    BindLobbyNulls(container);
    BindPartnersNulls(container);
}

}  // namespace Tovak::Application
