#pragma once

#include <optional>
#include <string>

namespace Tovak::Framework {

// The attribution SDK.
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;
    virtual std::string BingoHallId() const = 0;
    virtual std::string InviterId() const = 0;
    // The kept app deep link, cleared by reading it.
    virtual std::optional<std::string> GetDeepLinkData() = 0;
    // Names the player to the SDK after each log-in; an empty id is ignored.
    virtual void SetUserId(std::string playerId) = 0;
};

}  // namespace Tovak::Framework
