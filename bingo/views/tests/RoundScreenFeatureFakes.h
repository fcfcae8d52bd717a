/*
 * Fills a container with seven ready service instances in one call, so that what resolves them
 * later finds a binding. Two come from the caller and five are made here.
 */
#pragma once

// The services of features the round screen reads while composing but that a round test does not exercise:
// the loading screen, the overlay's pop-ups, feature unlocks, moments, partners, the pull-tab party and the
// flying tokens, bound as fakes.

#include <memory>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/contracts/ILoadingScreenViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/di/Container.h"

namespace Tovak::BingoClient::Testing {

// The two pointers are taken by value and moved into their bindings, so a test that wants to drive
// or inspect the loading screen or the tokens afterwards must keep its own copy. The other five
// have no handle outside and are reached by resolving their interface from the container. Call it
// before resolving anything that depends on these services.
inline void BindRoundScreenFeatureFakes(Di::Container& c,
                                        std::shared_ptr<Framework::ILoadingScreenViewModel> loadingScreen,
                                        std::shared_ptr<Framework::IFlyingTokenViewModel> tokens) {
    c.Bind<Framework::ILoadingScreenViewModel>().FromInstance(std::move(loadingScreen));
    // make_shared gives a pointer to the fake class; the cast turns it into a pointer to the
    // interface named in Bind while both share one ownership count. The bindings below follow the
    // same pattern.
    c.Bind<Framework::IOverlayPopUpViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IOverlayPopUpViewModel>(
            std::make_shared<Framework::FakeOverlayPopUpViewModel>()));
    c.Bind<Application::IFeaturesUnlockService>().FromInstance(
        std::static_pointer_cast<Application::IFeaturesUnlockService>(
            std::make_shared<Application::FakeFeaturesUnlockService>()));
    c.Bind<Application::IMomentsViewModel>().FromInstance(std::static_pointer_cast<Application::IMomentsViewModel>(
        std::make_shared<Application::FakeMomentsViewModel>()));
    c.Bind<Application::IPartnersViewModel>().FromInstance(
        std::static_pointer_cast<Application::IPartnersViewModel>(
            std::make_shared<Application::FakePartnersViewModel>()));
    c.Bind<Application::IPullTabPartyViewModel>().FromInstance(
        std::static_pointer_cast<Application::IPullTabPartyViewModel>(
            std::make_shared<Application::FakePullTabPartyViewModel>()));
    c.Bind<Framework::IFlyingTokenViewModel>().FromInstance(std::move(tokens));
}

}  // namespace Tovak::BingoClient::Testing
