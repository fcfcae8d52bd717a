/*
 * Checks how the client makes its secret, signs the guest token with it and encrypts it for the
 * server. The helpers undo base64url and compute the HMAC directly with OpenSSL, so the token is
 * checked against an independent calculation. A generated key pair stands for the server: its
 * public XML goes into EncryptSecret and its private half opens the result.
 */
#include <gtest/gtest.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <stdexcept>

#include "net/SecurityUtils.h"
#include "net/testing/TestKeyPair.h"
#include "platform/core/Base64.h"

namespace Tovak::Net {
namespace {

using Testing::KeyPair;

// Maps the two URL characters back to the standard alphabet and restores the padding that the
// strict decoder needs. A 32-byte signature is 43 characters long, so it gets one "=" to reach 44.
std::string FromBase64Url(std::string text) {
    for (char& c : text) {
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    while (text.size() % 4 != 0) {
        text.push_back('=');
    }
    return Core::Base64::Decode(text).value();
}

// Returns the raw digest bytes, 32 for SHA-256, not hex or base64 text.
std::string Hmac(const std::string& key, const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t length = 0;
    EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, sizeof digest,
              &length);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

TEST(SecurityUtilsTest, SecretsAre24RandomBytesAsBase64) {
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::string secret = SecurityUtils::GenerateSecret();
        // 24 bytes are 8 groups of three, each written as 4 characters: 32 in all, with no
        // padding.
        EXPECT_EQ(secret.size(), 32u);
        EXPECT_EQ(Core::Base64::Decode(secret).value().size(), 24u);
        seen.insert(secret);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(SecurityUtilsTest, TheGuestTokenHasThreeClaimsInOrderSignedWithTheSecretsText) {
    const std::string secret = SecurityUtils::GenerateSecret();
    const Core::DateTime now(2024, 5, 1, 12, 0, 0, Core::DateTimeKind::Utc);
    const std::string token = SecurityUtils::GenerateJwt("device-42", secret, now);
    const auto firstDot = token.find('.');
    const auto secondDot = token.find('.', firstDot + 1);
    ASSERT_NE(secondDot, std::string::npos);
    EXPECT_EQ(token.find('='), std::string::npos) << "base64url without padding";

    // The ordered JSON type keeps the keys as they were written; the default type sorts them and
    // would hide a wrong order of claims.
    const auto header = nlohmann::ordered_json::parse(FromBase64Url(token.substr(0, firstDot)));
    EXPECT_EQ(header.dump(), R"({"alg":"HS256","typ":"JWT"})");
    const auto claims =
        nlohmann::ordered_json::parse(FromBase64Url(token.substr(firstDot + 1, secondDot - firstDot - 1)));
    std::vector<std::string> names;
    for (const auto& [name, value] : claims.items()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"deviceId", "iat", "exp"}));
    EXPECT_EQ(claims["deviceId"], "device-42");
    EXPECT_EQ(claims["iat"].get<std::int64_t>(), now.ToUnixTimeSeconds());
    // The token is valid for one day, 86400 seconds, from the time passed in.
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 86400);

    // Keyed by the 32 characters of the text, not the 24 bytes they encode.
    EXPECT_EQ(FromBase64Url(token.substr(secondDot + 1)), Hmac(secret, token.substr(0, secondDot)));
    EXPECT_NE(FromBase64Url(token.substr(secondDot + 1)),
              Hmac(Core::Base64::Decode(secret).value(), token.substr(0, secondDot)));
}

TEST(SecurityUtilsTest, DeviceTokensDifferAndOpenWithThePrivateKey) {
    const KeyPair pair;
    const std::string secret = SecurityUtils::GenerateSecret();
    const std::string first = SecurityUtils::EncryptSecret(secret, pair.PublicXml());
    const std::string second = SecurityUtils::EncryptSecret(secret, pair.PublicXml());
    // A 2048-bit RSA key gives a block of 256 bytes, which base64 writes as 86 groups of 4
    // characters, 344 in all.
    EXPECT_EQ(first.size(), 344u);
    // The encryption's padding is random, so the same secret never has to give the same text
    // twice, yet both must open to it.
    EXPECT_NE(first, second);
    EXPECT_EQ(pair.Decrypt(first), secret);
    EXPECT_EQ(pair.Decrypt(second), secret);
}

TEST(SecurityUtilsTest, KeysThatDoNotReadOrAreTooShortAreRefused) {
    const KeyPair pair;
    const KeyPair weak(1024);
    const std::string good = pair.PublicXml();
    const std::string exponent = "<Exponent>AQAB</Exponent>";
    struct Case {
        std::string name;
        std::string xml;
    };
    // Each row spoils one thing. The last key is well formed and is refused for its length alone;
    // all rows must end in the same exception type.
    const std::vector<Case> cases = {
        {"not XML", "<RSAKeyValue><Modulus>"},
        {"another root", "<Key>" + good + "</Key>"},
        {"no exponent", good.substr(0, good.find("<Exponent>")) + "</RSAKeyValue>"},
        {"modulus not strict base64", "<RSAKeyValue><Modulus>AB CD</Modulus>" + exponent + "</RSAKeyValue>"},
        {"empty modulus", "<RSAKeyValue><Modulus></Modulus>" + exponent + "</RSAKeyValue>"},
        {"1024-bit modulus", weak.PublicXml()},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(SecurityUtils::EncryptSecret("secret", c.xml), std::runtime_error) << c.name;
    }
}

}  // namespace
}  // namespace Tovak::Net
