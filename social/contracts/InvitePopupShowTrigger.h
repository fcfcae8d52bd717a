#pragma once

#include <string_view>

namespace Tovak::Application {

// Where a friends pop-up was asked for; analytics sends the value's name.
enum class InvitePopupShowTrigger {
    INVALID = -1,
    BURGER_MENU = 0,
    // The friends icon of the top bar.
    FRIEND_ICON = 1,
    // The not-enough-funds pop-up's invite button.
    LOW_CREDITS = 2,
    ONBOARDING = 3,
    CRM_POPUP = 4,
    // The partners event's invites pop-up.
    PARTNERS = 5,
};

// The value's name ("FRIEND_ICON"); a number the enumeration does not name reads as "INVALID".
constexpr std::string_view ToString(InvitePopupShowTrigger trigger) {
    switch (trigger) {
        case InvitePopupShowTrigger::BURGER_MENU:
            return "BURGER_MENU";
        case InvitePopupShowTrigger::FRIEND_ICON:
            return "FRIEND_ICON";
        case InvitePopupShowTrigger::LOW_CREDITS:
            return "LOW_CREDITS";
        case InvitePopupShowTrigger::ONBOARDING:
            return "ONBOARDING";
        case InvitePopupShowTrigger::CRM_POPUP:
            return "CRM_POPUP";
        case InvitePopupShowTrigger::PARTNERS:
            return "PARTNERS";
        case InvitePopupShowTrigger::INVALID:
            break;
    }
    return "INVALID";
}

}  // namespace Tovak::Application
