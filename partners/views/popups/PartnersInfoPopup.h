#pragma once

#include "framework/popups/APopUpView.h"

namespace Tovak::Application::Views {

// The event's rules as a pop-up of its own; everything it shows lies in its template.
class PartnersInfoPopup : public Framework::APopUpView {
public:
    using Level = Di::Level<PartnersInfoPopup, Framework::APopUpView>;
};

}  // namespace Tovak::Application::Views
