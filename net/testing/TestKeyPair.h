/*
 * Holds an RSA key pair for a test: PublicXml gives out the public half, and Decrypt opens with
 * the private half what was encrypted under it. Number supplies both values of the XML.
 */
#pragma once

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Base64.h"

namespace Tovak::Net::Testing {

// The test's own RSA key pair; the public half in the XML key-value form the client reads.
struct KeyPair {
    explicit KeyPair(unsigned bits = 2048) : key(EVP_RSA_gen(bits), EVP_PKEY_free) {
        if (!key) {
            throw std::runtime_error("no key");
        }
    }

    // Gives the number's big-endian bytes, without leading zeros, in Base64: the usual exponent
    // 65537 is the bytes 01 00 01 and so "AQAB".
    std::string Number(const char* name) const {
        BIGNUM* number = nullptr;
        EVP_PKEY_get_bn_param(key.get(), name, &number);
        std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
        BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(number);
        return Core::Base64::Encode(bytes);
    }

    std::string PublicXml() const {
        return "<RSAKeyValue><Modulus>" + Number(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
               Number(OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
    }

    std::string Decrypt(const std::string& base64) const {
        const std::string sealed = Core::Base64::Decode(base64).value();
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(context.get());
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
        // OpenSSL wants room for a whole modulus here: 512 bytes serve keys up to 4096 bits.
        // length goes in as that room and comes back as the size of the text without its padding.
        std::string plain(512, '\0');
        size_t length = plain.size();
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                             reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size()) != 1) {
            throw std::runtime_error("does not decrypt");
        }
        plain.resize(length);
        return plain;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
};

}  // namespace Tovak::Net::Testing
