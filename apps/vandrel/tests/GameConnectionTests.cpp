/*
 * Follows the choice of a back end from a GameConnection into the static Config and on into a
 * session's settings. ApplyConnection has to run first: SessionSettingsFor is given no connection,
 * so what it knows of the environment is what was applied before. Since Config is shared by the
 * whole process, the tests that change it hold a ConfigReset. The last test covers the host check
 * that decides here whether a log line about a placeholder address is expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/vandrel/GameConnection.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Apps {
namespace {

using Framework::Config;

// Resets at both ends: the constructor clears what earlier code left in Config, the destructor
// what this scope changed, even when a failed ASSERT returns early.
struct ConfigReset {
    ConfigReset() { Config::ResetToDefaults(); }
    ~ConfigReset() { Config::ResetToDefaults(); }
};

// Each --backend environment puts its endpoint into Config and its token key into the session's settings,
// with the device's identity; the build's default addresses are under ".invalid", said once.
TEST(GameConnectionTests, EachEnvironmentReachesTheSession) {
    struct Case {
        BackendEnvironment environment;
        std::string endpoint;
        std::string tokenKey;
    };
    // The build's addresses, as configured.
    for (const Case& c : {Case{BackendEnvironment::Production, VANDREL_API_URL_PROD, "ProdToken"},
                          Case{BackendEnvironment::Staging, VANDREL_API_URL_STAGE, "StageToken"},
                          Case{BackendEnvironment::Development, VANDREL_API_URL_DEV, "DevToken"}}) {
        SCOPED_TRACE(std::string(ToString(c.environment)));
        // Made anew on each turn of the loop, so Staging does not start from Production's values
        // or from the fallback endpoint that the end of the previous turn switched to.
        ConfigReset reset;
        // Has to exist before ApplyConnection, so that lines logged while connecting are among
        // those counted at the end of the turn.
        Framework::LogCapture console;
        ApplyConnection(GameConnection::ForEnvironment(c.environment));
        EXPECT_EQ(Config::ApiEndpointUri, c.endpoint);

        Core::TestDriver driver;
        Engine::World world(driver.Loop());
        Engine::DeviceFacts facts;
        facts.deviceModel = "Test Phone";
        Engine::Device device(world, {}, facts);
        device.SetDeviceUniqueIdentifier("device-1");
        Engine::ApplicationFacts applicationFacts;
        applicationFacts.platform = "Linux";
        // Four parts go in and three come out: the session is expected to report "1.45.2", without
        // the final 7.
        applicationFacts.version = "1.45.2.7";
        Engine::Application application(driver.Loop(), applicationFacts);
        const Net::SessionSettings settings =
            SessionSettingsFor(device, application, [] { return std::string("avatar_3"); });
        EXPECT_EQ(settings.tokenKey, c.tokenKey);
        // The token key differs by environment, but these two keys are the same for all three.
        EXPECT_EQ(settings.deviceSecretKey, "ProdDeviceSecret");
        EXPECT_EQ(settings.deviceConfigKey, "ProdDeviceConfig");
        EXPECT_EQ(settings.deviceId, "device-1");
        EXPECT_EQ(settings.deviceModel, "Test Phone");
        EXPECT_EQ(settings.platform, "Linux");
        EXPECT_EQ(settings.version, "1.45.2");
        // Calling an empty std::function throws, so both callbacks are checked with ASSERT before
        // they are called.
        ASSERT_TRUE(settings.randomProfileImageKey);
        EXPECT_EQ(settings.randomProfileImageKey(), "avatar_3");
        ASSERT_TRUE(settings.useFallbackApiEndpoint);
        // The switch acts on Config, not on the settings object, so its effect is read back from
        // there.
        settings.useFallbackApiEndpoint();
        EXPECT_EQ(Config::ApiEndpointUri, Config::FallbackApiEndpointUri);

        // The addresses come from the build's configuration, so the log is checked just for those
        // under ".invalid".
        if (IsUnderInvalidDomain(c.endpoint)) {
            std::size_t named = 0;
            for (const Framework::LoggedLine& line : console.Lines()) {
                // Each line adds 1 when it has both the endpoint and the quoted domain, otherwise
                // 0. The sum must be exactly 1: 0 would mean silence, 2 a repeated message.
                named += line.text.find(c.endpoint) != std::string::npos &&
                         line.text.find("\".invalid\"") != std::string::npos;
            }
            EXPECT_EQ(named, 1u);
        }
    }
}

// A test environment (the local back end's) takes the place of the build's, with its own token key.
TEST(GameConnectionTests, ATestEnvironmentReplacesTheBuildsEndpoints) {
    ConfigReset reset;
    Framework::TestEnvironment environment;
    environment.Name = "Local";
    environment.ApiEndpointUri = "https://127.0.0.1:4443/";
    environment.FallbackApiEndpointUri = "https://127.0.0.1:4443/";
    environment.DevicePublicKey = "<RSAKeyValue/>";
    Framework::LogCapture console;
    const GameConnection connection = GameConnection::ForTestEnvironment(environment, "PEM");
    ApplyConnection(connection);
    EXPECT_EQ(connection.extraTrustedCertificatePem, "PEM");
    EXPECT_EQ(Config::ApiEndpointUri, "https://127.0.0.1:4443/");
    // The environment above sets no token key of its own; the expected key begins with its Name,
    // "Local".
    EXPECT_EQ(Config::TokenKey, "LocalTestToken");
    EXPECT_FALSE(console.Contains("\".invalid\""));
}

// What counts is the last label of the host. Case, a port, a path, a user part and a trailing dot
// make no difference, so "API.Dev.INVALID:8443/v1" matches. "notinvalid" merely ends in the same
// letters, "invalid.example.com" has the label in the wrong place, and "?h=x.invalid" is in the
// query and not in the host.
TEST(GameConnectionTests, OnlyHostsUnderTheInvalidDomainAreInvalid) {
    struct Case {
        const char* url;
        bool invalid;
    };
    for (const Case& c :
         {Case{"https://api.prod.invalid/", true}, Case{"https://invalid/", true},
          Case{"https://API.Dev.INVALID:8443/v1", true}, Case{"https://a.invalid./", true},
          Case{"https://user@x.invalid/", true}, Case{"https://api.example.com/", false},
          Case{"https://invalid.example.com/", false}, Case{"https://notinvalid/", false},
          Case{"https://127.0.0.1:4443/", false}, Case{"https://example.com/?h=x.invalid", false}}) {
        EXPECT_EQ(IsUnderInvalidDomain(c.url), c.invalid) << c.url;
    }
}

}  // namespace
}  // namespace Tovak::Apps
