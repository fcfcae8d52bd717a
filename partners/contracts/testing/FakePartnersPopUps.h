/*
 * Stands in for the partners pop-ups by passing a fixed name to the base record instead of opening
 * a view.
 */
#pragma once

#include <utility>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "partners/contracts/popups/IPartnersPopUps.h"

namespace Tovak::Application {

// Records each partners pop-up asked for in its record (FakePopUpRecord), by name.
class FakePartnersPopUps final : public Framework::FakePopUps, public IPartnersPopUps {
public:
    using CollectAction = IPartnersPopUps::CollectAction;
    using Stream = IPartnersPopUps::Stream;

    Stream ShowPartners() override { return Shown("Partners"); }
    Stream ShowPartnersTutorial() override { return Shown("PartnersTutorial"); }
    // The reward is dropped, so only the request's name and its collect action, moved on to the
    // base, are left for a test.
    Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("PartnersEventFinished", std::move(collect));
    }
};

}  // namespace Tovak::Application
