#pragma once

#include <string>

#include "framework/contracts/ILoadingScreenService.h"

namespace Tovak::Framework {

// The see-through loading overlay as its callers drive it.
class ITransparentLoadingScreenService : public ILoadingScreenService {
public:
    // The text the overlay shows; empty means the view's own default text.
    virtual void SetLoadingText(std::string text) = 0;
    // True shows the overlay with "Please Wait..." after the activity delay, false hides it at once.
    virtual void SetWaitingActivityActive(bool active) = 0;
};

}  // namespace Tovak::Framework
