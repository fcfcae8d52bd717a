#pragma once

#include "platform/core/Event.h"

namespace Tovak::Application {

// The top bar and the side menu's switch, as the HUD views and scene services drive them.
class ITopHudViewModel {
public:
    virtual ~ITopHudViewModel() = default;
    // Asks the top bar to show (true) or hide (false).
    virtual Core::Event<bool>& TopHudSetActive() = 0;
    // Publishes the side menu's open flag on MenuStateChanged.
    virtual void SetMenuActive(bool active) = 0;
    virtual void ShowTopHud(bool show) = 0;
};

}  // namespace Tovak::Application
