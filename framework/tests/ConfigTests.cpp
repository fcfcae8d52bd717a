/*
 * Exercises the settings kept in Config: environment switches, the fallback endpoint, the stored
 * player id, the server time difference, league titles, addressable scenes, the age gate and the
 * friend texts. Config is reached through static members, so a change made by one test would reach
 * the next; the fixture therefore resets it on both sides of each test. Most tests call a setter
 * and read back the public fields it touches, while the captured console shows what was logged.
 * Where a test loops over cases it also resets or clears inside the loop, since the fixture's
 * reset does not run between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/BuildSettings.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/json/JsonRecord.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;

class ConfigTest : public ::testing::Test {
protected:
    // The reset before a test removes what code outside this fixture may have left behind; the one
    // after it keeps this test's settings from reaching later tests in the same process.
    void SetUp() override { Config::ResetToDefaults(); }
    void TearDown() override { Config::ResetToDefaults(); }

    Core::TestDriver driver;
    Framework::LogCapture console;
};

TEST_F(ConfigTest, TheEnvironmentOperationsReplaceOnlyTheirEntries) {
    const std::string prodApi = BuildSettings::ApiUrlProd;
    const std::string prodConfig = std::string(BuildSettings::ConfigHostProd) + "PublicClientConfig.json";
    // The name is placed inside the host: "qa-7" becomes "api-qa-7." followed by the dev domain.
    // The public config address puts "configs." in front of that whole host.
    const std::string devHost = std::string("api-qa-7.") + BuildSettings::DevDomain;
    struct Case {
        const char* name;
        std::function<void()> run;
        // The complete console output expected, in order. An empty list means that the switch must
        // log nothing, as for stage and a named environment.
        std::vector<std::string> lines;
        std::string tokenKey;
        std::string api;
        std::string publicConfig;
        std::string sentryDsn;
    };
    // Two rows are easy to misread: stage has its own API but shares production's public config
    // document, and a named environment puts its name before "DevToken" to form its token key.
    const std::vector<Case> cases = {
        {"dev",
         Config::SetDevConfig,
         {"Setting DEV config"},
         "DevToken",
         BuildSettings::ApiUrlDev,
         std::string(BuildSettings::ConfigHostDev) + "PublicClientConfig.json",
         BuildSettings::SentryDsnDev},
        {"stage",
         Config::SetStageConfig,
         {},
         "StageToken",
         BuildSettings::ApiUrlStage,
         prodConfig,
         BuildSettings::SentryDsnStage},
        {"prod", Config::SetProdConfig, {"Setting PROD config"}, "ProdToken", prodApi, prodConfig, ""},
        {"named",
         [] { EXPECT_TRUE(Config::SetConfig("qa-7")); },
         {},
         "qa-7DevToken",
         "https://" + devHost + "/",
         "https://configs." + devHost + "/PublicClientConfig.json",
         ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Without this reset, a field that one switch fails to set could still hold the value from
        // the case before and hide the failure. The console is cleared after the reset, so that
        // only lines logged by the switch itself are compared.
        Config::ResetToDefaults();
        console.Clear();
        test.run();
        std::vector<std::string> lines;
        for (const Framework::LoggedLine& line : console.Lines()) {
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, test.lines);
        EXPECT_EQ(Config::TokenKey, test.tokenKey);
        EXPECT_EQ(Config::ApiEndpointUri, test.api);
        EXPECT_EQ(Config::PublicClientConfigEndpointUri, test.publicConfig);
        EXPECT_EQ(Config::SentryDsn, test.sentryDsn);
        // These two expectations are the same for every case: no switch may move the default
        // endpoint or the device key.
        EXPECT_EQ(Config::DefaultApiEndpointUri, prodApi);
        EXPECT_EQ(Config::DeviceSecretKey, "ProdDeviceSecret");
    }
}

TEST_F(ConfigTest, AnEnvironmentNameThatIsNotOneDnsLabelIsRefusedAndChangesNothing) {
    // Starting from dev and not from the defaults means that a refusal which wrongly fell back to
    // the defaults would show up as a change.
    Config::SetDevConfig();
    const std::string api = Config::ApiEndpointUri;
    const std::string publicConfig = Config::PublicClientConfigEndpointUri;
    // Each name breaks the rule for a single DNS label: it is empty, holds a space, dot, slash,
    // "@", "?", "#" or a letter outside ASCII, or is 64 characters long where the limit is 63.
    // Characters such as "/" or "@" would change which host a URL built from the name points to.
    const std::vector<std::string> refused = {"",     " ",    "evil.example", "a/b",  "x@attacker",
                                              "qa 2", "qa?x", "qa#x",         "café", std::string(64, 'a')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the error found below belongs to this refusal and not to
        // an earlier one.
        console.Clear();
        EXPECT_FALSE(Config::SetConfig(name));
        EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "refused"));
        EXPECT_EQ(Config::ApiEndpointUri, api);
        EXPECT_EQ(Config::PublicClientConfigEndpointUri, publicConfig);
        EXPECT_EQ(Config::TokenKey, "DevToken");
    }
    // The longest label that still fits, one character shorter than the last refused name.
    EXPECT_TRUE(Config::SetConfig(std::string(63, 'a')));
}

TEST_F(ConfigTest, TheFallbackEndpointComesAndGoes) {
    Config::SetFallbackApiEndpointUri(true);
    // From the defaults the fallback is the stage API, and switching it off brings production
    // back.
    EXPECT_EQ(Config::ApiEndpointUri, BuildSettings::ApiUrlStage);
    Config::SetFallbackApiEndpointUri(false);
    EXPECT_EQ(Config::ApiEndpointUri, BuildSettings::ApiUrlProd);
}

TEST_F(ConfigTest, ATestEnvironmentSetsTheEndpointsSocketAndKey) {
    // The values are given by position: name, API, fallback API, public config document, web
    // socket, device public key, web shop token service and shop site. The ports differ between
    // API (4431), fallback (4432) and socket (4433), so two swapped addresses would fail the
    // checks.
    Config::SetTestEnvironment({"loopback", "https://127.0.0.1:4431/", "https://127.0.0.1:4432/",
                                "https://127.0.0.1:4431/PublicClientConfig.json",
                                "wss://127.0.0.1:4433/socket", "<RSAKeyValue>test</RSAKeyValue>",
                                "https://127.0.0.1:4431/", "https://127.0.0.1:4431/shop/"});
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Log, "Setting TEST config loopback"));
    EXPECT_EQ(Config::ApiEndpointUri, "https://127.0.0.1:4431/");
    EXPECT_EQ(Config::PublicClientConfigEndpointUri, "https://127.0.0.1:4431/PublicClientConfig.json");
    EXPECT_EQ(Config::GameWebSocketUri(), "wss://127.0.0.1:4433/socket");
    EXPECT_EQ(Config::DevicePublicKey, "<RSAKeyValue>test</RSAKeyValue>");
    EXPECT_EQ(Config::TokenKey, "loopbackTestToken");
    EXPECT_EQ(Config::WebShopTokenServiceUri, "https://127.0.0.1:4431/");
    EXPECT_EQ(Config::WebShopSiteUri, "https://127.0.0.1:4431/shop/");
    // A test environment brings its own fallback: the endpoint moves to port 4432 and not to
    // stage, then returns to the given API and not to production.
    Config::SetFallbackApiEndpointUri(true);
    EXPECT_EQ(Config::ApiEndpointUri, "https://127.0.0.1:4432/");
    Config::SetFallbackApiEndpointUri(false);
    EXPECT_EQ(Config::ApiEndpointUri, "https://127.0.0.1:4431/");
}

TEST_F(ConfigTest, PlayerIdIsStoredAtOnceAndReadBackAfterThePreferencesAreReopened) {
    Core::TempDirectory folder;
    const Engine::DataPaths paths(folder.Path(), folder.Path() / "StreamingAssets");
    const std::filesystem::path file = Engine::PreferencesStore::DefaultFile(folder.Path());
    {
        // This store lives only inside the block, so the read at the end of the test goes through
        // a new store on the same file.
        Engine::PreferencesStore preferences(file);
        Config::Initialize(paths, &preferences);
        // A player id that was never stored reads as an empty string.
        EXPECT_EQ(Config::PlayerId(), "");
        Config::SetPlayerId("p-42");
        EXPECT_EQ(Config::PlayerId(), "p-42");
        // Written before the call returned, whatever happens to this store.
        EXPECT_EQ(Engine::PreferencesStore(file).GetString("_playerId"), "p-42");
    }
    // Reset before the second Initialize, so that the id read afterwards has to come from the
    // reopened store.
    Config::ResetToDefaults();
    Engine::PreferencesStore reopened(file);
    Config::Initialize(paths, &reopened);
    EXPECT_EQ(Config::PlayerId(), "p-42");
    EXPECT_EQ(Config::AgoraLogFilePath, folder.Path() / "agora.log");
}

TEST_F(ConfigTest, SetServerTimeKeepsTheDifferenceAndLogsItsStandardText) {
    // The difference is server time minus local time. 90.5 seconds is one minute and 30.5 seconds,
    // and a fraction is written with seven digits: 00:01:30.5000000. The exact comparison relies
    // on the clock standing still between this read and the call.
    const Core::DateTime server = driver.Clock().UtcNow() + TimeSpan::FromSeconds(90.5);
    Config::SetServerTime(server);
    EXPECT_EQ(Config::DiffServerTimeToLocal, TimeSpan::FromSeconds(90.5));
    // Logging is not configured here, so the line reaches the console.
    EXPECT_TRUE(console.Contains("Server time difference is 00:01:30.5000000"));
    // A server behind the local clock gives a negative difference. One day and two seconds print
    // as -1.00:00:02: one sign in front, the days before a dot, and no fraction when it is zero.
    Config::SetServerTime(driver.Clock().UtcNow() - TimeSpan::FromDays(1) - TimeSpan::FromSeconds(2));
    EXPECT_EQ(Config::DiffServerTimeToLocal, -(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(2)));
    EXPECT_TRUE(console.Contains("Server time difference is -1.00:00:02"));
}

TEST_F(ConfigTest, LeagueTitlesByTypeAndNoneOutsideOneToSeven) {
    EXPECT_EQ(Config::GetLeagueTitleByType(Api::league_tin), "TIN LEAGUE");
    EXPECT_EQ(Config::GetLeagueTitleByType(Api::league_gold), "GOLD LEAGUE");
    EXPECT_EQ(Config::GetLeagueTitleByType(Api::league_baller), "BALLER LEAGUE");
    // Values outside the range give an empty result and not a placeholder title. The casts build
    // numbers the enum does not name, one past the last league and one negative.
    EXPECT_FALSE(Config::GetLeagueTitleByType(Api::league_none));
    EXPECT_FALSE(Config::GetLeagueTitleByType(static_cast<Api::LeaderboardLeagueType>(8)));
    EXPECT_FALSE(Config::GetLeagueTitleByType(static_cast<Api::LeaderboardLeagueType>(-1)));
}

TEST_F(ConfigTest, AddressableScenesMapAndReplace) {
    EXPECT_FALSE(Config::IsAddressableScene("Lobby"));
    // A scene without a mapping gives back its own name, so a caller can use the result without
    // asking IsAddressableScene first.
    EXPECT_EQ(Config::GetAddressableSceneName("Lobby"), "Lobby");
    Config::AddAddressableScene("Lobby", "Lobby_v3");
    // Adding the same scene again replaces the earlier mapping; the first one does not win.
    Config::AddAddressableScene("Lobby", "Lobby_v4");
    EXPECT_TRUE(Config::IsAddressableScene("Lobby"));
    EXPECT_EQ(Config::GetAddressableSceneName("Lobby"), "Lobby_v4");
    EXPECT_EQ(Config::GetAddressableSceneName("Game_Slot"), "Game_Slot");
}

TEST_F(ConfigTest, TheAgeGateDefaultsAndItsDocument) {
    const PlatformPublicClientConfig defaults;
    EXPECT_EQ(Config::GetPlatformPublicClientConfig(), defaults);
    Config::SetPlatformPublicClientConfig(PlatformPublicClientConfig{true, 60, 21, 3, 60});
    EXPECT_TRUE(Config::GetPlatformPublicClientConfig().AgeGate);
    // Passing no value restores the defaults instead of keeping the configuration set just before.
    Config::SetPlatformPublicClientConfig(std::nullopt);
    EXPECT_EQ(Config::GetPlatformPublicClientConfig(), defaults);
    EXPECT_EQ(defaults.MaxAge, 99);
    EXPECT_EQ(defaults.MinValidAge, 18);
    EXPECT_EQ(defaults.AttemptsAllowedBeforeLock, 2);
    // 14400 seconds is four hours.
    EXPECT_EQ(defaults.LockTimeoutSeconds, 14400);

    // A key missing from the document keeps its default, separately for each platform: Android
    // gives no MaxAge and stays at 99, although iOS sets 80.
    const PublicClientConfig document = PublicClientConfig::FromJson(
        R"({"Android": {"AgeGate": true, "MinValidAge": 16}, "iOS": {"MaxAge": 80}})");
    EXPECT_TRUE(document.Android.AgeGate);
    EXPECT_EQ(document.Android.MinValidAge, 16);
    EXPECT_EQ(document.Android.MaxAge, 99);
    EXPECT_EQ(document.iOS.MaxAge, 80);
    EXPECT_EQ(PublicClientConfig::FromJson(document.ToJson()), document);
    // A value of the wrong type is an error and is not replaced by the default, unlike a missing
    // key.
    EXPECT_THROW(PublicClientConfig::FromJson(R"({"Android": {"MaxAge": "old"}})"),
                 Engine::JsonRecordException);
}

TEST_F(ConfigTest, TheFriendTextsKeepTheirMarkupAndShowAnEscapedNameAsWritten) {
    // Escaping makes the tags in the name plain text, so StripTags removes only the markup of the
    // message itself. Unescaped, the colour tags would be stripped as well and only "Eve" would
    // remain.
    const std::string name = Engine::RichText::Escape("<color=red>Eve</color>");
    const std::string one = Core::Format(Config::YourFriendJoinedTheGame, name);
    const std::string many = Core::Format(Config::YourFriendsJoinedTheGame, name);
    EXPECT_EQ(Engine::RichText::StripTags(one), "Your friend <color=red>Eve</color> joined the game!");
    EXPECT_EQ(Engine::RichText::StripTags(many), "Your friends <color=red>Eve</color> joined the game!");
    EXPECT_NE(one.find("<size=120%><b>"), std::string::npos);
}

}  // namespace
}  // namespace Tovak::Framework
