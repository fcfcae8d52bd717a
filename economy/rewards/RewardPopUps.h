#pragma once

#include <memory>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "room/contracts/popups/IRoomPopUps.h"

namespace Tovak::Application {

// The pop-ups the reward hub opens, each through its owner's opener, and the gatekeeper they all go
// through (for waiting until none is open).
struct RewardPopUps {
    std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper;
    std::shared_ptr<IEconomyPopUps> economy;
    std::shared_ptr<IRoomPopUps> room;
    std::shared_ptr<ILiveOpsPopUps> liveOps;
    std::shared_ptr<ICollectionsPopUps> collections;
    std::shared_ptr<IPartnersPopUps> partners;
};

}  // namespace Tovak::Application
