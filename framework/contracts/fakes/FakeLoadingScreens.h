/*
 * Replaces the loading screens with lists of the switches asked for, so a test can check both
 * their order and their number. Nothing is delayed or shown, and repeated equal switches are each
 * kept. Waiting and loading switches go to separate lists, so the order between the two kinds is
 * not recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ILoadingScreenViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"

namespace Tovak::Framework {

// Records every switch, in order.
class FakeTransparentLoadingScreenViewModel final : public ITransparentLoadingScreenViewModel {
public:
    // Recorded at once, without the activity delay, and the loading text stays as it was.
    void SetWaitingActivityActive(bool active) override { waitingCalls.push_back(active); }
    void SetLoadingScreenActive(bool active) override { loadingCalls.push_back(active); }
    std::string LoadingText() const override { return loadingText; }
    void SetLoadingText(std::string text) override { loadingText = std::move(text); }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive; }

    // None of this class's methods raise it; a test raises it to play the overlay's switch.
    Core::Event<bool> loadingScreenSetActive;
    std::vector<bool> waitingCalls;
    std::vector<bool> loadingCalls;
    std::string loadingText;
};

// Records every switch; raises LoadingScreenSetActive as the real service does.
class FakeLoadingScreenService final : public ILoadingScreenService, public ILoadingScreenViewModel {
public:
    void SetLoadingScreenActive(bool active) override {
        // Recorded before the event is raised, so a handler already finds the switch in the list.
        calls.push_back(active);
        loadingScreenSetActive.Raise(active);
    }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive; }

    Core::Event<bool> loadingScreenSetActive;
    std::vector<bool> calls;
};

// The service side of the see-through overlay, with the same recording but no event. Only the last
// text set is kept.
class FakeTransparentLoadingScreenService final : public ITransparentLoadingScreenService {
public:
    void SetLoadingScreenActive(bool active) override { loadingCalls.push_back(active); }
    void SetLoadingText(std::string text) override { loadingText = std::move(text); }
    void SetWaitingActivityActive(bool active) override { waitingCalls.push_back(active); }

    std::vector<bool> waitingCalls;
    std::vector<bool> loadingCalls;
    std::string loadingText;
};

}  // namespace Tovak::Framework
