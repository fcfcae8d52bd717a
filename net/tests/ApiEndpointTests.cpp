/*
 * Pins how ApiEndpoint::Path puts named data segments into the "{}" places of a path, and how it
 * refuses wrong ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "net/ApiEndpoint.h"

namespace Tovak::Net {
namespace {

using Framework::HttpApiMethod;

constexpr ApiEndpoint Collect{HttpApiMethod::POST, "rewards/{}/collect", EndpointKind::Direct};
constexpr ApiEndpoint Answer{HttpApiMethod::POST, "live-show-game/{}/{}", EndpointKind::Guarded};

TEST(ApiEndpointTest, EachDataSegmentStaysOneSegmentOfThePath) {
    struct Case {
        std::string text;
        std::string path;
    };
    // Bare "." and ".." would be resolved away as path steps, so even their dots are escaped; in
    // "r-17" nothing needs it. "ë" becomes its two UTF-8 bytes, C3 AB.
    const Case cases[] = {
        {"r-17", "rewards/r-17/collect"},
        {"a/b", "rewards/a%2Fb/collect"},
        {"../x?y#z", "rewards/..%2Fx%3Fy%23z/collect"},
        {"..", "rewards/%2E%2E/collect"},
        {".", "rewards/%2E/collect"},
        {"a b", "rewards/a%20b/collect"},
        {"Zoë", "rewards/Zo%C3%AB/collect"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Collect.Path({{"rewardId", c.text}}), c.path) << c.text;
    }
}

TEST(ApiEndpointTest, SegmentsFillThePlaceholdersInOrder) {
    EXPECT_EQ(Answer.Path({{"gameId", "g 1"}, {"roundId", "r/2"}}), "live-show-game/g%201/r%2F2");
    // Without placeholders the text comes back as written, both outer slashes included.
    constexpr ApiEndpoint Fixed{HttpApiMethod::GET, "/store/items/", EndpointKind::Direct};
    EXPECT_EQ(Fixed.Path(), "/store/items/");
}

TEST(ApiEndpointTest, AnEmptySegmentIsRefusedNamingItsArgument) {
    try {
        (void)Answer.Path({{"gameId", "g"}, {"roundId", ""}});
        FAIL() << "an empty segment was accepted";
    } catch (const std::invalid_argument& error) {
        // The segment's name does not choose its place, but the error has to carry it.
        EXPECT_NE(std::string(error.what()).find("roundId"), std::string::npos) << error.what();
    }
}

TEST(ApiEndpointTest, AMismatchedSegmentCountIsAProgrammingError) {
    // Collect has one placeholder, so none and two are both refused.
    EXPECT_THROW((void)Collect.Path(), std::logic_error);
    EXPECT_THROW((void)Collect.Path({{"a", "1"}, {"b", "2"}}), std::logic_error);
}

}  // namespace
}  // namespace Tovak::Net
