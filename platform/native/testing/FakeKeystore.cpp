/*
 * Puts call counters and a scripted failure in front of SecretCipher, with a key that lives as
 * long as the fake or until ResetKey.
 */
#include "platform/native/testing/FakeKeystore.h"

#include <stdexcept>

#include "platform/native/SecretCipher.h"

namespace Tovak::Native {

namespace {

KeystoreKey NewKey() {
    std::optional<KeystoreKey> key = KeystoreKey::Generate();
    if (!key) {
        throw std::runtime_error("FakeKeystore: the random source could not make a key");
    }
    return *key;
}

KeystoreResult ScriptedFailure(KeystoreError error) {
    return KeystoreResult::Failure(error, "Keystore: failure scripted by the test");
}

}  // namespace

FakeKeystore::FakeKeystore() : key_(NewKey()) {}

KeystoreResult FakeKeystore::Encrypt(std::string_view secret) {
    // Counted before the outcome is chosen, so scripted failures count too.
    ++encryptCount_;
    return failure_ != KeystoreError::None ? ScriptedFailure(failure_) : SecretCipher::Encrypt(key_, secret);
}

KeystoreResult FakeKeystore::Decrypt(std::string_view sealed) {
    ++decryptCount_;
    return failure_ != KeystoreError::None ? ScriptedFailure(failure_) : SecretCipher::Decrypt(key_, sealed);
}

bool FakeKeystore::ResetKey() {
    ++resetCount_;
    // Texts sealed under the old key no longer decrypt. If NewKey throws, the old key stays.
    key_ = NewKey();
    return true;
}

}  // namespace Tovak::Native
