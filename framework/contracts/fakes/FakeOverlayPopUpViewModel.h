#pragma once

#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Framework {

// Open while `anyOpened` is set; WaitForAllPopUps gives `waitResult` (at once by default) and counts.
class FakeOverlayPopUpViewModel final : public IOverlayPopUpViewModel {
public:
    bool IsAnyPopupOpened() const override { return anyOpened; }
    Rx::Observable<Rx::Unit> WaitForAllPopUps() override {
        ++waits;
        return waitResult;
    }
    Rx::Observable<Rx::Unit> ShowConnectedToFacebookPopUp() override { return Shown("ConnectedToFacebook"); }
    Rx::Observable<Rx::Unit> ShowConnectedToGooglePopUp() override { return Shown("ConnectedToGoogle"); }
    Rx::Observable<Rx::Unit> ShowDisconnectedFromFacebookPopUp() override {
        return Shown("DisconnectedFromFacebook");
    }
    Rx::Observable<Rx::Unit> ShowDisconnectedFromGooglePopUp() override {
        return Shown("DisconnectedFromGoogle");
    }

    // The account-link pop-ups asked for, by name; each closes at once.
    std::vector<std::string> shown;
    bool anyOpened = false;
    int waits = 0;
    Rx::Observable<Rx::Unit> waitResult = Rx::Observable<>::ReturnUnit();

private:
    Rx::Observable<Rx::Unit> Shown(std::string name) {
        shown.push_back(std::move(name));
        return Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Framework
