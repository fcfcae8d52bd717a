#pragma once

#include <string>
#include <string_view>

namespace Tovak::Core {

enum class DigestKind {
    Md5,     // 16 bytes
    Sha256,  // 32 bytes
};

// Message digests of bytes (OpenSSL's EVP interface underneath), raw and in the two text forms the game
// writes: "Md5 in base64" is 24 characters with its padding, "Md5 in hex" 32 digits.
class Digest {
public:
    static std::string Bytes(DigestKind kind, std::string_view bytes);
    // Lower-case hexadecimal.
    static std::string Hex(DigestKind kind, std::string_view bytes);
    // Standard base64 with padding.
    static std::string Base64(DigestKind kind, std::string_view bytes);
};

}  // namespace Tovak::Core
