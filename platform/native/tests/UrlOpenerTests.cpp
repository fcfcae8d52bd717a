/*
 * Follows a link from the URL policy through the launcher to the report of how xdg-open ended. A
 * URL is checked first, and a refused one starts no process. An admitted one is passed to the
 * launcher, whose immediate result is the return value. With OpenUrlAndReport, the program's end
 * arrives later on the main thread, and only for an owner that is still alive. Most tests use a
 * recording launcher, some start real programs, and the fake opener is checked against the same
 * refusal rules.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Liveness.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/native/LocalUrlOpener.h"
#include "platform/native/ProcessLauncher.h"
#include "platform/native/testing/FakeUrlOpener.h"

namespace Tovak::Native {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;

// A local opener whose launcher records the commands instead of starting them. End posts a command's exit to
// the main thread as the launcher's reaper does, so it reaches the caller when the frame loop drains.
struct FakeOpener {
    struct Started {
        std::vector<std::string> argv;
        Core::LivenessToken owner;
        ProcessLauncher::ExitCallback onExit;
    };

    // The launcher lambda captures this, so a FakeOpener must stay where it was built. The opener
    // is the last member, so the lists and the flag it writes to already exist when it is
    // constructed.
    explicit FakeOpener(UrlPolicy policy = UrlPolicy())
        : opener(std::move(policy), [this](const std::vector<std::string>& argv, Core::LivenessToken owner,
                                           ProcessLauncher::ExitCallback onExit) {
              commands.push_back(argv);
              started.push_back({argv, std::move(owner), std::move(onExit)});
              // The command is recorded before the result is known, so a launch scripted to fail
              // still shows up in commands.
              return launches;
          }) {}

    void End(std::size_t command, ProcessExit ended) {
        // An index beyond the recorded commands throws here instead of reading past the end.
        Started& program = started.at(command);
        if (program.onExit) {
            // The callback and the exit are copied into the posted task, so it no longer depends
            // on the started entry when its turn comes.
            Core::PostToMainThread(program.owner, [onExit = program.onExit, ended] { onExit(ended); });
        }
    }

    std::vector<std::vector<std::string>> commands;
    std::vector<Started> started;
    // When false, the launcher reports that the program could not be started.
    bool launches = true;
    LocalUrlOpener opener;
};

TEST(UrlOpenerTests, RefusesEverySchemeTheGameDoesNotOpenAndMalformedUrls) {
    struct Case {
        std::string url;
        std::string reason;
    };
    // The reasons follow the steps of the check: empty, no scheme, a scheme that is not admitted,
    // nothing after the scheme, no host. A user, a port or empty brackets do not count as a host,
    // and a scheme cannot begin with '-'. Spaces and control characters are refused at the start,
    // middle or end. The entry with the zero byte passes its length, 20 + 2 = 22, because the byte
    // would otherwise cut the string down to a valid URL.
    const std::vector<Case> cases = {
        {"javascript:alert(1)", "\"javascript\" is not one the app opens"},
        {"file:///etc/passwd", "\"file\" is not one the app opens"},
        {"data:text/html,<b>hi</b>", "\"data\" is not one the app opens"},
        {"intent://scan/#Intent;scheme=zxing;end", "\"intent\" is not one the app opens"},
        {"vandrel://lobby", "\"vandrel\" is not one the app opens"},
        {"ftp://example.com/file", "\"ftp\" is not one the app opens"},
        {"sms:+15550100", "\"sms\" is not one the app opens"},
        {"", "the URL is empty"},
        {"example.com/page", "the URL has no scheme"},
        {"//example.com/page", "the URL has no scheme"},
        {":https://example.com", "the URL has no scheme"},
        {"-https://example.com", "the URL has no scheme"},
        {"https:", "nothing follows the scheme \"https\""},
        {"mailto:", "nothing follows the scheme \"mailto\""},
        {"https://", "the https URL has no host"},
        {"http:example.com", "the http URL has no host"},
        {"https://user@/path", "the https URL has no host"},
        {"https://:443/path", "the https URL has no host"},
        {"https://[]/", "the https URL has no host"},
        {" https://example.com", "a space or a control character"},
        {"https://example.com/a b", "a space or a control character"},
        {"https://example.com/\n--help", "a space or a control character"},
        {std::string("https://example.com/\0x", 22), "a space or a control character"},
        {"https://example.com/\x7f", "a space or a control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ConsoleCapture console;
        FakeOpener local;
        EXPECT_FALSE(local.opener.OpenUrl(c.url));
        // Shows that the refusal comes before the launcher is called, not from a launch that
        // failed.
        EXPECT_TRUE(local.commands.empty());
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Refused to open a URL: "));
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, c.reason));

        // The fake must refuse the same URLs, or code tested against it could pass with links that
        // the local opener rejects.
        FakeUrlOpener fake;
        EXPECT_FALSE(fake.OpenUrl(c.url));
        EXPECT_EQ(fake.Refused(), std::vector<std::string>{c.url});
        EXPECT_TRUE(fake.Opened().empty());
    }
}

TEST(UrlOpenerTests, RefusalLinesNameTheSchemeButNotTheRestOfTheUrl) {
    ConsoleCapture console;
    FakeOpener local;
    EXPECT_FALSE(local.opener.OpenUrl("file:///home/player/private-notes.txt"));
    // The scheme is admitted here and the space is what gets it refused, so this takes a different
    // path to the log from the line above.
    EXPECT_FALSE(local.opener.OpenUrl("https://example.com/a b?token=abc123"));
    EXPECT_TRUE(console.Contains("\"file\""));
    EXPECT_FALSE(console.Contains("private-notes"));
    EXPECT_FALSE(console.Contains("abc123"));
}

TEST(UrlOpenerTests, AdmittedUrlIsTheOneArgumentAfterXdgOpenExactlyAsGiven) {
    // Covers upper case, a user and port, an IPv6 host and bytes beyond ASCII. "HTTPS" is
    // recognised whatever its case, yet the URL is passed on unchanged and not put into lower
    // case.
    const std::vector<std::string> urls = {
        "https://example.com/terms-of-service",
        "HTTPS://EXAMPLE.COM/Privacy",
        "http://localhost:8080/",
        "https://user@example.com:8443/path",
        "https://[::1]:8443/",
        "https://www.example.com/sharer/sharer.php?u=https%3A%2F%2Fexample.com%2Finvite",
        "mailto:support@example.com?subject=&body=User%20ID%3A%20p-1",
        "tel:+18005550100",
        "market://details?id=com.example.bingo",
        // Shell metacharacters reach xdg-open untouched: no shell ever reads them.
        "https://example.com/?q=$(rm${IFS}-rf)&a=`id`;b='x'|c=\"y\">z",
        "https://example.com/\xc3\xa9t\xc3\xa9",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        ConsoleCapture console;
        FakeOpener local;
        EXPECT_TRUE(local.opener.OpenUrl(url));
        ASSERT_EQ(local.commands.size(), 1u);
        // Exactly two arguments. The URL stays a single element of the list, so nothing in it can
        // become a further argument or command.
        EXPECT_EQ(local.commands[0], (std::vector<std::string>{"xdg-open", url}));
        EXPECT_TRUE(console.Lines().empty());
    }
}

TEST(UrlOpenerTests, ASchemeNamedBySettingsIsAdmittedOnlyWhereAdded) {
    const std::string messenger = "msgr-share://share?link=https%3A%2F%2Fexample.com&app_id=1";
    ConsoleCapture console;
    FakeOpener plain;
    EXPECT_FALSE(plain.opener.OpenUrl(messenger));

    // Given in mixed case and matched against the lower-case scheme of the link, so case does not
    // matter for added schemes either.
    FakeOpener extended(UrlPolicy({"MSGR-Share"}));
    EXPECT_TRUE(extended.opener.OpenUrl(messenger));
    // Adding one scheme admits nothing else. The single command expected below confirms that this
    // URL was not launched.
    EXPECT_FALSE(extended.opener.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(extended.commands, (std::vector<std::vector<std::string>>{{"xdg-open", messenger}}));
}

TEST(UrlOpenerTests, ALaunchThatFailsReportsFalseAtOnceAndNothingLater) {
    Core::TestDriver driver;
    Core::Liveness owner;
    std::vector<bool> reports;
    FakeOpener local;
    local.launches = false;
    EXPECT_FALSE(local.opener.OpenUrl("https://example.com"));
    // The false return is the whole answer. A caller that also got a callback would handle the
    // same failure twice.
    EXPECT_FALSE(local.opener.OpenUrlAndReport("https://example.com/b", owner.Token(),
                                               [&](bool opened) { reports.push_back(opened); }));
    EXPECT_FALSE(local.opener.OpenUrlAndReport("file:///etc/passwd", owner.Token(),
                                               [&](bool opened) { reports.push_back(opened); }));
    EXPECT_EQ(local.commands.size(), 2u) << "the refused URL starts nothing";
    // Several frames are run so that a report posted by mistake would have had time to arrive.
    driver.StepFrames(3);
    EXPECT_TRUE(reports.empty());
}

// xdg-open that starts and then finds no program for the link (status 3 or 4), or is killed, has not
// opened it: the caller hears so when the frame loop drains the exit, never during the call.
TEST(UrlOpenerTests, TheEndOfXdgOpenReachesTheCallerInALaterFrame) {
    struct Case {
        const char* name;
        ProcessExit ended;
        bool opened;
    };
    // Each exit is a pair of status and signal. The last case has status 0 but was killed, so
    // looking at the status alone would wrongly report it as opened.
    for (const Case& c : {Case{"status 0", {0, 0}, true}, Case{"status 3", {3, 0}, false},
                          Case{"status 4", {4, 0}, false}, Case{"signal", {0, SIGKILL}, false}}) {
        SCOPED_TRACE(c.name);
        Core::TestDriver driver;
        Core::Liveness owner;
        std::vector<bool> reports;
        FakeOpener local;
        const std::string url = "mailto:support@example.com?subject=Help&body=";
        EXPECT_TRUE(local.opener.OpenUrlAndReport(url, owner.Token(),
                                                  [&](bool opened) { reports.push_back(opened); }));
        ASSERT_EQ(local.commands, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
        driver.Step();
        EXPECT_TRUE(reports.empty()) << "nothing while xdg-open runs";
        // Plays the part of the program ending. It only posts the exit, which is why the report is
        // still empty on the next line and arrives with the step after it.
        local.End(0, c.ended);
        EXPECT_TRUE(reports.empty()) << "the exit waits for the main thread";
        driver.Step();
        EXPECT_EQ(reports, std::vector<bool>{c.opened});
        // Further frames must not repeat the report.
        driver.StepFrames(2);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST(UrlOpenerTests, AnEndArrivingAfterItsOwnerIsGoneReachesNothing) {
    Core::TestDriver driver;
    std::vector<bool> reports;
    FakeOpener local;
    {
        Core::Liveness owner;
        EXPECT_TRUE(local.opener.OpenUrlAndReport("https://example.com", owner.Token(),
                                                  [&](bool opened) { reports.push_back(opened); }));
        // The exit is posted while the owner still exists, and the owner ends at the brace before
        // a frame has run. The token must therefore be checked when the task's turn comes, not
        // just when it is posted.
        local.End(0, {3, 0});
    }
    driver.StepFrames(2);
    EXPECT_TRUE(reports.empty()) << "posted while alive, dropped at its turn";

    // The opener itself may go first: only the caller's callback waits for the program.
    Core::Liveness owner;
    std::vector<FakeOpener::Started> started;
    // Built directly and not through FakeOpener, because the opener has to be destroyed on its own
    // while the recorded callback lives on.
    auto opener = std::make_unique<LocalUrlOpener>(
        UrlPolicy(), [&](const std::vector<std::string>& argv, Core::LivenessToken token,
                         ProcessLauncher::ExitCallback onExit) {
            started.push_back({argv, std::move(token), std::move(onExit)});
            return true;
        });
    EXPECT_TRUE(opener->OpenUrlAndReport("https://example.com", owner.Token(),
                                         [&](bool opened) { reports.push_back(opened); }));
    opener.reset();
    // The stored callback runs after the opener is gone, so it must not refer back to it. Status 4
    // then reaches the caller as false.
    Core::PostToMainThread(started[0].owner, [onExit = started[0].onExit] { onExit({4, 0}); });
    driver.Step();
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST(UrlOpenerTests, SpawningAMissingProgramFailsWithAnError) {
    ConsoleCapture console;
    // A path that does not exist is reported by the return value at once, not as an exit later on.
    EXPECT_FALSE(ProcessLauncher::SpawnDetached({"/nonexistent/xdg-open", "https://example.com"}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Could not start \"/nonexistent/xdg-open\""));
    // An empty command has no program to name, so it is refused with its own message.
    EXPECT_FALSE(ProcessLauncher::SpawnDetached({}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "without a name"));
}

// A real program's end, collected on the launcher's thread, runs the callback on the main thread; the wait
// is the test driver's one wait for real I/O.
TEST(UrlOpenerTests, ASpawnedProgramsEndIsPostedToTheMainThread) {
    struct Case {
        std::vector<std::string> argv;
        ProcessExit ended;
        const char* warning;
    };
    // In the last case the shell replaces $$ with its own process id and so kills itself. It ends
    // by signal 9 with status 0 in the exit pair. A null warning marks the case that counts as a
    // success.
    const std::vector<Case> cases = {
        {{"true"}, {0, 0}, nullptr},
        {{"sh", "-c", "exit 3"}, {3, 0}, "\"sh\" ended with status 3"},
        {{"sh", "-c", "kill -KILL $$"}, {0, SIGKILL}, "\"sh\" was ended by signal 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.back());
        ConsoleCapture console;
        Core::TestDriver driver;
        Core::Liveness owner;
        std::vector<ProcessExit> ends;
        ASSERT_TRUE(ProcessLauncher::SpawnDetached(c.argv, owner.Token(), [&](const ProcessExit& ended) {
            // The program's end is noticed on another thread, so this checks that the callback was
            // handed over and not run there.
            EXPECT_TRUE(Core::FrameLoop::Main().IsMainThread());
            ends.push_back(ended);
        }));
        EXPECT_TRUE(driver.PumpIoUntil([&] { return !ends.empty(); }));
        EXPECT_EQ(ends, std::vector<ProcessExit>{c.ended});
        // Ties the warning to Succeeded: the cases that expect one are exactly those that did not
        // succeed.
        EXPECT_EQ(c.ended.Succeeded(), c.warning == nullptr);
        if (c.warning != nullptr) {
            EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, c.warning));
        }
    }

    ConsoleCapture console;
    Core::TestDriver driver;
    bool heard = false;
    {
        Core::Liveness owner;
        ASSERT_TRUE(ProcessLauncher::SpawnDetached({"sh", "-c", "exit 4"}, owner.Token(),
                                                   [&](const ProcessExit&) { heard = true; }));
    }
    // The program may end before or after its owner does. The result is the same either way, since
    // no frame has run while the owner was alive.
    EXPECT_TRUE(driver.PumpIo());
    EXPECT_FALSE(heard) << "an owner gone before the end hears nothing";
}

// The local opener over the real launcher, with a stand-in xdg-open alone on PATH: one that takes the link,
// one that finds no program for it, and none at all (the call fails at once).
TEST(UrlOpenerTests, AStandInXdgOpenOnThePathDecidesWhetherTheLinkOpened) {
    struct Case {
        const char* name;
        const char* script;
        bool started;
        bool opened;
    };
    for (const Case& c :
         {Case{"takes it", "exit 0", true, true}, Case{"no program for it", "exit 3", true, false},
          Case{"no xdg-open", nullptr, false, false}}) {
        SCOPED_TRACE(c.name);
        Core::TempDirectory bin;
        if (c.script != nullptr) {
            // The temporary stream closes the script at the end of this statement. That has to
            // happen before the launch, because Linux refuses to execute a file that is still open
            // for writing.
            std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }
        // PATH holds only this directory, so an xdg-open installed on the machine cannot be picked
        // up. The script still runs, since its first line names the shell by full path and exit is
        // built into it.
        const Core::ScopedEnvironment path("PATH", bin.Path().string());
        ConsoleCapture console;
        Core::TestDriver driver;
        Core::Liveness owner;
        std::vector<bool> reports;
        LocalUrlOpener opener;
        EXPECT_EQ(opener.OpenUrlAndReport("mailto:support@example.com?subject=Help&body=", owner.Token(),
                                          [&](bool opened) { reports.push_back(opened); }),
                  c.started);
        // Only a program that started can end, so only then is there a report to wait for.
        // Otherwise the test checks that none arrives.
        if (c.started) {
            EXPECT_TRUE(driver.PumpIoUntil([&] { return !reports.empty(); }));
            EXPECT_EQ(reports, std::vector<bool>{c.opened});
        } else {
            driver.StepFrames(2);
            EXPECT_TRUE(reports.empty());
            EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Could not start \"xdg-open\""));
        }
    }
}

TEST(UrlOpenerTests, FakeRecordsWhatItOpensAndCanBeMadeToFail) {
    ConsoleCapture console;
    Core::TestDriver driver;
    Core::Liveness owner;
    std::vector<bool> reports;
    const auto report = [&](bool opened) { reports.push_back(opened); };
    FakeUrlOpener fake;
    EXPECT_TRUE(fake.OpenUrl("https://example.com/a"));
    EXPECT_FALSE(fake.OpenUrl("ftp://example.com/b"));
    EXPECT_TRUE(fake.OpenUrlAndReport("https://example.com/c", owner.Token(), report));
    // Set while the report for the previous URL is still pending. That one arrives as true below,
    // so the outcome is fixed when the URL is opened and not when it is reported.
    fake.SetFailsLater(true);
    EXPECT_TRUE(fake.OpenUrlAndReport("https://example.com/d", owner.Token(), report));
    EXPECT_TRUE(reports.empty());
    driver.Step();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    // From here the open itself fails: the calls return false, and the step below brings no
    // further report.
    fake.SetFails(true);
    EXPECT_FALSE(fake.OpenUrl("tel:+18005550100"));
    EXPECT_FALSE(fake.OpenUrlAndReport("tel:+18005550101", owner.Token(), report));
    driver.Step();
    EXPECT_EQ(reports.size(), 2u);
    // Opens that failed are listed too, as they passed the URL check. Only the ftp link, which did
    // not, goes to the refused list instead.
    EXPECT_EQ(fake.Opened(),
              (std::vector<std::string>{"https://example.com/a", "https://example.com/c",
                                        "https://example.com/d", "tel:+18005550100", "tel:+18005550101"}));
    EXPECT_EQ(fake.Refused(), (std::vector<std::string>{"ftp://example.com/b"}));
}

}  // namespace
}  // namespace Tovak::Native
