/*
 * Turns SDK calls into stored records and scripted answers into queued main-thread callbacks.
 * Calls append to or overwrite plain fields at once, while invite answers and reports go through
 * Core::PostToMainThread, so no handler runs inside the call that caused it.
 */
#include "platform/attribution/testing/FakeAttributionSdk.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Attribution {

void FakeAttributionSdk::Init(std::string_view devKey, std::string_view appId) {
    devKey_ = std::string(devKey);
    appId_ = std::string(appId);
    initialised_ = true;
}

void FakeAttributionSdk::SetCustomerUserId(std::string_view userId) {
    // An empty id leaves the list as it was, so a test sees just the ids that would count.
    if (!userId.empty()) {
        userIds_.emplace_back(userId);
    }
}

void FakeAttributionSdk::SendEvent(std::string_view name, const EventValues& values) {
    events_.push_back({std::string(name), values});
}

void FakeAttributionSdk::GenerateInviteLink(std::string_view templateId, const AttributionData& parameters,
                                            Core::LivenessToken owner, InviteLinkCallback onResult) {
    invites_.push_back({std::string(templateId), parameters});
    // The request is recorded even without a callback. The answer is copied now, so a later
    // SetInviteLinkResult does not change it.
    if (onResult) {
        Core::PostToMainThread(
            std::move(owner), [onResult = std::move(onResult), result = inviteResult_] { onResult(result); });
    }
}

void FakeAttributionSdk::ReportConversionData(AttributionData data) {
    // The lambda holds `this`, so the post is tied to this object's own liveness token.
    Core::PostToMainThread(alive_.Token(),
                           [this, data = std::move(data)] { ConversionDataReceived().RaiseSafe(data); });
}

void FakeAttributionSdk::ReportConversionFailure(std::string error) {
    Core::PostToMainThread(alive_.Token(),
                           [this, error = std::move(error)] { ConversionDataFailed().RaiseSafe(error); });
}

void FakeAttributionSdk::ReportAppOpenAttribution(AttributionData data) {
    Core::PostToMainThread(alive_.Token(),
                           [this, data = std::move(data)] { AppOpenAttribution().RaiseSafe(data); });
}

void FakeAttributionSdk::ReportDeepLink(DeepLinkResult result) {
    Core::PostToMainThread(alive_.Token(),
                           [this, result = std::move(result)] { DeepLinkReceived().RaiseSafe(result); });
}

}  // namespace Tovak::Attribution
