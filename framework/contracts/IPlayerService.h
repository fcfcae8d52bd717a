#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/ClientPlayerData.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// What the client knows of the logged-in player beyond the inventory, and the play sessions.
class IPlayerService {
public:
    virtual ~IPlayerService() = default;

    virtual void LoadClientPlayerData() = 0;
    // Writes the local player record; nothing without one.
    virtual void SaveClientPlayerData() = 0;
    virtual void UpdateRefCode(std::string refCode) = 0;
    virtual void UpdateRewardedVideoLeft(std::int32_t count) = 0;
    virtual void CheckVerifiedAccount(bool verified) = 0;
    virtual void CheckUserCanStream(bool canStream) = 0;
    virtual void UpdatePlayerState(const Api::PlayerState& state) = 0;
    // None clears the tutorial status.
    virtual void UpdateTutorialStatus(const Api::FTUE* tutorial) = 0;
    virtual void SetSessionPause(bool isRunning) = 0;
    virtual void SetGameSessionState(bool isActive) = 0;
    // Stores the hide-gifts choice and saves.
    virtual void HideGifts(bool hide) = 0;
    virtual void SetRoomSessionState(std::string roomName, bool isActive) = 0;

    // What a log-in hands over from its reply, in this order after the player state.
    virtual void UpdateName(std::string name) = 0;
    // The referral code the player gave at log-in.
    virtual void UpdateUsedRefCode(std::string refCode) = 0;
    virtual void UpdateProfileFrameImage(Api::ItemId frame, std::int32_t unlockableFrame) = 0;
    virtual void UpdateChatNameplate(Api::ItemId nameplate) = 0;
    // Starts loading the picture at once; the stream completes when the load has ended (a log-in does not
    // wait for it).
    virtual Rx::Observable<Rx::Unit> UpdateProfileImage(std::string imageUri) = 0;
    virtual void SetUnlockableContent(const std::vector<Api::UnlockableContentItem>& content) = 0;
    virtual void UpdateUnreadMessages(bool unread) = 0;
    // The log-in prompt starts over (a guest), or counts as shown (a social account).
    virtual void ResetLogInPrompt() = 0;
    virtual void SetLogInPromptShown() = 0;
    // The record's first load is over (the tutorial is finished).
    virtual void FirstTimeLoadComplete() = 0;
    // The record's "DayOneTimeStamp" (UTC, whole seconds since the Unix epoch) and "RetentionDaySent" (-1
    // before the first report); SetRetentionDaySent changes the record, SaveClientPlayerData writes it.
    virtual double DayOneTimeStamp() const = 0;
    virtual int RetentionDaySent() const = 0;
    virtual void SetRetentionDaySent(int day) = 0;

    // The record loaded at the last log-in; none before it. Changes reach the device with the next save.
    virtual ::Tovak::Framework::ClientPlayerData* ClientPlayerData() = 0;
    virtual bool NeedToReadMessages() const = 0;
    virtual void SetInviterInfo(std::string inviterId, bool isUniquePlayer) = 0;
    // Whether the rate-the-show prompt may show now for the room and host.
    virtual bool CanRateShow(const Api::CRMPopup& popup, const std::string& roomId,
                             const std::string& hostId) = 0;
    virtual void RateShowConfirmed(const std::string& popupId, const std::string& roomId,
                                   const std::string& hostId) = 0;
    virtual void RateShowAppeared(const std::string& popupId, const std::string& roomId,
                                  const std::string& hostId) = 0;
    // Marks the item's first unlockable entry unlocked (gifts, avatar frames and nameplates only).
    virtual void UnlockContent(Api::ItemId item) = 0;
    // The record's push choice: whether one was made (or given), and whether it was "registered".
    virtual bool AreNotificationsInitialized() const = 0;
    virtual bool AreNotificationsRegistered() const = 0;
    // Records a choice (both flags); SaveClientPlayerData writes it.
    virtual void SetNotificationsChoice(bool registered) = 0;
    // The install-bonus notification has been used.
    virtual bool IsInstallNotificationClaimed() const = 0;
    virtual void SetInstallNotificationClaimed() = 0;
    virtual int BingoRoundsPlayed() const = 0;
};

}  // namespace Tovak::Framework
