/*
 * Seals a secret with AES-256-GCM into one base64 text and opens it again. The blob holds the
 * version byte, the nonce, the ciphertext and the tag, in that order, and both directions find the
 * parts by the same offsets. The version is authenticated but not encrypted.
 */
#include "platform/native/SecretCipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/native/Base64.h"

namespace Tovak::Native {

namespace {

// Lets unique_ptr free the context on every return path.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

KeystoreResult CryptoFailure(std::string_view what) {
    // Takes the earliest queued error for the message; the rest are cleared below so that a later
    // failure does not report them.
    const unsigned long code = ERR_get_error();
    std::array<char, 256> text{};
    if (code != 0) {
        ERR_error_string_n(code, text.data(), text.size());
    }
    ERR_clear_error();
    return KeystoreResult::Failure(
        KeystoreError::CryptoFailure,
        "Keystore: " + std::string(what) + " failed: " + (code != 0 ? text.data() : "no reason given"));
}

}  // namespace

KeystoreResult SecretCipher::Encrypt(const KeystoreKey& key, std::string_view secret) {
    if (secret.size() > MaxSecretSize) {
        return KeystoreResult::Failure(KeystoreError::TooLarge,
                                       "Keystore: a secret of " + std::to_string(secret.size()) +
                                           " bytes is larger than the keystore takes");
    }
    // The pointers below lead into this string's buffer, so it must not be resized after this. For
    // a 5-byte secret the tag starts 5 bytes after the ciphertext does.
    std::string blob(Overhead + secret.size(), '\0');
    unsigned char* version = Bytes(blob);
    unsigned char* nonce = version + 1;
    unsigned char* ciphertext = nonce + NonceSize;
    unsigned char* tag = ciphertext + secret.size();
    *version = Version;
    // GCM breaks down when a nonce repeats under one key, so each call draws a new one; the same
    // secret thus seals to different texts.
    if (RAND_bytes(nonce, static_cast<int>(NonceSize)) != 1) {
        return CryptoFailure("making a nonce");
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: the version goes in as additional data (null output) before the secret,
    // and the tag can be read only after the final step. That step writes no bytes in GCM, so tag
    // merely serves as its output pointer.
    if (!context || EVP_EncryptInit_ex2(context.get(), EVP_aes_256_gcm(), key.Data(), nonce, nullptr) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, version, 1) != 1 ||
        (!secret.empty() && EVP_EncryptUpdate(context.get(), ciphertext, &length, Bytes(secret),
                                              static_cast<int>(secret.size())) != 1) ||
        EVP_EncryptFinal_ex(context.get(), tag, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, static_cast<int>(TagSize), tag) != 1) {
        return CryptoFailure("encryption");
    }
    return KeystoreResult::Success(Base64::Encode(blob));
}

KeystoreResult SecretCipher::Decrypt(const KeystoreKey& key, std::string_view sealed) {
    const std::optional<std::string> blob = Base64::Decode(sealed);
    if (!blob) {
        return KeystoreResult::Failure(KeystoreError::Malformed,
                                       "Keystore: the sealed secret is not base64 text");
    }
    // Without this check the subtraction below would wrap around. A blob of exactly Overhead bytes
    // passes and opens as an empty secret.
    if (blob->size() < Overhead) {
        return KeystoreResult::Failure(
            KeystoreError::Malformed,
            "Keystore: the sealed secret is too short (" + std::to_string(blob->size()) + " bytes)");
    }
    const auto* version = Bytes(std::string_view(*blob));
    // Read before anything is authenticated, so a damaged version byte gives UnknownVersion, not
    // Rejected.
    if (*version != Version) {
        return KeystoreResult::Failure(KeystoreError::UnknownVersion,
                                       "Keystore: the sealed secret has the format version " +
                                           std::to_string(*version) + ", not " + std::to_string(Version));
    }
    const unsigned char* nonce = version + 1;
    const unsigned char* ciphertext = nonce + NonceSize;
    const std::size_t size = blob->size() - Overhead;
    std::array<unsigned char, TagSize> tag{};
    // Copied because the blob is const and the control call takes a non-const pointer.
    std::copy_n(ciphertext + size, TagSize, tag.begin());

    std::string secret(size, '\0');
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    if (!context || EVP_DecryptInit_ex2(context.get(), EVP_aes_256_gcm(), key.Data(), nonce, nullptr) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, version, 1) != 1 ||
        (size != 0 &&
         EVP_DecryptUpdate(context.get(), Bytes(secret), &length, ciphertext, static_cast<int>(size)) != 1) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, static_cast<int>(TagSize), tag.data()) !=
            1) {
        // The update may already have written decrypted bytes here.
        OPENSSL_cleanse(secret.data(), secret.size());
        return CryptoFailure("decryption");
    }
    // The tag is compared here, so a wrong key or changed bytes show up at this step and not in
    // the calls above.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(secret) + size, &length) != 1) {
        // What was decrypted so far is unauthenticated: it never leaves this function.
        OPENSSL_cleanse(secret.data(), secret.size());
        ERR_clear_error();
        return KeystoreResult::Failure(
            KeystoreError::Rejected,
            "Keystore: the sealed secret is damaged or was sealed under another key");
    }
    return KeystoreResult::Success(std::move(secret));
}

}  // namespace Tovak::Native
