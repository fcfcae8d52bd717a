#pragma once

#include <string>
#include <vector>

#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"

namespace Tovak::Framework {

// Records every switch, in order.
class FakeTransparentLoadingScreenViewModel final : public ITransparentLoadingScreenViewModel {
public:
    void SetWaitingActivityActive(bool active) override { waitingCalls.push_back(active); }
    void SetLoadingScreenActive(bool active) override { loadingCalls.push_back(active); }
    std::string LoadingText() const override { return loadingText; }
    void SetLoadingText(std::string text) override { loadingText = std::move(text); }

    std::vector<bool> waitingCalls;
    std::vector<bool> loadingCalls;
    std::string loadingText;
};

class FakeLoadingScreenService final : public ILoadingScreenService {
public:
    void SetLoadingScreenActive(bool active) override { calls.push_back(active); }

    std::vector<bool> calls;
};

}  // namespace Tovak::Framework
