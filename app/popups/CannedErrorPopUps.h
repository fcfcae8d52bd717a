#pragma once

#include <string_view>

#include "framework/assets/AssetCollections.h"
#include "framework/contracts/GenericErrorPopupId.h"

namespace Tovak::Application {

// One canned error: its texts and icon, whether it reports "error_popup" and whether confirming it opens
// the support desk.
struct CannedErrorPopUp {
    std::string_view title;
    std::string_view text;
    std::string_view button;
    Framework::SystemIcon icon;
    bool analytics;
    bool supportOnConfirm;
};

// The row of the id; an id outside the list gets the row of SomethingWentWrongAndReload without analytics.
CannedErrorPopUp FindCannedErrorPopUp(Framework::GenericErrorPopupId id);

}  // namespace Tovak::Application
