/*
 * Turns attribution events, server replies and player taps into the referral state that the view
 * reads. A fetched track goes from UpdateInfo through ApplyTrack, which caches it with a few
 * derived fields and raises the update event; the getters then read the cache, and give empty
 * lists or zeros until the first track arrives. Progress counts are compared with the last shown
 * count, kept in a lazily loaded save record. Callbacks that touch the service hold a liveness
 * token and check it first, while subscriptions made here go to DisposeWithService. Loading
 * screens are hidden by a function that acts once.
 */
#include "social/friends/FriendInviteService.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/IShareService.h"
#include "app/contracts/popups/IShellPopUps.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/storage/IFileStorage.h"
#include "net/BaseClientConfig.h"
#include "net/IApplicationApiService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/ExceptionText.h"
#include "platform/engine/ui/RichText.h"
#include "platform/logging/GlobalContext.h"
#include "platform/native/IClipboard.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/ReferralConfig.pb.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

// Context keys named in the invite pop-up's analytics events. The close key is also a flag in the
// global context: InviteFriend sets it to false before the pop-up shows and ShareRefCode turns it
// to true, so at the close event it tells whether a share was started.
constexpr const char* OpenActionKey = "invite_friend_open_action";
constexpr const char* CloseActionKey = "invite_friend_close_action";

// The share texts are the server's: a text that is no valid format goes as it stands.
std::string WithCode(const std::string& format, const std::string& code) {
    // Server text must not be able to stop a share. With the code AB12, "Use {0}" becomes "Use
    // AB12", while a malformed text is returned unformatted and the share goes on.
    try {
        return Core::Format(format, code);
    } catch (const std::exception&) {
        Log::Warn("FriendInviteService: a share text is no valid format; it goes as it stands");
        return format;
    }
}

}  // namespace

FriendInviteService::FriendInviteService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

// The tokens go dead before the members are torn down, so a callback that still arrives during or
// after destruction finds its token dead and leaves the members alone.
FriendInviteService::~FriendInviteService() {
    alive_.Kill();
}

void FriendInviteService::Initialize() {
    AService::Initialize();
    const Core::LivenessToken alive = alive_.Token();
    // Connected before anything here asks for a link, because GetReferralLink gets its answer
    // through this event and not as a return value.
    inviteLinkGenerated_ =
        deps_.Attribution->OnInviteLinkGenerated().Connect([this, alive](const std::string& link) {
            if (alive.IsAlive()) {
                OnInviteLinkGenerated(link);
            }
        });
    // The inviter may not be known yet at start, so a first try that sends nothing waits for the
    // attribution event. The handler stays connected until a try succeeds, then disconnects
    // itself. Whether the referral system is enabled is checked once, here, and not again in the
    // handler.
    if (IsReferralSystemEnabled() && !SendInviterInfo()) {
        inviterInfoReceived_ = deps_.Attribution->OnInviterInfoReceived().Connect([this, alive] {
            if (alive.IsAlive() && SendInviterInfo()) {
                inviterInfoReceived_.Disconnect();
            }
        });
    }
}

// Both events are cut before the base class disposes: their handlers add new requests to
// DisposeWithService, which should not happen once the service is being closed.
void FriendInviteService::Dispose() {
    inviteLinkGenerated_.Disconnect();
    inviterInfoReceived_.Disconnect();
    AService::Dispose();
}

// --- Values read through ---

bool FriendInviteService::IsReferralSystemEnabled() const {
    // Read anew on each call, so a change of the config counts from the next call on. A missing
    // config means switched off.
    const Api::ReferralConfig* config = Framework::Config::ReferralConfig();
    return config != nullptr && config->is_enabled();
}

int FriendInviteService::EligibilityCriteriaAmount() const {
    const Api::ReferralConfig* config = Framework::Config::ReferralConfig();
    return config != nullptr ? config->eligibility_criteria_amount() : 0;
}

std::vector<Framework::InventoryItem> FriendInviteService::InviteFriendReward() const {
    const std::shared_ptr<const Net::BaseClientConfig> config = deps_.Api->BaseClientConfig();
    return config != nullptr ? config->FriendInviteReward : std::vector<Framework::InventoryItem>{};
}

std::string FriendInviteService::InviterId() const {
    return deps_.Attribution->InviterId();
}

// Needs a known inviter and, except on Android, a non-organic install. An organic Android player
// with an inviter gives true; the same player on another platform gives false.
bool FriendInviteService::IsUniquePlayer() const {
    const bool nonOrganic =
        deps_.Attribution->PlayerConversionStatus() == Framework::ConversionStatus::NonOrganic;
    return (nonOrganic || deps_.Platform == Engine::PlatformKind::Android) && !InviterId().empty();
}

// Returns copies, so the caller's list stays valid when ApplyTrack replaces the track.
std::vector<Api::Friend> FriendInviteService::FriendRequests() const {
    return track_ != nullptr
               ? std::vector<Api::Friend>(track_->friend_requests().begin(), track_->friend_requests().end())
               : std::vector<Api::Friend>{};
}

std::vector<Api::Friend> FriendInviteService::SuggestedFriends() const {
    return track_ != nullptr ? std::vector<Api::Friend>(track_->suggested_friends().begin(),
                                                        track_->suggested_friends().end())
                             : std::vector<Api::Friend>{};
}

IFriendInviteViewModel::GoalInfos FriendInviteService::ReferralTrackGoalInfos() const {
    GoalInfos goals;
    if (track_ != nullptr) {
        for (const Api::ReferralTrackGoalInfo& goal : track_->goals_info()) {
            // try_emplace keeps the first goal of a stage and ignores later ones, which matches
            // the forward search in FindGoal. The two must agree, or the goals shown and the
            // payout looked up would differ.
            goals.try_emplace(goal.goal_stage(), goal);
        }
    }
    return goals;
}

// The pointer leads into the current track and is valid only while that track is held; copy what
// is needed before any step that may let ApplyTrack run.
const Api::ReferralTrackGoalInfo* FriendInviteService::FindGoal(Api::ReferralTrackGoalStage stage) const {
    if (track_ == nullptr) {
        return nullptr;
    }
    for (const Api::ReferralTrackGoalInfo& goal : track_->goals_info()) {
        if (goal.goal_stage() == stage) {
            return &goal;
        }
    }
    return nullptr;
}

std::vector<Api::RewardItem> FriendInviteService::GetGoalPayout(Api::ReferralTrackGoalStage stage) const {
    const Api::ReferralTrackGoalInfo* goal = FindGoal(stage);
    return goal != nullptr ? std::vector<Api::RewardItem>(goal->payout().begin(), goal->payout().end())
                           : std::vector<Api::RewardItem>{};
}

// --- Inviter attribution and the player's own link ---

bool FriendInviteService::SendInviterInfo() {
    const std::string inviterId = InviterId();
    // False covers three cases: already sent, no inviter id, or no conversion status yet. In the
    // last two nothing has been marked, so a later call can still send.
    if (inviterInfoSend_ || inviterId.empty() ||
        deps_.Attribution->PlayerConversionStatus() == Framework::ConversionStatus::None) {
        return false;
    }
    // Set before the request goes out, so a second call cannot send twice. A failed request is
    // logged and leaves the flag set, so it is not tried again.
    inviterInfoSend_ = true;
    const bool nonOrganic =
        deps_.Attribution->PlayerConversionStatus() == Framework::ConversionStatus::NonOrganic;
    Api::AssignInviterRequest request;
    request.set_inviter_player_id(inviterId);
    // The same rule as IsUniquePlayer; the inviter id is already known to be non-empty here. The
    // analytics flag and the player record get the bare non-organic value instead, so an organic
    // Android player is sent as unique with user_flag false.
    request.set_is_unique_player(nonOrganic || deps_.Platform == Engine::PlatformKind::Android);
    AnalyticsEvent::Send(AnalyticsHook::ref_invitee_link_used,
                         AnalyticsData{{"inviter_user_id", inviterId}, {"user_flag", nonOrganic}});
    deps_.Player->SetInviterInfo(inviterId, nonOrganic);
    // These callbacks capture nothing of the service, so they need no liveness token.
    DisposeWithService->Add(deps_.Api
                                ->SendApiRequest<Api::AssignInviterResponse>(AddInviterPath, request,
                                                                             Framework::HttpApiMethod::POST)
                                .Subscribe([](const auto&) {},
                                           [](std::exception_ptr error) {
                                               Log::Warn(
                                                   "FriendInviteService: the inviter was not recorded: " +
                                                   Core::ExceptionMessage(error));
                                           },
                                           [] {}));
    return true;
}

// Asks for a link only while none is held. The result comes later, through OnInviteLinkGenerated.
void FriendInviteService::GetReferralLink() {
    if (playerReferralLink_.empty()) {
        deps_.Attribution->GenerateUserInviteLink();
    }
}

void FriendInviteService::OnInviteLinkGenerated(const std::string& link) {
    // The first link wins. One that came with the track, or was generated earlier, is not
    // replaced, and an empty link is not stored, so a later one can still be taken.
    if (!playerReferralLink_.empty() || link.empty()) {
        return;
    }
    // Stored before the server is told, so the invite buttons can use the link even if recording
    // it fails.
    playerReferralLink_ = link;
    Api::AddReferralLinkRequest request;
    request.set_link(link);
    DisposeWithService->Add(deps_.Api
                                ->SendApiRequest<Api::AddReferralLinkResponse>(AddLinkPath, request,
                                                                               Framework::HttpApiMethod::POST)
                                .Subscribe([](const auto&) {},
                                           [](std::exception_ptr error) {
                                               Log::Warn(
                                                   "FriendInviteService: the invite link was not recorded: " +
                                                   Core::ExceptionMessage(error));
                                           },
                                           [] {}));
}

// --- The track ---

Rx::Observable<Rx::Unit> FriendInviteService::UpdateInfo() {
    const Core::LivenessToken alive = alive_.Token();
    // Deferred, so the checks and the request happen at subscription and not at the call, and each
    // subscription sends its own request. When the system is switched off the result is still one
    // unit, without a request, so chained steps go on.
    return Rx::Observable<>::Defer([this, alive]() -> Rx::Observable<Rx::Unit> {
        if (!alive.IsAlive() || !IsReferralSystemEnabled()) {
            return Rx::Observable<>::ReturnUnit();
        }
        return deps_.Api->SendApiRequest<Api::ReferralTrackResponse>(TrackPath, Framework::HttpApiMethod::GET)
            .Select([this, alive](const std::shared_ptr<Api::ReferralTrackResponse>& reply) {
                // An empty reply keeps the old track and raises no update, yet still yields a
                // unit.
                if (alive.IsAlive() && reply != nullptr) {
                    ApplyTrack(reply);
                }
                return Rx::Unit();
            })
            .template Catch<Framework::HttpApiErrorException>(
                [this, alive](const Framework::HttpApiErrorException& error) -> Rx::Observable<Rx::Unit> {
                    if (alive.IsAlive()) {
                        SwitchReferralOff(error.what());
                    }
                    return Rx::Observable<>::ReturnUnit();
                });
    });
}

// The track must not be null. Everything derived from it is set before the update event is raised,
// since listeners read the getters in their handlers.
void FriendInviteService::ApplyTrack(std::shared_ptr<const Api::ReferralTrackResponse> track) {
    track_ = std::move(track);
    currentProgressInvites_ = track_->current_invites_counter();
    // Only the first payout entry counts; with no payout the reward is 0.
    inviterLoginReward_ =
        track_->inviter_login_reward_payout().empty() ? 0 : track_->inviter_login_reward_payout(0).amount();
    playerReferralLink_ = track_->player_referral_link();
    FriendSystemSaveData& save = SaveData();
    // A count below the saved one would make the number of new invites negative. With 4 saved and
    // 7 now, 3 are new; with 4 saved and 2 now, the saved count drops to 0 and 2 are new.
    if (currentProgressInvites_ < save.LastShownProgressInvites) {
        // The server has started the track again; the file keeps the old count until the next save.
        save.LastShownProgressInvites = 0;
    }
    hasNewFriends_ = track_->has_new_friends();
    hasNewFriendsRequestsOrSuggestions_ = track_->has_new_friends_opportunities();
    newInvitesCount_ = currentProgressInvites_ - save.LastShownProgressInvites;
    onDataUpdated_.Raise();
    // The track's link has just replaced the held one and may be empty; then a new link is asked
    // for.
    GetReferralLink();
}

void FriendInviteService::SwitchReferralOff(const std::string& error) {
    Log::Warn("FriendInviteService: Error while updating info " + error);
    Api::ReferralConfig off;
    // Starts from the current config, so its other values, such as the eligibility amount, are
    // carried over and only the switch changes. Without a config the rest keeps the message
    // defaults.
    if (const Api::ReferralConfig* config = Framework::Config::ReferralConfig()) {
        off = *config;
    }
    off.set_is_enabled(false);
    Framework::Config::SetReferralConfig(&off);
    onDataUpdated_.Raise();
}

Api::InviteStageCompletedInfo FriendInviteService::GetInviteProgress(int progress) const {
    // A lasting empty list of the same type lets the conditional below pass a reference, so the
    // track's goals are not copied and progress can be worked out before a track exists.
    static const google::protobuf::RepeatedPtrField<Api::ReferralTrackGoalInfo> NoGoals;
    return Api::InviteStageCompletedInfo::GetInviteProgress(
        track_ != nullptr ? track_->goals_info() : NoGoals, progress);
}

// Not const, because SaveData may load the record on first use.
Api::InviteStageCompletedInfo FriendInviteService::GetLastInviteProgress() {
    return GetInviteProgress(SaveData().LastShownProgressInvites);
}

Api::InviteStageCompletedInfo FriendInviteService::GetCurrentInviteProgress() {
    return GetInviteProgress(currentProgressInvites_);
}

void FriendInviteService::SaveShowedInviteProgress() {
    SaveShowedInviteProgress(currentProgressInvites_);
}

void FriendInviteService::SaveShowedInviteProgress(int shownInvites) {
    // Keeps the shown count between 0 and the current count. With 5 current, 9 is stored as 5 and
    // leaves 0 new; 3 is stored as 3 and leaves 2 new. The inner max keeps the upper bound from
    // falling below 0, since std::clamp is undefined when its bounds are reversed.
    const int shown = std::clamp(shownInvites, 0, std::max(currentProgressInvites_, 0));
    SaveData().LastShownProgressInvites = shown;
    StoreSaveData();
    newInvitesCount_ = currentProgressInvites_ - shown;
    onDataUpdated_.Raise();
}

// Loads the record at first use and hands out the same object from then on; a missing record
// starts with defaults. Changes made through the reference stay in memory until StoreSaveData
// writes them.
FriendSystemSaveData& FriendInviteService::SaveData() {
    if (!saveData_) {
        saveData_ = deps_.Files->Load<FriendSystemSaveData>(FriendSystemSaveData::Key)
                        .value_or(FriendSystemSaveData{});
    }
    return *saveData_;
}

void FriendInviteService::StoreSaveData() {
    deps_.Files->Store(FriendSystemSaveData::Key, SaveData());
}

std::function<void()> FriendInviteService::ShowLoading() {
    deps_.LoadingScreen->SetLoadingScreenActive(true);
    // Copies of the returned function share this flag, so whichever runs first hides the screen
    // and the others do nothing. Callers rely on this and pass the same function to several steps
    // of one chain.
    auto shown = std::make_shared<bool>(true);
    return [this, alive = alive_.Token(), shown] {
        if (alive.IsAlive() && std::exchange(*shown, false)) {
            deps_.LoadingScreen->SetLoadingScreenActive(false);
        }
    };
}

// --- Track rewards ---

Rx::Observable<Rx::Unit> FriendInviteService::CollectReward(Api::ReferralTrackGoalStage stage) {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, stage]() -> Rx::Observable<Rx::Unit> {
        if (!alive.IsAlive()) {
            return Rx::Observable<>::Empty();
        }
        const Api::ReferralTrackGoalInfo* goal = FindGoal(stage);
        // The id is copied out now, because the track may be replaced while the rewards are being
        // fetched.
        const std::string goalRewardId = goal != nullptr ? goal->reward_id() : std::string();
        auto hide = ShowLoading();
        // The chain holds the rewards object itself, so the steps below do not need the service to
        // be alive.
        std::shared_ptr<IRewardViewModel> rewards = deps_.Rewards;
        return rewards->FetchRewards()
            .ContinueWith([rewards, goalRewardId](const Rx::Unit&) -> Rx::Observable<Rx::Unit> {
                const std::vector<IRewardViewModel::Reward> pending =
                    rewards->GetBonusRewardsByType(Api::referral_track_reward);
                std::vector<Rx::Observable<Rx::Unit>> collections;
                bool unknown = false;
                for (const IRewardViewModel::Reward& reward : pending) {
                    if (reward == nullptr) {
                        continue;
                    }
                    // Only the reward that belongs to the asked stage is collected. If the goal's
                    // reward is A and both A and B are pending, A is collected, B is left alone
                    // and one warning is logged.
                    if (reward->reward_id() != goalRewardId) {
                        unknown = true;
                    } else {
                        collections.push_back(rewards->CollectBonusReward(reward, nullptr));
                    }
                }
                if (unknown) {
                    Log::Warn("FriendInviteService, track reward claimed that client was not aware of");
                }
                // With nothing pending the subscriber gets one unit. Rewards that are pending but
                // do not match leave an empty merge, which completes without a value.
                if (pending.empty()) {
                    return Rx::Observable<>::ReturnUnit();
                }
                return Rx::Observable<>::Merge(std::move(collections));
            })
            .Do([hide](const Rx::Unit&) { hide(); })
            .Catch([](std::exception_ptr error) {
                Log::Error("CollectReward: Error while collecting reward " + Core::ExceptionMessage(error));
                return Rx::Observable<>::Empty();
            })
            .DoOnCancelOrTerminate(hide);
    });
}

// --- Pop-ups ---

Rx::Observable<Rx::Unit> FriendInviteService::ShowFriendsPopUp(InvitePopupShowTrigger trigger,
                                                               bool openOnLeaderboard, bool showImmediately) {
    // Noted at the call, before the check and before any subscription; the invite buttons later
    // report it as their trigger.
    lastPopupTrigger_ = trigger;
    if (!IsReferralSystemEnabled()) {
        return Rx::Observable<>::ReturnUnit();
    }
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, trigger, openOnLeaderboard,
                                    showImmediately]() -> Rx::Observable<Rx::Unit> {
        if (!alive.IsAlive()) {
            return Rx::Observable<>::Empty();
        }
        auto hide = ShowLoading();
        // Held by the chain, so the steps after the update use the pop-ups without going through
        // the service.
        std::shared_ptr<ISocialPopUps> popUps = deps_.SocialPopUps;
        return UpdateInfo()
            .ContinueWith([hide, popUps, trigger, openOnLeaderboard, showImmediately](const Rx::Unit&) {
                // The loading screen goes before the pop-up is opened, so it does not stay up over
                // it. The later hide is then a no-op.
                hide();
                AnalyticsEvent::Send(
                    AnalyticsHook::invite_popup,
                    AnalyticsData{{"trigger", std::string(ToString(trigger))},
                                  {"friend_source", openOnLeaderboard ? "leaderboard_tab" : "friends_tab"}});
                return popUps->ShowFriendsPopUp(openOnLeaderboard, showImmediately);
            })
            .Catch([hide](std::exception_ptr error) {
                Log::Error("ShowFriendInvitePopUp: Error while showing friend invite popup " +
                           Core::ExceptionMessage(error));
                hide();
                return Rx::Observable<>::Empty();
            })
            .DoOnCancelOrTerminate(hide);
    });
}

void FriendInviteService::OpenFriendsPopup(InvitePopupShowTrigger trigger) {
    DisposeWithService->Add(ShowFriendsPopUp(trigger, false, false).Subscribe([](const Rx::Unit&) {}));
}

Rx::Observable<Rx::Unit> FriendInviteService::ShowFriendInvitePopUp() {
    const Core::LivenessToken alive = alive_.Token();
    // The code and the reward are read at the call, not at subscription. The share action can run
    // much later, hence the liveness check.
    return deps_.ShellPopUps->ShowFriendInvitePopUp(deps_.PlayerView->RefCode().Value(), InviteFriendReward(),
                                                    [this, alive] {
                                                        if (alive.IsAlive()) {
                                                            ShareRefCode();
                                                        }
                                                    });
}

void FriendInviteService::InviteFriend() {
    AnalyticsEvent::Send(AnalyticsHook::friend_invite_popup_open, std::vector<std::string>{OpenActionKey});
    // Must come before the pop-up is shown, or a true left from an earlier share would count for
    // this one.
    Logging::GlobalContext::Set(CloseActionKey, false);
    DisposeWithService->Add(ShowFriendInvitePopUp().Subscribe([](const Rx::Unit&) {
        AnalyticsEvent::Send(AnalyticsHook::friend_invite_popup_closed,
                             std::vector<std::string>{OpenActionKey, CloseActionKey});
    }));
}

// --- Shares ---

void FriendInviteService::ShareRefCode() {
    const std::shared_ptr<const Net::BaseClientConfig> config = deps_.Api->BaseClientConfig();
    // A share config equal to the default counts as not set up: nothing is shared, no event is
    // sent and the close flag stays as it was.
    if (config == nullptr || config->NativeShareConfig == Net::NativeShareConfig{}) {
        return;
    }
    const Net::NativeShareConfig& share = config->NativeShareConfig;
    Logging::GlobalContext::Set(CloseActionKey, true);
    AnalyticsEvent::Send(AnalyticsHook::friend_invite_share_tapped, std::vector<std::string>{OpenActionKey});
    const std::string code = deps_.PlayerView->RefCode().Value();
    const auto formatted = [&code](const std::string& text) {
        return text.empty() ? text : WithCode(text, code);
    };
    // The icon file is written only when the config asks for it; an empty path means no icon. A
    // false result means no program took the share, and the code is shown to the player instead.
    if (!deps_.Share->Share(formatted(share.Title), formatted(share.Subject), formatted(share.Text),
                            share.SendIcon ? WriteShareIcon() : std::string())) {
        ShowUnshared(NoShareSheet, "code", code);
    }
}

void FriendInviteService::InviteNative() {
    AnalyticsEvent::Send(
        AnalyticsHook::invite_button,
        AnalyticsData{{"trigger", std::string(ToString(lastPopupTrigger_))}, {"button_type", "native"}});
    if (!deps_.Share->Share(std::string(), InviteSubject, std::string(InviteText) + " " + playerReferralLink_,
                            std::string())) {
        ShowUnsharedInvite(NoShareSheet);
    }
}

void FriendInviteService::InviteFacebook() {
    AnalyticsEvent::Send(
        AnalyticsHook::invite_button,
        AnalyticsData{{"trigger", std::string(ToString(lastPopupTrigger_))}, {"button_type", "facebook"}});
    const Core::LivenessToken alive = alive_.Token();
    DisposeWithService->Add(
        deps_.Facebook->ShareLink(InviteText, playerReferralLink_).Subscribe([this, alive](bool opened) {
            // The answer may come after the service has gone, so the token is checked before the
            // fallback is shown.
            if (!opened && alive.IsAlive()) {
                ShowUnsharedInvite(NoFacebook);
            }
        }));
}

void FriendInviteService::ShowUnsharedInvite(const char* reason) {
    if (playerReferralLink_.empty()) {
        ShowUnshared(reason, "code", deps_.PlayerView->RefCode().Value());
    } else {
        ShowUnshared(reason, "link", playerReferralLink_);
    }
}

void FriendInviteService::ShowUnshared(const char* reason, const char* kind, const std::string& shown) {
    // The player's link or code goes to the screen and the clipboard, never the log.
    const bool copied = deps_.Clipboard != nullptr;
    // Done before the pop-up check, so the text is still copied when there is no pop-up to show
    // it. The clipboard gets the plain text, not the escaped one.
    if (copied) {
        deps_.Clipboard->SetText(shown);
    }
    if (deps_.GenericPopUps == nullptr) {
        return;
    }
    // The message is rich text with bold tags, so the link or code is escaped to keep its own
    // characters from being read as markup. For a failed native share of the code AB12 with a
    // clipboard, the first line reads "No share sheet here. Your code is copied to the clipboard:"
    // and AB12 follows in bold.
    const std::string message = Core::Format(copied ? UnsharedCopied : UnsharedToPassOn, reason, kind,
                                             Engine::RichText::Escape(shown));
    DisposeWithService->Add(
        deps_.GenericPopUps->ShowInfoPopUp(UnsharedTitle, message, std::string(UnsharedButton), nullptr)
            .Subscribe([](const Rx::Unit&) {},
                       [](std::exception_ptr error) {
                           Log::Error("FriendInviteService: the invite could not be shown " +
                                      Core::ExceptionMessage(error));
                       }));
}

// --- The inviter ---

Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> FriendInviteService::GetInviterInfo() {
    // Unlike UpdateInfo, this is not deferred and does not catch errors, so the subscriber must
    // handle them. The mapping only makes the reply read-only, and a null reply is passed on as
    // null.
    return deps_.Api->SendApiRequest<Api::InviterInfoResponse>(InviterInfoPath, Framework::HttpApiMethod::GET)
        .Select([](const std::shared_ptr<Api::InviterInfoResponse>& reply) {
            return std::shared_ptr<const Api::InviterInfoResponse>(reply);
        });
}

}  // namespace Tovak::Application
