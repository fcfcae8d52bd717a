/*
 * Chooses the back end and carries that choice into the session. ApplyConnection writes a
 * GameConnection into the shared Config, and SessionSettingsFor later reads the keys from that
 * same Config, so the connection has to be applied first. IsUnderInvalidDomain lets
 * ApplyConnection warn about an address that cannot answer.
 */
#include "apps/vandrel/GameConnection.h"

#include <utility>

#include "framework/logging/Log.h"
#include "framework/utils/VersionUtils.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"

namespace Tovak::Apps {

GameConnection GameConnection::ForEnvironment(BackendEnvironment environment) {
    GameConnection connection;
    connection.environment = environment;
    return connection;
}

// environment keeps its default here; ApplyConnection does not use it to choose the configuration
// once testEnvironment is set.
GameConnection GameConnection::ForTestEnvironment(Framework::TestEnvironment environment,
                                                  std::string certificatePem) {
    GameConnection connection;
    connection.testEnvironment = std::move(environment);
    connection.extraTrustedCertificatePem = std::move(certificatePem);
    return connection;
}

// Cuts the URL down to its bare host by plain text steps, whose order matters: "x.INVALID.:80/a"
// becomes "x.INVALID.:80", "x.INVALID.", "x.INVALID" and at last "x.invalid", which matches.
bool IsUnderInvalidDomain(const std::string& url) {
    std::string host = url;
    if (const std::size_t scheme = host.find("://"); scheme != std::string::npos) {
        host = host.substr(scheme + 3);
    }
    // Comes before the search for '@', which may also stand in a path or a query.
    host = host.substr(0, host.find_first_of("/?#"));
    if (const std::size_t user = host.rfind('@'); user != std::string::npos) {
        host = host.substr(user + 1);
    }
    // A bracketed IPv6 host has colons of its own, so it is left uncut; it can't match below.
    if (!host.empty() && host.front() != '[') {
        host = host.substr(0, host.find(':'));
    }
    // A fully qualified name may end in a dot, which would defeat the comparison.
    while (!host.empty() && host.back() == '.') {
        host.pop_back();
    }
    for (char& c : host) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The dot is part of the suffix, so "notinvalid" does not match.
    return host == "invalid" || host.ends_with(".invalid");
}

void ApplyConnection(const GameConnection& connection) {
    using Framework::Config;
    if (connection.testEnvironment) {
        Config::SetTestEnvironment(*connection.testEnvironment);
    } else {
        switch (connection.environment) {
            case BackendEnvironment::Production:
                Config::SetProdConfig();
                break;
            case BackendEnvironment::Staging:
                Config::SetStageConfig();
                break;
            case BackendEnvironment::Development:
                Config::SetDevConfig();
                break;
        }
    }
    // Only a warning: the start-up goes on with the address as it is.
    if (IsUnderInvalidDomain(Config::ApiEndpointUri)) {
        Framework::Log::Warn("The " + std::string(ToString(connection.environment)) + " API address " +
                             Config::ApiEndpointUri +
                             " is under \".invalid\" and reaches no server: this build names none "
                             "(VANDREL_API_URL_*), so the log-in fails");
    }
}

Net::SessionSettings SessionSettingsFor(const Engine::Device& device, const Engine::Application& application,
                                        std::function<std::string()> randomProfileImageKey) {
    using Framework::Config;
    Net::SessionSettings settings;
    settings.tokenKey = Config::TokenKey;
    settings.deviceSecretKey = Config::DeviceSecretKey;
    settings.deviceConfigKey = Config::DeviceConfigKey;
    settings.devicePublicKey = Config::DevicePublicKey;
    settings.deviceId = device.DeviceUniqueIdentifier();
    settings.deviceModel = device.DeviceModel();
    settings.platform = application.Platform();
    settings.version = Framework::VersionUtils::MajorMinorPatchOf(application.Version());
    // Runs when the session calls it, not here. It captures nothing, so it does not depend on how
    // long device or application live.
    settings.useFallbackApiEndpoint = [] { Config::SetFallbackApiEndpointUri(true); };
    settings.randomProfileImageKey = std::move(randomProfileImageKey);
    return settings;
}

}  // namespace Tovak::Apps
