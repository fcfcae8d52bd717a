/*
 * Writes calls as text into one list, so a test can check their order across different methods. It
 * parses no link and raises no event itself.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/contracts/IDeepLinkService.h"

namespace Tovak::Application {

// Records the calls; TryChangeLocationToGame answers goToGame and clears it.
class FakeDeepLinkService final : public IDeepLinkService {
public:
    Core::Event<>& ShowDeepLinkActions() override { return showDeepLinkActions; }
    void ProcessDeepLinks() override { calls.emplace_back("ProcessDeepLinks"); }
    bool TryChangeLocationToGame() override {
        calls.emplace_back("TryChangeLocationToGame");
        // Returns the old value and leaves false: with goToGame true, the first call gives true,
        // the next false.
        return std::exchange(goToGame, false);
    }
    // Adds no entry to calls, so the reset shows only in goToGame.
    void ResetFlagGoToGame() override { goToGame = false; }
    void ActivateDeepLink(std::string link) override { calls.push_back("ActivateDeepLink " + link); }
    void SetDeepLinksProcessingActive(bool active) override {
        calls.push_back(std::string("SetDeepLinksProcessingActive ") + (active ? "1" : "0"));
    }

    Core::Event<> showDeepLinkActions;
    bool goToGame = false;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
