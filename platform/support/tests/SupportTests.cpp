/*
 * Checks the mailto encoding, the local support desk that turns requests into mails, and the
 * scripted fake. The local desk works in frames, so its tests move time by hand with a TestDriver
 * and look at the state between steps. A request passes through three of them: the opened event,
 * the mail handed to the opener, then the closed event once the opener has reported. A fake URL
 * opener records the links and can be told to fail at once or in a later frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/support/LocalSupportDeskSdk.h"
#include "platform/support/MailtoLink.h"
#include "platform/support/testing/FakeSupportDeskSdk.h"

namespace Tovak::Support {
namespace {

using Core::TestDriver;

constexpr std::string_view Address = "support+game@tovak.example";

TEST(SupportTests, MailtoLinksEncodeTheSubjectAndBody) {
    struct Case {
        std::string_view subject;
        std::string_view body;
        std::string expected;
    };
    // In the second case '&' and '=' must be escaped, or a mail program would read the cc in the
    // body as a field of its own. The third puts LF, CR LF and a lone CR side by side, and each
    // gives a single %0D%0A.
    const std::vector<Case> cases = {
        {"Help", "", "mailto:support+game@tovak.example?subject=Help&body="},
        {"A & B", "x=1&cc=evil@example.com#top",
         "mailto:support+game@tovak.example?subject=A%20%26%20B&body=x%3D1%26cc%3Devil%40example.com%23top"},
        {"Lines", "one\ntwo\r\nthree\rfour",
         "mailto:support+game@tovak.example?subject=Lines&body=one%0D%0Atwo%0D%0Athree%0D%0Afour"},
        {"100% sure?", "caf\xC3\xA9 ~_.-",
         "mailto:support+game@tovak.example?subject=100%25%20sure%3F&body=caf%C3%A9%20~_.-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailtoLink(Address, c.subject, c.body), c.expected) << c.subject;
    }
    // Both fields are written even when they are empty.
    EXPECT_EQ(MailtoLink("a?b#c@x.example", "", ""), "mailto:a%3Fb%23c@x.example?subject=&body=");
}

// Initialisers run in the order of declaration, so the opener comes before the sdk and the sdk
// before the handlers. The handlers capture this, so a fixture must stay where it was built.
struct SupportFixture {
    TestDriver driver;
    std::shared_ptr<Native::FakeUrlOpener> opener = std::make_shared<Native::FakeUrlOpener>();
    LocalSupportDeskSdk sdk{opener, std::string(Address)};
    std::vector<std::string> events;
    Core::EventHandlerId opened = sdk.SupportOpened().Add([this] { events.push_back("opened"); });
    Core::EventHandlerId closed = sdk.Closed().Add([this] { events.push_back("closed"); });
    Core::EventHandlerId sent =
        sdk.TicketSent().Add([this](const TicketResponse&) { events.push_back("sent"); });
    Core::EventHandlerId failed = sdk.OpenFailed().Add(
        [this](const OpenFailure& failure) { events.push_back("failed " + failure.supportEmail); });
};

TEST(SupportTests, LocalStartsInTheNextFrameWithoutAUserAndWithTheGamesFields) {
    SupportFixture f;
    EXPECT_EQ(f.sdk.Status(), InitialisationStatus::Initialising);
    f.driver.Step();
    EXPECT_EQ(f.sdk.Status(), InitialisationStatus::Initialised);
    EXPECT_EQ(f.sdk.GetUserName(), "");
    EXPECT_EQ(f.sdk.GetUserEmail(), "");
    EXPECT_EQ(
        *f.sdk.CustomFieldsCsv(),
        "User,1\nIDFV,2\nDevice,3\nOS,4\nTimeZone,5\nIDFA,6\nScreen,7\nRegion,8\nVersion,9\nTimestamp,10\n"
        "VIP Level,11\nAdditional Info,12\n");
}

TEST(SupportTests, ARequestBecomesAMailWithWhatTheServiceSetAfterOpening) {
    SupportFixture f;
    f.driver.Step();
    // Plays the part of the service: it fills in the fields and description while the opened event
    // is raised, one frame before the mail is composed, so both still reach the body.
    const auto answer = f.sdk.SupportOpened().Add([&] {
        // Ids 1 and 12 have names in the field table and appear as "User" and "Additional Info";
        // 99 has none, so its number is the label. The line break inside field 12 must come out as
        // %0D%0A too.
        f.sdk.SetInvisibleCustomFields({{1, "p-42"}, {12, "Round Id: 7\n Host Name: Ann"}, {99, "unnamed"}});
        f.sdk.SetDescription("I won & want my #1 prize");
    });
    f.sdk.OpenCreateRequest("");
    EXPECT_TRUE(f.events.empty()) << "never during the call";
    f.driver.Step();
    EXPECT_EQ(f.events, (std::vector<std::string>{"opened"}));
    EXPECT_TRUE(f.opener->Opened().empty()) << "composed a frame after the opening";
    f.driver.Step();

    ASSERT_EQ(f.opener->Opened().size(), 1u);
    EXPECT_EQ(f.opener->Opened()[0],
              "mailto:support+game@tovak.example?subject=Support%20request&body="
              "I%20won%20%26%20want%20my%20%231%20prize%0D%0AUser%3A%20p-42%0D%0A"
              "Additional%20Info%3A%20Round%20Id%3A%207%0D%0A%20Host%20Name%3A%20Ann%0D%0A99%3A%20unnamed");
    EXPECT_EQ(f.events, (std::vector<std::string>{"opened"})) << "open until the opener reports the mail";
    f.driver.Step();
    EXPECT_EQ(f.events, (std::vector<std::string>{"opened", "closed"}));
    f.sdk.SupportOpened().Remove(answer);
    f.driver.StepFrames(3);
    EXPECT_EQ(f.events.size(), 2u) << "a ticket is never reported sent";
}

TEST(SupportTests, TheHelpCentreIsTheSameMailWithTheSubjectHelp) {
    SupportFixture f;
    // Called before the first frame, while the sdk is still initialising; the three frames after
    // it are enough for the opening, the mail and the closing.
    f.sdk.OpenHelpCenter();
    f.driver.StepFrames(3);
    EXPECT_EQ(f.opener->Opened(),
              (std::vector<std::string>{"mailto:support+game@tovak.example?subject=Help&body="}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"opened", "closed"}));
}

// The opener could not take the mail (no xdg-open), or took it and then found no mail program for it.
TEST(SupportTests, AMailProgramThatFailsIsReportedWithTheAddressToTheCallerButNotToTheLog) {
    struct Case {
        const char* name;
        bool atOnce;
    };
    for (const Case& c : {Case{"at once", true}, Case{"later", false}}) {
        SCOPED_TRACE(c.name);
        // Built before the fixture, so that it captures from the sdk's construction on.
        Core::ConsoleCapture console;
        SupportFixture f;
        if (c.atOnce) {
            f.opener->SetFails(true);
        } else {
            f.opener->SetFailsLater(true);
        }
        f.sdk.OpenCreateRequest("text");
        // Two frames cover the opening and the handover. A failure at once is reported within
        // them, and a later one needs the extra step below.
        f.driver.StepFrames(2);
        EXPECT_EQ(f.opener->Opened().size(), 1u);
        if (!c.atOnce) {
            EXPECT_EQ(f.events, (std::vector<std::string>{"opened"})) << "handed over, not yet known";
            f.driver.Step();
        }
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "the mail program could not be opened"));
        EXPECT_EQ(f.events,
                  (std::vector<std::string>{"opened", "failed support+game@tovak.example", "closed"}));
        // Searching for the domain alone also finds an address that is quoted only in part.
        for (const auto& line : console.Lines()) {
            EXPECT_EQ(line.text.find("tovak.example"), std::string::npos) << line.text;
        }
    }
}

TEST(SupportTests, NothingHappensOnceTheSdkObjectIsGone) {
    TestDriver driver;
    auto opener = std::make_shared<Native::FakeUrlOpener>();
    {
        // This sdk goes before any frame has run, so its pending request must not reach the opener
        // in the steps after the block.
        LocalSupportDeskSdk sdk(opener, std::string(Address));
        sdk.OpenCreateRequest("text");
    }
    driver.StepFrames(3);
    EXPECT_TRUE(opener->Opened().empty());

    // Gone while the opener still has the mail: its late report reaches nothing.
    Core::ConsoleCapture console;
    // From here the opener takes the mail and reports the failure in a later frame. Two steps get
    // as far as the handover, so the sdk is destroyed with the report still due.
    opener->SetFailsLater(true);
    {
        LocalSupportDeskSdk sdk(opener, std::string(Address));
        std::vector<std::string> events;
        (void)sdk.OpenFailed().Add([&](const OpenFailure&) { events.push_back("failed"); });
        (void)sdk.Closed().Add([&] { events.push_back("closed"); });
        sdk.OpenHelpCenter();
        driver.StepFrames(2);
        ASSERT_EQ(opener->Opened().size(), 1u);
        EXPECT_TRUE(events.empty());
    }
    driver.StepFrames(2);
    // The sdk logs this warning when it handles a failed mail, so its absence shows that the late
    // report was not handled.
    EXPECT_FALSE(console.Contains("the mail program could not be opened"));
}

TEST(SupportTests, FakeIsScriptedAndRecordsEveryCall) {
    FakeSupportDeskSdk sdk;
    std::vector<std::string> events;
    // A response without an error reason is noted as "ok", which is what the default response
    // raised below gives.
    const auto sent = sdk.TicketSent().Add(
        [&](const TicketResponse& response) { events.push_back(response.errorReason.value_or("ok")); });
    const auto closed = sdk.Closed().Add([&] { events.push_back("closed"); });
    sdk.SetStatus(InitialisationStatus::Failed);
    sdk.SetUser("Ann", "ann@example.com");
    sdk.SetCustomFieldsCsv("User,1\n");
    sdk.OpenCreateRequest("");
    sdk.OpenHelpCenter();
    sdk.SetDescription("[Amazon Gift Card]");
    sdk.SetInvisibleCustomFields({{1, "p-1"}});
    sdk.DeleteAllEndUserInfo();
    sdk.RaiseTicketSent({"Network error"});
    sdk.RaiseTicketSent({});
    sdk.RaiseClosed();

    EXPECT_EQ(sdk.Status(), InitialisationStatus::Failed);
    // Pins the numeric values, so inserting or reordering enumerators ahead of these fails here.
    EXPECT_EQ(static_cast<int>(InitialisationStatus::Initialised), 2);
    EXPECT_EQ(static_cast<int>(InitialisationStatus::Failed), 3);
    EXPECT_EQ(sdk.GetUserEmail(), "ann@example.com");
    EXPECT_EQ(sdk.CreateRequests(), (std::vector<std::string>{""}));
    EXPECT_EQ(sdk.HelpCenterCount(), 1);
    EXPECT_EQ(sdk.Descriptions(), (std::vector<std::string>{"[Amazon Gift Card]"}));
    EXPECT_EQ(sdk.InvisibleFields().back().at(1), "p-1");
    EXPECT_EQ(sdk.DeleteAllEndUserInfoCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Network error", "ok", "closed"}));
    // The handlers refer to events, which is destroyed before sdk, so they are removed while both
    // still exist.
    sdk.TicketSent().Remove(sent);
    sdk.Closed().Remove(closed);
}

}  // namespace
}  // namespace Tovak::Support
