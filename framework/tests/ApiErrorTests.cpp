/*
 * Pins down how a failed API call is described: which JSON fields are read, how the expiry becomes
 * local time, and the exact text of the exception with and without a server body.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/storage/JsonSerializer.h"
#include "platform/core/TimeZone.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using Core::DateTime;

TEST(ApiServerErrorTest, ReadsTheBodyByExactNames) {
    JsonSerializer serializer;
    const auto error = serializer.DeserializeFromJson<ApiServerError>(
        R"({"status":403,"title":"Forbidden","detail":"Banned","code":17,"expires":"2024-05-01T13:45:12.345Z",)"
        R"("Code":3})");
    EXPECT_EQ(error.status, 403);
    EXPECT_EQ(error.title, "Forbidden");
    EXPECT_EQ(error.detail, "Banned");
    EXPECT_EQ(error.code, Api::account_banned);
    EXPECT_EQ(serializer.DeserializeFromJson<ApiServerError>(R"({"status":500})").code, Api::no_error);
}

TEST(ApiServerErrorTest, LocalTimeExpiresThroughTheCurrentZone) {
    // A fixed offset makes the result independent of the machine's zone: 13:45 UTC becomes 15:45
    // at +2 hours.
    Core::ScopedLocalTimeZone zone(Core::TimeZone::FixedOffset(Core::TimeSpan::FromHours(2)));
    ApiServerError error;
    error.expires = "2024-05-01T13:45:12.345Z";
    const DateTime local = error.LocalTimeExpires();
    EXPECT_EQ(local, DateTime(2024, 5, 1, 15, 45, 12, 345));
    EXPECT_EQ(local.Kind(), Core::DateTimeKind::Local);
    // The milliseconds and the "T" are both required. Text that cannot be read gives the minimum
    // date instead of an exception.
    for (const char* unreadable : {"2024-05-01T13:45:12Z", "", "2024-05-01 13:45:12.345Z", "soon"}) {
        error.expires = unreadable;
        EXPECT_EQ(error.LocalTimeExpires(), DateTime::MinValue()) << unreadable;
    }
}

TEST(HttpApiErrorExceptionTest, BothMessageForms) {
    ApiServerError body;
    body.status = 404;
    body.code = Api::game_does_not_exist_error;
    body.title = "Not Found";
    body.detail = "No game";
    const HttpApiErrorException withBody("HTTP/1.1 404 Not Found games/9/join", 404, body);
    // After the status code come the body's status, code, title and detail; the code is printed as
    // its number, 32.
    EXPECT_STREQ(
        withBody.what(),
        "HTTP/1.1 404 Not Found games/9/join Status Code: 404, Server Error: 404, 32, Not Found, No game");
    EXPECT_EQ(withBody.StatusCode(), 404);
    ASSERT_TRUE(withBody.ApiServerError());
    EXPECT_EQ(withBody.ApiServerError()->code, 32);
    EXPECT_EQ(withBody.InnerException(), nullptr);

    const auto inner = std::make_exception_ptr(std::runtime_error("not JSON"));
    const HttpApiErrorException noBody("Not Found url", 404, std::nullopt, inner);
    // Without a body the four fields are empty but their separators remain, and the text begins
    // with a space.
    EXPECT_STREQ(noBody.what(), " Not Found url Status Code: 404, Server Error: , , , ");
    EXPECT_FALSE(noBody.ApiServerError());
    EXPECT_EQ(noBody.InnerException(), inner);

    const HttpApiErrorException empty;
    EXPECT_EQ(empty.StatusCode(), 0);
    EXPECT_FALSE(empty.ApiServerError());
}

}  // namespace
}  // namespace Tovak::Framework
