#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/attribution/IAttributionSdk.h"

namespace Tovak::Attribution {

// No attribution on the desktop (the first one made says so once): no callback ever fires (links that open
// the app come through the application's link activation instead), in-app events go to the analytics journal
// with the sink "attribution", and an invite link fails with InviteLinkUnavailable in the next frame.
class LocalAttributionSdk final : public AttributionEvents {
public:
    static constexpr std::string_view Sink = "attribution";
    static constexpr std::string_view InviteLinkUnavailable =
        "Invite links are not available on this platform";

    explicit LocalAttributionSdk(std::shared_ptr<Analytics::AnalyticsJournal> journal);

    void Init(std::string_view, std::string_view) override {}
    void Start() override {}
    void StartPurchaseConnector(const PurchaseConnectorSettings&) override {}
    void StopPurchaseConnector() override {}
    void SetCustomerUserId(std::string_view userId) override;
    void UpdateUninstallToken(std::string_view) override {}
    void SendEvent(std::string_view name, const EventValues& values) override;
    void GenerateInviteLink(std::string_view templateId, const AttributionData& parameters,
                            Core::LivenessToken owner, InviteLinkCallback onResult) override;

private:
    std::shared_ptr<Analytics::AnalyticsJournal> journal_;
    std::optional<std::string> userId_;
};

}  // namespace Tovak::Attribution
