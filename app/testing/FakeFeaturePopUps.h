/*
 * Gives a test one object that builds the fakes for the pop-up contracts and binds them in a
 * container. Construction does the wiring: the default member initializers make one record, and
 * Sharing passes it to each of the nine owners' fakes. Bind then hands these same objects to the
 * container, so what a subject asks for through an interface can be read back from the fields and
 * from the record.
 */
#pragma once

#include <memory>

#include "app/contracts/testing/FakeShellPopUps.h"
#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/contracts/testing/FakePopUpRecord.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "lobby/contracts/testing/FakeLobbyPopUps.h"
#include "onboarding/contracts/testing/FakeOnboardingPopUps.h"
#include "partners/contracts/testing/FakePartnersPopUps.h"
#include "platform/di/Container.h"
#include "room/contracts/testing/FakeRoomPopUps.h"
#include "social/contracts/testing/FakeSocialPopUps.h"

namespace Tovak::Application::Testing {

// The gatekeeper's fake and every owner's recording pop-up fake, all writing to one record, so that a test
// sees the pop-ups its subject asked of any owner in one order; Bind puts each under its interface.
struct FakeFeaturePopUps {
    // Must stay ahead of the fakes that use it: members are initialized in declaration order, and
    // Sharing copies this pointer into each owner's fake. Declared after them, it would not be
    // constructed yet when they read it.
    std::shared_ptr<Framework::FakePopUpRecord> record = std::make_shared<Framework::FakePopUpRecord>();
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> gatekeeper =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<FakeShellPopUps> shell = Sharing<FakeShellPopUps>();
    std::shared_ptr<FakeEconomyPopUps> economy = Sharing<FakeEconomyPopUps>();
    std::shared_ptr<FakeLobbyPopUps> lobby = Sharing<FakeLobbyPopUps>();
    std::shared_ptr<FakeRoomPopUps> room = Sharing<FakeRoomPopUps>();
    std::shared_ptr<FakeOnboardingPopUps> onboarding = Sharing<FakeOnboardingPopUps>();
    std::shared_ptr<FakeSocialPopUps> social = Sharing<FakeSocialPopUps>();
    std::shared_ptr<FakeLiveOpsPopUps> liveOps = Sharing<FakeLiveOpsPopUps>();
    std::shared_ptr<FakeCollectionsPopUps> collections = Sharing<FakeCollectionsPopUps>();
    std::shared_ptr<FakePartnersPopUps> partners = Sharing<FakePartnersPopUps>();

    void Bind(Di::Container& container) const {
        Put<Framework::IOverlayPopUpViewModel>(container, gatekeeper);
        Put<IShellPopUps>(container, shell);
        Put<IEconomyPopUps>(container, economy);
        Put<ILobbyPopUps>(container, lobby);
        Put<IRoomPopUps>(container, room);
        Put<IOnboardingPopUps>(container, onboarding);
        Put<ISocialPopUps>(container, social);
        Put<ILiveOpsPopUps>(container, liveOps);
        Put<ICollectionsPopUps>(container, collections);
        Put<IPartnersPopUps>(container, partners);
    }

private:
    template <class T>
    std::shared_ptr<T> Sharing() const {
        auto fake = std::make_shared<T>();
        fake->record = record;
        return fake;
    }
    template <class Contract, class T>
    static void Put(Di::Container& container, const std::shared_ptr<T>& fake) {
        // The cast shares ownership with the field, so the container is given the same object and
        // not a copy. What a test changes on the fake after Bind therefore shows through the
        // interface as well.
        container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(fake));
    }
};

}  // namespace Tovak::Application::Testing
