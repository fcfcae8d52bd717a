#pragma once

namespace Tovak::Application {

// Where a friends pop-up was asked for; the values are the wire's.
enum class InvitePopupShowTrigger {
    BURGER_MENU = 0,
    // The not-enough-funds pop-up's invite button.
    LOW_CREDITS = 1,
    ONBOARDING = 3,
    CRM_POPUP = 4,
};

}  // namespace Tovak::Application
