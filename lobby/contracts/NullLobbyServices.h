#pragma once

#include "lobby/contracts/ITokenLobbyService.h"

namespace Tovak::Application {

// Bound until the lobby is built.
class NullTokenLobbyService final : public ITokenLobbyService {
public:
    bool IsValidToken() const override { return false; }
    bool IsTokenSubmitted() const override { return false; }
    void ValidateToken(const std::string&) override {}
    void SetTokenToValidate(const std::string&) override {}
};

}  // namespace Tovak::Application
