/*
 * Keeps each kind of call in its own field, so a test sees counts, links and the last switch, but
 * not the order between different methods.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/contracts/IDeepLinkService.h"

namespace Tovak::Application {

// Records the links and calls; TryChangeLocationToGame answers the set flag once.
class FakeDeepLinkService final : public IDeepLinkService {
public:
    Core::Event<>& ShowDeepLinkActions() override { return showDeepLinkActions; }
    void ProcessDeepLinks() override { ++processCount; }
    // Reads and clears in one step, so a second call returns false unless needGoToGame is set
    // again.
    bool TryChangeLocationToGame() override { return std::exchange(needGoToGame, false); }
    void ResetFlagGoToGame() override { needGoToGame = false; }
    // Stored whatever processingActive holds.
    void ActivateDeepLink(std::string link) override { links.push_back(std::move(link)); }
    void SetDeepLinksProcessingActive(bool active) override { processingActive = active; }

    Core::Event<> showDeepLinkActions;
    std::vector<std::string> links;
    int processCount = 0;
    bool needGoToGame = false;
    bool processingActive = true;
};

}  // namespace Tovak::Application
