#pragma once

#include <string>

#include "framework/contracts/ILoadingScreenViewModel.h"

namespace Tovak::Framework {

// The see-through loading overlay and its delayed waiting indicator.
class ITransparentLoadingScreenViewModel : public ILoadingScreenViewModel {
public:
    // True cancels a pending request and shows the indicator with "Please Wait..." after the activity delay
    // (1.5 s); false hides it at once and cancels a pending request. The last call wins.
    virtual void SetWaitingActivityActive(bool active) = 0;
    virtual void SetLoadingScreenActive(bool active) = 0;
    virtual std::string LoadingText() const = 0;
    virtual void SetLoadingText(std::string text) = 0;
};

}  // namespace Tovak::Framework
