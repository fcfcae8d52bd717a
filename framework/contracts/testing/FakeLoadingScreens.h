/*
 * Three doubles for loading screens, which differ in what they pass on: the view model writes a
 * log that can be shared, the loading screen service raises its event, and the transparent service
 * only keeps values. No screen is shown by them, so tests read the recorded switches instead.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ILoadingScreenViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"

namespace Tovak::Framework {

// Records every switch, in order; the loading screen's switches and texts also go as lines
// ("SetLoadingText(Please Wait...)", "SetLoadingScreenActive(true)") to calls, which a test may share with
// other fakes.
class FakeTransparentLoadingScreenViewModel final : public ITransparentLoadingScreenViewModel {
public:
    // Kept in `waitingCalls` alone; the shared log gets no line for it.
    void SetWaitingActivityActive(bool active) override { waitingCalls.push_back(active); }
    // Does not raise LoadingScreenSetActive; a test that needs the event raises
    // `loadingScreenSetActive` itself.
    void SetLoadingScreenActive(bool active) override {
        loadingCalls.push_back(active);
        calls->push_back(active ? "SetLoadingScreenActive(true)" : "SetLoadingScreenActive(false)");
    }
    std::string LoadingText() const override { return loadingText; }
    void SetLoadingText(std::string text) override {
        // Built before the move below, which would leave `text` without its content.
        calls->push_back("SetLoadingText(" + text + ")");
        loadingText = std::move(text);
    }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive; }

    Core::Event<bool> loadingScreenSetActive;
    std::vector<bool> waitingCalls;
    std::vector<bool> loadingCalls;
    std::string loadingText;
    // Never null by default; a test replaces the pointer to merge this log with another fake's.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Records every switch; raises LoadingScreenSetActive as the real service does.
class FakeLoadingScreenService final : public ILoadingScreenService, public ILoadingScreenViewModel {
public:
    void SetLoadingScreenActive(bool active) override {
        calls.push_back(active);
        // Raised after the switch is recorded, so a listener reading `calls` finds the new value
        // last. Repeated equal values are raised again, not filtered.
        loadingScreenSetActive.Raise(active);
    }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive; }

    Core::Event<bool> loadingScreenSetActive;
    std::vector<bool> calls;
};

// Keeps the switches and the latest text only: it has no event and no text history, so setting "A"
// and then "B" leaves just "B".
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
