#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/contracts/ITokenLobbyService.h"

namespace Tovak::Application {

// Accepts the code that a test names (none by default), recording the tokens set; a submitted code is
// never recorded. Also the null object bound until the feature lands: every code is refused.
class FakeTokenLobbyService final : public ITokenLobbyService {
public:
    bool IsValidToken() const override { return valid; }
    bool IsTokenSubmitted() const override { return submitted; }
    void ValidateToken(const std::string& inputToken) override {
        submitted = true;
        valid = acceptedCode.has_value() && !inputToken.empty() && inputToken == *acceptedCode;
    }
    void SetTokenToValidate(const std::string& token) override {
        tokens.push_back(token);
        valid = false;
        submitted = false;
    }

    std::optional<std::string> acceptedCode;
    std::vector<std::string> tokens;
    bool valid = false;
    bool submitted = false;
};

}  // namespace Tovak::Application
