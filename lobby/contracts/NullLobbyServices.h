#pragma once

#include "lobby/contracts/ITokenLobbyService.h"

namespace Tovak::Application {

// Without the lobby no code is asked for: no token, nothing submitted, every code refused.
class NullTokenLobbyService final : public ITokenLobbyService {
public:
    bool IsValidToken() const override { return false; }
    bool IsTokenSubmitted() const override { return false; }
    void ValidateToken(const std::string&) override {}
    void SetTokenToValidate(const std::string&) override {}
};

}  // namespace Tovak::Application
