#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Framework {

// The gatekeeper: open while `anyOpened` is set, its pop-ups standing in `contentRect`, its locks counted;
// WaitForAllPopUps gives `waitResult` (at once by default) and counts. A pop-up asked of it by address is
// recorded in `addresses` and yields at once, its view never made.
class FakeOverlayPopUpViewModel final : public IOverlayPopUpViewModel {
public:
    bool IsAnyPopupOpened() const override { return anyOpened; }
    bool ArePopUpsLocked() const override { return locks > 0; }
    void SetPopUpsLocked(bool isLocked) override {
        locks = isLocked ? locks + 1 : (locks > 0 ? locks - 1 : 0);
    }
    std::optional<Engine::Rect> OpenPopUpsContentRect() const override { return contentRect; }
    Stream WaitForAllPopUps() override {
        ++waits;
        return waitResult;
    }
    Stream ShowPopUpOfKind(const std::string& address, const PopUpViewKind&, std::function<void(APopUpView&)>,
                           bool) override {
        addresses.push_back(address);
        return Rx::Observable<>::ReturnUnit();
    }

    bool anyOpened = false;
    std::optional<Engine::Rect> contentRect;
    int locks = 0;
    int waits = 0;
    Stream waitResult = Rx::Observable<>::ReturnUnit();
    std::vector<std::string> addresses;
};

}  // namespace Tovak::Framework
