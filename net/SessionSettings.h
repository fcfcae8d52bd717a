#pragma once

#include <functional>
#include <string>

namespace Tovak::Api {
class ClientConfig;
}  // namespace Tovak::Api

namespace Tovak::Net {

// What the REST session reads from the client's configuration and the device. Filled by the composition
// from Config and the platform; the functions are called when their moment comes.
struct SessionSettings {
    // The keys of the stored session token, device secret and device configuration.
    std::string tokenKey = "ProdToken";
    std::string deviceSecretKey = "ProdDeviceSecret";
    std::string deviceConfigKey = "ProdDeviceConfig";
    // The server's RSA public key in the XML key-value form.
    std::string devicePublicKey;
    std::string deviceId;
    std::string deviceModel;
    std::string platform;
    std::string version;
    // Switches every later request to the fallback API endpoint.
    std::function<void()> useFallbackApiEndpoint;
    // Applies the log-in reply's client configuration; throws for one that cannot be used.
    std::function<void(const Api::ClientConfig&)> setClientConfig;
    // A random built-in profile image key, for a player who has none yet.
    std::function<std::string()> randomProfileImageKey;
    // Switches the sending of analytics events to the backend, from each log-in reply.
    std::function<void(bool)> setSendAnalyticsToBackend;
};

}  // namespace Tovak::Net
