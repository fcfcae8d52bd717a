/*
 * Declares a plain value whose initialisers are what Config reports before the first log-in.
 * Config's getters read the one live instance behind ServerDriven(), and its setters change that
 * instance in place. A log-in instead copies it, fills the copy and moves it back.
 */
#pragma once

// Inside the framework only: the server-driven entries of Config, kept as one value so that a client
// configuration is checked into a new value and installed whole.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "protocol/common/BingoBuddyConfig.pb.h"
#include "protocol/common/BingoHallConfig.pb.h"
#include "protocol/common/BoosterTutorials.pb.h"
#include "protocol/common/FeatureUnlockItem.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/LuckyRocketConfig.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PayRules.pb.h"
#include "protocol/common/ReferralConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "protocol/common/StorePurchaseConfig.pb.h"
#include "protocol/common/VideoBreakConfig.pb.h"
#include "protocol/common/WaitingFlows.pb.h"

namespace Tovak::Framework {

// Must stay copyable, since each log-in starts from a copy of the live value. An optional entry is
// empty until something sets it, which keeps "not received" apart from "received but empty".
struct ServerDrivenConfig {
    ServerDrivenConfig();

    std::optional<std::string> GameWebSocketUri;
    std::string AgoraChannel = "live";
    bool SpecificAnalyticsEnabled = false;
    bool NameChangeStep = false;
    // Never empty: one ×1 entry before the first log-in.
    std::vector<Api::MultiplierConfigItem> MultipliersCardsItems;
    bool MultiplierHideUntilUnlock = false;
    int HideFreeCreditsBannerUntilLvl = 0;
    std::optional<Api::OnboardingFunnelConfig> OnboardingFunnelConfig;
    std::optional<Api::BoosterTutorials> BoosterTutorials;

    bool IsLeaderboardEnabled = false;
    bool IsLeaderboardActive = false;
    // Once filled, holds the league's end in UTC, or a time one day before the fill when there is
    // no usable end.
    std::optional<Core::DateTime> NextLeagueDateEnd;
    int LeagueLevelUnlock = 0;
    Core::TimeSpan LeagueRewardingTime = Core::TimeSpan::Zero();
    // Memory between league fills: it grows by a minute on each fill made after the reward time
    // has passed, and LeagueRewardingTime follows it.
    Core::TimeSpan DelayedRewardingTime = Core::TimeSpan::Zero();

    bool IsNeedToShowReferralButton = false;
    bool UseV2BonusCodes = false;
    std::optional<Api::StorePurchaseConfig> StorePurchaseConfig;
    std::optional<Api::SlotsConfig> SlotsConfig;
    std::optional<std::vector<Api::GiftItem>> Gifts;
    int LobbyBannerPickerDelay = 5;
    std::optional<Api::VideoBreakConfig> VideoBreakConfig;
    std::optional<Api::PayRules> PayRules;
    std::optional<std::vector<Api::FeatureUnlockItem>> FeaturesUnlocks;
    bool FeaturesUnlockEnabled = false;
    std::optional<Api::BingoHallConfig> BingoHallConfig;
    std::optional<Api::LuckyRocketConfig> LuckyRocketConfig;
    std::optional<Api::BingoBuddyConfig> BingoBuddyConfig;

    bool MomentsEnabled = false;
    bool MomentsShadowMode = false;
    // Keeps its last value when a log-in carries no moments configuration.
    int MomentsUnlockLevel = 0;
    int RoundsTillLogInPrompt = 0;
    int RefCodeInviteeRoundsPlayedThreshold = 0;
    std::optional<Api::ReferralConfig> ReferralConfig;
    bool EmailVerificationEnabled = false;
    std::optional<std::vector<Api::RewardItem>> LogInPromptReward;
    std::optional<Api::WaitingFlows> WaitingFlows;
    // Stays as first set: a log-in fills it only while it is empty.
    std::string Bundles;
};

// The live entries.
ServerDrivenConfig& ServerDriven();

}  // namespace Tovak::Framework
