#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/contracts/IClosableManagerViewModel.h"

namespace Tovak::Framework {

// Keeps the registered closables in order; PressBack closes the most recent one still alive. Made and
// destroyed in its own unit, so that its includers need not see the configuration messages it keeps.
class FakeClosableManagerViewModel final : public IClosableManagerViewModel {
public:
    FakeClosableManagerViewModel();
    ~FakeClosableManagerViewModel() override;

    void SetClosableActive(bool active) override { activeCalls.push_back(active); }
    void RegisterClosable(const std::shared_ptr<IClosable>& closable) override {
        closables.push_back(closable);
    }
    void UnregisterClosable(const std::shared_ptr<IClosable>& closable) override {
        auto found =
            std::find_if(closables.begin(), closables.end(),
                         [&](const std::weak_ptr<IClosable>& entry) { return entry.lock() == closable; });
        if (found != closables.end()) {
            closables.erase(found);
        }
    }
    void SetAndroidConfig(const Api::AndroidConfig& config) override;
    void PressBack() {
        if (!closables.empty()) {
            if (auto closable = closables.back().lock()) {
                closable->Close();
            }
        }
    }

    std::vector<std::weak_ptr<IClosable>> closables;
    std::vector<Api::AndroidConfig> androidConfigs;
    std::vector<bool> activeCalls;
};

}  // namespace Tovak::Framework
