/*
 * Holds one token and the result of the last check against it; setting a token starts over.
 */
#include "lobby/TokenLobbyService.h"

#include "platform/core/Digest.h"

namespace Tovak::Application {

void TokenLobbyService::ValidateToken(const std::string& inputToken) {
    // Set before the comparison, so a refused or empty code still counts as submitted.
    isTokenSubmitted_ = true;
    isValidToken_ = !inputToken.empty() && GetHash(inputToken) == _tokenToValidate;
}

void TokenLobbyService::SetTokenToValidate(const std::string& token) {
    _tokenToValidate = token;
    isValidToken_ = false;
    isTokenSubmitted_ = false;
}

std::string TokenLobbyService::GetHash(const std::string& text) {
    return Core::Digest::Base64(Core::DigestKind::Md5, text);
}

}  // namespace Tovak::Application
