#pragma once

#include <string>
#include <utility>

namespace Tovak::Native {

enum class KeystoreError {
    None,
    KeyMissing,      // nothing was ever sealed here, or the key file was removed
    KeyUnavailable,  // the key file cannot be read or made (access, a link, the disk)
    KeyDamaged,      // the key file is truncated or its contents do not check
    Malformed,       // the sealed text is not base64, or too short for a blob
    UnknownVersion,  // the blob's format version is not one this build reads
    Rejected,        // the blob does not authenticate: damaged, or sealed under another key
    TooLarge,        // the secret is larger than the keystore takes
    CryptoFailure,   // the cryptography library or its random source failed
};

// The outcome of a keystore operation: the value (sealed text or secret), or an error with a clear
// message. A failure never carries a value.
class KeystoreResult {
public:
    static KeystoreResult Success(std::string value) {
        return KeystoreResult(KeystoreError::None, std::move(value), {});
    }
    static KeystoreResult Failure(KeystoreError error, std::string message) {
        return KeystoreResult(error, {}, std::move(message));
    }

    bool Ok() const { return error_ == KeystoreError::None; }
    explicit operator bool() const { return Ok(); }
    const std::string& Value() const { return value_; }
    KeystoreError Error() const { return error_; }
    const std::string& Message() const { return message_; }

private:
    KeystoreResult(KeystoreError error, std::string value, std::string message)
        : error_(error), value_(std::move(value)), message_(std::move(message)) {}

    KeystoreError error_;
    std::string value_;
    std::string message_;
};

}  // namespace Tovak::Native
