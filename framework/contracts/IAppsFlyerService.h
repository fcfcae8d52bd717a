#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace Tovak::Framework {

// How the install came: unknown after a failed conversion report, not yet reported, or from a campaign.
enum class ConversionStatus { Error = -1, None = 0, Organic = 1, NonOrganic = 2 };

// The attribution SDK.
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;
    virtual std::string BingoHallId() const = 0;
    virtual std::string InviterId() const = 0;
    virtual ConversionStatus PlayerConversionStatus() const = 0;
    // Inviter (or conversion) data arrived.
    virtual Core::Event<>& OnInviterInfoReceived() = 0;
    // The player's invite link was made.
    virtual Core::Event<const std::string&>& OnInviteLinkGenerated() = 0;
    // An app deep link was kept; GetDeepLinkData hands it out.
    virtual Core::Event<>& OnDeepLinkReceived() = 0;
    // Asks for the logged-in player's invite link (OnInviteLinkGenerated).
    virtual void GenerateUserInviteLink() = 0;
    // The kept app deep link, cleared by reading it.
    virtual std::optional<std::string> GetDeepLinkData() = 0;
    // Names the player to the SDK after each log-in; an empty id is ignored.
    virtual void SetUserId(std::string playerId) = 0;
};

}  // namespace Tovak::Framework
