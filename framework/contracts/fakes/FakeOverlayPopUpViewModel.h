#pragma once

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

    bool anyOpened = false;
    int waits = 0;
    Rx::Observable<Rx::Unit> waitResult = Rx::Observable<>::ReturnUnit();
};

}  // namespace Tovak::Framework
