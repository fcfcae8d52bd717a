#pragma once

#include <string_view>

// The addresses of the partners' overlay pop-ups. The views land with the partners event.
namespace Tovak::Application::PartnersPopUpAddresses {

inline constexpr std::string_view PartnersMainPopUp = "Overlay/partnersMainPopup";
inline constexpr std::string_view PartnersTutorialPopUp = "Overlay/partnersTutorialPopup";
inline constexpr std::string_view PartnersEventEndedPopUp = "Overlay/partnersEventEndedPopup";

}  // namespace Tovak::Application::PartnersPopUpAddresses
