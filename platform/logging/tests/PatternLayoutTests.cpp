/*
 * Checks PatternLayout on its own, without a repository: what each conversion renders for one
 * fixed event, and which patterns the constructor refuses.
 */
#include "platform/logging/Layout.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Logging {
namespace {

// The event carries a value for every conversion in the table. Only user_id is set in the context,
// so host_id shows that a missing property renders as nothing, and the last case shows that "%%"
// gives one percent sign.
TEST(PatternLayoutTest, ConversionsRenderTheEvent) {
    GlobalContext::Set("user_id", std::int64_t{42});
    const LoggingEvent event{"Repo",
                             "default",
                             Level::Warn(),
                             Core::ManualClock::DefaultStart(),
                             "Log",
                             Message("hello"),
                             std::make_exception_ptr(std::runtime_error("boom"))};
    struct Case {
        std::string_view pattern;
        std::string_view text;
    };
    const Case cases[] = {
        {"%message", "hello"},
        {"[%level] %logger: %message%newline", "[WARN] default: hello\n"},
        {"%date", "2024-01-01T00:00:00.000Z"},
        {"%exception", "boom"},
        {"user=%property{user_id} host=%property{host_id}", "user=42 host="},
        {"100%% %n", "100% \n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PatternLayout(c.pattern).Format(event), c.text) << c.pattern;
    }
    // The context is shared by the whole process, so user_id would otherwise still be set in later
    // tests.
    GlobalContext::Clear();
}

// A property needs its key in closed braces: the second pattern has no key at all, the third has
// no closing brace.
TEST(PatternLayoutTest, RefusesUnknownConversionsAndPropertiesWithoutAKey) {
    EXPECT_THROW(PatternLayout("%thread"), std::invalid_argument);
    EXPECT_THROW(PatternLayout("%property"), std::invalid_argument);
    EXPECT_THROW(PatternLayout("%property{open"), std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::Logging
