/*
 * Checks at which console level a logging event comes out of the console appender, and how the
 * flag that turns off this choice is set. The first test hands events straight to an appender it
 * builds itself, the second goes through the logging configuration and the static Log calls. Both
 * create a LogCapture before the event is logged and read the console lines back from it.
 */
#include "framework/logging/GameConsoleAppender.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "framework/tests/LogFixture.h"
#include "platform/logging/XmlConfigurator.h"

namespace Tovak::Framework {
namespace {

class GameConsoleAppenderTest : public Testing::LogTest {};

TEST_F(GameConsoleAppenderTest, RoutesEachEventByExceptionLevelAndFormattingFlag) {
    struct Case {
        const char* name;
        bool ignoreFormatting;
        Logging::Level level;
        bool withException;
        // Expected console levels in output order. An attached exception comes first as a line of
        // its own.
        std::vector<ConsoleLevel> lines;
    };
    // The flag changes the level of the event's line, not that of the exception's line: an error
    // goes from Error to Log, while a warning with an exception still gives Exception first and
    // then Log.
    const Case cases[] = {
        {"debug with an exception",
         false,
         Logging::Level::Debug(),
         true,
         {ConsoleLevel::Exception, ConsoleLevel::Error}},
        {"analytics", false, Log::AnalyticsLevel(), false, {ConsoleLevel::Log}},
        {"info", false, Logging::Level::Info(), false, {ConsoleLevel::Log}},
        {"warn", false, Logging::Level::Warn(), false, {ConsoleLevel::Warning}},
        {"error", false, Logging::Level::Error(), false, {ConsoleLevel::Error}},
        {"fatal", false, Logging::Level::Fatal(), false, {ConsoleLevel::Error}},
        {"error, formatting ignored", true, Logging::Level::Error(), false, {ConsoleLevel::Log}},
        {"warn with an exception, formatting ignored",
         true,
         Logging::Level::Warn(),
         true,
         {ConsoleLevel::Exception, ConsoleLevel::Log}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConsoleAppender appender;
        appender.SetLayout(std::make_shared<Logging::PatternLayout>("[%level] %message"));
        // The option arrives as text, and the two spellings also check that the case of the first
        // letter doesn't matter.
        ASSERT_TRUE(appender.SetOption("IgnoreConsoleFormatting", c.ignoreFormatting ? "True" : "false"));
        Logging::LoggingEvent event;
        event.level = c.level;
        event.message = "text";
        if (c.withException) {
            event.exception = std::make_exception_ptr(std::runtime_error("boom"));
        }
        Framework::LogCapture console;
        appender.DoAppend(event);

        const auto lines = console.Lines();
        // This has to stop the test on a mismatch, because the loop indexes both lists with i and
        // back() needs at least one line.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].level, c.lines[i]) << i;
        }
        // The last line is always the rendered event.
        EXPECT_EQ(lines.back().text, "[" + c.level.name + "] text");
    }
}

TEST_F(GameConsoleAppenderTest, TheConfigurationSetsItsFlag) {
    Log::Configure(R"(<logging>
  <appender name="console" type="GameConsoleAppender"><option name="IgnoreConsoleFormatting" value="true"/></appender>
  <logger name="default"><appender-ref ref="console"/></logger>
</logging>)");
    Framework::LogCapture console;
    Log::Error("plain anyway");
    // An error arriving at Log instead of Error shows that the value from the XML reached the
    // appender.
    EXPECT_TRUE(console.Contains(ConsoleLevel::Log, "plain anyway"));
    // A value that is no boolean has to fail the configuration instead of falling back to a
    // default. No logger refers to the appender here, so the bad option alone is enough.
    EXPECT_THROW(Log::Configure(R"(<logging>
  <appender name="console" type="GameConsoleAppender"><option name="IgnoreConsoleFormatting" value="maybe"/></appender>
</logging>)"),
                 Logging::ConfigurationException);
}

}  // namespace
}  // namespace Tovak::Framework
