/*
 * Stands in for the player service by turning commands into text lines in `calls`, in the order
 * they arrive. Most commands stop there; a few also update the field that a matching getter reads,
 * so code that sets and then asks gets a consistent answer. Plain getters return public fields and
 * leave no line. The player record is the test's to supply and is not changed by the update
 * methods.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IPlayerService.h"

namespace Tovak::Framework {

// Records every call as "Name(arguments)".
class FakePlayerService final : public IPlayerService {
public:
    void LoadClientPlayerData() override { calls.emplace_back("LoadClientPlayerData()"); }
    void SaveClientPlayerData() override { calls.emplace_back("SaveClientPlayerData()"); }
    void UpdateRefCode(std::string refCode) override { calls.push_back("UpdateRefCode(" + refCode + ")"); }
    void UpdateRewardedVideoLeft(std::int32_t count) override {
        calls.push_back("UpdateRewardedVideoLeft(" + std::to_string(count) + ")");
    }
    void CheckVerifiedAccount(bool verified) override {
        // The argument goes into the line, so the call with true reads
        // "CheckVerifiedAccount(true)".
        calls.push_back(Flag("CheckVerifiedAccount", verified));
    }
    void CheckUserCanStream(bool canStream) override {
        calls.push_back(Flag("CheckUserCanStream", canStream));
    }
    void UpdatePlayerState(const Api::PlayerState& /*state*/) override {
        // The state's content is not recorded; the line proves only that the call was made.
        calls.emplace_back("UpdatePlayerState()");
    }
    void UpdateTutorialStatus(const Api::FTUE* tutorial) override {
        // Null is a valid argument with a line of its own, so a test can tell a missing tutorial
        // from a given one.
        calls.emplace_back(tutorial != nullptr ? "UpdateTutorialStatus(FTUE)" : "UpdateTutorialStatus(none)");
    }
    // Logs the argument as passed: "SetSessionPause(true)" means `isRunning` was true.
    void SetSessionPause(bool isRunning) override { calls.push_back(Flag("SetSessionPause", isRunning)); }
    void HideGifts(bool hide) override { calls.push_back(Flag("HideGifts", hide)); }
    void SetGameSessionState(bool isActive) override {
        calls.push_back(Flag("SetGameSessionState", isActive));
    }
    void SetRoomSessionState(std::string roomName, bool isActive) override {
        calls.push_back("SetRoomSessionState(" + roomName + ", " + (isActive ? "true" : "false") + ")");
    }

    void UpdateName(std::string name) override { calls.push_back("UpdateName(" + name + ")"); }
    void UpdateUsedRefCode(std::string refCode) override {
        calls.push_back("UpdateUsedRefCode(" + refCode + ")");
    }
    void UpdateProfileFrameImage(Api::ItemId frame, std::int32_t unlockableFrame) override {
        // Enum values are written as numbers: a frame with value 7 and unlockable frame 2 give
        // "UpdateProfileFrameImage(7, 2)".
        calls.push_back("UpdateProfileFrameImage(" + std::to_string(static_cast<int>(frame)) + ", " +
                        std::to_string(unlockableFrame) + ")");
    }
    void UpdateChatNameplate(Api::ItemId nameplate) override {
        calls.push_back("UpdateChatNameplate(" + std::to_string(static_cast<int>(nameplate)) + ")");
    }
    Rx::Observable<Rx::Unit> UpdateProfileImage(std::string imageUri) override {
        calls.push_back("UpdateProfileImage(" + imageUri + ")");
        // Completes at once, so code waiting for the upload goes straight on.
        return Rx::Observable<>::ReturnUnit();
    }
    void SetUnlockableContent(const std::vector<Api::UnlockableContentItem>& content) override {
        // Tells only empty from filled; the items themselves are not kept.
        calls.push_back(content.empty() ? "SetUnlockableContent(none)" : "SetUnlockableContent(some)");
    }
    void UpdateUnreadMessages(bool unread) override { calls.push_back(Flag("UpdateUnreadMessages", unread)); }
    void ResetLogInPrompt() override { calls.emplace_back("ResetLogInPrompt()"); }
    void SetLogInPromptShown() override { calls.emplace_back("SetLogInPromptShown()"); }
    void FirstTimeLoadComplete() override { calls.emplace_back("FirstTimeLoadComplete()"); }
    double DayOneTimeStamp() const override { return dayOneTimeStamp; }
    int RetentionDaySent() const override { return retentionDaySent; }
    void SetRetentionDaySent(int day) override {
        calls.push_back("SetRetentionDaySent(" + std::to_string(day) + ")");
        // Stored as well as logged, so RetentionDaySent returns the new day from now on.
        retentionDaySent = day;
    }
    bool AreNotificationsInitialized() const override { return notificationsInitialized; }
    bool AreNotificationsRegistered() const override { return notificationsRegistered; }
    // Records that a choice was made as well as what it was: after SetNotificationsChoice(false),
    // AreNotificationsInitialized is true while AreNotificationsRegistered is false.
    void SetNotificationsChoice(bool registered) override {
        calls.push_back(Flag("SetNotificationsChoice", registered));
        notificationsInitialized = true;
        notificationsRegistered = registered;
    }
    bool IsInstallNotificationClaimed() const override { return installNotificationClaimed; }
    void SetInstallNotificationClaimed() override {
        calls.emplace_back("SetInstallNotificationClaimed()");
        // Goes one way: no method here clears it again, so only the test can by setting the field.
        installNotificationClaimed = true;
    }
    int BingoRoundsPlayed() const override { return bingoRoundsPlayed; }

    ::Tovak::Framework::ClientPlayerData* ClientPlayerData() override { return record ? &*record : nullptr; }
    bool NeedToReadMessages() const override { return needToReadMessages; }
    void SetInviterInfo(std::string inviterId, bool isUniquePlayer) override {
        calls.push_back("SetInviterInfo(" + inviterId + ", " + (isUniquePlayer ? "true" : "false") + ")");
    }
    bool CanRateShow(const Api::CRMPopup& /*popup*/, const std::string& roomId,
                     const std::string& hostId) override {
        // Logged although it is a question, so a test can check which room and host were asked
        // about. The popup is left out and the answer is `canRateShow` whatever the arguments.
        calls.push_back("CanRateShow(" + roomId + ", " + hostId + ")");
        return canRateShow;
    }
    void RateShowConfirmed(const std::string& popupId, const std::string& roomId,
                           const std::string& hostId) override {
        // The popup id comes first, then room and host, the same order as in RateShowAppeared; the
        // strings are not quoted, so an empty one leaves a gap between the commas.
        calls.push_back("RateShowConfirmed(" + popupId + ", " + roomId + ", " + hostId + ")");
    }
    void RateShowAppeared(const std::string& popupId, const std::string& roomId,
                          const std::string& hostId) override {
        calls.push_back("RateShowAppeared(" + popupId + ", " + roomId + ", " + hostId + ")");
    }
    void UnlockContent(Api::ItemId item) override {
        calls.push_back("UnlockContent(" + std::to_string(static_cast<int>(item)) + ")");
    }

    std::vector<std::string> calls;
    // ClientPlayerData hands out a pointer into this optional, or null while it is empty. Changes
    // made through the pointer land here for the test to read; resetting the optional ends the
    // pointer's validity.
    std::optional<::Tovak::Framework::ClientPlayerData> record;
    bool needToReadMessages = false;
    bool canRateShow = false;
    double dayOneTimeStamp = 0;
    // Starts below zero, so day 0 still differs from the initial value.
    int retentionDaySent = -1;
    bool notificationsInitialized = false;
    bool notificationsRegistered = false;
    bool installNotificationClaimed = false;
    int bingoRoundsPlayed = 0;

private:
    // Gives the boolean commands one common form. The name is made a std::string first, since two
    // C strings cannot be joined with +.
    static std::string Flag(const char* name, bool value) {
        return std::string(name) + (value ? "(true)" : "(false)");
    }
};

}  // namespace Tovak::Framework
