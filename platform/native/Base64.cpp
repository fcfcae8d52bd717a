/*
 * Wraps OpenSSL's block coder for base64 and adds the checks and length corrections it does not
 * make itself.
 */
#include "platform/native/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Tovak::Native {

namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool IsDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for every started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. Four bytes need 4 * 2 + 1 = 9; the returned length is 8, and
    // the resize drops the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    // EVP_DecodeBlock skips white space at the ends, so the characters are checked first; this
    // also refuses "=" anywhere but in the padding.
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsDigit)) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes: "TQ==" gives 3, and taking off 2 leaves the one
    // real byte.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace Tovak::Native
