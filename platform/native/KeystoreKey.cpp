/*
 * Makes and wipes the keystore's key: Generate fills a local array from OpenSSL's random source,
 * copies it into the key, then wipes the array.
 */
#include "platform/native/KeystoreKey.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace Tovak::Native {

KeystoreKey::~KeystoreKey() {
    OPENSSL_cleanse(bytes_.data(), bytes_.size());
}

std::optional<KeystoreKey> KeystoreKey::Generate() {
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return std::nullopt;
    }
    KeystoreKey key(bytes);
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return key;
}

}  // namespace Tovak::Native
