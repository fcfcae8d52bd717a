/*
 * Stands in for attribution by writing in-app events to the shared analytics journal and posting
 * its few callbacks to the main thread.
 */
#include "platform/attribution/LocalAttributionSdk.h"

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Attribution {

LocalAttributionSdk::LocalAttributionSdk(std::shared_ptr<Analytics::AnalyticsJournal> journal)
    : journal_(std::move(journal)) {
    Core::Console::LogOnce(
        "Attribution is not available on this platform: its events go to the analytics file");
}

void LocalAttributionSdk::Start() {
    if (installData_) {
        // The task uses this, so it is tied to alive_ and dropped if the SDK is gone by then. It
        // carries its own copy of the data, which a later SetInstallData does not change.
        Core::PostToMainThread(alive_.Token(),
                               [this, data = *installData_] { ConversionDataReceived().Raise(data); });
    }
}

void LocalAttributionSdk::SetCustomerUserId(std::string_view userId) {
    // An empty id keeps the one set before.
    if (!userId.empty()) {
        userId_ = std::string(userId);
    }
}

void LocalAttributionSdk::SendEvent(std::string_view name, const EventValues& values) {
    Analytics::AnalyticsParameters parameters;
    parameters.reserve(values.size());
    for (const auto& [key, value] : values) {
        // Values stay texts, so "3" is written to the journal with its quotes.
        parameters.push_back({key, value});
    }
    journal_->Append(Sink, name, userId_, parameters);
}

void LocalAttributionSdk::GenerateInviteLink(std::string_view, const AttributionData&,
                                             Core::LivenessToken owner, InviteLinkCallback onResult) {
    if (onResult) {
        Core::PostToMainThread(std::move(owner), [onResult = std::move(onResult)] {
            onResult({"", std::string(InviteLinkUnavailable)});
        });
    }
}

}  // namespace Tovak::Attribution
