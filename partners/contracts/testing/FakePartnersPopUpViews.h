#pragma once

#include "economy/contracts/testing/FakePopUpViews.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"

namespace Tovak::Application {

// The stand-in that tests register as the template of the partners event's end; it writes its calls to the
// journal.
class FakePartnersEventFinishedPopupView final
    : public FakeBonusRewardDataView<PartnersEventFinishedPopupView> {
public:
    using Level = Di::Level<FakePartnersEventFinishedPopupView, PartnersEventFinishedPopupView>;
};

}  // namespace Tovak::Application
