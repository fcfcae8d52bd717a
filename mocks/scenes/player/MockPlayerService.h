/*
 * Answers both player interfaces from one object, so code that injects either gets a player
 * without a server behind it. Members fall into groups by how they react: refuse, do nothing, log,
 * or answer a default. Since the empty setters store nothing, their matching getters keep giving
 * the default, and a scene must not expect to read back what it set, apart from the card package
 * count.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/ADisposableService.h"
#include "framework/contracts/IPlayerService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The player of the test scenes: no record, no state of the server's, no name or picture; only the count of
// card packages bought is kept. Queries answer their defaults, a few operations log their names, and what
// would load, save or change the player refuses at the call with NotSupportedException (the mock game's
// round reaches none of them: its game state never leaves waiting, so no purchase is a late join, and
// without a server's configuration no log-in prompt is counted).
class MockPlayerService final : public Framework::ADisposableService,
                                public Framework::IPlayerService,
                                public Application::IPlayerViewModel {
public:
    // Public because the refusing helper in the source file, which is not a member, reads the name
    // from here.
    static constexpr Core::ClassTag CallerClass{"MockPlayerService"};
    using Interfaces = Di::Interfaces<Framework::IPlayerService, Application::IPlayerViewModel>;

    void Dispose() override;

    // What would load, save or change the player.
    void LoadClientPlayerData() override;
    void SaveClientPlayerData() override;
    void UpdateRefCode(std::string refCode) override;
    void UpdateRewardedVideoLeft(std::int32_t count) override;
    void CheckVerifiedAccount(bool verified) override;
    void CheckUserCanStream(bool canStream) override;
    void UpdatePlayerState(const Api::PlayerState& state) override;
    void UpdateTutorialStatus(const Api::FTUE* tutorial) override;
    void UpdateName(std::string name) override;
    void UpdateUsedRefCode(std::string refCode) override;
    void UpdateChatNameplate(Api::ItemId nameplate) override;
    // Refuses, unlike UpdateProfileFrameImage below, which accepts the call and ignores it.
    Rx::Observable<Rx::Unit> UpdateProfileImage(std::string imageUri) override;
    void SetUnlockableContent(const std::vector<Api::UnlockableContentItem>& content) override;
    void UpdateUnreadMessages(bool unread) override;
    void ResetLogInPrompt() override;
    void SetLogInPromptShown() override;
    void FirstTimeLoadComplete() override;
    void UnlockContent(Api::ItemId item) override;
    void FirstTimeLateRoundJoin(bool nextRound, std::int32_t bingosLeft) override;
    void RoundPlayedBeforeLogInPrompt() override;

    // Nothing happens.
    void SetSessionPause(bool) override {}
    void SetGameSessionState(bool) override {}
    // Has no effect on IsGiftsHidden(), which answers false even after HideGifts(true).
    void HideGifts(bool) override {}
    void SetRoomSessionState(std::string, bool) override {}
    void UpdateProfileFrameImage(Api::ItemId, std::int32_t) override {}
    void SetInviterInfo(std::string, bool) override {}
    void SetLoadingAdditionalContent(bool) override {}
    void SetRetentionDaySent(int) override {}
    void SetNotificationsChoice(bool) override {}
    // IsInstallNotificationClaimed() goes on answering false after this.
    void SetInstallNotificationClaimed() override {}
    void SetPlayerNameAlreadyChanged() override {}

    // Logged.
    void RateShowConfirmed(const std::string& popupId, const std::string& roomId,
                           const std::string& hostId) override;
    void RateShowAppeared(const std::string& popupId, const std::string& roomId,
                          const std::string& hostId) override;
    void UpdateBingoRoundsPlayed(const std::vector<std::string>& popupIds, const std::string& gameId,
                                 const std::string& hostId) override;

    // Defaults.
    double DayOneTimeStamp() const override { return 0; }
    // Remains -1 whatever SetRetentionDaySent is given.
    int RetentionDaySent() const override { return -1; }
    // There is no record to point to, so callers must handle null; FtueStatus() and PlayerState()
    // ask the same of them.
    Framework::ClientPlayerData* ClientPlayerData() override { return nullptr; }
    bool NeedToReadMessages() const override { return false; }
    bool CanRateShow(const Api::CRMPopup&, const std::string&, const std::string&) override { return false; }
    bool AreNotificationsInitialized() const override { return false; }
    bool AreNotificationsRegistered() const override { return false; }
    bool IsInstallNotificationClaimed() const override { return false; }
    int BingoRoundsPlayed() const override { return 0; }
    const Api::FTUE* FtueStatus() const override { return nullptr; }
    // Neither emits nor completes, so a subscriber hears nothing and code awaiting a first update
    // would wait on. WaitForAddressablesLoaded() is the opposite and answers immediately.
    Rx::Observable<Rx::Unit> PlayerUpdated() const override { return Rx::Observable<>::Never<Rx::Unit>(); }
    // The interface returns a reference, so it needs a string that outlives the call; a temporary
    // here would dangle. The reference is valid as long as this service is.
    const std::string& Name() const override { return none_; }
    const std::string& ProfileImageUrl() const override { return none_; }
    // Subscribers get a real property, but its value stays the empty string, as UpdateRefCode
    // refuses.
    Rx::ReadOnlyReactiveProperty<std::string> RefCode() const override { return refCode_; }
    std::shared_ptr<Engine::Sprite> ProfileImage() const override { return nullptr; }
    Api::ItemId ProfileFrame() const override;
    std::int32_t UnlockableProfileFrame() const override { return 0; }
    Api::ItemId ChatNameplate() const override;
    bool IsRefCodeUsed() const override { return false; }
    const std::string& UsedRefCode() const override { return none_; }
    const Api::PlayerState* PlayerState() const override { return nullptr; }
    std::int32_t RewardedVideoLeft() const override { return 0; }
    bool VerifiedAccount() const override { return false; }
    bool UserCanStream() const override { return false; }
    bool IsFirstTimeLoading() const override { return false; }
    bool IsBadBingoDenied() const override { return false; }
    std::int32_t CardPackagesBought() const override { return cardPackagesBought_; }
    // Stores the count as given, with no range check and no notification; the next
    // CardPackagesBought() returns it.
    void SetCardPackagesBought(std::int32_t count) override { cardPackagesBought_ = count; }
    std::int32_t RoundsPlayedBeforeLogInPrompt() const override { return 0; }
    bool IsLogInPromptShown() const override { return false; }
    bool IsGiftsHidden() const override { return false; }
    Rx::Observable<Rx::Unit> WaitForAddressablesLoaded() override { return Rx::Observable<>::ReturnUnit(); }
    // Finds nothing for any item, the blue frame included, although the two lists below return
    // that frame.
    const Api::UnlockableContentItem* GetUnlockableItem(Api::ItemId) const override { return nullptr; }
    // A new one-item list at every call: the blue frame, locked.
    std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLeague(
        Api::LeaderboardLeagueType) const override;
    std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLevel(std::int32_t) const override;

private:
    // Backs Name(), ProfileImageUrl() and UsedRefCode() together; it is const because a change
    // would show through all three.
    const std::string none_;
    // Disposed in Dispose(), before the base's own disposal.
    Rx::ReactiveProperty<std::string> refCode_{std::string()};
    std::int32_t cardPackagesBought_ = 0;
};

}  // namespace Tovak::Mock
