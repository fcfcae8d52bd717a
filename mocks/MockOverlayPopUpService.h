#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/contracts/popups/IShellPopUps.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The overlay's pop-ups in a composition that shows none (the mock game scene): the gatekeeper that every
// feature's pop-up opener asks, and the shell's own pop-ups. Every request answers as if its pop-up had been
// shown and closed at once, with one value to each subscriber and then the end; no view is made, so nothing
// is filled and no callback given is ever called. Nothing is ever open and the lock is not kept, so a request
// never waits for an earlier one.
class MockOverlayPopUpService final : public Framework::IOverlayPopUpViewModel,
                                      public Application::IShellPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;
    using Interfaces = Di::Interfaces<Framework::IOverlayPopUpViewModel, Application::IShellPopUps>;

    bool IsAnyPopupOpened() const override { return false; }
    bool ArePopUpsLocked() const override { return false; }
    void SetPopUpsLocked(bool) override {}
    Stream WaitForAllPopUps() override { return Done(); }
    Stream ShowPopUpOfKind(const std::string&, const Framework::PopUpViewKind&,
                           std::function<void(Framework::APopUpView&)>, bool) override {
        return Done();
    }

    Stream ShowConnectedToFacebookPopUp() override { return Done(); }
    Stream ShowDisconnectedFromFacebookPopUp() override { return Done(); }
    Stream ShowConnectedToApplePopUp() override { return Done(); }
    Stream ShowDisconnectedFromApplePopUp() override { return Done(); }
    Stream ShowConnectedToGooglePopUp() override { return Done(); }
    Stream ShowDisconnectedFromGooglePopUp() override { return Done(); }
    Stream ShowAppleLogOutConfirmationPopUp(Action) override { return Done(); }
    Stream ShowFacebookLogOutConfirmationPopUp(Action) override { return Done(); }
    Stream ShowGoogleLogOutConfirmationPopUp(Action) override { return Done(); }
    Stream ShowDeepLinkExpiredPopUp() override { return Done(); }
    Stream ShowFriendInvitePopUp(const std::string&, const std::vector<Framework::InventoryItem>&,
                                 Action) override {
        return Done();
    }

private:
    static Stream Done() { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Mock
