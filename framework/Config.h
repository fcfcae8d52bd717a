#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/PlatformPublicClientConfig.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Api {
class BingoBuddyConfig;
class BingoHallConfig;
class BoosterTutorials;
class ClientConfig;
class FeatureUnlockItem;
class GiftItem;
class LeaderboardInfo;
class LuckyRocketConfig;
class MultiplierConfigItem;
class OnboardingFunnelConfig;
class PayRules;
class ReferralConfig;
class RewardItem;
class SlotsConfig;
class StorePurchaseConfig;
class VideoBreakConfig;
class WaitingFlows;
enum LeaderboardLeagueType : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class DataPaths;
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The endpoints a test or a test program runs against, set at run time by Config::SetTestEnvironment; never
// taken from the command line or the process environment.
struct TestEnvironment {
    // Shown in the console line and put before "TestToken" in the token key.
    std::string Name;
    std::string ApiEndpointUri;
    std::string FallbackApiEndpointUri;
    std::string PublicClientConfigEndpointUri;
    std::optional<std::string> GameWebSocketUri;
    std::string DevicePublicKey;
    // The web shop's stand-ins: the vendor's token-service host and the web-store site.
    std::string WebShopTokenServiceUri;
    std::string WebShopSiteUri;
};

// The client's static settings, read and written on the main thread, read by every subsystem without
// injection: the build's identities and endpoints, timings and limits, player texts, the session state that
// many read, and the server's client configuration copied in at each log-in (SetClientConfig). Identities and
// endpoints come from the build's settings; nothing is read from a file at run time.
class Config {
public:
    Config() = delete;

    // Start-up: the preferences that keep PlayerId and the data paths that AgoraLogFilePath is made from. The
    // store outlives every use of Config.
    static void Initialize(const Engine::DataPaths& paths, Engine::PreferencesStore* preferences);
    // Every entry back to its built-in value, the preferences and data paths forgotten. For tests.
    static void ResetToDefaults();

    // --- Environment
    // ----------------------------------------------------------------------------------------
    static inline std::string TokenKey = "ProdToken";
    static inline std::string DeviceConfigKey = "ProdDeviceConfig";
    static inline std::string DeviceSecretKey = "ProdDeviceSecret";
    // The server's RSA public key in the XML key-value form; empty when the build supplies none.
    static std::string DevicePublicKey;
    static std::string DefaultApiEndpointUri;
    static std::string FallbackApiEndpointUri;
    // Base of every REST request and of the analytics upload.
    static std::string ApiEndpointUri;
    static std::string PublicClientConfigEndpointUri;
    // Crash-report DSN of the current environment; none in production.
    static inline std::string SentryDsn;
    static const std::string SentryDsnDev;
    static const std::string SentryDsnStage;

    // "Setting DEV config": development API and configuration host, "DevToken", the development DSN.
    static void SetDevConfig();
    // Whether the development configuration is in force (its token key).
    static bool IsDevelopmentEnvironment() { return TokenKey == DevTokenKey; }
    static constexpr std::string_view DevTokenKey = "DevToken";
    // Staging API, "StageToken", the staging DSN.
    static void SetStageConfig();
    // "Setting PROD config": "ProdToken".
    static void SetProdConfig();
    // The named development environment: "api-<name>" and "configs.api-<name>" under the development domain,
    // "<name>DevToken". A name that is not one DNS label (letters, digits and "-", 1 to 63 characters) is
    // refused with a console error and changes nothing; returns whether it was taken.
    static bool SetConfig(std::string_view environmentName);
    // The test environment's endpoints, socket address and public key; "<name>TestToken".
    static void SetTestEnvironment(const TestEnvironment& environment);
    // ApiEndpointUri becomes FallbackApiEndpointUri when active, else DefaultApiEndpointUri.
    static void SetFallbackApiEndpointUri(bool active);

    // --- Outside-service identities (empty when the build supplies none: the SDK layer runs offline)
    // ---------
    static std::string AppsFlyerDevKey;
    static std::string AppsFlyerAppId;
    static const std::string AppLovinSdkKey;
    static const std::string RewardedVideoAdUnitId;
    static const std::string GooglePlayWebClientId;
    static const std::string FacebookAppId;
    // The messenger app's share address and the web sharer page that share links go to.
    static const std::string FacebookMessengerShareUrl;
    static const std::string FacebookWebSharerUrl;
    // The web shop: the vendor's token-service host and the game's web-store site (empty when the build names
    // none), and the vendor's project values that the "XsollaConfig" asset is made of.
    static std::string WebShopTokenServiceUri;
    static std::string WebShopSiteUri;
    static const int XsollaProjectId;
    static const int XsollaMerchantId;
    static const std::string XsollaLinkSchema;
    static const std::string XsollaLoginId;
    // The install-bonus push notification's deep-link id, agreed with the server.
    static const std::string InstallBonusLinkId;
    static const std::string DefaultAgoraAppId;
    // From the games list; none until it comes.
    static inline std::optional<std::string> AgoraAppId;
    static const std::string& ZendeskChannelId();
    // The persistent data directory joined with "agora.log", set by Initialize.
    static inline std::filesystem::path AgoraLogFilePath;
    static constexpr std::uint32_t AgoraHostUid = 1;
    static const std::string ApplicationStoreUrl;
    static const std::string TovakSite;
    static const std::string TovakTerms;
    static const std::string TovakPrivacyPolicy;
    static const std::string TovakEmail;
    static const std::string NationalSafeLineLink;
    static const std::string LocalSafeLineLink;
    // The short link to the app's store page that ends the referral share text; empty until the game has one.
    static const std::string InviteLink;
    static constexpr std::string_view LogConfigResource = "LogConfigRelease";
    static constexpr std::string_view AdminId = "admin";

    // --- Timings
    // --------------------------------------------------------------------------------------------
    static constexpr int SilentLoginRetryCount = 1;
    static const Core::TimeSpan SilentLogInAttemptDelay;
    static const Core::TimeSpan ActivityWaitLoadingDelay;
    static const Core::TimeSpan RoundRewardItemPopulateDelay;
    static const Core::TimeSpan FlyingTokenLandDelay;
    static const Core::TimeSpan BallCallDueTime;
    static const Core::TimeSpan BallCallDueRecoveryTime;
    static const Core::TimeSpan RoundStartFallbackDelay;
    static const Core::TimeSpan HudIconAppearDelay;
    static constexpr int WebRequestTimeout = 10;
    static constexpr int WebPurchaseValidationRequestTimeout = 20;
    static constexpr int HttpApiRequestRetryCount = 4;
    static const Core::TimeSpan HttpApiRequestRetryDelay;
    static constexpr int SocketConnectRetryCount = 4;
    static const Core::TimeSpan SocketConnectRetryTimeout;
    static constexpr int SocketRequestRetryCount = 4;
    static const Core::TimeSpan SocketRequestRetryDelay;
    static constexpr int PublicConfigRequestRetryCount = 2;
    static constexpr double PublicConfigRequestRetryDelay = 1.0;
    static constexpr int PublicConfigRequestTimeoutSeconds = 3;
    static constexpr float OnAppPausedTimeToRestartTheRound = 25.0f;
    static constexpr float OnAppPausedTimeToRestartTheRoundOnPurchase = 120.0f;
    static constexpr float OnAppPausedTimeToRestartTheApplication = 600.0f;
    static const Core::TimeSpan AgoraJoinChannelTimeout;
    static const Core::TimeSpan AgoraLeaveChannelTimeout;
    static const Core::TimeSpan AgoraJoinChannelRetryDelay;
    static const Core::TimeSpan AgoraJoinChannelLoadingDelay;
    static constexpr int AgoraStreamPauseWaitTimer = 60;
    static constexpr float SessionTimeAnalyticsTimeout = 10.0f;
    static constexpr int OnlineCounterUpdateInterval = 3000;
    static constexpr int ChatMessageCooldownSec = 1;
    static constexpr int ChatMessageBanIntervalMs = 1000;
    static constexpr int ChatMessageBanCounter = 2;
    static constexpr int GiftCountdownSec = 10;
    static constexpr float GiftBasicDelaySec = 0.25f;
    static constexpr float WinnerTopDelaySec = 1.0f;
    static constexpr float WinnerCollapseDelaySec = 0.75f;
    static constexpr float WinnerRegularDelaySec = 0.25f;
    static constexpr int WinnerPopupCloseAfterTime = 5;
    static constexpr int PostFtueAutoActionTimeout = 5;
    static constexpr float FlyingTokenFlightDuration = 0.4f;
    static constexpr float FlyingTokenSpawnDelay = 0.1f;
    static constexpr float FlyingTokenSpeedUpDuration = 0.2f;
    static constexpr float FlyingLuckyDaubTokenFlightDuration = 1.0f;
    static constexpr float FlyingAnimalDuration = 1.0f;
    static constexpr float FlyingAnimalSpeedUpFactor = 2.0f;

    // --- Counts and limits
    // ----------------------------------------------------------------------------------
    static constexpr int FlyingTokenToCoinFactor = 250;
    static constexpr int FlyingTokenToDiveVodedFactor = 250;
    static constexpr int FlyingTokenToLuckyCoinsFactor = 50;
    static constexpr int FlyingLeagueTokenFactor = 50;
    static constexpr int FlyingTokenToBingoCreditsFactor = 10;
    static constexpr int FlyingTokenToAutoDaubFactor = 5;
    static constexpr int FlyingTokenToXpFactor = 30;
    static constexpr int MaxFlyingTokensPerVolley = 15;
    static constexpr int WinnerListCount = 25;
    static constexpr int WinnerQueueMaxCount = 10;
    // The nine-cell pattern mask with all nine bits set.
    static constexpr int BlackoutShapeAsInt = 511;
    static constexpr int LastWinnersThreshold = 50;
    static constexpr int AutoDaubUnlockRewardAmount = 1;
    static constexpr int AutoDaubBoosterLifeTime = 60;
    static constexpr int BingoBuddyCardMultiplier = 2;
    static constexpr int PlayerMinNameLength = 3;
    static constexpr int PlayerMaxNameLength = 10;
    static constexpr int HostAppMessageLimit = 2000;
    static constexpr int OnlineCounterMinValue = 10;
    static constexpr float OnlineCounterRandomizationSpread = 0.01f;
    static constexpr int PostFtueRoundThreshold = 25;
    static constexpr std::string_view PostFtueBingoPlace = "bingoPlace";
    static constexpr std::string_view NeedToShowMultiplierDataStorageKey = "NeedToShowMultiplierData";
    static constexpr std::string_view BuyCardsDataStorageKey = "BuyCardsDataStorageKey";

    // --- Texts
    // ----------------------------------------------------------------------------------------------
    static constexpr std::string_view PleaseWaitText = "Please Wait...";
    // Rich-text markup: whoever fills {0} puts the names in through RichText::Escape.
    static constexpr std::string_view YourFriendJoinedTheGame =
        "Your friend <size=120%><b>{0}</b><size=100%> joined the game!";
    static constexpr std::string_view YourFriendsJoinedTheGame =
        "Your friends <size=120%><b>{0}</b><size=100%> joined the game!";
    static constexpr std::string_view AnonymousPlayer = "Anonymous";
    static constexpr std::string_view Attention = "Attention";
    static constexpr std::string_view Success = "Success";
    static constexpr std::string_view Disconnected = "Disconnected";
    static constexpr std::string_view Continue = "Continue";
    static constexpr std::string_view Logout = "Logout";
    static constexpr std::string_view TimerDefaultText = "00:00:00";

    // "TIN LEAGUE" ... "BALLER LEAGUE" for the league types 1 to 7; none for any other value.
    static std::optional<std::string_view> GetLeagueTitleByType(Api::LeaderboardLeagueType type);

    // --- Session state
    // -------------------------------------------------------------------------------------- The cached id;
    // when empty, read from the preferences under "_playerId" (empty when absent) and cached.
    static const std::string& PlayerId();
    // Cached, stored under "_playerId" and the preferences saved before the call returns.
    static void SetPlayerId(std::string playerId);
    static inline std::string CountryCode;
    static inline bool VerifiedEmailAdded = false;
    static inline int VipLevel = 0;
    static inline bool IsFacebookSyncEnabled = false;
    static inline bool IsHostApplication = false;
    static inline bool HasNextRound = false;
    static inline bool RoomClosed = false;
    static inline bool PurchaseDone = false;

    // Server time: the server's clock minus the device's UTC clock, and whether the client's clock
    // follows the server's (the client configuration of each log-in says so).
    static inline Core::TimeSpan DiffServerTimeToLocal{};
    static inline bool UseServerTime = false;
    // DiffServerTimeToLocal becomes the server time minus the device's UTC time; logs "Server time
    // difference is {0}" at info level with the span's standard text.
    static void SetServerTime(Core::DateTime serverUtcTime);

    // Scene name to the addressable scene it is loaded from; empty at start.
    static bool IsAddressableScene(std::string_view sceneName);
    // The mapped name, or the name itself when unmapped.
    static std::string GetAddressableSceneName(std::string_view sceneName);
    // Adds the mapping or replaces the earlier one for that scene.
    static void AddAddressableScene(std::string_view sceneName, std::string_view addressableSceneName);

    static const PlatformPublicClientConfig& GetPlatformPublicClientConfig();
    // Stores the given age gate, or a default one when given none.
    static void SetPlatformPublicClientConfig(std::optional<PlatformPublicClientConfig> config);

    // --- Server-driven configuration (defaults until the first log-in)
    // -------------------------------------- Checks the whole configuration, then applies it in one pass. A
    // configuration that cannot be applied whole (no configuration, no ftue or slots_config, a
    // game_websocket_url that is not an absolute URI, two multipliers with one value) throws
    // InvalidClientConfigException and changes nothing.
    static void SetClientConfig(const Api::ClientConfig* config);

    static const std::optional<std::string>& GameWebSocketUri();
    static const std::string& AgoraChannel();
    static bool SpecificAnalyticsEnabled();
    static bool NameChangeStep();
    // In the order the server listed them; users address entries by position and look them up by value.
    static const std::vector<Api::MultiplierConfigItem>& MultipliersCardsItems();
    static const Api::MultiplierConfigItem* FindMultiplierCardsItem(int multiplier);
    // Installs a new table; an empty one is ignored (an earlier table is never replaced by an empty one), and
    // two items with one multiplier value throw InvalidClientConfigException, leaving the table as it was.
    static void FillMultiplierInformation(const std::vector<Api::MultiplierConfigItem>& items);
    static bool MultiplierHideUntilUnlock();
    static int HideFreeCreditsBannerUntilLvl();
    static const Api::OnboardingFunnelConfig* OnboardingFunnelConfig();
    static const Api::BoosterTutorials* BoosterTutorials();

    static bool IsLeaderboardEnabled();
    static bool IsLeaderboardActive();
    static std::optional<Core::DateTime> NextLeagueDateEnd();
    static int LeagueLevelUnlock();
    static Core::TimeSpan LeagueRewardingTime();
    // The rewarding time kept across log-ins: each call for an ended league whose window has passed adds
    // one minute to it.
    static Core::TimeSpan LeagueDelayedRewardingTime();
    // Logs "Fill Leaderboard Info {0}" first. A non-empty end_date that does not parse reads as no league,
    // with a warning.
    static void FillLeaderboardInformation(const Api::LeaderboardInfo* info);

    static bool IsNeedToShowReferralButton();
    static void SetIsNeedToShowReferralButton(bool show);
    static bool UseV2BonusCodes();
    static const Api::StorePurchaseConfig* StorePurchaseConfig();
    static const Api::SlotsConfig* SlotsConfig();
    static const std::optional<std::vector<Api::GiftItem>>& Gifts();
    static int LobbyBannerPickerDelay();
    static void SetLobbyBannerPickerDelay(int seconds);
    static const Api::VideoBreakConfig* VideoBreakConfig();
    static const Api::PayRules* PayRules();
    static const std::optional<std::vector<Api::FeatureUnlockItem>>& FeaturesUnlocks();
    static bool FeaturesUnlockEnabled();
    static const Api::BingoHallConfig* BingoHallConfig();
    static void SetBingoHallConfig(const Api::BingoHallConfig* config);
    static const Api::LuckyRocketConfig* LuckyRocketConfig();
    static const Api::BingoBuddyConfig* BingoBuddyConfig();

    static bool MomentsEnabled();
    static bool MomentsShadowMode();
    static int MomentsUnlockLevel();
    static void UpdateMomentsConfig(bool enabled, bool shadowMode, int unlockLevel);

    static int RoundsTillLogInPrompt();
    static int RefCodeInviteeRoundsPlayedThreshold();
    static const Api::ReferralConfig* ReferralConfig();
    static void SetReferralConfig(const Api::ReferralConfig* config);
    static bool EmailVerificationEnabled();
    static const std::optional<std::vector<Api::RewardItem>>& LogInPromptReward();
    static const Api::WaitingFlows* WaitingFlows();
    static const std::string& Bundles();
};

}  // namespace Tovak::Framework
