#pragma once

#include <string_view>

#include "platform/native/KeystoreResult.h"

namespace Tovak::Native {

// Keeps small secrets encrypted at rest under a key that the platform holds. The sealed text is
// what may be stored (in preferences, files); it is never the secret in plain text.
class IKeystore {
public:
    virtual ~IKeystore() = default;

    // The sealed text of the secret; sealing the same secret twice gives different texts.
    virtual KeystoreResult Encrypt(std::string_view secret) = 0;
    // The secret of a text that Encrypt made under the same key.
    virtual KeystoreResult Decrypt(std::string_view sealed) = 0;
    // Sets the key aside (for a key that is damaged); the next Encrypt makes a new one, and what was
    // sealed under the old key can no longer be opened. False when the key could not be set aside.
    virtual bool ResetKey() = 0;
};

}  // namespace Tovak::Native
