#pragma once

#include <memory>

#include "framework/ADisposableService.h"

namespace Tovak::Analytics {
class IAnalyticsSdk;
}  // namespace Tovak::Analytics

namespace Tovak::Application {

// Switches the analytics SDK's data collection on when the app starts.
class FirebaseAnalyticsService final : public Framework::ADisposableService {
public:
    explicit FirebaseAnalyticsService(std::shared_ptr<Analytics::IAnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

    void Initialize() override;

private:
    std::shared_ptr<Analytics::IAnalyticsSdk> sdk_;
};

}  // namespace Tovak::Application
