/*
 * Tests the local reporter with real signals and the fake one in memory. The death tests crash a
 * child process, then read the report it left in a temporary state folder that parent and child
 * share. The remaining tests stay in one process: they check that the signal handlers are
 * installed once and put back, and that the fake keeps its options and runs its processors.
 * Configure supplies the same DSN and processor to several of them, so a leaked DSN can be
 * searched for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/crash/testing/FakeCrashReporter.h"
#include "platform/crash/LocalCrashReporter.h"
#include "platform/engine/storage/DataPaths.h"

namespace Tovak::Crash {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view Dsn = "https://0123456789abcdef0123456789abcdef@errors.example/8";

// Drops every event whose message says so, and marks the rest.
class MarkingProcessor final : public IErrorEventProcessor {
public:
    bool Process(ErrorEvent& event) override {
        // An event without a message does not equal "drop", so it is marked and kept.
        if (event.message == "drop") {
            return false;
        }
        event.formatted = "marked";
        return true;
    }
};

IErrorReporter::Configure Configure() {
    return [](ErrorReporterOptions& options) {
        options.dsn = std::string(Dsn);
        options.eventProcessors.push_back(std::make_shared<MarkingProcessor>());
    };
}

// Member order matters: the variable needs the directory's path, and the default state path is
// asked for only after the variable is set.
struct StateFolder {
    Core::TempDirectory home;
    Core::ScopedEnvironment xdg{"XDG_STATE_HOME", home.Path().string()};
    std::filesystem::path path = Engine::DataPaths::DefaultStatePath();
};

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CrashDeathTest, AFatalSignalWritesAReportAndTakesTheDefaultAction) {
    // The fast style forks and runs the statement straight away, so the child writes into this
    // very folder. The threadsafe style would run the test again in a new process, with a
    // StateFolder of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    StateFolder state;
    EXPECT_EXIT(
        {
            LocalCrashReporter reporter(state.path, "1.0.0");
            reporter.Init(Configure());
            reporter.SetUser({"p-42", "Ann"});
            reporter.SetUserId("p-42");
            reporter.SetCustomKey(ICrashReporter::GameModeKey, "Lobby");
            reporter.SetCustomKey("line", "one\ntwo");
            std::raise(SIGABRT);
        },
        ::testing::KilledBySignal(SIGABRT), "Crash report written to");

    std::vector<std::filesystem::path> reports;
    for (const auto& entry :
         std::filesystem::directory_iterator(state.path / LocalCrashReporter::CrashFolder)) {
        reports.push_back(entry.path());
    }
    // Exactly one file also shows that raising the signal again from the handler did not produce a
    // second report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].filename().string(), ::testing::MatchesRegex(R"(crash-[0-9]+-[0-9]+\.txt)"));
    struct stat info {};
    ASSERT_EQ(::stat(reports[0].c_str(), &info), 0);
    // The mask drops the file-type bits and keeps the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(state.path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const std::string report = Read(reports[0]);
    EXPECT_THAT(report, HasSubstr("signal: 6 (SIGABRT)\n"));
    EXPECT_THAT(report, HasSubstr("version: 1.0.0\n"));
    EXPECT_THAT(report, HasSubstr("user id: p-42\n"));
    EXPECT_THAT(report, HasSubstr("user name: Ann\n"));
    EXPECT_THAT(report, HasSubstr("game-mode: Lobby\n"));
    // The line break in the value was turned into a space, so the property stays on one line.
    EXPECT_THAT(report, HasSubstr("line: one two\n"));
    // The DSN did go through Init, so its absence here means something; the next check also
    // catches a part of it.
    EXPECT_THAT(report, Not(HasSubstr(std::string(Dsn))));
    EXPECT_THAT(report, Not(HasSubstr("0123456789abcdef")));
    // The frames: one line each, with their addresses.
    const auto frames = report.substr(report.find("backtrace:\n"));
    // The title ends with a line break too, so 4 breaks mean at least three frames.
    EXPECT_GE(std::count(frames.begin(), frames.end(), '\n'), 4) << frames;
    EXPECT_THAT(frames, HasSubstr("[0x"));
}

// Recurses until the stack runs out: the report can only be written from another stack.
volatile int OverflowLimit = std::numeric_limits<int>::max();
// Each level takes at least 512 bytes, so 16384 levels already use 8 MiB, long before depth nears
// the limit. The limit is volatile, so the compiler cannot assume its value.
[[gnu::noinline]] int Overflow(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth >= OverflowLimit) {
        return 0;
    }
    // Reading the frame after the call keeps this from being a tail call, which could become a
    // loop that uses no more stack.
    return Overflow(depth + 1) + frame[0];
}

TEST(CrashDeathTest, EachFatalSignalIsReportedAlsoWhenTheStackIsGone) {
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        int signal;
        const char* line;
        std::function<void()> crash;
    };
    // SIGSEGV comes from a real stack overflow, the others are raised. Passing the result to exit
    // keeps the recursion in use; if it ever returned, the child would exit normally and the test
    // would fail. The signal numbers are those of Linux on common processors.
    const std::vector<Case> cases = {
        {SIGSEGV, "signal: 11 (SIGSEGV)\n", [] { std::exit(Overflow(0)); }},
        {SIGBUS, "signal: 7 (SIGBUS)\n", [] { std::raise(SIGBUS); }},
        {SIGILL, "signal: 4 (SIGILL)\n", [] { std::raise(SIGILL); }},
        {SIGFPE, "signal: 8 (SIGFPE)\n", [] { std::raise(SIGFPE); }},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so the first entry found below is this case's report.
        StateFolder state;
        EXPECT_EXIT(
            {
                LocalCrashReporter reporter(state.path, "1.0.0");
                reporter.Init({});
                reporter.SetCustomKey(ICrashReporter::GameModeKey, "Game");
                c.crash();
            },
            ::testing::KilledBySignal(c.signal), "Crash report written to")
            << c.line;
        const std::filesystem::directory_iterator reports(state.path / LocalCrashReporter::CrashFolder);
        // An iterator over an empty folder equals the default one, and must not be dereferenced
        // below.
        ASSERT_NE(reports, std::filesystem::directory_iterator()) << c.line;
        const std::string report = Read(reports->path());
        EXPECT_THAT(report, HasSubstr(c.line));
        EXPECT_THAT(report, HasSubstr("game-mode: Game\n"));
    }
}

TEST(CrashTests, OneReporterInstallsAtATimeAndPutsBackTheHandlersBefore) {
    StateFolder state;
    // With no new action given, sigaction only reads the current one, here as the reference for
    // the end of the test.
    struct sigaction before {};
    ::sigaction(SIGSEGV, nullptr, &before);
    Core::ConsoleCapture console;
    {
        // The scope's end destroys second, then first. second never installed, so it leaves the
        // handler alone, and first puts back the earlier one.
        LocalCrashReporter first(state.path, "1.0.0");
        first.Init(Configure());
        EXPECT_TRUE(first.IsInstalled());
        ASSERT_EQ(first.EventProcessors().size(), 1u);

        struct sigaction installed {};
        ::sigaction(SIGSEGV, nullptr, &installed);
        EXPECT_NE(installed.sa_flags & SA_ONSTACK, 0);
        stack_t stack{};
        ::sigaltstack(nullptr, &stack);
        EXPECT_EQ(stack.ss_flags & SS_DISABLE, 0) << "an alternate stack is set";

        LocalCrashReporter second(state.path, "1.0.0");
        second.Init({});
        EXPECT_FALSE(second.IsInstalled());
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "another crash handler is installed"));
    }
    struct sigaction after {};
    ::sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    // The flags a handler asks for; the C library adds a restorer flag of its own to any action it sets,
    // the first set back included.
    constexpr int kAsked = SA_ONSTACK | SA_SIGINFO | SA_RESETHAND | SA_NODEFER | SA_RESTART;
    EXPECT_EQ(after.sa_flags & kAsked, before.sa_flags & kAsked);
    // first was configured with the DSN, so no console line may repeat it.
    for (const auto& line : console.Lines()) {
        EXPECT_THAT(line.text, Not(HasSubstr(std::string(Dsn))));
    }
}

TEST(CrashTests, FakeKeepsTheOptionsAndRunsTheProcessors) {
    FakeCrashReporter reporter;
    reporter.Init(Configure());
    reporter.SetUser({"p-1", "Ann"});
    reporter.SetCustomKey(ICrashReporter::GameModeKey, "Game");
    // The same key again: the later value replaces "Game".
    reporter.SetCustomKey(ICrashReporter::GameModeKey, "Lobby");
    reporter.SetUserId("p-1");

    EXPECT_EQ(reporter.Dsn(), Dsn);
    EXPECT_EQ(reporter.EventProcessors().size(), 1u);
    // The processor refuses this message, so no event comes back.
    EXPECT_EQ(reporter.Process({std::string("drop"), std::nullopt, {}}), std::nullopt);
    const auto kept = reporter.Process({std::string("kept"), std::nullopt, {{"Error", "value"}}});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->formatted, "marked");
    EXPECT_EQ(reporter.CustomKeys().at("game-mode"), "Lobby");
    EXPECT_EQ(reporter.UserIds(), (std::vector<std::string>{"p-1"}));
    // Comparing the optional with a plain user also fails when none was recorded.
    EXPECT_EQ(reporter.User(), (ErrorUser{"p-1", "Ann"}));

    // Without a configuration step nothing is set.
    FakeCrashReporter bare;
    // The braces make an empty function, which Init skips instead of calling.
    bare.Init({});
    EXPECT_TRUE(bare.Dsn().empty());
    EXPECT_TRUE(bare.EventProcessors().empty());
}

}  // namespace
}  // namespace Tovak::Crash
