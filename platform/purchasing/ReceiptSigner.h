#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tovak::Purchasing {

// An RSA key, made at the first signature or the first ask for the public key (making one takes a tenth of
// a second or more, which a start-up that buys nothing should not pay), signing purchase data as a store
// signs it: SHA-256 with RSA (PKCS #1 v1.5), the signature in base64. The public key is given as base64 of
// its DER form, which is what a server is handed to check the signatures. The private key never leaves the
// object.
class ReceiptSigner {
public:
    ReceiptSigner();
    ~ReceiptSigner();
    ReceiptSigner(const ReceiptSigner&) = delete;
    ReceiptSigner& operator=(const ReceiptSigner&) = delete;

    std::string Sign(std::string_view data) const;
    const std::string& PublicKey() const;

    // Whether the signature is the key's signature of the data; false for a key or signature that does not
    // read.
    static bool Verify(std::string_view publicKey, std::string_view data, std::string_view signature);

private:
    struct Key;
    // The key, made on the first call.
    const Key& MadeKey() const;

    mutable std::unique_ptr<Key> key_;
    mutable std::string publicKey_;
};

}  // namespace Tovak::Purchasing
