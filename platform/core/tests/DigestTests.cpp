/*
 * Compares three forms of the same digest, hexadecimal, raw bytes and base64, with known MD5 and
 * SHA-256 vectors. A second test feeds input with a zero byte in the middle, which code that
 * stopped at the end of a C string would cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Digest.h"

namespace Tovak::Core {
namespace {

TEST(DigestTests, MatchesTheStandardTestVectors) {
    struct Row {
        DigestKind kind;
        std::string input;
        std::string hex;
        std::string base64;
    };
    const Row rows[] = {
        {DigestKind::Md5, "", "d41d8cd98f00b204e9800998ecf8427e", "1B2M2Y8AsgTpgAmY7PhCfg=="},
        {DigestKind::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72", "kAFQmDzST7DWlj99KOF/cg=="},
        {DigestKind::Md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0", "+WtpfXy3k41SWi8xqvFh0A=="},
        {DigestKind::Md5, "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a", ""},
        {DigestKind::Sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {DigestKind::Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        {DigestKind::Sha256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Digest::Hex(row.kind, row.input), row.hex);
        // Two hex digits stand for one byte: 32 digits mean 16 bytes for MD5, 64 mean 32 for
        // SHA-256.
        EXPECT_EQ(Digest::Bytes(row.kind, row.input).size(), row.hex.size() / 2);
        // An empty base64 column means that the row leaves this form unchecked.
        if (!row.base64.empty()) {
            EXPECT_EQ(Digest::Base64(row.kind, row.input), row.base64);
        }
    }
}

TEST(DigestTests, ReadsEveryByteIncludingZeros) {
    // The explicit length keeps the zero and the b; from the literal alone the string would end at
    // the zero and equal "a".
    const std::string withZero("a\0b", 3);
    EXPECT_NE(Digest::Hex(DigestKind::Md5, withZero), Digest::Hex(DigestKind::Md5, "a"));
    // An MD5 in base64 is always 24 characters, the last two of them padding.
    const std::string text = Digest::Base64(DigestKind::Md5, withZero);
    EXPECT_EQ(text.size(), 24U);
    EXPECT_EQ(text.substr(22), "==");
}

}  // namespace
}  // namespace Tovak::Core
