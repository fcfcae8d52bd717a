/*
 * Holds one player's state in memory and exposes it through two interfaces, IPlayerService and
 * IPlayerViewModel, on the same object, so that a change made through one is seen through the
 * other. The state comes in two kinds: plain members fed by the update calls, and an optional
 * record that can be absent. Getters defined inline read the members directly, while the session
 * calls pass straight on to a SessionTimes member. PlayerUpdated() carries no data, so a
 * subscriber has to read the getters again to learn what changed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "app/player/SessionTimes.h"
#include "framework/ADisposableService.h"
#include "framework/contracts/IPlayerService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Subject.h"

namespace Tovak::Core {
class FrameLoop;
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Framework {
class IImageHandle;
class IImageViewModel;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// What the client knows of the logged-in player beyond the inventory: profile, server state, tutorial
// status, unlockable content, and the on-device record (ClientPlayerData) kept under "player/" + the player
// id, so that a server-given id can never name another key of the store. Measures the game and room sessions.
// Main thread only.
class PlayerService final : public Framework::ADisposableService,
                            public Framework::IPlayerService,
                            public IPlayerViewModel {
public:
    static constexpr std::string_view RecordKeyPrefix = "player/";

    PlayerService(std::shared_ptr<Framework::IKeyValueStorage> storage,
                  std::shared_ptr<Framework::IImageViewModel> images, Core::FrameLoop& loop,
                  const Core::IClock& clock);
    ~PlayerService() override;

    // Follows the application's focus for the session times.
    void Initialize() override;
    // Releases the image and ends the game session.
    void Dispose() override;

    // --- The record
    void LoadClientPlayerData() override;
    void SaveClientPlayerData() override;
    ::Tovak::Framework::ClientPlayerData* ClientPlayerData() override {
        // Null while record_ is empty, so callers test the pointer before use. It points into the
        // optional itself: a change made through it alters the record in memory at once, and the
        // pointer dangles once record_ is reset or the service is destroyed.
        return record_ ? &*record_ : nullptr;
    }
    void FirstTimeLoadComplete() override;
    double DayOneTimeStamp() const override;
    int RetentionDaySent() const override;
    void SetRetentionDaySent(int day) override;
    void ResetLogInPrompt() override;
    void SetLogInPromptShown() override;
    void HideGifts(bool isHidden) override;
    bool AreNotificationsInitialized() const override;
    bool AreNotificationsRegistered() const override;
    void SetNotificationsChoice(bool registered) override;
    bool IsInstallNotificationClaimed() const override;
    void SetInstallNotificationClaimed() override;
    int BingoRoundsPlayed() const override;
    void SetInviterInfo(std::string inviterId, bool isUniquePlayer) override;
    bool CanRateShow(const Api::CRMPopup& popup, const std::string& roomId,
                     const std::string& hostId) override;
    void RateShowConfirmed(const std::string& popupId, const std::string& roomId,
                           const std::string& hostId) override;
    void RateShowAppeared(const std::string& popupId, const std::string& roomId,
                          const std::string& hostId) override;

    // --- What the log-in hands over
    void UpdateRefCode(std::string refCode) override;
    void UpdateRewardedVideoLeft(std::int32_t count) override;
    // Stores the answer it is given and does no checking of its own. It raises no playerUpdated_
    // either, so a view sees the new value the next time it calls VerifiedAccount().
    // CheckUserCanStream() works the same way.
    void CheckVerifiedAccount(bool verified) override { verifiedAccount_ = verified; }
    void CheckUserCanStream(bool canStream) override { userCanStream_ = canStream; }
    void UpdatePlayerState(const Api::PlayerState& state) override;
    void UpdateTutorialStatus(const Api::FTUE* tutorial) override;
    void SetUnlockableContent(const std::vector<Api::UnlockableContentItem>& content) override;
    void UnlockContent(Api::ItemId item) override;
    void UpdateUnreadMessages(bool unread) override { needToReadMessages_ = unread; }
    bool NeedToReadMessages() const override { return needToReadMessages_; }

    // --- Sessions
    void SetSessionPause(bool isRunning) override { sessions_.SetSessionPause(isRunning); }
    void SetGameSessionState(bool isActive) override { sessions_.SetGameSessionState(isActive); }
    // The name is taken by value and moved on, so a caller's temporary reaches SessionTimes
    // without a copy.
    void SetRoomSessionState(std::string roomName, bool isActive) override {
        sessions_.SetRoomSessionState(std::move(roomName), isActive);
    }

    // --- The player as views see them
    const Api::FTUE* FtueStatus() const override { return ftueStatus_.get(); }
    Rx::Observable<Rx::Unit> PlayerUpdated() const override { return playerUpdated_; }
    // The reference is to the member, so it shows later changes and is valid only as long as the
    // service. Copy the string to keep a value.
    const std::string& Name() const override { return name_; }
    const std::string& ProfileImageUrl() const override { return profileImageUrl_; }
    Rx::ReadOnlyReactiveProperty<std::string> RefCode() const override { return refCode_; }
    std::shared_ptr<Engine::Sprite> ProfileImage() const override { return profileImage_; }
    Api::ItemId ProfileFrame() const override { return profileFrame_; }
    std::int32_t UnlockableProfileFrame() const override { return unlockableProfileFrame_; }
    Api::ItemId ChatNameplate() const override { return chatNameplate_; }
    // There is no separate flag: the answer follows from usedRefCode_. UpdateUsedRefCode() with a
    // non-empty code turns it to true, and with an empty one back to false.
    bool IsRefCodeUsed() const override { return !usedRefCode_.empty(); }
    const std::string& UsedRefCode() const override { return usedRefCode_; }
    // Null while no state is held. The raw pointer shares no ownership, so it should be fetched
    // again rather than kept across updates.
    const Api::PlayerState* PlayerState() const override { return playerState_.get(); }
    std::int32_t RewardedVideoLeft() const override { return rewardedVideoLeft_; }
    bool VerifiedAccount() const override { return verifiedAccount_; }
    bool UserCanStream() const override { return userCanStream_; }
    bool IsFirstTimeLoading() const override;
    bool IsBadBingoDenied() const override;
    std::int32_t CardPackagesBought() const override;
    void SetCardPackagesBought(std::int32_t count) override;
    std::int32_t RoundsPlayedBeforeLogInPrompt() const override;
    bool IsLogInPromptShown() const override;
    bool IsGiftsHidden() const override;
    void SetLoadingAdditionalContent(bool isLoading) override;
    Rx::Observable<Rx::Unit> WaitForAddressablesLoaded() override;

    void UpdateName(std::string name) override;
    void UpdateUsedRefCode(std::string refCode) override { usedRefCode_ = std::move(refCode); }
    Rx::Observable<Rx::Unit> UpdateProfileImage(std::string imageUri) override;
    void UpdateProfileFrameImage(Api::ItemId frame, std::int32_t unlockableFrame) override;
    void UpdateChatNameplate(Api::ItemId nameplate) override;
    void UpdateBingoRoundsPlayed(const std::vector<std::string>& popupIds, const std::string& gameId,
                                 const std::string& hostId) override;
    void FirstTimeLateRoundJoin(bool nextRound, std::int32_t bingosLeft) override;
    const Api::UnlockableContentItem* GetUnlockableItem(Api::ItemId item) const override;
    // Returned by value, so the caller's list stays as it is when the stored content is replaced
    // later.
    std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLeague(
        Api::LeaderboardLeagueType league) const override;
    std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLevel(std::int32_t level) const override;
    void RoundPlayedBeforeLogInPrompt() override;
    void SetPlayerNameAlreadyChanged() override;

private:
    std::string RecordKey() const;
    // Takes the same three ids as the rate-show calls. The result is a mutable pointer, so a
    // change made through it alters the entry found and not a copy.
    Framework::ClientGameData* FindGame(const std::string& popupId, const std::string& roomId,
                                        const std::string& hostId);
    void ReleaseImage();

    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    std::shared_ptr<Framework::IImageViewModel> images_;
    // The loop and the clock are borrowed, not owned: both must outlive the service.
    Core::FrameLoop& loop_;
    const Core::IClock& clock_;
    // Has no default constructor, so it must be given a frame loop in the initializer list. It
    // keeps that loop by reference as well.
    SessionTimes sessions_;

    bool needToReadMessages_ = false;
    std::string usedRefCode_;
    std::string name_;
    std::string profileImageUrl_;
    std::shared_ptr<Api::PlayerState> playerState_;
    std::int32_t rewardedVideoLeft_ = 0;
    bool verifiedAccount_ = false;
    bool userCanStream_ = false;
    std::shared_ptr<Engine::Sprite> profileImage_;
    Api::ItemId profileFrame_{};
    std::int32_t unlockableProfileFrame_ = 0;
    Api::ItemId chatNameplate_{};
    // An empty optional means that no record is held, which differs from a record with default
    // values. ClientPlayerData() passes this difference on as a null pointer.
    std::optional<::Tovak::Framework::ClientPlayerData> record_;
    // Starts null, and FtueStatus() then returns null too, so views must allow for a player
    // without a tutorial status.
    std::shared_ptr<Api::FTUE> ftueStatus_;
    std::vector<Api::UnlockableContentItem> unlockableContentItems_;
    // Holds a value from the start, so a reader of RefCode() has something to show before the
    // first UpdateRefCode().
    Rx::ReactiveProperty<std::string> refCode_{std::string()};
    Rx::Subject<Rx::Unit> playerUpdated_;
    std::shared_ptr<Framework::IImageHandle> imageHandle_;
    // The int lives on the heap and starts at 0; code that copies the pointer keeps the int alive
    // independently of the service.
    std::shared_ptr<int> additionalContentLoadingRetained_ = std::make_shared<int>(0);
    // Members are destroyed in reverse order, so this connection goes before sessions_ and the
    // other state above it.
    Core::EventConnection focusConnection_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
