/*
 * Checks the analytics classes through what they leave behind: the journal's lines and file modes,
 * the console's warnings, and the answers and events the fakes hand out. Tests that write a
 * journal point the state folder at a temporary place and read the file back as parsed JSON. Time
 * and frames move only when a test steps its driver, so timestamps are exact and posted answers
 * arrive at a known point.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/testing/FakeAnalyticsSdk.h"
#include "platform/analytics/testing/FakeDependencyCheck.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalDependencyCheck.h"
#include "platform/analytics/tests/StateFolder.h"
#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Analytics {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;
using Core::TestDriver;
using Engine::DataPaths;
using nlohmann::ordered_json;
using Testing::StateFolder;

// A line that is not valid JSON makes parse throw, which fails the test. A missing file gives an
// empty list. The ordered type keeps the keys as written, so a dump of the result can check their
// order.
std::vector<ordered_json> ReadLines(const StateFolder& state) {
    std::vector<ordered_json> lines;
    for (const auto& line : state.Lines(AnalyticsJournal::FileName)) {
        lines.push_back(ordered_json::parse(line));
    }
    return lines;
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask leaves the permission bits and drops the file type, so a folder with mode 0700
    // compares equal to 0700.
    return info.st_mode & 0777;
}

TEST(AnalyticsTests, TheStateFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgStateHome;
        const char* home;
        std::filesystem::path expected;
    };
    // An empty or relative XDG_STATE_HOME counts as unset and falls back to the home folder; with
    // no home either, the path starts at the current folder.
    const std::vector<Case> cases = {
        {"/var/state", "/home/ann", "/var/state/vandrel"},
        {nullptr, "/home/ann", "/home/ann/.local/state/vandrel"},
        {"", "/home/ann", "/home/ann/.local/state/vandrel"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/vandrel"},
        {nullptr, nullptr, "./.local/state/vandrel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataPaths::StatePathFor(c.xdgStateHome, c.home, "vandrel"), c.expected)
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)");
    }
    // This goes through the real environment variable, which StateFolder sets before it asks for
    // the default path.
    StateFolder state;
    EXPECT_EQ(state.path, state.home.Path() / "vandrel");
}

TEST(AnalyticsTests, EachEventIsOneLineInOrderWithItsTypedParameters) {
    TestDriver driver;
    StateFolder state;
    auto journal = std::make_shared<AnalyticsJournal>(state.path, driver.Clock());
    LocalAnalyticsSdk sdk(journal);

    // Logged before any user id is set, so its line must carry a null user and an empty params
    // object.
    sdk.LogEvent("first_splash_shown");
    sdk.SetUserId("p-42");
    // The driver's clock starts at 2024-01-01T00:00:00.000Z, so the second event is stamped
    // 00:00:01.500Z.
    driver.Step(Core::TimeSpan::FromSeconds(1.5));
    // The item id holds a quote and a real newline. Both must be escaped, or the event would
    // spread over two lines and the count below would be wrong.
    sdk.LogEvent(IAnalyticsSdk::PurchaseEvent, {{"value", 4.99},
                                                {"currency", std::string("USD")},
                                                {"quantity", std::int64_t{3}},
                                                {"item_id", std::string("a\"b\nc")}});

    const auto lines = ReadLines(state);
    // ASSERT stops the test here, so the indexing below cannot run past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"time":"2024-01-01T00:00:00.000Z","sink":"analytics","event":"first_splash_shown","user_id":null,"params":{}})");
    EXPECT_EQ(lines[1].dump(),
              R"({"time":"2024-01-01T00:00:01.500Z","sink":"analytics","event":"purchase","user_id":"p-42",)"
              R"("params":{"value":4.99,"currency":"USD","quantity":3,"item_id":"a\"b\nc"}})");
    // Neither the folder nor the file existed before the first event, so these are the modes the
    // journal gave them.
    EXPECT_EQ(ModeOf(state.path), 0700u);
    EXPECT_EQ(ModeOf(journal->FilePath()), 0600u);
}

TEST(AnalyticsTests, EventsLoggedWhileCollectionIsOffAreDropped) {
    TestDriver driver;
    StateFolder state;
    LocalAnalyticsSdk sdk(std::make_shared<AnalyticsJournal>(state.path, driver.Clock()));
    sdk.LogEvent("a");
    sdk.SetAnalyticsCollectionEnabled(false);
    sdk.LogEvent("b");
    // Switching collection on again must not bring "b" back: it was dropped when logged, not held.
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent("c");

    std::vector<std::string> events;
    for (const auto& line : ReadLines(state)) {
        events.push_back(line["event"]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"a", "c"}));
}

TEST(AnalyticsTests, AFailingDiskCostsOneWarningAndTheGameGoesOn) {
    TestDriver driver;
    StateFolder state;
    // The state folder's place is taken by a file.
    std::ofstream(state.path) << "not a folder";
    // The capture is in place before the first event, which is the one that warns.
    ConsoleCapture console;
    LocalAnalyticsSdk sdk(std::make_shared<AnalyticsJournal>(state.path, driver.Clock()));
    sdk.LogEvent("a");
    // This write fails as well but adds no warning, so the count below stays at one.
    sdk.LogEvent("b", {{"n", std::int64_t{1}}});

    EXPECT_EQ(console.Count(ConsoleLevel::Warning), 1u);
    EXPECT_EQ(console.Count(ConsoleLevel::Error), 0u);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Analytics events cannot be written"));
}

TEST(AnalyticsTests, DependencyChecksAnswerInTheNextFrameAndOnlyToLiveOwners) {
    TestDriver driver;
    LocalDependencyCheck local;
    FakeDependencyCheck fake;
    fake.SetStatus(DependencyStatus::UnavailableMissing);
    std::vector<DependencyStatus> answers;
    auto record = [&](DependencyStatus status) { answers.push_back(status); };
    Core::Liveness owner;
    local.CheckAndFixDependencies(owner.Token(), record);
    fake.CheckAndFixDependencies(owner.Token(), record);
    {
        // This owner is gone at the end of the block while its request is still queued, so the
        // step below yields two answers, not three.
        Core::Liveness gone;
        local.CheckAndFixDependencies(gone.Token(), record);
    }
    EXPECT_TRUE(answers.empty()) << "never during the call";
    driver.Step();
    EXPECT_EQ(answers, (std::vector{DependencyStatus::Available, DependencyStatus::UnavailableMissing}));
    EXPECT_EQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");

    answers.clear();
    fake.SetDeferred(true);
    fake.CheckAndFixDependencies(owner.Token(), record);
    // A deferred request is not posted, so a frame passes without an answer.
    driver.Step();
    EXPECT_TRUE(answers.empty());
    // Changed after the request was made: the answer must be Available, the status at the time of
    // Complete, and it comes without another step.
    fake.SetStatus(DependencyStatus::Available);
    EXPECT_EQ(fake.Complete(), 1u);
    EXPECT_EQ(answers, (std::vector{DependencyStatus::Available}));
    // One posted and one deferred request; those made to the local check are not counted here.
    EXPECT_EQ(fake.RequestCount(), 2u);
}

TEST(AnalyticsTests, FakeRecordsEventsWithTheirUserAndCollectionState) {
    FakeAnalyticsSdk sdk;
    sdk.LogEvent("a");
    sdk.SetUserId("p-1");
    sdk.SetAnalyticsCollectionEnabled(false);
    sdk.LogEvent("b", {{"x", 1.5}});

    using Logged = FakeAnalyticsSdk::LoggedEvent;
    // The first event has no user and was collected; the second carries "p-1" and is marked as not
    // collected, yet is still recorded.
    EXPECT_EQ(sdk.Events(), (std::vector<Logged>{{"a", {}, true, std::nullopt, true},
                                                 {"b", {{"x", 1.5}}, false, std::string("p-1"), false}}));
    EXPECT_EQ(sdk.UserIds(), (std::vector<std::string>{"p-1"}));
    EXPECT_FALSE(sdk.IsCollectionEnabled());
}

}  // namespace
}  // namespace Tovak::Analytics
