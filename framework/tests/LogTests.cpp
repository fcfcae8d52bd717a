/*
 * Checks the static Log facade: which logger and level each call writes to, what reaches the
 * console when nothing is configured, and when a configuration ends. Most tests configure a memory
 * appender through the fixture, write lines and compare the appender's texts. The configuration is
 * shared by the whole process, so the fixture shuts it down around each test. Where a console
 * capture is used, it is created before the lines it should see.
 */
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/logging/testing/LogCapture.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/logging/AppenderRegistry.h"
#include "platform/logging/XmlConfigurator.h"
#include "protocol/api/AuthorizationResponse.pb.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds nothing to LogTest and only gives these tests a suite name of their own. The clock it
// inherits outlives TearDown, so the last Shutdown still has it.
class LogFacadeTest : public Testing::LogTest {};

TEST_F(LogFacadeTest, EachCallWritesItsLevelOnItsLogger) {
    auto memory = ConfigureMemory();
    Log::Trace("t");
    Log::Debug("d");
    Log::Info("i");
    Log::Warn("w");
    Log::Error("e");
    // An exception alone gives the line its own text. With a message, as in the later Error call,
    // the line shows only the message and the exception travels on the event.
    Log::Error(std::make_exception_ptr(std::runtime_error("the error's own text")));
    Log::Debug(std::make_exception_ptr(std::runtime_error("retrying")));
    Log::Error("with", std::make_exception_ptr(std::logic_error("inner")));
    Log::Analytics("an event");

    EXPECT_THAT(memory->Texts(),
                ElementsAre("TRACE|default|t", "DEBUG|default|d", "INFO|default|i", "WARN|default|w",
                            "ERROR|default|e", "ERROR|default|the error's own text", "DEBUG|default|retrying",
                            "ERROR|default|with", "ANALYTICS|analytics|an event"));
    // Entries follow the calls from 0: 4 is the plain error, 5 the error made from an exception
    // alone and 7 the one with both.
    const auto& entries = memory->Entries();
    EXPECT_TRUE(entries[5].event.exception);
    EXPECT_TRUE(entries[7].event.exception);
    EXPECT_FALSE(entries[4].event.exception);
    EXPECT_EQ(entries[0].event.callerBoundary, "Log");
    EXPECT_EQ(entries[0].event.repository, "Tovak.Logging");
}

class LobbyService {
public:
    static constexpr Core::ClassTag CallerClass{"LobbyService"};
    // Only the class name is passed in. The method's name in the expected line, Dispose, has to be
    // found by the logger itself.
    void Dispose() { Log::WhoCalledMe(CallerClass); }
};

TEST_F(LogFacadeTest, WhoCalledMeNamesTheCallingClassAndMethodAtDebug) {
    auto memory = ConfigureMemory();
    LobbyService().Dispose();
    EXPECT_THAT(memory->Texts(), ElementsAre("DEBUG|default|LobbyService.Dispose"));
}

TEST_F(LogFacadeTest, BeforeConfigurationLinesGoToTheConsoleAndAnalyticsIsDroppedWithOneWarning) {
    Framework::LogCapture console;
    Log::Info("info");
    Log::Warn("warn");
    Log::Error("error", std::make_exception_ptr(std::runtime_error("boom")));
    Log::Analytics("first event");
    Log::Analytics("second event");

    const auto lines = console.Lines();
    // Five calls and five lines, but not one for one: the error with an exception writes two, the
    // exception and then its message, and the two analytics events share a single warning.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].level, ConsoleLevel::Log);
    EXPECT_EQ(lines[1].level, ConsoleLevel::Warning);
    EXPECT_EQ(lines[2].level, ConsoleLevel::Exception);
    EXPECT_EQ(lines[3].level, ConsoleLevel::Error);
    EXPECT_EQ(lines[4].level, ConsoleLevel::Warning);
    EXPECT_FALSE(console.Contains("first event"));
    EXPECT_FALSE(Log::LogWasConfigured());
}

TEST_F(LogFacadeTest, ARefusedConfigurationKeepsTheLiveOne) {
    auto memory = ConfigureMemory();
    // The appender type is unknown, so the call throws. The new text must be checked before the
    // live configuration is given up, or a bad one would leave the program without its log.
    EXPECT_THROW(Log::Configure("<logging><appender name=\"x\" type=\"Nope\"/></logging>"),
                 Logging::ConfigurationException);
    Log::Info("still here");
    EXPECT_THAT(memory->Texts(), ElementsAre("INFO|default|still here"));
}

TEST_F(LogFacadeTest, AReconfigurationReplacesTheRepository) {
    // Both configurations name their appender the same. The shared pointer keeps the first one
    // alive after it is replaced, so the test can see that nothing more reaches it.
    auto first = ConfigureMemory();
    auto second = ConfigureMemory();
    Log::Info("to the second");
    EXPECT_TRUE(first->Entries().empty());
    EXPECT_THAT(second->Texts(), ElementsAre("INFO|default|to the second"));
}

TEST_F(LogFacadeTest, ShutsDownWhenTheLoopQuits) {
    Core::FrameLoop loop(clock);
    // Handing over the loop ties the configuration to it: Quit alone ends logging, with no call to
    // Shutdown.
    Log::Configure(Testing::kMemoryConfig, &loop, &clock);
    EXPECT_TRUE(Log::LogWasConfigured());
    loop.Quit();
    EXPECT_FALSE(Log::LogWasConfigured());
    // Afterwards the lines fall back to the console.
    Framework::LogCapture console;
    Log::Info("after quitting");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Log, "after quitting"));
}

TEST_F(LogFacadeTest, ALoopThatEndsFirstIsNeverTouchedAgain) {
    {
        // This loop is destroyed while logging is still configured on it. The Shutdown below must
        // not try to unhook itself from the dead loop.
        Core::FrameLoop loop(clock);
        Log::Configure(Testing::kMemoryConfig, &loop, &clock);
    }
    EXPECT_TRUE(Log::LogWasConfigured());
    EXPECT_NO_THROW(Log::Shutdown());

    // A reconfiguration on one loop: its quitting ends only the live configuration, once.
    Core::FrameLoop loop(clock);
    Log::Configure(Testing::kMemoryConfig, &loop, &clock);
    // The second configuration replaces the first on the same loop, so the quit must not act for
    // the replaced one as well.
    Log::Configure(Testing::kMemoryConfig, &loop, &clock);
    loop.Quit();
    EXPECT_FALSE(Log::LogWasConfigured());
}

// A scope ends its own configuration, and with it every reach into the clock it was given; one that a
// later configuration replaced ends nothing.
TEST_F(LogFacadeTest, AScopeEndsOnlyItsOwnConfiguration) {
    {
        // Declared before the scope, so it is destroyed after it: the scope ends its configuration
        // while the clock it uses still exists.
        Core::ManualClock scoped;
        const LogScope scope(Testing::kMemoryConfig, nullptr, &scoped);
        const auto memory = scope.Appender<Logging::MemoryAppender>("memory");
        ASSERT_NE(memory, nullptr);
        Log::Info("in the scope");
        EXPECT_THAT(memory->Texts(), ElementsAre("INFO|default|in the scope"));
    }
    EXPECT_FALSE(Log::LogWasConfigured()) << "nothing points at the scope's clock";
    Framework::LogCapture console;
    Log::Info("after the scope");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Log, "after the scope"));

    std::shared_ptr<Logging::MemoryAppender> later;
    {
        const LogScope replaced(Testing::kMemoryConfig, nullptr, &clock);
        // Replaces the configuration of the scope while the scope is still open. From here it
        // finds no appender, and its end must leave the later configuration running.
        later = ConfigureMemory();
        EXPECT_EQ(replaced.FindAppender("memory"), nullptr) << "no longer live";
    }
    EXPECT_TRUE(Log::LogWasConfigured());
    Log::Info("to the later one");
    EXPECT_THAT(later->Texts(), ElementsAre("INFO|default|to the later one"));
}

TEST_F(LogFacadeTest, AFailingAppenderNeverEscapesLog) {
    struct ThrowingAppender : Logging::Appender {
        // Stands for any appender that fails while writing. The caller of Log must not have to
        // handle this, so the failure goes to the console as an error.
        void Append(const Logging::LoggingEvent&) override { throw std::runtime_error("disk full"); }
    };
    Logging::AppenderRegistry::Register<ThrowingAppender>("ThrowingAppender");
    Log::Configure(R"(<logging><appender name="t" type="ThrowingAppender"/>
      <logger name="default"><appender-ref ref="t"/></logger></logging>)");
    Framework::LogCapture console;
    EXPECT_NO_THROW(Log::Info("x"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "disk full"));
}

TEST_F(LogFacadeTest, AWireMessageShowsOnlyItsLogTextAndALogInReplyShowsNothing) {
    auto memory = ConfigureMemory();
    Api::AuthorizationResponse response;
    // Both token values contain the same word, so one search in the loop covers them; the player's
    // name is looked for separately.
    response.set_token("eyJ-session-token-secret");
    response.set_playfab_session_token("provider-session-secret");
    response.set_player_name("Mara");
    Log::Debug(response);
    Log::Info(response);

    ASSERT_EQ(memory->Entries().size(), 2u);
    for (const auto& entry : memory->Entries()) {
        EXPECT_EQ(entry.text.find("secret"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("Mara"), std::string::npos) << entry.text;
        // Kept as the object for appenders that read fields; still no text form beyond LogText.
        EXPECT_NE(entry.event.message.As<Api::AuthorizationResponse>(), nullptr);
    }
}

TEST_F(LogFacadeTest, TheShippedReleaseConfigurationWritesToTheEngineConsole) {
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    // Reads the configuration from the assets the program ships with, not from a text in the test,
    // so an edit to that resource can break this test.
    const Engine::Resources resources(types, VANDREL_SHIPPED_ASSETS);
    Log::ConfigureFromResources(resources, "LogConfigRelease", "/tmp/vandrel-data", nullptr, &clock);

    Framework::LogCapture console;
    // The release configuration drops the debug line but keeps analytics, which shows on the
    // console at the plain Log level.
    Log::Debug("debug stays out of a release console");
    Log::Info("Server time difference is 00:00:01");
    Log::Warn("a warning");
    Log::Analytics("level_up, [[level: 5]]");

    EXPECT_FALSE(console.Contains("debug stays out"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Log, "Server time difference is 00:00:01"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "a warning"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Log, "level_up, [[level: 5]]"));
    // The data path given to ConfigureFromResources is also published as a global property.
    EXPECT_EQ(Logging::GlobalContext::Get(Log::PersistentDataPathProperty),
              Logging::PropertyValue(std::string("/tmp/vandrel-data")));
}

TEST_F(LogFacadeTest, AMissingResourceFailsConfigureFromResources) {
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    const Engine::Resources resources(types, VANDREL_SHIPPED_ASSETS);
    Framework::LogCapture console;
    // The missing resource is reported by throwing, and logging stays unconfigured, as it was
    // before the call.
    EXPECT_THROW(Log::ConfigureFromResources(resources, "NoSuchConfig", "/tmp"), std::runtime_error);
    EXPECT_FALSE(Log::LogWasConfigured());
}

}  // namespace
}  // namespace Tovak::Framework
