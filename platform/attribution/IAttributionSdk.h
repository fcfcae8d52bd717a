#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Attribution {

// What the SDK reports about an install or an opening link: keys and values as texts.
using AttributionData = std::map<std::string, std::string, std::less<>>;
// The values of an in-app event, in the order they were given.
using EventValues = std::vector<std::pair<std::string, std::string>>;

enum class DeepLinkStatus { Found, NotFound, Error };

// The SDK's deep-link event: the link's data when found, the error text otherwise.
struct DeepLinkResult {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    AttributionData data;
    std::string error;

    bool operator==(const DeepLinkResult&) const = default;
};

// The generated invite link, or the error text when the SDK could not make one.
struct InviteLinkResult {
    std::string link;
    std::string error;

    bool Succeeded() const { return error.empty(); }
    bool operator==(const InviteLinkResult&) const = default;
};

// How the purchase connector watches the store's transactions.
struct PurchaseConnectorSettings {
    std::string store = "GooglePlay";
    bool autoLogInAppPurchases = true;
    bool autoLogSubscriptions = false;
    bool validationCallbacks = true;

    bool operator==(const PurchaseConnectorSettings&) const = default;
};

// The attribution SDK: it tells which campaign or link brought the player, reports in-app events and makes
// invite links. Its callbacks (the events below and the invite link's answer) come on the main thread, never
// during the call that caused them; an SDK that reports on another thread goes through the main-thread queue.
class IAttributionSdk {
public:
    using InviteLinkCallback = std::function<void(const InviteLinkResult&)>;

    virtual ~IAttributionSdk() = default;

    // The developer key is a build setting, never logged or stored.
    virtual void Init(std::string_view devKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    virtual void StartPurchaseConnector(const PurchaseConnectorSettings& settings) = 0;
    virtual void StopPurchaseConnector() = 0;
    // Names the player to the SDK; an empty id is ignored.
    virtual void SetCustomerUserId(std::string_view userId) = 0;
    // The push token, for uninstall tracking; never logged.
    virtual void UpdateUninstallToken(std::string_view token) = 0;
    virtual void SendEvent(std::string_view name, const EventValues& values) = 0;
    // The answer comes on the main thread and is dropped when the owner is gone by then.
    virtual void GenerateInviteLink(std::string_view templateId, const AttributionData& parameters,
                                    Core::LivenessToken owner, InviteLinkCallback onResult) = 0;

    // The install's conversion data, or why it could not be read.
    virtual Core::Event<const AttributionData&>& ConversionDataReceived() = 0;
    virtual Core::Event<const std::string&>& ConversionDataFailed() = 0;
    // The data of the link that opened the app, or why it could not be read.
    virtual Core::Event<const AttributionData&>& AppOpenAttribution() = 0;
    virtual Core::Event<const std::string&>& AppOpenAttributionFailed() = 0;
    virtual Core::Event<const DeepLinkResult&>& DeepLinkReceived() = 0;
    // The purchase connector's validation answers (the store's information, or the error).
    virtual Core::Event<const std::string&>& PurchaseValidationSucceeded() = 0;
    virtual Core::Event<const std::string&>& PurchaseValidationFailed() = 0;
};

// The events of the interface, held for an implementation.
class AttributionEvents : public IAttributionSdk {
public:
    Core::Event<const AttributionData&>& ConversionDataReceived() override { return conversionData_; }
    Core::Event<const std::string&>& ConversionDataFailed() override { return conversionFailed_; }
    Core::Event<const AttributionData&>& AppOpenAttribution() override { return appOpen_; }
    Core::Event<const std::string&>& AppOpenAttributionFailed() override { return appOpenFailed_; }
    Core::Event<const DeepLinkResult&>& DeepLinkReceived() override { return deepLink_; }
    Core::Event<const std::string&>& PurchaseValidationSucceeded() override { return validated_; }
    Core::Event<const std::string&>& PurchaseValidationFailed() override { return validationFailed_; }

private:
    Core::Event<const AttributionData&> conversionData_;
    Core::Event<const std::string&> conversionFailed_;
    Core::Event<const AttributionData&> appOpen_;
    Core::Event<const std::string&> appOpenFailed_;
    Core::Event<const DeepLinkResult&> deepLink_;
    Core::Event<const std::string&> validated_;
    Core::Event<const std::string&> validationFailed_;
};

}  // namespace Tovak::Attribution
