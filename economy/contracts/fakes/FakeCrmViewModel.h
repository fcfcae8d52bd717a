#pragma once

#include <string>
#include <vector>

#include "economy/contracts/ICrmViewModel.h"

namespace Tovak::Economy {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeCrmViewModel final : public ICrmViewModel {
public:
    void ActivateDeepLinkCrmPopup(std::string crmPopupId) override {
        calls.push_back("ActivateDeepLinkCrmPopup " + crmPopupId);
    }
    Core::Event<>& PushFirstOptIn() override { return pushFirstOptIn; }
    Core::Event<>& PushOptIn() override { return pushOptIn; }

    Core::Event<> pushFirstOptIn;
    Core::Event<> pushOptIn;
    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::Economy
