#pragma once

#include "economy/contracts/testing/RecordingPopUpViews.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"

namespace Tovak::Application {

// The stand-in that tests register as the template of the partners event's end; it writes its calls to the
// journal.
class RecordingPartnersEventFinishedPopupView final
    : public RecordingBonusRewardDataView<PartnersEventFinishedPopupView> {
public:
    using Level = Di::Level<RecordingPartnersEventFinishedPopupView, PartnersEventFinishedPopupView>;
};

}  // namespace Tovak::Application
