#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/core/Liveness.h"

namespace Tovak::Attribution {

// No attribution on the desktop (the first one made says so once): no callback fires but the install data a
// local run was given (links that open the app come through the application's link activation instead),
// in-app events go to the analytics journal with the sink "attribution", and an invite link fails with
// InviteLinkUnavailable in the next frame.
class LocalAttributionSdk final : public AttributionEvents {
public:
    static constexpr std::string_view Sink = "attribution";
    static constexpr std::string_view InviteLinkUnavailable =
        "Invite links are not available on this platform";

    explicit LocalAttributionSdk(std::shared_ptr<Analytics::AnalyticsJournal> journal);

    void Init(std::string_view, std::string_view) override {}
    // Reports the install data, when given, in the next frame.
    void Start() override;
    void StartPurchaseConnector(const PurchaseConnectorSettings&) override {}
    void StopPurchaseConnector() override {}
    void SetCustomerUserId(std::string_view userId) override;
    void UpdateUninstallToken(std::string_view) override {}
    void SendEvent(std::string_view name, const EventValues& values) override;
    void GenerateInviteLink(std::string_view templateId, const AttributionData& parameters,
                            Core::LivenessToken owner, InviteLinkCallback onResult) override;

    // The conversion data a local run's install came with (the play program's player, brought by a link).
    void SetInstallData(AttributionData data) { installData_ = std::move(data); }

private:
    std::shared_ptr<Analytics::AnalyticsJournal> journal_;
    std::optional<AttributionData> installData_;
    Core::Liveness alive_;
    std::optional<std::string> userId_;
};

}  // namespace Tovak::Attribution
