/*
 * Runs format strings with numbered items such as {0,4} or {1:F2} through Format and compares the
 * text or the error. WithArgs supplies one fixed argument list, so the rows of both tables differ
 * only in their format string and refer to arguments by position. Coins and Colour stand for types
 * that the formatter does not know by itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/CompositeFormat.h"
#include "platform/core/FormatException.h"

namespace Tovak::Core {
namespace {

struct Coins {
    int amount;
};

enum class Colour { Red = 3 };

}  // namespace
}  // namespace Tovak::Core

// A specialization must be declared in a namespace that encloses fmt's, so the test namespaces are
// closed above and reopened below. The inherited parse reads the specification; only the output is
// replaced.
template <>
struct fmt::formatter<Tovak::Core::Coins> : fmt::formatter<int> {
    auto format(const Tovak::Core::Coins& coins, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{} coins", coins.amount);
    }
};

namespace Tovak::Core {
namespace {

// There are 18 arguments, numbered 0 to 17, and the rows depend on this order: inserting one
// shifts the later numbers, and {18} stops being the first invalid index.
std::string WithArgs(std::string_view format) {
    const std::string owned = "text";
    return Format(format, "Ann", 5, -42, 2.5, true, 255u, 0.1F, 1e20,
                  std::numeric_limits<std::int64_t>::min(), owned, 'x',
                  std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                  std::int16_t{-1}, Coins{7}, Colour::Red, "é", 25.0);
}

TEST(CompositeFormatTests, ItemsEscapesAlignmentAndFormats) {
    struct Row {
        const char* format;
        const char* expected;
    };
    // A width pads but never cuts: {1,4} gives three spaces and 5, while {0,2} leaves Ann whole.
    // The two-byte é gets two spaces at width 3, so characters are counted, not bytes. Hexadecimal
    // follows the argument's own size: -42 as an int is FFFFFFD6, -1 as an int16 is FFFF.
    const std::vector<Row> rows = {
        {"Hello {0}, you have {1} coins", "Hello Ann, you have 5 coins"},
        {"", ""},
        {"no items", "no items"},
        {"{{{0}}} {{}}", "{Ann} {}"},
        {"{0}{0}{1}", "AnnAnn5"},
        {"[{1,4}|{1,-4}|{0,2}]", "[   5|5   |Ann]"},
        {"[{1 , -3 }]", "[5  ]"},
        {"[{16,3}]", "[  é]"},
        {"{2:D5} {1:D} {8:D3}", "-00042 5 -9223372036854775808"},
        {"{5:X} {5:x4} {2:X} {13:X}", "FF 00ff FFFFFFD6 FFFF"},
        {"{3:F2} {1:F1} {3:F0} {2:f}", "2.50 5.0 2 -42.00"},
        {"{3} {6} {7} {17}", "2.5 0.1 1E+20 25"},
        {"{11} {12} {11:F2}", "NaN -Infinity NaN"},
        {"{4} {10} {9}", "True x text"},
        {"{0:D5} {4:X} {9:anything}", "Ann True text"},
        {"{1:G} {3:g}", "5 2.5"},
        {"{14} {15}", "7 coins 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        EXPECT_EQ(WithArgs(row.format), row.expected);
    }
    // Doubled braces are reduced even when no arguments are given.
    EXPECT_EQ(Format("{{0}}"), "{0}");
}

TEST(CompositeFormatTests, BadFormatsThrowWithTheirPlace) {
    struct Row {
        const char* format;
        const char* says;
    };
    const std::vector<Row> rows = {
        {"{18}", "names argument 18 but only 18 arguments were given"},
        {"at {999999999}", "too large"},
        {"{", "not closed"},
        {"{0", "not closed"},
        {"{0:F2", "not closed"},
        {"a } b", "without its '{'"},
        {"{a}", "start with an argument index"},
        {"{-1}", "start with an argument index"},
        {"{ 0}", "start with an argument index"},
        {"{0,x}", "alignment must be a number"},
        {"{0 x}", "unexpected text"},
        {"{1:N0}", "\"N0\" is not supported for argument 1"},
        {"{1:0.00}", "\"0.00\" is not supported"},
        {"{3:D}", "\"D\" is not supported for argument 3"},
        {"{3:X}", "not supported"},
        {"{1:F1000}", "not supported"},
        {"{14:F2}", "not supported"},
        {"{1:{0}}", "a '{' inside a format item"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        try {
            WithArgs(row.format);
            // ADD_FAILURE lets the loop go on to the other rows, where FAIL would leave the test.
            ADD_FAILURE() << "no exception";
        } catch (const FormatException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(row.says), std::string::npos) << message;
            EXPECT_NE(message.find(row.format), std::string::npos) << message;
        }
    }
    EXPECT_THROW(Format("{0}"), FormatException);
    try {
        Format("x{1}", 1);
        ADD_FAILURE() << "no exception";
    } catch (const FormatException& error) {
        // The position counts from zero: 'x' is at 0 and the item's brace at 1.
        EXPECT_NE(std::string(error.what())
                      .find("position 1: item {1} names argument 1 but only 1 argument was given"),
                  std::string::npos)
            << error.what();
    }
}

TEST(CompositeFormatTests, ArgumentListsFromData) {
    const std::vector<std::string> names = {"Ann", "Bo"};
    const std::vector<FormatArg> args(names.begin(), names.end());
    EXPECT_EQ(FormatList("{1} and {0}", args), "Bo and Ann");
}

}  // namespace
}  // namespace Tovak::Core
