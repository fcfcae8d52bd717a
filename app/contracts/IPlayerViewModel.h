#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Api {
enum LeaderboardLeagueType : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The player as views and features see them: profile, server state, the local record's values, and the
// bookkeeping of rounds played.
class IPlayerViewModel {
public:
    virtual ~IPlayerViewModel() = default;

    // The tutorial status; before a log-in one with the tutorial enabled, none when a log-in gave none.
    virtual const Api::FTUE* FtueStatus() const = 0;
    // Fires when the name, image or frame change.
    virtual Rx::Observable<Rx::Unit> PlayerUpdated() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& ProfileImageUrl() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<std::string> RefCode() const = 0;
    virtual std::shared_ptr<Engine::Sprite> ProfileImage() const = 0;
    virtual Api::ItemId ProfileFrame() const = 0;
    virtual std::int32_t UnlockableProfileFrame() const = 0;
    virtual Api::ItemId ChatNameplate() const = 0;
    virtual bool IsRefCodeUsed() const = 0;
    virtual const std::string& UsedRefCode() const = 0;
    // None before the first log-in.
    virtual const Api::PlayerState* PlayerState() const = 0;
    virtual std::int32_t RewardedVideoLeft() const = 0;
    virtual bool VerifiedAccount() const = 0;
    virtual bool UserCanStream() const = 0;
    virtual bool IsFirstTimeLoading() const = 0;
    virtual bool IsBadBingoDenied() const = 0;
    virtual std::int32_t CardPackagesBought() const = 0;
    // Stores and saves the count (nothing without a record).
    virtual void SetCardPackagesBought(std::int32_t count) = 0;
    virtual std::int32_t RoundsPlayedBeforeLogInPrompt() const = 0;
    virtual bool IsLogInPromptShown() const = 0;
    virtual bool IsGiftsHidden() const = 0;

    // True counts one more load of additional content, false one less (never below none).
    virtual void SetLoadingAdditionalContent(bool isLoading) = 0;
    // Completes, once, on the first frame without additional content loading.
    virtual Rx::Observable<Rx::Unit> WaitForAddressablesLoaded() = 0;

    virtual void UpdateName(std::string name) = 0;
    virtual void UpdateUsedRefCode(std::string refCode) = 0;
    virtual Rx::Observable<Rx::Unit> UpdateProfileImage(std::string imageUri) = 0;
    virtual void UpdateProfileFrameImage(Api::ItemId frame, std::int32_t unlockableFrame) = 0;
    virtual void UpdateChatNameplate(Api::ItemId nameplate) = 0;
    // Counts a round played, per rate-the-show prompt with its room and host, and saves the record.
    virtual void UpdateBingoRoundsPlayed(const std::vector<std::string>& popupIds, const std::string& gameId,
                                         const std::string& hostId) = 0;
    // Reports the player's first late join of a round, once.
    virtual void FirstTimeLateRoundJoin(bool nextRound, std::int32_t bingosLeft) = 0;

    // The first unlockable entry of the item; none when there is none.
    virtual const Api::UnlockableContentItem* GetUnlockableItem(Api::ItemId item) const = 0;
    virtual std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLeague(
        Api::LeaderboardLeagueType league) const = 0;
    virtual std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLevel(std::int32_t level) const = 0;
    virtual void RoundPlayedBeforeLogInPrompt() = 0;
    // After the one free name change: sets player_name_already_changed in the kept server state.
    virtual void SetPlayerNameAlreadyChanged() = 0;
    virtual void SetLogInPromptShown() = 0;
};

}  // namespace Tovak::Application
