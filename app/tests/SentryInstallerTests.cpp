/*
 * Checks that a log time stamp at the start of crash report texts is cut off, and that the
 * installer wires this trimming to the crash reporter. The trimming is tested first on plain
 * strings, then on whole events, and last through a started context, where the DSN in Config
 * decides whether the processor is registered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/crash/SentryInstaller.h"
#include "app/crash/TrimDateSentryEventProcessor.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/crash/testing/FakeCrashReporter.h"
#include "platform/di/Context.h"

namespace Tovak::Application {
namespace {

TEST(TrimDateSentryEventProcessorTests, OnlyALeadingStampWithMillisecondsAndWhiteSpaceIsTrimmed) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // A stamp is cut only at the very start, in the full form 00:00:00,000, and with white space
    // after it. The whole run of white space goes too, be it blanks, tabs or a line break. Only
    // one stamp is taken, so a doubled one leaves the second in place.
    const Case cases[] = {
        {"12:34:56,789 Connection lost", "Connection lost"},
        {"12:34:56,789 \t  Connection lost", "Connection lost"},
        {"00:00:00,000\nline", "line"},
        {"12:34:56,789 ", ""},
        {"12:34:56,789Connection lost", "12:34:56,789Connection lost"},
        {"12:34:56 Connection lost", "12:34:56 Connection lost"},
        {"12:34:56.789 Connection lost", "12:34:56.789 Connection lost"},
        {"1:34:56,789 Connection lost", "1:34:56,789 Connection lost"},
        {"Lost at 12:34:56,789 again", "Lost at 12:34:56,789 again"},
        {" 12:34:56,789 Connection lost", " 12:34:56,789 Connection lost"},
        {"12:34:56,789 12:34:56,789 twice", "12:34:56,789 twice"},
        {"", ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TrimDateSentryEventProcessor::Trim(test.text), test.trimmed) << '"' << test.text << '"';
    }
}

TEST(TrimDateSentryEventProcessorTests, MessagesAndExceptionValuesAreTrimmedAndNoEventIsDropped) {
    TrimDateSentryEventProcessor processor;
    Crash::ErrorEvent event;
    event.message = "12:34:56,789 Join failed {0}";
    event.formatted = "12:34:56,789 Join failed 42";
    event.exceptions = {{"HttpApiErrorException", "01:02:03,004 code 24"}, {"IoException", "disk full"}};
    // True means the event is kept. Exception types stay as they are, and a value without a stamp,
    // such as "disk full", is unchanged.
    EXPECT_TRUE(processor.Process(event));
    EXPECT_EQ(event.message, "Join failed {0}");
    EXPECT_EQ(event.formatted, "Join failed 42");
    EXPECT_EQ(event.exceptions, (std::vector<Crash::ErrorException>{{"HttpApiErrorException", "code 24"},
                                                                    {"IoException", "disk full"}}));

    Crash::ErrorEvent empty;
    EXPECT_TRUE(processor.Process(empty));
    EXPECT_EQ(empty, Crash::ErrorEvent());
}

TEST(SentryInstallerTests, TheEnvironmentsDsnStartsTheSdkWithTheTrimmingProcessorAndNoneLeavesBothOut) {
    // The DSN is static state shared with other tests, so the old value is put back after the
    // loop.
    const std::string saved = Framework::Config::SentryDsn;
    for (const std::string& dsn :
         {std::string("https://0123456789abcdef0123456789abcdef@errors.example.test/8"), std::string()}) {
        SCOPED_TRACE(dsn);
        Framework::Config::SentryDsn = dsn;
        // Created before the context starts, so that it catches what is logged during the start.
        Framework::LogCapture console;
        auto reporter = std::make_shared<Crash::FakeCrashReporter>();
        std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Project");
        context->Container().Install<SentryInstaller>(reporter);
        context->Start();
        // The SDK is initialised once in both rounds, even with an empty DSN. Only the processor
        // depends on the DSN.
        EXPECT_EQ(reporter->InitCount(), 1);
        EXPECT_EQ(reporter->Dsn(), dsn);
        ASSERT_EQ(reporter->EventProcessors().size(), dsn.empty() ? 0u : 1u);
        Crash::ErrorEvent event;
        event.message = "12:34:56,789 Crash";
        // Sends an event through the registered processors. With none, the stamp is still there.
        EXPECT_EQ(reporter->Process(event)->message, dsn.empty() ? "12:34:56,789 Crash" : "Crash");
        if (!dsn.empty()) {
            EXPECT_FALSE(console.Contains(dsn)) << "the DSN is never written out";
        }
        context->Dispose();
    }
    Framework::Config::SentryDsn = saved;
}

}  // namespace
}  // namespace Tovak::Application
