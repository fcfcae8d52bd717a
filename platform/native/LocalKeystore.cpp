/*
 * Lends one cached key to SecretCipher for sealing and opening secrets. Encrypt and Decrypt get it
 * from Key, which reads the key file on first use and keeps the result in key_ until ResetKey
 * drops it.
 */
#include "platform/native/LocalKeystore.h"

#include "platform/core/Console.h"
#include "platform/native/KeyFile.h"
#include "platform/native/SecretCipher.h"

namespace Tovak::Native {

namespace {

KeystoreResult Logged(KeystoreResult result) {
    if (!result.Ok()) {
        Core::Console::Error(result.Message());
    }
    return result;
}

}  // namespace

LocalKeystore::LocalKeystore(std::filesystem::path directory) : directory_(std::move(directory)) {}

const KeystoreKey* LocalKeystore::Key(bool create, KeystoreResult& failure) {
    if (!key_) {
        KeyFileResult loaded = KeyFile::Load(directory_, create);
        // A failed load leaves key_ empty, so the next call tries the file again.
        if (!loaded.key) {
            failure = KeystoreResult::Failure(loaded.error, std::move(loaded.message));
            return nullptr;
        }
        key_ = std::move(loaded.key);
    }
    return &*key_;
}

KeystoreResult LocalKeystore::Encrypt(std::string_view secret) {
    KeystoreResult failure = KeystoreResult::Success({});
    const KeystoreKey* key = Key(true, failure);
    return Logged(key != nullptr ? SecretCipher::Encrypt(*key, secret) : std::move(failure));
}

KeystoreResult LocalKeystore::Decrypt(std::string_view sealed) {
    KeystoreResult failure = KeystoreResult::Success({});
    // Opening makes no key, since a new one could not open what was sealed before.
    const KeystoreKey* key = Key(false, failure);
    return Logged(key != nullptr ? SecretCipher::Decrypt(*key, sealed) : std::move(failure));
}

bool LocalKeystore::ResetKey() {
    // Dropped before the file is moved, so even after a failed move the next call goes back to the
    // disk.
    key_.reset();
    if (!KeyFile::Discard(directory_)) {
        Core::Console::Error("Keystore: the key file in " + directory_.string() + " could not be set aside");
        return false;
    }
    Core::Console::Warning(
        "Keystore: the key was set aside; secrets sealed under it can no longer be opened");
    return true;
}

}  // namespace Tovak::Native
