#pragma once

#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace Tovak::Net {

// The device's guest credentials, on OpenSSL's EVP interfaces. The secret and what is made from it are
// credentials: callers never log them. Each operation throws std::runtime_error (naming what failed, never
// the secret) when the cryptography fails.
class SecurityUtils {
public:
    SecurityUtils() = delete;

    // A new device secret: 24 bytes from the cryptographic random source, as standard base64 (32 characters).
    static std::string GenerateSecret();

    // The guest token: a compact JSON web token signed with HMAC-SHA256 under the UTF-8 bytes of the secret's
    // text, with the claims "deviceId", "iat" (now) and "exp" (now plus 24 hours), in that order, times as
    // Unix seconds.
    static std::string GenerateJwt(std::string_view deviceId, std::string_view secret, Core::DateTime utcNow);

    // The device token: the UTF-8 bytes of the secret encrypted with RSA under the public key (PKCS #1 v1.5
    // padding, the server's), as standard base64. The key is the XML key-value form (<RSAKeyValue> with
    // base64 <Modulus> and <Exponent>); one that does not read, or whose modulus is under 2048 bits, is
    // refused.
    static std::string EncryptSecret(std::string_view secret, std::string_view publicKeyXml);
};

}  // namespace Tovak::Net
