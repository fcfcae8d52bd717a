/*
 * Checks how a log-in reply is sorted into a usable log-in, a refusal or neither, and how the
 * block end and the token expiry become DateTime values. The tests run through tables of cases and
 * hand protobuf messages built from them to AuthorizationExtensions. The two times travel
 * differently: the block end is a text that may fail to parse, while the token expiry is a number
 * of seconds that must give a time for any 64-bit value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "protocol/AuthorizationExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/Hex.h"

namespace Tovak::Api {
namespace {

using Core::DateTime;
using Core::DateTimeKind;

TEST(AuthorizationExtensionsTests, AnAnswerIsALogInARefusalForAKnownReasonOrUnusable) {
    struct Case {
        std::string name;
        // Gets an empty message and adds what the case needs. Calling a mutable_ accessor is
        // enough to make a submessage present, even if no field in it is set.
        std::function<void(AuthorizationResponseV2&)> fill;
        LogInAnswer answer;
    };
    const std::vector<Case> cases = {
        {"a log-in with configuration and profile",
         [](AuthorizationResponseV2& m) {
             m.mutable_authorization_response()->mutable_configs();
             m.mutable_authorization_response()->mutable_player_profile();
         },
         LogInAnswer::Authorized},
        {"a log-in without configuration",
         [](AuthorizationResponseV2& m) { m.mutable_authorization_response()->mutable_player_profile(); },
         LogInAnswer::Unusable},
        {"a log-in without profile",
         [](AuthorizationResponseV2& m) { m.mutable_authorization_response()->mutable_configs(); },
         LogInAnswer::Unusable},
        {"a refusal without a reason is a ban",
         [](AuthorizationResponseV2& m) { m.mutable_authorization_blocked_response(); },
         LogInAnswer::Blocked},
        {"a refusal for a forced update",
         [](AuthorizationResponseV2& m) {
             m.mutable_authorization_blocked_response()->set_reason(client_update_required);
         },
         LogInAnswer::Blocked},
        {"a refusal for an unknown reason",
         [](AuthorizationResponseV2& m) {
             // The number stays in the message after the cast, so GetAnswer has to look at the
             // reason itself: a present refusal whose reason it does not know is unusable, not a
             // ban.
             m.mutable_authorization_blocked_response()->set_reason(
                 static_cast<AuthorizationBlockedReason>(4));
         },
         LogInAnswer::Unusable},
        {"neither answer", [](AuthorizationResponseV2&) {}, LogInAnswer::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AuthorizationResponseV2 answer;
        c.fill(answer);
        EXPECT_EQ(AuthorizationExtensions::GetAnswer(answer), c.answer);
    }

    // A ban travels without its reason: the blocked member is present but empty (12 00).
    AuthorizationResponseV2 ban;
    // 12 is the key of field 2 with a length-delimited value (2 * 8 + 2 = 0x12), and 00 is that
    // length.
    ASSERT_TRUE(Parse(Testing::FromHex("12 00"), ban));
    EXPECT_EQ(AuthorizationExtensions::GetAnswer(ban), LogInAnswer::Blocked);
    // The local variable ban hides the enumeration value of the same name, hence the full
    // qualification. The unset reason reads as the enumeration's default, which is this value.
    EXPECT_EQ(ban.authorization_blocked_response().reason(), Tovak::Api::ban);
}

TEST(AuthorizationExtensionsTests, TheBlockEndIsAWireTimeAndTheTokenExpiryUnixSeconds) {
    AuthorizationBlockedResponse blocked;
    blocked.set_expires_at("2024-03-01T12:00:00.000Z");
    EXPECT_EQ(AuthorizationExtensions::GetBlockEnd(blocked),
              DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    // The first text lacks only the milliseconds of the accepted one above. It still gives no
    // value, just like a word or an empty text.
    for (const char* text : {"2024-03-01T12:00:00Z", "soon", ""}) {
        SCOPED_TRACE(text);
        blocked.set_expires_at(text);
        EXPECT_EQ(AuthorizationExtensions::GetBlockEnd(blocked), std::nullopt);
    }

    struct Case {
        std::int64_t seconds;
        DateTime expiry;
    };
    // 1706724300 seconds are 19753 days and 65100 seconds, which is 18:05:00 on 31 January 2024.
    // Negative values count back from 1970, and the two extremes, far outside the range of
    // DateTime, clamp to its ends.
    const std::vector<Case> cases = {
        {0, DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        {1'706'724'300, DateTime(2024, 1, 31, 18, 5, 0, DateTimeKind::Utc)},
        {-86'400, DateTime(1969, 12, 31, 0, 0, 0, DateTimeKind::Utc)},
        {std::numeric_limits<std::int64_t>::max(), DateTime::MaxValue()},
        {std::numeric_limits<std::int64_t>::min(), DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        AuthorizationResponse response;
        response.set_token_valid_to(c.seconds);
        const DateTime expiry = AuthorizationExtensions::GetTokenExpiry(response);
        EXPECT_EQ(expiry, c.expiry);
        // The kind is checked on its own, so the clamped extremes must come back as UTC too.
        EXPECT_EQ(expiry.Kind(), DateTimeKind::Utc);
    }
}

}  // namespace
}  // namespace Tovak::Api
