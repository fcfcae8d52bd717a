#pragma once

#include <string>

#include "lobby/contracts/ITokenLobbyService.h"

namespace Tovak::Application {

// Checks a typed room code against the room's token, the MD5 digest of the code in padded standard Base64
// as the server sends it. One instance lives for the log-in session. Neither the token nor the code is
// logged; the check is a convenience on the device, a coded room is the server's to guard.
class TokenLobbyService final : public ITokenLobbyService {
public:
    bool IsValidToken() const override { return isValidToken_; }
    bool IsTokenSubmitted() const override { return isTokenSubmitted_; }
    // An empty code is refused; otherwise the code matches when its hash equals the token exactly.
    void ValidateToken(const std::string& inputToken) override;
    void SetTokenToValidate(const std::string& token) override;

    // The MD5 digest of the text's UTF-8 bytes in padded standard Base64: always 24 characters.
    static std::string GetHash(const std::string& text);

private:
    std::string _tokenToValidate;
    bool isValidToken_ = false;
    bool isTokenSubmitted_ = false;
};

}  // namespace Tovak::Application
