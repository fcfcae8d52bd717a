#pragma once

#include "app/contracts/ITopHudViewModel.h"

namespace Tovak::Application {

// A scene whose top bar nothing drives: it never asks the bar to show or hide, and the menu's switch does
// nothing.
class NullTopHudViewModel final : public ITopHudViewModel {
public:
    Core::Event<bool>& TopHudSetActive() override { return topHudSetActive_; }
    void SetMenuActive(bool) override {}
    void ShowTopHud(bool) override {}

private:
    Core::Event<bool> topHudSetActive_;
};

}  // namespace Tovak::Application
