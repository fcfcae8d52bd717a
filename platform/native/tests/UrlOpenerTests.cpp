#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/native/LocalUrlOpener.h"
#include "platform/native/ProcessLauncher.h"

namespace Tovak::Native {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;

// A local opener whose launcher records the commands instead of starting them.
struct FakeOpener {
    explicit FakeOpener(UrlPolicy policy = UrlPolicy())
        : opener(std::move(policy), [this](const std::vector<std::string>& argv) {
              commands.push_back(argv);
              return launches;
          }) {}

    std::vector<std::vector<std::string>> commands;
    bool launches = true;
    LocalUrlOpener opener;
};

TEST(UrlOpenerTests, RefusesEverySchemeTheGameDoesNotOpenAndMalformedUrls) {
    struct Case {
        std::string url;
        std::string reason;
    };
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
        EXPECT_TRUE(local.commands.empty());
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Refused to open a URL: "));
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, c.reason));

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
    EXPECT_FALSE(local.opener.OpenUrl("https://example.com/a b?token=abc123"));
    EXPECT_TRUE(console.Contains("\"file\""));
    EXPECT_FALSE(console.Contains("private-notes"));
    EXPECT_FALSE(console.Contains("abc123"));
}

TEST(UrlOpenerTests, AdmittedUrlIsTheOneArgumentAfterXdgOpenExactlyAsGiven) {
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
        EXPECT_EQ(local.commands[0], (std::vector<std::string>{"xdg-open", url}));
        EXPECT_TRUE(console.Lines().empty());
    }
}

TEST(UrlOpenerTests, ASchemeNamedBySettingsIsAdmittedOnlyWhereAdded) {
    const std::string messenger = "msgr-share://share?link=https%3A%2F%2Fexample.com&app_id=1";
    ConsoleCapture console;
    FakeOpener plain;
    EXPECT_FALSE(plain.opener.OpenUrl(messenger));

    FakeOpener extended(UrlPolicy({"MSGR-Share"}));
    EXPECT_TRUE(extended.opener.OpenUrl(messenger));
    EXPECT_FALSE(extended.opener.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(extended.commands, (std::vector<std::vector<std::string>>{{"xdg-open", messenger}}));
}

TEST(UrlOpenerTests, ALaunchThatFailsReportsFalse) {
    FakeOpener local;
    local.launches = false;
    EXPECT_FALSE(local.opener.OpenUrl("https://example.com"));
    EXPECT_EQ(local.commands.size(), 1u);
}

TEST(UrlOpenerTests, SpawningAMissingProgramFailsWithAnError) {
    ConsoleCapture console;
    EXPECT_FALSE(ProcessLauncher::SpawnDetached({"/nonexistent/xdg-open", "https://example.com"}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Could not start \"/nonexistent/xdg-open\""));
    EXPECT_FALSE(ProcessLauncher::SpawnDetached({}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "without a name"));
}

TEST(UrlOpenerTests, FakeRecordsWhatItOpensAndCanBeMadeToFail) {
    ConsoleCapture console;
    FakeUrlOpener fake;
    EXPECT_TRUE(fake.OpenUrl("https://example.com/a"));
    EXPECT_FALSE(fake.OpenUrl("ftp://example.com/b"));
    fake.SetFails(true);
    EXPECT_FALSE(fake.OpenUrl("tel:+18005550100"));
    EXPECT_EQ(fake.Opened(), (std::vector<std::string>{"https://example.com/a", "tel:+18005550100"}));
    EXPECT_EQ(fake.Refused(), (std::vector<std::string>{"ftp://example.com/b"}));
}

}  // namespace
}  // namespace Tovak::Native
