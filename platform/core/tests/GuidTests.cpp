/*
 * Checks the text form, repeatability and hash of GUIDs, made both with and without a generator
 * passed in. A helper judges the layout character by character, so the tests need no fixed random
 * values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Guid.h"
#include "platform/core/Random.h"

namespace Tovak::Core {
namespace {

// Lower-case hexadecimal in the 8-4-4-4-12 layout, version 4 and variant 10xx.
bool IsVersionFourText(const std::string& text) {
    // 32 digits and 4 hyphens. This check comes first because the fixed positions read below need
    // the full length.
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (hyphen ? c != '-' : !digit) {
            return false;
        }
    }
    // Position 14 opens the third group and holds the version. Position 19 opens the fourth; its
    // top bits 10 leave only the digits 8, 9, a and b.
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

std::string WithoutHyphens(std::string text) {
    std::erase(text, '-');
    return text;
}

TEST(GuidTests, NewGuidsAreVersionFourInLowerCaseText) {
    Random random(1);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = i % 2 == 0 ? Guid::NewGuid() : Guid::NewGuid(random);
        const std::string text = guid.Text();
        ASSERT_TRUE(IsVersionFourText(text)) << text;
        EXPECT_EQ(guid.CompactText(), WithoutHyphens(text));
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200U);
}

TEST(GuidTests, ASeededGeneratorRepeatsItsGuids) {
    Random a(5);
    Random b(5);
    EXPECT_EQ(Guid::NewGuid(a), Guid::NewGuid(b));
    // Each call moves the generator on, so two GUIDs from the same one differ.
    EXPECT_NE(Guid::NewGuid(a), Guid::NewGuid(a));
    EXPECT_EQ(Guid().Text(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTests, HashCodeCombinesTheFieldsAsWords) {
    // Fields 00112233-4455-6677 and the bytes 88..ff: 0x00112233 ^ 0x66774455 ^ 0xbbaa9988 ^ 0xffeeddcc.
    const Guid guid(
        {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});
    EXPECT_EQ(guid.Text(), "00112233-4455-6677-8899-aabbccddeeff");
    // The first pair gives 0x66666666 and the second 0x44444444, so the result is 0x22222222. The
    // last eight bytes enter with the later byte on top: 88 99 aa bb becomes 0xbbaa9988.
    EXPECT_EQ(static_cast<std::uint32_t>(guid.HashCode()),
              0x00112233U ^ 0x66774455U ^ 0xbbaa9988U ^ 0xffeeddccU);
    EXPECT_EQ(Guid().HashCode(), 0);
    // New GUIDs give ids spread over the whole 32 bits, negative ones included.
    Random random(9);
    bool negative = false;
    std::set<std::int32_t> ids;
    // The seed is fixed, so these ids are the same on each run and the checks below can't fail by
    // chance.
    for (int i = 0; i < 100; ++i) {
        const std::int32_t id = Guid::NewGuid(random).HashCode();
        negative = negative || id < 0;
        ids.insert(id);
    }
    EXPECT_TRUE(negative);
    EXPECT_EQ(ids.size(), 100U);
}

}  // namespace
}  // namespace Tovak::Core
