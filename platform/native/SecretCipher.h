#pragma once

#include <cstddef>
#include <string_view>

#include "platform/native/KeystoreKey.h"
#include "platform/native/KeystoreResult.h"

namespace Tovak::Native {

// Seals small secrets with AES-256-GCM. The blob is the format version (one byte, 1), a random
// 96-bit nonce, the ciphertext (as long as the secret) and the 128-bit tag; the version byte is
// authenticated with the rest. Its text form is standard base64 with padding.
class SecretCipher {
public:
    static constexpr unsigned char Version = 1;
    static constexpr std::size_t NonceSize = 12;
    static constexpr std::size_t TagSize = 16;
    static constexpr std::size_t Overhead = 1 + NonceSize + TagSize;
    static constexpr std::size_t MaxSecretSize = 1 << 20;

    static KeystoreResult Encrypt(const KeystoreKey& key, std::string_view secret);
    static KeystoreResult Decrypt(const KeystoreKey& key, std::string_view sealed);
};

}  // namespace Tovak::Native
