#pragma once

#include <string>

namespace Tovak::Application {

// The room code check of rooms entered by a code: the room's token is set before its code pop-up opens,
// and the pop-up's submission is checked against it. The typed code stays on the device.
class ITokenLobbyService {
public:
    virtual ~ITokenLobbyService() = default;

    // Whether the last submitted code matched the token.
    virtual bool IsValidToken() const = 0;
    // Whether a code was submitted since the token was set.
    virtual bool IsTokenSubmitted() const = 0;
    virtual void ValidateToken(const std::string& inputToken) = 0;
    // Keeps the token and clears both flags.
    virtual void SetTokenToValidate(const std::string& token) = 0;
};

}  // namespace Tovak::Application
