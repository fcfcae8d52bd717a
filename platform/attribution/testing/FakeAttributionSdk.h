/*
 * Stands in for the attribution SDK in tests: one half keeps what the code under test passed in,
 * the other lets the test play the SDK's part. The calls of the interface fill the private fields,
 * which the const getters hand out by reference. Script the invite answer before the code asks for
 * a link, then step a frame to see callbacks.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/attribution/IAttributionSdk.h"

namespace Tovak::Attribution {

// Records every call; a test scripts the SDK's callbacks with the Report... calls, which raise their event
// in the next frame (from any thread: they go through the main-thread queue), and the invite link's answer
// (a failure "Invite link not scripted" unless set), given in the next frame.
class FakeAttributionSdk final : public AttributionEvents {
public:
    struct SentEvent {
        std::string name;
        EventValues values;
        // Memberwise equality lets a test compare the whole recorded list with an expected one.
        bool operator==(const SentEvent&) const = default;
    };
    struct InviteRequest {
        std::string templateId;
        AttributionData parameters;
        bool operator==(const InviteRequest&) const = default;
    };

    FakeAttributionSdk() = default;
    // Posted callbacks hold `this`, so the object must stay at one address; declaring these also
    // keeps the compiler from generating moves.
    FakeAttributionSdk(const FakeAttributionSdk&) = delete;
    FakeAttributionSdk& operator=(const FakeAttributionSdk&) = delete;

    void Init(std::string_view devKey, std::string_view appId) override;
    void Start() override { ++startCount_; }
    void StartPurchaseConnector(const PurchaseConnectorSettings& settings) override { connector_ = settings; }
    // Empty again after a stop, so PurchaseConnector() tells whether the connector is running and,
    // if so, with which settings.
    void StopPurchaseConnector() override { connector_.reset(); }
    void SetCustomerUserId(std::string_view userId) override;
    void UpdateUninstallToken(std::string_view token) override { uninstallToken_ = std::string(token); }
    void SendEvent(std::string_view name, const EventValues& values) override;
    void GenerateInviteLink(std::string_view templateId, const AttributionData& parameters,
                            Core::LivenessToken owner, InviteLinkCallback onResult) override;

    // Applies to later GenerateInviteLink calls and stays in force until set again.
    void SetInviteLinkResult(InviteLinkResult result) { inviteResult_ = std::move(result); }
    void ReportConversionData(AttributionData data);
    void ReportConversionFailure(std::string error);
    void ReportAppOpenAttribution(AttributionData data);
    void ReportDeepLink(DeepLinkResult result);

    bool IsInitialised() const { return initialised_; }
    // Answers by comparison, so no getter hands out the developer key.
    bool DevKeyWas(std::string_view key) const { return devKey_ == key; }
    const std::string& AppId() const { return appId_; }
    int StartCount() const { return startCount_; }
    const std::optional<PurchaseConnectorSettings>& PurchaseConnector() const { return connector_; }
    // Non-empty ids in call order, repeats included.
    const std::vector<std::string>& CustomerUserIds() const { return userIds_; }
    const std::string& UninstallToken() const { return uninstallToken_; }
    const std::vector<SentEvent>& Events() const { return events_; }
    const std::vector<InviteRequest>& InviteRequests() const { return invites_; }

private:
    std::string devKey_;
    std::string appId_;
    bool initialised_ = false;
    int startCount_ = 0;
    std::optional<PurchaseConnectorSettings> connector_;
    std::vector<std::string> userIds_;
    std::string uninstallToken_;
    std::vector<SentEvent> events_;
    std::vector<InviteRequest> invites_;
    // Link first, then error.
    InviteLinkResult inviteResult_{"", "Invite link not scripted"};
    // Declared last and so destroyed first, while the fields above still exist.
    Core::Liveness alive_;
};

}  // namespace Tovak::Attribution
