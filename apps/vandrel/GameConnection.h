#pragma once

#include <functional>
#include <optional>
#include <string>

#include "apps/vandrel/AppOptions.h"
#include "framework/Config.h"
#include "net/SessionSettings.h"

namespace Tovak::Engine {
class Application;
class Device;
}  // namespace Tovak::Engine

namespace Tovak::Apps {

// What the game talks to: one of the build's environments (the --backend choice), or a test environment
// that a test or the play program hands in with the one certificate its loopback server presents.
struct GameConnection {
    BackendEnvironment environment = BackendEnvironment::Production;
    // When set, the endpoints, socket address and server key of a back end on this machine.
    std::optional<Framework::TestEnvironment> testEnvironment;
    // The HTTP layer's one extra trusted certificate. Only tests and the play program set it: it is never
    // read from the command line or the process environment.
    std::string extraTrustedCertificatePem;

    static GameConnection ForEnvironment(BackendEnvironment environment);
    static GameConnection ForTestEnvironment(Framework::TestEnvironment environment,
                                             std::string certificatePem);
};

// Applies the connection to Config before anything is composed: SetProdConfig, SetStageConfig or
// SetDevConfig, or the test environment. An API address under the reserved ".invalid" domain reaches no
// server: one console line says so, naming it.
void ApplyConnection(const GameConnection& connection);

// Whether the URL's host is "invalid" or ends in ".invalid".
bool IsUnderInvalidDomain(const std::string& url);

// The REST session's settings: the token, device-secret and device-configuration keys and the server's
// public key from Config as the connection left it; the device's id and model, the platform and the
// version (major.minor.patch) from the device and the application; the fallback switch onto Config's
// fallback endpoint; the profile image key drawn by the function given.
Net::SessionSettings SessionSettingsFor(const Engine::Device& device, const Engine::Application& application,
                                        std::function<std::string()> randomProfileImageKey);

}  // namespace Tovak::Apps
