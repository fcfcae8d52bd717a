/*
 * Runs XML texts through XmlConfigurator into a real Repository and checks what reaches
 * MemoryAppender, which keeps the events and their rendered texts. The tests follow an event
 * through the logger's threshold, the appender's threshold and the layout, then cover option
 * values, refused texts, a second configuration and shutdown. Most start from kTwoLoggers, and the
 * fixture gives each test its own repository and an empty global context.
 */
#include "platform/logging/XmlConfigurator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/logging/AppenderRegistry.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/tests/LoggingTestTypes.h"

namespace Tovak::Logging {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The thresholds are staggered on purpose: the logger "default" lets TRACE through while its
// appender starts at DEBUG, so a trace event passes the first check and stops at the second. The
// first layout has no type and relies on PatternLayout being assumed.
constexpr std::string_view kTwoLoggers = R"(<logging>
  <level name="ANALYTICS" value="51000"/>
  <appender name="memory" type="MemoryAppender" threshold="DEBUG">
    <layout pattern="%level|%logger|%message"/>
  </appender>
  <appender name="analytics" type="MemoryAppender">
    <layout pattern="%message room=%property{room_name}"/>
  </appender>
  <root level="WARN"><appender-ref ref="memory"/></root>
  <logger name="default" level="TRACE"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="analytics"/></logger>
</logging>)";

// Holds the repository under test. The global context belongs to the process and not to the
// repository, so it is cleared on both sides of each test.
class XmlConfiguratorTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalContext::Clear(); }
    void TearDown() override { GlobalContext::Clear(); }

    // The name must belong to a configured appender, since the result of the lookup is
    // dereferenced unchecked. An appender of another type makes the cast throw std::bad_cast.
    MemoryAppender& Memory(std::string_view name) {
        return dynamic_cast<MemoryAppender&>(*repository.FindAppender(name));
    }

    // Declared before the repository, which is given its address: members are built in this order
    // and destroyed in reverse, so the clock outlives its user.
    Core::ManualClock clock;
    Repository repository{"Tests", &clock};
};

// Three of the six events are stopped by a logger's threshold or the root's, or by the appender's.
// "debug" and "error" reach the appender "memory", the second through the root, and "event"
// reaches "analytics".
TEST_F(XmlConfiguratorTest, RoutesByLoggerThresholdAppenderThresholdAndRoot) {
    XmlConfigurator::Configure(repository, kTwoLoggers);
    const Level analytics = *repository.Levels().Find("ANALYTICS");

    repository.GetLogger("default").Log(Level::Trace(), "below the appender's threshold");
    repository.GetLogger("default").Log(Level::Debug(), "debug");
    repository.GetLogger("analytics").Log(Level::Info(), "below ANALYTICS");
    repository.GetLogger("analytics").Log(analytics, "event");
    // A logger the configuration does not name uses the root's threshold and appenders.
    repository.GetLogger("other").Log(Level::Info(), "below the root's threshold");
    repository.GetLogger("other").Log(Level::Error(), "error");

    EXPECT_THAT(Memory("memory").Texts(), ElementsAre("DEBUG|default|debug", "ERROR|other|error"));
    // room_name is not set in this test, so the layout leaves its place empty.
    EXPECT_THAT(Memory("analytics").Texts(), ElementsAre("event room="));
    // The manual clock is not moved during the test, so the event's time must equal the clock's
    // time now.
    EXPECT_EQ(Memory("memory").Entries()[0].event.timeStamp, clock.UtcNow());
}

TEST_F(XmlConfiguratorTest, AnalyticsSitsBetweenInfoAndWarn) {
    XmlConfigurator::Configure(repository, kTwoLoggers);
    // Asking in lower case finds the level and returns the name as it was configured, so the
    // lookup ignores case.
    const Level analytics = *repository.Levels().Find("analytics");
    EXPECT_EQ(analytics.name, "ANALYTICS");
    EXPECT_GT(analytics, Level::Info());
    EXPECT_LT(analytics, Level::Warn());
}

// The same layout gives two different texts because it looks the property up for each event.
// Option values differ: their ${key} is replaced once, while the configuration is read.
TEST_F(XmlConfiguratorTest, ContextPropertiesAreReadWhenTheEventIsAppended) {
    XmlConfigurator::Configure(repository, kTwoLoggers);
    const Level analytics = *repository.Levels().Find("ANALYTICS");
    GlobalContext::Set("room_name", std::string("Lobby"));
    repository.GetLogger("analytics").Log(analytics, "first");
    GlobalContext::Set("room_name", std::string("Hall 2"));
    repository.GetLogger("analytics").Log(analytics, "second");

    EXPECT_THAT(Memory("analytics").Texts(), ElementsAre("first room=Lobby", "second room=Hall 2"));
}

// The root has no level and the appender no threshold here, so even the trace event is kept.
// Neither element names a layout, and the text still comes out as the bare message.
TEST_F(XmlConfiguratorTest, TheMessageStaysTheObjectAndIsRenderedOnlyByALayout) {
    XmlConfigurator::Configure(repository, R"(<logging>
  <appender name="plain" type="MemoryAppender"/>
  <root><appender-ref ref="plain"/></root>
</logging>)");
    // The message holds a pointer to this counter, so every copy of the message counts into the
    // same place.
    int renders = 0;
    repository.GetLogger("x").Log(Level::Debug(), Testing::CountedMessage{"counted", &renders});
    repository.GetLogger("x").Log(Level::Trace(), Testing::CountedMessage{"counted", &renders});

    const auto& entries = Memory("plain").Entries();
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_NE(entries[0].event.message.As<Testing::CountedMessage>(), nullptr);
    // As gives a pointer only for the type the message really holds; asking for the rendered
    // form's type finds nothing.
    EXPECT_EQ(entries[0].event.message.As<std::string>(), nullptr);
    EXPECT_EQ(entries[0].text, "counted");
    // One render per appended event, by the appender's layout.
    EXPECT_EQ(renders, 2);
}

TEST_F(XmlConfiguratorTest, OptionValuesTakeContextProperties) {
    // Stores the value it is handed, so that the test can see the text after substitution.
    // Returning false for other names is how an appender reports an option it does not have.
    struct PathAppender : Appender {
        std::string path;
        bool SetOption(std::string_view name, std::string_view value) override {
            if (name != "File") {
                return false;
            }
            path = value;
            return true;
        }
        void Append(const LoggingEvent&) override {}
    };
    // The type must be registered before Configure, which creates the appender by this name.
    AppenderRegistry::Register<PathAppender>("PathAppender");
    GlobalContext::Set("App.persistentDataPath", std::string("/home/p/.local/vandrel"));
    XmlConfigurator::Configure(repository, R"(<logging>
  <appender name="file" type="PathAppender"><option name="File" value="${App.persistentDataPath}/log.txt"/></appender>
</logging>)");
    EXPECT_EQ(dynamic_cast<PathAppender&>(*repository.FindAppender("file")).path,
              "/home/p/.local/vandrel/log.txt");
}

TEST_F(XmlConfiguratorTest, ARefusedConfigurationNamesElementAndLineAndChangesNothing) {
    struct Case {
        std::string_view xml;
        std::string_view message;
    };
    const Case cases[] = {
        {"<logging>\n<appender name=\"a\" type=\"MemoryAppender\">\n</logging>", "malformed XML at line 3"},
        {"<logging>\n<logger name=\"x\" level=\"LOUD\"/>\n</logging>",
         "<logger> at line 2: unknown level \"LOUD\""},
        {"<logging>\n\n<appender name=\"a\" type=\"NoSuchAppender\"/>\n</logging>",
         "<appender> at line 3: unknown appender type \"NoSuchAppender\""},
        {"<logging>\n<root>\n<appender-ref ref=\"missing\"/></root>\n</logging>",
         "<appender-ref> at line 3: no appender named \"missing\""},
        {"<logging>\n<appender name=\"a\" type=\"MemoryAppender\">\n<option name=\"Colour\" value=\"x\"/>"
         "</appender>\n</logging>",
         "<option> at line 3: the appender type \"MemoryAppender\" has no option \"Colour\""},
        {"<logging>\n<appender name=\"a\" type=\"MemoryAppender\"><layout pattern=\"%colour\"/></appender>"
         "</logging>",
         "<layout> at line 2: unknown conversion \"%colour\""},
        {"<logging>\n<level name=\"NOISE\" value=\"loud\"/>\n</logging>",
         "<level> at line 2: the level value"},
        {"<logging>\n<filter/>\n</logging>", "<filter> at line 2: unknown element"},
        {"<log4>\n</log4>", "<log4> at line 1: the top element must be <logging>"},
        {"<logging>\n<appender type=\"MemoryAppender\"/>\n</logging>", "the attribute \"name\" is missing"},
    };
    // A working configuration comes first, so that there is something a refused text could damage.
    XmlConfigurator::Configure(repository, kTwoLoggers);
    for (const Case& c : cases) {
        // Adds the text of the current case to any failure reported inside the loop.
        SCOPED_TRACE(c.xml);
        try {
            XmlConfigurator::Configure(repository, c.xml);
            ADD_FAILURE() << "accepted";
        } catch (const ConfigurationException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
        // The earlier configuration still holds.
        EXPECT_EQ(repository.Appenders().size(), 2u);
        EXPECT_TRUE(repository.Levels().Find("ANALYTICS").has_value());
        // NOISE comes from a case whose value is no number; it must not turn up in the
        // repository's levels.
        EXPECT_FALSE(repository.Levels().Find("NOISE").has_value());
    }
    // Routing is tried once more after all the refusals: the event must still pass the logger
    // "default" and be the only entry in its appender.
    repository.GetLogger("default").Log(Level::Info(), "still routed");
    EXPECT_THAT(Memory("memory").Texts(), ElementsAre("INFO|default|still routed"));
}

TEST_F(XmlConfiguratorTest, AReconfigurationReplacesAppendersAndResetsUnnamedLoggers) {
    XmlConfigurator::Configure(repository, kTwoLoggers);
    // Holding the pointer keeps the replaced appender alive, so that its entries can be read after
    // the second configuration.
    auto first = repository.FindAppender("memory");
    XmlConfigurator::Configure(repository, R"(<logging>
  <appender name="second" type="MemoryAppender"/>
  <logger name="analytics"><appender-ref ref="second"/></logger>
</logging>)");
    // The second text names neither "default" nor a root, so even an error finds no appender, old
    // or new.
    repository.GetLogger("default").Log(Level::Error(), "goes nowhere");
    repository.GetLogger("analytics").Log(Level::Trace(), "trace");

    EXPECT_TRUE(dynamic_cast<MemoryAppender&>(*first).Entries().empty());
    EXPECT_THAT(Memory("second").Texts(), ElementsAre("trace"));
}

TEST_F(XmlConfiguratorTest, ShutdownLeavesEveryLoggerWithoutAppenders) {
    XmlConfigurator::Configure(repository, kTwoLoggers);
    // Taken before the shutdown, because the test needs the appender afterwards to show that a
    // fatal event no longer reaches it.
    auto memory = repository.FindAppender("memory");
    repository.Shutdown();
    repository.GetLogger("default").Log(Level::Fatal(), "after shutdown");
    EXPECT_TRUE(repository.IsShutDown());
    EXPECT_TRUE(dynamic_cast<MemoryAppender&>(*memory).Entries().empty());
}

}  // namespace
}  // namespace Tovak::Logging
