#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ADisposableService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Framework {
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// The attribution SDK: started with the developer key and the purchase connector, it keeps what the SDK
// reports about the install and the opening links (the inviter, a bingo-hall id, the conversion status, an
// app deep link), makes the player's invite link and names the player to the SDK. The developer key is a
// build setting and never logged. Its lines go to the engine console. Main thread only.
class AppsFlyerService final : public Framework::ADisposableService, public Framework::IAppsFlyerService {
public:
    static constexpr std::string_view OneLinkTemplateId = "trwj";
    static constexpr std::string_view DeepLinkUrlPrefix = "vandrel://";
    // The engine preference that marks the first run's install event as sent.
    static constexpr std::string_view InstallEventKey = "InstallEvent";

    AppsFlyerService(std::shared_ptr<Attribution::IAttributionSdk> sdk,
                     std::shared_ptr<Framework::IKeyValueStorage> preferences);

    // Starts the SDK with Config's developer key and app id, and sends the install event on the first run.
    void Initialize() override;
    // Stops following the SDK and the store's transactions.
    void Dispose() override;

    std::string BingoHallId() const override { return bingoHallId_; }
    std::string InviterId() const override { return inviterId_; }
    Framework::ConversionStatus PlayerConversionStatus() const override { return conversionStatus_; }
    Core::Event<>& OnInviterInfoReceived() override { return onInviterInfoReceived_; }
    Core::Event<const std::string&>& OnInviteLinkGenerated() override { return onInviteLinkGenerated_; }
    Core::Event<>& OnDeepLinkReceived() override { return onDeepLinkReceived_; }
    void GenerateUserInviteLink() override;
    std::optional<std::string> GetDeepLinkData() override;
    void SetUserId(std::string playerId) override;

private:
    void OnConversionData(const Attribution::AttributionData& data);
    void OnAppOpenAttribution(const Attribution::AttributionData& data);
    void OnDeepLink(const Attribution::DeepLinkResult& result);
    void OnPurchaseValidated(const std::string& information);
    // The bingo-hall campaign's id, from a link with a "deep_link_value".
    void TryGetBingoHallLinkData(const Attribution::AttributionData& data);
    // Keeps a "vandrel://" link of the data.
    void TryKeepAppLink(const Attribution::AttributionData& data);

    std::shared_ptr<Attribution::IAttributionSdk> sdk_;
    std::shared_ptr<Framework::IKeyValueStorage> preferences_;
    std::string bingoHallId_;
    std::string inviterId_;
    Framework::ConversionStatus conversionStatus_ = Framework::ConversionStatus::None;
    std::optional<std::string> deeplinkData_;
    Core::Event<> onInviterInfoReceived_;
    Core::Event<const std::string&> onInviteLinkGenerated_;
    Core::Event<> onDeepLinkReceived_;
    std::vector<Core::EventConnection> sdkEvents_;
    bool started_ = false;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
