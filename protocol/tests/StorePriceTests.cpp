/*
 * Pins the conversion between prices and whole hundredths in 32-bit integers. Text and double
 * input go through overloads of ToHundredths, where an empty optional marks input that is refused,
 * and ToDecimalText covers the way back to text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "protocol/StorePrice.h"

namespace Tovak::Api {
namespace {

// Read as hundredths, the two limits are the prices 21474836.47 and -21474836.48.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(StorePriceTests, DecimalTextBecomesHundredthsTruncatedTowardZero) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> hundredths;
    };
    // Extra decimals are dropped before the range matters: 21474836.479 still gives Max, while
    // 21474836.48 is one hundredth too many. The negative side reaches one further, to Min. One
    // digit on either side of the point is enough, so "4." and ".5" pass but "." does not.
    const std::vector<Case> cases = {
        {"4.99", 499},
        {"0.999", 99},
        {"0", 0},
        {"0.29", 29},
        {"1.15", 115},
        {"4.999999", 499},
        {"4", 400},
        {"4.", 400},
        {".5", 50},
        {"012.30", 1230},
        {"-4.99", -499},
        {"-0.001", 0},
        {"21474836.47", Max},
        {"21474836.479", Max},
        {"21474836.48", std::nullopt},
        {"-21474836.48", Min},
        {"-21474836.49", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"4,99", std::nullopt},
        {"1,000.00", std::nullopt},
        {" 4.99", std::nullopt},
        {"4.99 ", std::nullopt},
        {"+4.99", std::nullopt},
        {"4.99e0", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"$4.99", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(StorePrice::ToHundredths(c.text), c.hundredths);
    }
}

TEST(StorePriceTests, BinaryPricesAreReadAsTheirShortestDecimalText) {
    // Each of these times 100 in binary arithmetic falls just below the whole number.
    struct Case {
        double price;
        std::optional<std::int32_t> hundredths;
    };
    // The smallest positive double, 5e-324, gives 0 rather than being refused, although text with
    // an exponent such as "4.99e0" is refused above. NaN, the infinities and values out of range
    // give no result.
    const std::vector<Case> cases = {
        {4.99, 499},
        {0.29, 29},
        {1.15, 115},
        {19.99, 1999},
        {0.999, 99},
        {0.0, 0},
        {-0.0, 0},
        {-4.99, -499},
        {5e-324, 0},
        {21474836.47, Max},
        {21474836.48, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(StorePrice::ToHundredths(c.price), c.hundredths);
    }
}

TEST(StorePriceTests, HundredthsAreWrittenWithTwoDecimals) {
    struct Case {
        std::int32_t hundredths;
        std::string text;
    };
    // -5 must become "-0.05", yet -5 / 100 is 0 in integers and loses the sign, so the sign needs
    // separate care. Min has no positive counterpart in 32 bits and cannot simply be negated.
    const std::vector<Case> cases = {
        {199, "1.99"}, {0, "0.00"},     {5, "0.05"},           {100, "1.00"},        {499, "4.99"},
        {-5, "-0.05"}, {-199, "-1.99"}, {1234567, "12345.67"}, {Max, "21474836.47"}, {Min, "-21474836.48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hundredths);
        EXPECT_EQ(StorePrice::ToDecimalText(c.hundredths), c.text);
    }
}

}  // namespace
}  // namespace Tovak::Api
