#pragma once

#include <cstddef>

#include "platform/native/IKeystore.h"
#include "platform/native/KeystoreKey.h"

namespace Tovak::Native {

// A keystore in memory for tests: seals with the real cipher under a key made for this fake (so a
// sealed text is never the secret, and a tampered one is rejected), counts the calls, and can be
// made to fail every call with an error until the failure is set back to None.
class FakeKeystore final : public IKeystore {
public:
    FakeKeystore();

    void SetFailure(KeystoreError error) { failure_ = error; }
    std::size_t EncryptCount() const { return encryptCount_; }
    std::size_t DecryptCount() const { return decryptCount_; }
    std::size_t ResetCount() const { return resetCount_; }

    KeystoreResult Encrypt(std::string_view secret) override;
    KeystoreResult Decrypt(std::string_view sealed) override;
    bool ResetKey() override;

private:
    KeystoreKey key_;
    KeystoreError failure_ = KeystoreError::None;
    std::size_t encryptCount_ = 0;
    std::size_t decryptCount_ = 0;
    std::size_t resetCount_ = 0;
};

}  // namespace Tovak::Native
