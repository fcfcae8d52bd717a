/*
 * Gives Config's static settings their starting values and implements the functions that switch
 * environment, reset state and look values up. Most entries start from BuildSettings; the
 * environment functions then overwrite the endpoints, token key or crash-report DSN in place, so
 * readers see whatever was set last. The player id, scene map and platform configuration sit
 * together in one SessionState reached through Session(). Initialize has to run before the player
 * id can be loaded from or saved to the preferences.
 */
#include "framework/Config.h"

#include <map>

#include "framework/BuildSettings.h"
#include "framework/ServerDrivenConfig.h"
#include "framework/formatting/TimeFormat.h"
#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Framework {

namespace {

// Player ids already stored on devices are found under this key; changing it would make them
// unreadable.
constexpr std::string_view PlayerIdKey = "_playerId";
// Joined to the production, development and named-environment hosts alike, so the file must have
// the same name on each.
constexpr std::string_view PublicClientConfigFile = "PublicClientConfig.json";

// Grouped in one struct so that ResetToDefaults can clear all of it with a single assignment.
struct SessionState {
    // Borrowed, not owned; null until Initialize and again after a reset.
    Engine::PreferencesStore* preferences = nullptr;
    // Empty also means "not loaded yet": PlayerId() then looks in the preferences.
    std::string playerId;
    // std::less<> lets lookups take a string_view without building a temporary string.
    std::map<std::string, std::string, std::less<>> addressableScenes;
    PlatformPublicClientConfig platformPublicClientConfig;
};

// The state is built on first call, so it is usable even from another source file's static
// initialiser, whatever order those run in.
SessionState& Session() {
    static SessionState state;
    return state;
}

}  // namespace

// The starting values of the changeable entries are repeated in ResetToDefaults; a change to one
// here needs the same change there, or a reset will restore something else.
std::string Config::DevicePublicKey = BuildSettings::DevicePublicKey;
std::string Config::DefaultApiEndpointUri = BuildSettings::ApiUrlProd;
std::string Config::FallbackApiEndpointUri = BuildSettings::ApiUrlStage;
std::string Config::ApiEndpointUri = BuildSettings::ApiUrlProd;
// The host is joined directly to the file name, so the build's host value has to end with its own
// "/".
std::string Config::PublicClientConfigEndpointUri =
    std::string(BuildSettings::ConfigHostProd) + std::string(PublicClientConfigFile);
const std::string Config::SentryDsnDev = BuildSettings::SentryDsnDev;
const std::string Config::SentryDsnStage = BuildSettings::SentryDsnStage;

std::string Config::AppsFlyerDevKey = BuildSettings::AppsFlyerDevKey;
std::string Config::AppsFlyerAppId = BuildSettings::AppsFlyerAppId;
std::string Config::WebShopTokenServiceUri = BuildSettings::WebShopTokenServiceUrl;
std::string Config::WebShopSiteUri = BuildSettings::WebShopSiteUrl;
const int Config::XsollaProjectId = BuildSettings::XsollaProjectId;
const int Config::XsollaMerchantId = BuildSettings::XsollaMerchantId;
const std::string Config::XsollaLinkSchema = BuildSettings::XsollaLinkSchema;
const std::string Config::XsollaLoginId = BuildSettings::XsollaLoginId;
const std::string Config::AppLovinSdkKey = BuildSettings::AppLovinSdkKey;
const std::string Config::RewardedVideoAdUnitId = BuildSettings::RewardedVideoAdUnitId;
const std::string Config::GooglePlayWebClientId = BuildSettings::GooglePlayWebClientId;
const std::string Config::FacebookAppId = BuildSettings::FacebookAppId;
const std::string Config::FacebookMessengerShareUrl = BuildSettings::FacebookMessengerShareUrl;
const std::string Config::FacebookWebSharerUrl = BuildSettings::FacebookWebSharerUrl;
const std::string Config::InstallBonusLinkId = BuildSettings::InstallBonusLinkId;
const std::string Config::DefaultAgoraAppId = BuildSettings::DefaultAgoraAppId;
const std::string Config::ApplicationStoreUrl =
    std::string("market://details?id=") + BuildSettings::PackageId;
const std::string Config::TovakSite = BuildSettings::SiteUrl;
// No separator is added before the page name; the site address must bring the trailing slash, here
// and in the next entry.
const std::string Config::TovakTerms = std::string(BuildSettings::SiteUrl) + "terms-of-service";
const std::string Config::TovakPrivacyPolicy = std::string(BuildSettings::SiteUrl) + "privacy-policy";
const std::string Config::TovakEmail = BuildSettings::SupportEmail;
const std::string Config::NationalSafeLineLink = BuildSettings::NationalSafeLineLink;
const std::string Config::LocalSafeLineLink = BuildSettings::LocalSafeLineLink;
const std::string Config::InviteLink = BuildSettings::InviteLink;

const Core::TimeSpan Config::SilentLogInAttemptDelay = Core::TimeSpan::FromSeconds(3);
const Core::TimeSpan Config::ActivityWaitLoadingDelay = Core::TimeSpan::FromSeconds(1.5);
const Core::TimeSpan Config::RoundRewardItemPopulateDelay = Core::TimeSpan::FromMilliseconds(350);
const Core::TimeSpan Config::FlyingTokenLandDelay = Core::TimeSpan::FromMilliseconds(1200);
const Core::TimeSpan Config::BallCallDueTime = Core::TimeSpan::FromSeconds(9);
// One second longer than BallCallDueTime: 10 s against 9 s.
const Core::TimeSpan Config::BallCallDueRecoveryTime = Core::TimeSpan::FromSeconds(10);
const Core::TimeSpan Config::RoundStartFallbackDelay = Core::TimeSpan::FromSeconds(30);
const Core::TimeSpan Config::HudIconAppearDelay = Core::TimeSpan::FromSeconds(1.5);
const Core::TimeSpan Config::HttpApiRequestRetryDelay = Core::TimeSpan::FromSeconds(2);
const Core::TimeSpan Config::SocketConnectRetryTimeout = Core::TimeSpan::FromSeconds(10);
const Core::TimeSpan Config::SocketRequestRetryDelay = Core::TimeSpan::FromSeconds(2);
const Core::TimeSpan Config::AgoraJoinChannelTimeout = Core::TimeSpan::FromSeconds(10);
const Core::TimeSpan Config::AgoraLeaveChannelTimeout = Core::TimeSpan::FromSeconds(2);
const Core::TimeSpan Config::AgoraJoinChannelRetryDelay = Core::TimeSpan::FromSeconds(5);
const Core::TimeSpan Config::AgoraJoinChannelLoadingDelay = Core::TimeSpan::FromSeconds(2);

void Config::Initialize(const Engine::DataPaths& paths, Engine::PreferencesStore* preferences) {
    // The paths are read only during this call, while the preferences pointer is kept for later
    // ones.
    AgoraLogFilePath = paths.PersistentDataPath() / "agora.log";
    Session().preferences = preferences;
}

void Config::ResetToDefaults() {
    TokenKey = "ProdToken";
    DeviceConfigKey = "ProdDeviceConfig";
    DeviceSecretKey = "ProdDeviceSecret";
    DevicePublicKey = BuildSettings::DevicePublicKey;
    DefaultApiEndpointUri = BuildSettings::ApiUrlProd;
    FallbackApiEndpointUri = BuildSettings::ApiUrlStage;
    // Copies the entry restored two lines above, so it must stay after it; placed earlier, it
    // would pick up the address of the previous environment.
    ApiEndpointUri = DefaultApiEndpointUri;
    PublicClientConfigEndpointUri =
        std::string(BuildSettings::ConfigHostProd) + std::string(PublicClientConfigFile);
    SentryDsn.clear();
    AppsFlyerDevKey = BuildSettings::AppsFlyerDevKey;
    AppsFlyerAppId = BuildSettings::AppsFlyerAppId;
    WebShopTokenServiceUri = BuildSettings::WebShopTokenServiceUrl;
    WebShopSiteUri = BuildSettings::WebShopSiteUrl;
    AgoraAppId.reset();
    AgoraLogFilePath.clear();
    CountryCode.clear();
    VerifiedEmailAdded = false;
    VipLevel = 0;
    IsFacebookSyncEnabled = false;
    IsHostApplication = false;
    HasNextRound = false;
    RoomClosed = false;
    PurchaseDone = false;
    DiffServerTimeToLocal = Core::TimeSpan::Zero();
    UseServerTime = false;
    // Drops the preferences pointer along with the cached id, scene map and platform
    // configuration. The stored id itself is not erased: after another Initialize, PlayerId()
    // finds it again.
    Session() = SessionState{};
    ServerDriven() = ServerDrivenConfig{};
}

void Config::SetDevConfig() {
    Framework::Log::Info("Setting DEV config");
    ApiEndpointUri = BuildSettings::ApiUrlDev;
    PublicClientConfigEndpointUri =
        std::string(BuildSettings::ConfigHostDev) + std::string(PublicClientConfigFile);
    // Uses the same constant that IsDevelopmentEnvironment() compares with, so the two cannot
    // drift apart.
    TokenKey = std::string(DevTokenKey);
    SentryDsn = SentryDsnDev;
}

void Config::SetStageConfig() {
    ApiEndpointUri = BuildSettings::ApiUrlStage;
    TokenKey = "StageToken";
    SentryDsn = SentryDsnStage;
}

void Config::SetProdConfig() {
    Framework::Log::Info("Setting PROD config");
    TokenKey = "ProdToken";
}

namespace {

// One DNS label: letters, digits and "-", 1 to 63 characters. The name goes into a host name, so nothing
// else may reach it (a "." or "/" or "@" would move the request to another host).
bool IsDnsLabel(std::string_view name) {
    // 63 characters pass, 64 are refused. The empty name needs its own test because the loop below
    // would accept it.
    if (name.empty() || name.size() > 63) {
        return false;
    }
    for (const char c : name) {
        // Plain range comparisons do not depend on the locale and refuse every byte of a non-ASCII
        // character, which std::isalpha could accept or, for a negative char, handle with
        // undefined behaviour.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Config::SetConfig(std::string_view environmentName) {
    // Checked before anything is assigned, so a refused name leaves the current environment whole.
    if (!IsDnsLabel(environmentName)) {
        Framework::Log::Error("Environment name \"" + std::string(environmentName) +
                              "\" refused: letters, digits and \"-\" only, 1 to 63 characters");
        return false;
    }
    const std::string host = "api-" + std::string(environmentName) + "." + BuildSettings::DevDomain;
    ApiEndpointUri = "https://" + host + "/";
    PublicClientConfigEndpointUri = "https://configs." + host + "/" + std::string(PublicClientConfigFile);
    TokenKey = std::string(environmentName) + "DevToken";
    return true;
}

void Config::SetTestEnvironment(const TestEnvironment& environment) {
    Framework::Log::Info("Setting TEST config " + environment.Name);
    // The default and fallback addresses are replaced as well as the current one, so a later
    // SetFallbackApiEndpointUri call stays within the test environment in either direction.
    DefaultApiEndpointUri = environment.ApiEndpointUri;
    FallbackApiEndpointUri = environment.FallbackApiEndpointUri;
    ApiEndpointUri = environment.ApiEndpointUri;
    PublicClientConfigEndpointUri = environment.PublicClientConfigEndpointUri;
    // The socket address belongs to the server-driven configuration, so it is written there and
    // not to a static of Config.
    ServerDriven().GameWebSocketUri = environment.GameWebSocketUri;
    DevicePublicKey = environment.DevicePublicKey;
    WebShopTokenServiceUri = environment.WebShopTokenServiceUri;
    WebShopSiteUri = environment.WebShopSiteUri;
    TokenKey = environment.Name + "TestToken";
}

void Config::SetFallbackApiEndpointUri(bool active) {
    // Only the request base moves; the token key and the configuration address stay as they are.
    // Repeating a call with the same argument has no further effect.
    ApiEndpointUri = active ? FallbackApiEndpointUri : DefaultApiEndpointUri;
}

const std::string& Config::ZendeskChannelId() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and a reset does not affect it.
    static const std::string id = BuildSettings::ZendeskChannelId;
    return id;
}

std::optional<std::string_view> Config::GetLeagueTitleByType(Api::LeaderboardLeagueType type) {
    // The order is the mapping: the title for type n is at index n - 1, so titles can't be
    // reordered. A new one also needs the upper bound below raised.
    static constexpr std::string_view titles[] = {"TIN LEAGUE",   "BRONZE LEAGUE",  "SILVER LEAGUE",
                                                  "GOLD LEAGUE",  "DIAMOND LEAGUE", "MASTER LEAGUE",
                                                  "BALLER LEAGUE"};
    const int value = static_cast<int>(type);
    // Type 1 reads index 0, "TIN LEAGUE", and type 7 reads index 6, "BALLER LEAGUE". Without this
    // test, type 0 would read index -1 and type 8 would read past the end.
    if (value < 1 || value > 7) {
        return std::nullopt;
    }
    return titles[value - 1];
}

const std::string& Config::PlayerId() {
    SessionState& session = Session();
    // The preferences are consulted only while the cache is empty. If they hold no id either, the
    // cache stays empty and the next call looks again; before Initialize the result is simply
    // empty.
    if (session.playerId.empty() && session.preferences != nullptr) {
        session.playerId = session.preferences->GetString(PlayerIdKey);
    }
    // A reference to the cached string itself: SetPlayerId and ResetToDefaults change what a
    // holder sees, so copy it to keep the old id.
    return session.playerId;
}

void Config::SetPlayerId(std::string playerId) {
    SessionState& session = Session();
    // Cached before the preferences are checked, so even when nothing can be stored the new id is
    // in force for the rest of this run.
    session.playerId = std::move(playerId);
    if (session.preferences == nullptr) {
        Log::Error("PlayerId set before the preferences are given: it is not stored");
        return;
    }
    // Passes the cached string because the parameter has already been moved from.
    session.preferences->SetString(PlayerIdKey, session.playerId);
    session.preferences->Save();
}

void Config::SetServerTime(Core::DateTime serverUtcTime) {
    // Positive when the server is ahead: server 12:00:05 against device 12:00:00 gives +5 s, and
    // adding that to the device's UTC time gives server time. UseServerTime is not touched here.
    DiffServerTimeToLocal = serverUtcTime - Core::FrameLoop::Main().Clock().UtcNow();
    Log::Info(Core::Format("Server time difference is {0}", ToStandardString(DiffServerTimeToLocal)));
}

bool Config::IsAddressableScene(std::string_view sceneName) {
    return Session().addressableScenes.contains(sceneName);
}

std::string Config::GetAddressableSceneName(std::string_view sceneName) {
    const auto& scenes = Session().addressableScenes;
    const auto found = scenes.find(sceneName);
    // An unmapped scene returns its own name, so callers need not ask IsAddressableScene first.
    // The result is a copy and survives later changes to the map.
    return found == scenes.end() ? std::string(sceneName) : found->second;
}

void Config::AddAddressableScene(std::string_view sceneName, std::string_view addressableSceneName) {
    // insert_or_assign makes the latest mapping win; a plain insert would silently keep the
    // earlier one.
    Session().addressableScenes.insert_or_assign(std::string(sceneName), std::string(addressableSceneName));
}

const PlatformPublicClientConfig& Config::GetPlatformPublicClientConfig() {
    // Later calls to the setter assign into this same object, so a held reference shows the new
    // values.
    return Session().platformPublicClientConfig;
}

void Config::SetPlatformPublicClientConfig(std::optional<PlatformPublicClientConfig> config) {
    // Passing none replaces the earlier configuration with a default one; it does not mean "leave
    // unchanged".
    Session().platformPublicClientConfig = config.value_or(PlatformPublicClientConfig{});
}

}  // namespace Tovak::Framework
