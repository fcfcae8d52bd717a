#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/IAnalyticsSdk.h"

namespace Tovak::Analytics {

// Sends nothing anywhere: each event becomes a line of the analytics journal with the sink "analytics".
class LocalAnalyticsSdk final : public IAnalyticsSdk {
public:
    static constexpr std::string_view Sink = "analytics";

    explicit LocalAnalyticsSdk(std::shared_ptr<AnalyticsJournal> journal);

    void SetAnalyticsCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUserId(std::string_view userId) override { userId_ = std::string(userId); }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<AnalyticsJournal> journal_;
    std::optional<std::string> userId_;
    bool enabled_ = true;
};

}  // namespace Tovak::Analytics
