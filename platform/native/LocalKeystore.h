#pragma once

#include <filesystem>
#include <optional>

#include "platform/native/IKeystore.h"
#include "platform/native/KeystoreKey.h"

namespace Tovak::Native {

// The keystore on this machine: secrets sealed by SecretCipher under the key of a KeyFile in the
// directory the caller gives (the app's data directory). The key file is made at the first Encrypt
// and read once. Every failure is written to the console as an error and returned; nothing is ever
// stored or returned in plain text in its place. Main thread only.
class LocalKeystore final : public IKeystore {
public:
    explicit LocalKeystore(std::filesystem::path directory);

    KeystoreResult Encrypt(std::string_view secret) override;
    KeystoreResult Decrypt(std::string_view sealed) override;
    bool ResetKey() override;

private:
    // The key, loaded (and with `create` made) on first use; none with `failure` set otherwise.
    const KeystoreKey* Key(bool create, KeystoreResult& failure);

    std::filesystem::path directory_;
    std::optional<KeystoreKey> key_;
};

}  // namespace Tovak::Native
