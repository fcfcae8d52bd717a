/*
 * Computes a digest with a single OpenSSL call and hands it back as raw bytes in a string; the hex
 * and base64 forms encode that raw result, so a failed computation throws from them too.
 */
#include "platform/core/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/core/Base64.h"
#include "platform/core/HexText.h"

namespace Tovak::Core {

std::string Digest::Bytes(DigestKind kind, std::string_view bytes) {
    const EVP_MD* algorithm = kind == DigestKind::Md5 ? EVP_md5() : EVP_sha256();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (algorithm == nullptr ||
        EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("Digest: OpenSSL could not compute the digest");
    }
    // The explicit length keeps zero bytes that occur inside the digest.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Digest::Hex(DigestKind kind, std::string_view bytes) {
    return LowerHex(Bytes(kind, bytes));
}

std::string Digest::Base64(DigestKind kind, std::string_view bytes) {
    return Core::Base64::Encode(Bytes(kind, bytes));
}

}  // namespace Tovak::Core
