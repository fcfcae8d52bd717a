/*
 * Keeps the flags passed to the HUD in two separate logs; only ShowTopHud also raises the event.
 */
#pragma once

#include <vector>

#include "app/contracts/ITopHudViewModel.h"

namespace Tovak::Application {

class FakeTopHudViewModel final : public ITopHudViewModel {
public:
    Core::Event<bool>& TopHudSetActive() override { return topHudSetActive; }
    void SetMenuActive(bool active) override { menuActiveCalls.push_back(active); }
    void ShowTopHud(bool show) override {
        // Logged before the event is raised, so a handler already finds its own call in the list.
        showTopHudCalls.push_back(show);
        topHudSetActive.Raise(show);
    }

    Core::Event<bool> topHudSetActive;
    std::vector<bool> menuActiveCalls;
    std::vector<bool> showTopHudCalls;
};

}  // namespace Tovak::Application
