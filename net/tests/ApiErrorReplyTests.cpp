/*
 * Checks when the body of a failed HTTP reply is read as the server's own error: the content type
 * decides, without regard to case or parameters.
 */
#include <gtest/gtest.h>

#include "net/ApiErrorReply.h"

namespace Tovak::Net {
namespace {

TEST(ApiErrorReplyTest, AJsonErrorBodyIsReadWhateverTheMediaTypesParameters) {
    struct Case {
        const char* contentType;
        bool read;
    };
    // "application/jsonx" guards against a mere prefix match, and the spelling with a space before
    // ';' against a too literal one.
    for (const Case& c : {Case{"application/json", true}, Case{"application/json; charset=utf-8", true},
                          Case{"Application/JSON ;charset=UTF-8", true}, Case{"application/jsonx", false},
                          Case{"text/plain", false}, Case{"", false}}) {
        const Framework::HttpApiErrorException error = HttpApiErrorFromReply(
            "HTTP/1.1 404", 404, c.contentType, R"({"status":404,"title":"x","code":31})");
        EXPECT_EQ(error.StatusCode(), 404);
        // An ASSERT, because the next step dereferences the value.
        ASSERT_EQ(error.ApiServerError().has_value(), c.read) << c.contentType;
        if (c.read) {
            EXPECT_EQ(error.ApiServerError()->code, 31);
        }
    }
    // A JSON reply whose body does not read keeps the failure as the inner error.
    const Framework::HttpApiErrorException broken =
        HttpApiErrorFromReply("HTTP/1.1 404", 404, "application/json; charset=utf-8", "{not json");
    // An unreadable body yields no server error, but the exception is still built.
    EXPECT_FALSE(broken.ApiServerError());
    EXPECT_TRUE(broken.InnerException());
}

}  // namespace
}  // namespace Tovak::Net
