/*
 * Makes a random secret, signs a guest token with it, and encrypts it under an RSA public key
 * given as XML. The functions keep no state between calls, so the caller has to hold on to the
 * secret that links the token to its encrypted copy. OpenSSL objects are held by owning pointers,
 * so a throw on the way frees them. Failures found here go through Fail and surface as
 * std::runtime_error.
 */
#include "net/SecurityUtils.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <memory>
#include <stdexcept>

#include "platform/core/Base64.h"

namespace Tovak::Net {

namespace {

// A multiple of three, so the base64 text has no padding: 24 bytes become 32 characters.
constexpr int kSecretBytes = 24;
constexpr std::int64_t kGuestTokenSeconds = 24 * 60 * 60;
constexpr int kMinimumModulusBits = 2048;

// The freeing function is part of the type, so each owning pointer stays the size of a raw one and
// cannot be paired with the wrong function at run time.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using KeyContextPtr = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using BigNumPtr = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using ParamBuildPtr = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using ParamsPtr = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;

// OpenSSL queues errors per thread; clearing the queue keeps a failure reported here from being
// read as the cause of a later one on the same thread.
[[noreturn]] void Fail(const std::string& what) {
    ERR_clear_error();
    throw std::runtime_error(what);
}

// JWT parts use the URL alphabet without padding: the bytes FB FF encode to "+/8=" and come out as
// "-_8".
std::string Base64Url(std::string_view bytes) {
    std::string text = Core::Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    for (char& c : text) {
        if (c == '+') {
            c = '-';
        } else if (c == '/') {
            c = '_';
        }
    }
    return text;
}

// Returns the 32 raw digest bytes, not hex text, since the token encodes the bytes themselves.
std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t length = 0;
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                  reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, sizeof digest,
                  &length) == nullptr) {
        Fail("The guest token could not be signed");
    }
    return std::string(reinterpret_cast<const char*>(digest), length);
}

// The bytes are read as an unsigned big-endian number: "AQAB" decodes to 01 00 01, which is 65537.
// A missing element and an undecodable or empty one are told apart in the message.
BigNumPtr ReadNumber(const pugi::xml_node& key, const char* name) {
    const pugi::xml_node element = key.child(name);
    if (!element) {
        Fail(std::string("The public key has no ") + name);
    }
    const std::optional<std::string> bytes = Core::Base64::Decode(element.text().get());
    if (!bytes || bytes->empty()) {
        Fail(std::string("The public key's ") + name + " is not base64");
    }
    BigNumPtr number(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes->data()),
                               static_cast<int>(bytes->size()), nullptr));
    if (!number) {
        Fail(std::string("The public key's ") + name + " could not be read");
    }
    return number;
}

KeyPtr ReadPublicKey(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        Fail("The public key is not XML");
    }
    const pugi::xml_node key = document.child("RSAKeyValue");
    if (!key) {
        Fail("The public key has no RSAKeyValue");
    }
    const BigNumPtr modulus = ReadNumber(key, "Modulus");
    const BigNumPtr exponent = ReadNumber(key, "Exponent");
    // Counts from the highest set bit, so leading zero bytes add nothing: 256 bytes starting with
    // 7F make 2047 bits and are refused.
    if (BN_num_bits(modulus.get()) < kMinimumModulusBits) {
        Fail("The public key's modulus is shorter than 2048 bits");
    }
    ParamBuildPtr build(OSSL_PARAM_BLD_new());
    if (!build || OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) != 1) {
        Fail("The public key could not be built");
    }
    // The builder refers to the pushed numbers until this call, so modulus and exponent have to
    // stay alive up to here.
    ParamsPtr params(OSSL_PARAM_BLD_to_param(build.get()));
    KeyContextPtr context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    // The null checks come first because the calls after them use both pointers. raw is filled
    // only by the last call, and the returned KeyPtr takes ownership of it.
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        Fail("The public key could not be built");
    }
    return KeyPtr(raw);
}

}  // namespace

std::string SecurityUtils::GenerateSecret() {
    unsigned char bytes[kSecretBytes];
    // RAND_bytes reports success only as 1, so every other result is refused and the buffer is not
    // used.
    if (RAND_bytes(bytes, kSecretBytes) != 1) {
        Fail("The random source failed");
    }
    return Core::Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes), kSecretBytes));
}

// The secret's characters are the HMAC key as they stand; base64 text is not decoded first, so a
// verifier needs the same text. The device id has to be valid UTF-8, or dump throws. With a time
// of 1000 seconds, iat is 1000 and exp is 87400.
std::string SecurityUtils::GenerateJwt(std::string_view deviceId, std::string_view secret,
                                       Core::DateTime utcNow) {
    const std::int64_t now = utcNow.ToUnixTimeSeconds();
    nlohmann::ordered_json header;
    header["alg"] = "HS256";
    header["typ"] = "JWT";
    nlohmann::ordered_json claims;
    claims["deviceId"] = std::string(deviceId);
    claims["iat"] = now;
    claims["exp"] = now + kGuestTokenSeconds;
    // The signature covers this exact text, so it is built once and used for both signing and
    // output; serializing again elsewhere could change the bytes.
    const std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(claims.dump());
    return signingInput + "." + Base64Url(HmacSha256(secret, signingInput));
}

// This padding takes 11 bytes of the modulus size, so a 2048-bit key seals at most 245 bytes, and
// the 32-character secret fits. It also contains random bytes, so sealing the same secret twice
// gives different text.
std::string SecurityUtils::EncryptSecret(std::string_view secret, std::string_view publicKeyXml) {
    const KeyPtr key = ReadPublicKey(publicKeyXml);
    KeyContextPtr context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    size_t length = 0;
    const auto* plain = reinterpret_cast<const unsigned char*>(secret.data());
    // The encrypt call with a null output only asks for the buffer size, 256 bytes for a 2048-bit
    // key.
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(context.get(), nullptr, &length, plain, secret.size()) != 1) {
        Fail("The device secret could not be encrypted");
    }
    std::string sealed(length, '\0');
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(sealed.data()), &length, plain,
                         secret.size()) != 1) {
        Fail("The device secret could not be encrypted");
    }
    // The second call sets length to the bytes really written, which may be fewer than the size
    // asked for.
    sealed.resize(length);
    return Core::Base64::Encode(sealed);
}

}  // namespace Tovak::Net
