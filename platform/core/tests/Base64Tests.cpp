/*
 * Checks Base64 in both directions on known pairs, then that malformed text decodes to nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Base64.h"

namespace Tovak::Core {
namespace {

TEST(Base64Tests, EncodesAndDecodesTheStandardVectors) {
    // The length 3 keeps the leading zero byte, where a C string would end; 00 FF FE covers both
    // '+' and '/'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), std::optional<std::string>(bytes)) << text;
    }
}

TEST(Base64Tests, RefusesTextThatIsNotStrictBase64) {
    // "Zm9vYg=a" has a valid length of eight, so only its misplaced '=' betrays it.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9v", "Zm9v!", "=Zm9", "Zg==Zg==", "Zm9vYg=a"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Tovak::Core
