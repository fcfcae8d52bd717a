#pragma once

#include <string_view>

// The addresses of the social overlay pop-ups: friends and invitations, referral codes, the inbox and the
// operators' and hosts' messages. The views land with the social features.
namespace Tovak::Application::SocialPopUpAddresses {

inline constexpr std::string_view FriendInviteePopUp = "Overlay/friendInviteePopUp";
inline constexpr std::string_view FriendsPopUp = "Overlay/friendsPopUp";
inline constexpr std::string_view ReferralBigRewardPopUp = "Overlay/referralBigRewardPopUp";
inline constexpr std::string_view ReferralPopUp = "Overlay/referralPopUpView";
inline constexpr std::string_view InboxPopUp = "Overlay/inboxPopupView";
inline constexpr std::string_view PlayerMessagePopUp = "Overlay/playerMessagePopUpView";
inline constexpr std::string_view HostCameoPopUp = "Overlay/hostCameoPopUpView";

}  // namespace Tovak::Application::SocialPopUpAddresses
