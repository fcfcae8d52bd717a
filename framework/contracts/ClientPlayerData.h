#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Tovak::Framework {

// One rate-the-show entry: a prompt in a room with a host.
struct ClientGameData {
    std::string PopUpId;
    std::string HostId;
    std::string RoomId;
    std::int32_t Count = 0;
    bool IsRated = false;
    // UTC, whole seconds.
    Core::DateTime LastShown = Core::DateTime::UnixEpoch();

    friend bool operator==(const ClientGameData&, const ClientGameData&) = default;
};

// The player's record kept on the device: first-time flags, counters and the rate-the-show bookkeeping.
// A new record takes the defaults below; a stored one lacking a key takes the type's zero value.
struct ClientPlayerData {
    // UTC, whole seconds since the Unix epoch.
    double DayOneTimeStamp = 0;
    std::int32_t RetentionDaySent = -1;
    bool JoinedTheGame = false;
    std::int32_t RoundsPlayedBeforeLogInPrompt = 0;
    bool IsLogInPromptShown = false;
    bool IsWelcomePopupShown = false;
    bool IsInviteePopupShown = false;
    bool AreNotificationsInitialized = false;
    bool AreNotificationsRegistered = false;
    bool InstallLocalNotificationSent = false;
    std::int32_t DailyBonusLocalNotificationDaySent = -1;
    std::int32_t DailyBonusLocalNotificationCountSent = 0;
    double DailyBonusLocalNotificationScheduleTimeStamp = -1;
    std::int32_t BingoRoundsPlayed = 0;
    std::int32_t MinigameRoundsPlayed = 0;
    std::int32_t CardPackagesBought = 0;
    bool IsInstallNotificationClaimed = false;
    bool IsFirstTimeLoading = true;
    bool IsFirstTimeRewarding = true;
    bool IsFirstTimeSecondCardWinning = true;
    bool IsFirstTimeLateRoundJoining = true;
    bool IsCards34Seen = false;
    bool IsGiftsHidden = false;
    bool IsEmailSharePopupShown = false;
    std::string InviterId;
    bool IsUniquePlayer = false;
    bool IsReferralPopupShown = false;
    bool IsFirstRealMoneyPurchaseMade = false;
    std::int32_t CrmRateShowTimes = 0;
    std::string CrmRateShowPopUpId;
    // The local calendar date of the last showing, at midnight (unspecified kind).
    Core::DateTime CrmRateShowLastShown =
        Core::DateTime::UnixEpoch().WithKind(Core::DateTimeKind::Unspecified);
    std::vector<ClientGameData> PlayedGames;

    friend bool operator==(const ClientPlayerData&, const ClientPlayerData&) = default;
};

}  // namespace Tovak::Framework
