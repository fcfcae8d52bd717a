#pragma once

#include <string_view>

// The addresses of the overlay pop-ups that the shell builds itself, from the generic pop-up's layout.
namespace Tovak::Application::ShellPopUpAddresses {

// Linked to or unlinked from an account.
inline constexpr std::string_view LogInOutSuccessPopUp = "Overlay/logInOutSuccessPopUp";
inline constexpr std::string_view LogOutConfirmationPopUp = "Overlay/logOutConfirmationPopUp";
inline constexpr std::string_view FriendInvitePopUp = "Overlay/friendInvitePopUp";
inline constexpr std::string_view DeepLinkExpiredPopUp = "Overlay/deepLinkExpiredPopUp";

}  // namespace Tovak::Application::ShellPopUpAddresses
