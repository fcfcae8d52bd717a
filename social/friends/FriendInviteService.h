#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/engine/device/PlatformKind.h"
#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/friends/FriendSystemSaveData.h"

namespace Tovak::Api {
class ReferralTrackGoalInfo;
class ReferralTrackResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAppsFlyerService;
class IFacebookService;
class IFileStorage;
class IGenericPopUpViewModel;
class IImageService;
class IPlayerService;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Native {
class IClipboard;
}  // namespace Tovak::Native

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IPlayerViewModel;
class IRewardViewModel;
class IShareService;
class IShellPopUps;
class ISocialPopUps;

// The referral programme and the friends system of the logged-in player: the inviter's attribution, the
// player's own invite link, the shares, the referral track with its progress and rewards, the friends
// pop-ups, the friendship changes and the friends leaderboard. The chat's bots are answered on the device
// from the save record. A share that no program took shows the player what to pass on, copied to the
// clipboard. Everything it starts ends with it; main thread only.
class FriendInviteService final : public Framework::AService,
                                  public IFriendInviteService,
                                  public IFriendInviteViewModel {
public:
    static constexpr const char* TrackPath = "referral-code/player-referral-track";
    static constexpr const char* AddInviterPath = "referral-code/add-referral-link-inviter";
    static constexpr const char* AddLinkPath = "referral-code/add-referral-link";
    static constexpr const char* InviterInfoPath = "referral-code/inviter-info";
    static constexpr const char* UpdateFriendshipPath = "referral-code/update-friendship-status";
    static constexpr const char* CheckFriendshipPath = "referral-code/check-friendship-status";
    static constexpr const char* LeaderboardPath = "referral-code/get-friends-leaderboard";
    // The app icon attached to a code share, written in the player's data folder.
    static constexpr const char* ShareIconFileName = "corvelbingo.png";
    static constexpr const char* InviteSubject = "Join me in Corvel Bingo!";
    static constexpr const char* InviteText =
        "Come play the world\u2019s only Bingo game with Live Hosts 24/7";
    // A share that no program took: the pop-up's title and message ({0}: why, {1}: what is shown, "link" or
    // "code", {2}: the link or the code), as copied to the clipboard or, without one, to pass on.
    static constexpr const char* UnsharedTitle = "INVITE FRIENDS";
    static constexpr const char* UnsharedCopied = "{0} Your {1} is copied to the clipboard:\n<b>{2}</b>";
    static constexpr const char* UnsharedToPassOn = "{0} Send your friends your {1}:\n<b>{2}</b>";
    static constexpr const char* NoShareSheet = "No share sheet here.";
    static constexpr const char* NoFacebook = "Facebook did not open.";
    static constexpr const char* UnsharedButton = "OK";

    struct Dependencies {
        std::shared_ptr<ISocialPopUps> SocialPopUps;
        std::shared_ptr<IShellPopUps> ShellPopUps;
        std::shared_ptr<Framework::IImageService> Images;
        std::shared_ptr<Net::IApplicationApiService> Api;
        std::shared_ptr<Framework::IFileStorage> Files;
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> LoadingScreen;
        std::shared_ptr<IRewardViewModel> Rewards;
        std::shared_ptr<Framework::IFacebookService> Facebook;
        std::shared_ptr<Framework::IAppsFlyerService> Attribution;
        std::shared_ptr<IPlayerViewModel> PlayerView;
        std::shared_ptr<Framework::IPlayerService> Player;
        std::shared_ptr<IShareService> Share;
        // Where a share no program took is shown; none shows nothing.
        std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
        // Where such a share is copied; none copies nothing.
        std::shared_ptr<Native::IClipboard> Clipboard;
        // Where the shared icon is written; no icon is attached without one.
        std::filesystem::path DataFolder;
        Engine::PlatformKind Platform = Engine::PlatformKind::Other;
    };

    explicit FriendInviteService(Dependencies dependencies);
    ~FriendInviteService() override;

    void Initialize() override;
    void Dispose() override;

    // IFriendInviteService
    Core::Event<>& OnDataUpdated() override { return onDataUpdated_; }
    bool IsReferralSystemEnabled() const override;
    void InviteFriend() override;
    void OpenFriendsPopup(InvitePopupShowTrigger trigger) override;

    // IFriendInviteViewModel
    std::vector<Framework::InventoryItem> InviteFriendReward() const override;
    GoalInfos ReferralTrackGoalInfos() const override;
    std::vector<Api::Friend> FriendRequests() const override;
    std::vector<Api::Friend> SuggestedFriends() const override;
    int InviterLoginReward() const override { return inviterLoginReward_; }
    int EligibilityCriteriaAmount() const override;
    std::string InviterId() const override;
    bool IsUniquePlayer() const override;
    bool HasNewFriends() const override { return hasNewFriends_; }
    bool HasNewFriendsRequestsOrSuggestions() const override { return hasNewFriendsRequestsOrSuggestions_; }
    int NewInvitesCount() const override { return newInvitesCount_; }
    std::vector<Api::RewardItem> GetGoalPayout(Api::ReferralTrackGoalStage stage) const override;
    void SaveShowedInviteProgress() override;
    void SaveShowedInviteProgress(int shownInvites) override;
    Rx::Observable<Rx::Unit> ShowFriendInvitePopUp() override;
    Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger trigger, bool openOnLeaderboard,
                                              bool showImmediately) override;
    Api::InviteStageCompletedInfo GetLastInviteProgress() override;
    Api::InviteStageCompletedInfo GetCurrentInviteProgress() override;
    Rx::Observable<Rx::Unit> CollectReward(Api::ReferralTrackGoalStage stage) override;
    Rx::Observable<Rx::Unit> UpdateInfo() override;
    Rx::Observable<std::shared_ptr<const Api::FriendsLeaderboardResponse>> UpdateLeaderboards(
        int startPosition, int endPosition) override;
    Rx::Observable<bool> UpdateFriendshipStatus(const std::string& friendId,
                                                Api::FriendshipOperation operation) override;
    Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string& friendId) override;
    Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() override;
    void InviteNative() override;
    void InviteFacebook() override;
    void ResetNewFriendsNotification() override { hasNewFriends_ = false; }

    // The share action of the single invite pop-up: the code in the configured share texts.
    void ShareRefCode();

private:
    // Sends the inviter once per service life, when an inviter and a conversion status are known; true
    // when it sent.
    bool SendInviterInfo();
    void GetReferralLink();
    void OnInviteLinkGenerated(const std::string& link);
    const Api::ReferralTrackGoalInfo* FindGoal(Api::ReferralTrackGoalStage stage) const;
    void ApplyTrack(std::shared_ptr<const Api::ReferralTrackResponse> track);
    void SwitchReferralOff(const std::string& error);
    FriendSystemSaveData& SaveData();
    void StoreSaveData();
    Api::InviteStageCompletedInfo GetInviteProgress(int progress) const;
    // The app icon as a PNG in the data folder; empty when there is no icon or it cannot be written.
    std::string WriteShareIcon() const;
    // A share no program took: the link or the code ("link" or "code" the kind) copied to the clipboard and
    // shown with the reason.
    void ShowUnshared(const char* reason, const char* kind, const std::string& shown);
    // The invite buttons' share no program took: the player's link, or the code while there is no link.
    void ShowUnsharedInvite(const char* reason);
    // Shows the transparent loading screen; the function returned hides it, once, while the service lives.
    std::function<void()> ShowLoading();

    Dependencies deps_;
    Core::Event<> onDataUpdated_;
    int inviterLoginReward_ = 0;
    std::string playerReferralLink_;
    bool hasNewFriends_ = false;
    bool hasNewFriendsRequestsOrSuggestions_ = false;
    int newInvitesCount_ = 0;
    std::optional<FriendSystemSaveData> saveData_;
    // The last track fetched; its goals are looked up by stage, the first of a repeated stage counting.
    std::shared_ptr<const Api::ReferralTrackResponse> track_;
    int currentProgressInvites_ = 0;
    bool inviterInfoSend_ = false;
    InvitePopupShowTrigger lastPopupTrigger_ = InvitePopupShowTrigger::BURGER_MENU;
    Core::EventConnection inviteLinkGenerated_;
    Core::EventConnection inviterInfoReceived_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
