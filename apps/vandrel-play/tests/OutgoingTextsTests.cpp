// The tour's sweep for secrets in what the game hands out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/OutsideServices.h"
#include "apps/vandrel-play/OutgoingTexts.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/ProfileArea.h"
#include "backend/areas/ReferralArea.h"
#include "backend/tests/BackendPost.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/logging/GameConsoleOutput.h"
#include "framework/logging/Log.h"
#include "net/HttpTransport.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/core/testing/TempDirectory.h"

namespace Tovak::Play {
namespace {

// Checks that TextsHoldingSecrets finds and masks secrets, first on fixed tables, then against a
// running game. The tables fix the matching rules: which texts are reported and what the masked
// form looks like. The live test logs the game in at a local back end, gathers the secrets handed
// out there, and plants them one at a time in the log, the analytics journal and the crash fields.
// OutgoingTexts then collects what was written, and the sweep must report that single text. The
// log's output setting is shared by the whole process, so it is saved before the loop and put back
// after it.
TEST(OutgoingTextsTest, TextsHoldingASecretAreReportedWithEverySecretMasked) {
    const std::vector<std::string> secrets{"tok-123", "dev-secret", "token="};
    struct Case {
        std::string text;
        std::vector<std::string> reported;
    };
    // The number in a mask is the secret's index in the list, so dev-secret becomes <secret 1>.
    // Only the matched characters are replaced: in the link, token= turns into <secret 2> and abc
    // stays. A text without a whole match, such as tok-12, is left out of the result.
    const std::vector<Case> cases{
        {"GET /games/ 200", {}},
        {"Authorization failed for tok-123", {"Authorization failed for <secret 0>"}},
        {"tok-123 and dev-secret, tok-123 again", {"<secret 0> and <secret 1>, <secret 0> again"}},
        {"https://host/path?token=abc", {"https://host/path?<secret 2>abc"}},
        {"tok-12 is not the token", {}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(TextsHoldingSecrets({one.text}, secrets), one.reported) << one.text;
    }
    EXPECT_TRUE(TextsHoldingSecrets({"anything"}, {""}).empty()) << "an empty secret matches nothing";
}

TEST(OutgoingTextsTest, AnEmailAddressIsReportedMaskedWhereverItStands) {
    struct Case {
        std::string text;
        std::vector<std::string> reported;
    };
    // The full stop after the first address stays outside the mask. The last two rows show what an
    // address needs: something before the @, and a dot in the domain.
    const std::vector<Case> cases{
        {"Sent the code to ann.smith+bingo@mail.example.org.", {"Sent the code to <e-mail address>."}},
        {"{\"email\":\"a_b@x-y.io\"}", {"{\"email\":\"<e-mail address>\"}"}},
        {"@host's show, @player", {}},
        {"user@localhost has no domain", {}},
    };
    for (const Case& one : cases) {
        // The secrets list is empty here, so addresses must be recognised by their form alone.
        EXPECT_EQ(TextsHoldingSecrets({one.text}, {}), one.reported) << one.text;
    }
}

// Every secret the back end hands the game, planted alone in each place a text leaves the game by, is
// caught there and reported without itself.
TEST(OutgoingTextsTest, EachSecretOfTheBackEndIsCaughtInTheLogFileTheJournalAndEveryCrashField) {
    Backend::LocalBackend backend;
    // The environment comes from the back end and has to be in place before the client is built;
    // destruction runs in reverse, so the client goes first.
    RoundLoopback::Testing::TestEnvironmentScope environment{backend.Environment()};
    RoundLoopback::Testing::RoundLoopbackClient client{backend};
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(Framework::ApplicationState::Lobby); }));
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    const std::string hostToken =
        Backend::Testing::LogInHostDevice(client.Driver(), transport, backend, "host-device-1");
    ASSERT_FALSE(hostToken.empty());
    // Also guards the front() call below, which needs at least one element.
    ASSERT_FALSE(backend.LogIn().DeviceSecrets().empty()) << "the game logged in as its device";

    const std::vector<std::pair<std::string, std::string>> planted{
        {"session token", backend.SessionToken()},
        {"device secret", backend.LogIn().DeviceSecrets().front()},
        {"host token", hostToken},
        {"a link's token", "wss://127.0.0.1/socket?token=abc"},
        {"a link's game", "https://127.0.0.1/rounds?game_id=room-1"},
        {"e-mail address", "ann.smith@mail.example.org"},
        {"referral code", Backend::ReferralArea::RefCode},
        {"bonus code", Backend::ProfileArea::BonusCode},
    };
    using Plant = std::function<void(const std::string& text, Application::OutsideServices& outside,
                                     const std::filesystem::path& folder)>;
    const std::vector<std::pair<std::string, Plant>> places{
        {"the log file", [](const std::string& text, auto&, auto&) { Framework::Log::Info(text); }},
        {"the analytics journal",
         [&](const std::string& text, auto&, const std::filesystem::path& folder) {
             // The journal is a temporary that ends with this statement, before the texts are
             // collected.
             Analytics::AnalyticsJournal(folder, client.Driver().Clock())
                 .Append("firebase", "email_share", "p-1", {{"text", text}});
         }},
        {"a crash key", [](const std::string& text, auto& outside,
                           auto&) { outside.crashReporter->SetCustomKey("room", text); }},
        {"the crash user",
         [](const std::string& text, auto& outside, auto&) {
             outside.errorReporter->SetUser({"p-1", text});
         }},
        {"the crash user id",
         [](const std::string& text, auto& outside, auto&) { outside.crashReporter->SetUserId(text); }},
    };
    const Framework::ConsoleOutput before = Framework::CurrentConsoleOutput();
    for (const auto& [place, plant] : places) {
        for (const auto& [what, secret] : planted) {
            // A fresh folder, services and collector for each pair keep earlier plants out of the
            // count below.
            Core::TempDirectory folder;
            Framework::ConsoleOutput output;
            output.terminalLevel = Framework::ConsoleLevel::Exception;
            output.logFile = folder.Path() / "vandrel.log";
            ASSERT_TRUE(Framework::SetConsoleOutput(output));
            Application::OutsideServices outside;
            OutgoingTexts outgoing(folder.Path());
            // Must come before planting, since the crash plants call through the reporters held in
            // outside.
            outgoing.RecordCrashFields(outside);
            plant("seen: " + secret, outside, folder.Path());
            const std::vector<std::string> found =
                TextsHoldingSecrets(outgoing.Texts(), BackEndSecrets(backend));
            // Zero would mean the plant was missed, two that another text matched as well. It
            // stops here on failure because front() follows.
            ASSERT_EQ(found.size(), 1U) << what << " in " << place;
            // For the two links the whole address is searched, so masking part of it is enough.
            EXPECT_EQ(found.front().find(secret), std::string::npos) << what << " in " << place;
            EXPECT_NE(found.front().find("seen: "), std::string::npos) << what << " in " << place;
        }
    }
    // Later tests would otherwise keep the last pair's temporary log file as their output.
    Framework::SetConsoleOutput(before);
}

// What a crash report would carry is kept even with no reporter behind the recorder.
TEST(OutgoingTextsTest, TheCrashRecorderKeepsItsKeysUserAndUserId) {
    CrashFieldsRecorder recorder(nullptr, nullptr);
    recorder.SetCustomKey("game-mode", "bingo");
    recorder.SetCustomKey("game-mode", "lobby");
    recorder.SetUser({"player-7", "Ann"});
    recorder.SetUserId("player-7");
    // The second value for game-mode replaces the first. Keys come first, then the user as id and
    // name, then the user id.
    EXPECT_EQ(recorder.Fields(), (std::vector<std::string>{"game-mode=lobby", "player-7 Ann", "player-7"}));
}

}  // namespace
}  // namespace Tovak::Play
