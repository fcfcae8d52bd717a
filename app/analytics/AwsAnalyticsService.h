#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/analytics/AnalyticsPayload.h"
#include "framework/ADisposableService.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// Posts analytics events to the game's backend ("analytics/events/") as compact JSON: the body's entries in
// order, then "EventName". Events sent before the first log-in are kept and posted, in order, ahead of the
// first event after it, when the log-in reply turns backend analytics on; while it is off nothing is posted
// and the kept events stay. One request per event, cancelled when the service is disposed.
class AwsAnalyticsService final : public Framework::ADisposableService {
public:
    // Registers the instance that TryLogEvent uses.
    explicit AwsAnalyticsService(std::shared_ptr<Net::IApplicationApiService> api);
    ~AwsAnalyticsService() override;

    void Initialize() override;
    void Dispose() override;

    // Set from each log-in reply.
    static bool SendAnalyticsToBackend() { return sendAnalyticsToBackend_; }
    static void SetSendAnalyticsToBackend(bool send) { sendAnalyticsToBackend_ = send; }
    static void TryLogEvent(const std::string& eventName, const Payload& body);
    // The body's JSON text with "EventName" last.
    static std::string ToJson(const std::string& eventName, const Payload& body);
    // Back to the start of a run: no instance, no kept events, backend analytics off. For tests.
    static void ResetForTests();

private:
    void Send(const std::string& eventName, const Payload& body);

    static inline std::vector<std::pair<std::string, Payload>> cachedEvents_;
    static inline AwsAnalyticsService* instance_ = nullptr;
    static inline bool sendAnalyticsToBackend_ = false;

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::map<int, Rx::Disposable> posts_;
    int nextPostId_ = 0;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
