#include "platform/purchasing/ReceiptSigner.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <optional>
#include <stdexcept>

#include "platform/core/Base64.h"

namespace Tovak::Purchasing {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using DigestPtr = std::unique_ptr<EVP_MD_CTX, DigestDeleter>;

constexpr unsigned int KeyBits = 2048;

}  // namespace

struct ReceiptSigner::Key {
    KeyPtr key;
};

ReceiptSigner::ReceiptSigner() = default;

ReceiptSigner::~ReceiptSigner() = default;

const ReceiptSigner::Key& ReceiptSigner::MadeKey() const {
    if (key_) {
        return *key_;
    }
    auto made = std::make_unique<Key>();
    made->key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(KeyBits)));
    if (!made->key) {
        throw std::runtime_error("The receipt key could not be made");
    }
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(made->key.get(), &der);
    if (length <= 0) {
        throw std::runtime_error("The receipt key could not be written");
    }
    publicKey_ = Core::Base64::Encode(std::string_view(reinterpret_cast<const char*>(der), length));
    OPENSSL_free(der);
    key_ = std::move(made);
    return *key_;
}

const std::string& ReceiptSigner::PublicKey() const {
    MadeKey();
    return publicKey_;
}

std::string ReceiptSigner::Sign(std::string_view data) const {
    DigestPtr context(EVP_MD_CTX_new());
    size_t length = 0;
    if (!context ||
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, MadeKey().key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) != 1) {
        throw std::runtime_error("The receipt could not be signed");
    }
    std::string signature(length, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
        throw std::runtime_error("The receipt could not be signed");
    }
    signature.resize(length);
    return Core::Base64::Encode(signature);
}

bool ReceiptSigner::Verify(std::string_view publicKey, std::string_view data, std::string_view signature) {
    const std::optional<std::string> der = Core::Base64::Decode(publicKey);
    const std::optional<std::string> bytes = Core::Base64::Decode(signature);
    if (!der || !bytes || bytes->empty()) {
        return false;
    }
    const auto* cursor = reinterpret_cast<const unsigned char*>(der->data());
    KeyPtr key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der->size())));
    DigestPtr context(EVP_MD_CTX_new());
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

}  // namespace Tovak::Purchasing
