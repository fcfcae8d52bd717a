#pragma once

#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTextView.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

// Explains the bingo buddy; the bingo pop-up service opens it from the state panel's information button.
class BingoBuddyInfoPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<BingoBuddyInfoPopupView, Framework::APopUpView>;
};

}  // namespace Tovak::BingoClient::Views::BingoBuddy
