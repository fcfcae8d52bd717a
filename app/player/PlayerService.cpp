/*
 * Keeps the player's local record and the server data handed over at log-in, and tells listeners
 * when the visible profile changes. LoadClientPlayerData has to run first: until then the record's
 * getters return defaults and its setters do nothing. The record is held in memory and written as
 * a whole by SaveClientPlayerData. Rounds played build the entries that CanRateShow later checks,
 * and the image update runs asynchronously under a liveness token. Initialize connects to focus
 * changes, and Dispose disconnects and releases the image.
 */
#include "app/player/PlayerService.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/player/ClientPlayerDataJson.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

using Framework::ClientGameData;
using Framework::Log;

namespace {

// Cuts the fraction of a second: 12:00:05.7 becomes 12:00:05.
Core::DateTime WholeSeconds(Core::DateTime utc) {
    return Core::DateTime::FromUnixTimeSeconds(utc.ToUnixTimeSeconds());
}

}  // namespace

PlayerService::PlayerService(std::shared_ptr<Framework::IKeyValueStorage> storage,
                             std::shared_ptr<Framework::IImageViewModel> images, Core::FrameLoop& loop,
                             const Core::IClock& clock)
    : storage_(std::move(storage)),
      images_(std::move(images)),
      loop_(loop),
      clock_(clock),
      sessions_(loop),
      ftueStatus_(std::make_shared<Api::FTUE>()) {
    // Until the log-in supplies a tutorial status, the tutorial counts as enabled.
    ftueStatus_->set_tutorial_enabled(true);
}

// An image load may still be running; its end handler captures this object and tests the token
// first.
PlayerService::~PlayerService() {
    alive_.Kill();
}

void PlayerService::Initialize() {
    ADisposableService::Initialize();
    focusConnection_ = loop_.FocusChanged().Connect([this](bool focused) { SetSessionPause(focused); });
}

// Focus is disconnected first, so that a focus change cannot reach the session once its state has
// been set to false.
void PlayerService::Dispose() {
    focusConnection_.Disconnect();
    ReleaseImage();
    sessions_.SetGameSessionState(false);
    ADisposableService::Dispose();
}

// --- The record -------------------------------------------------------------------------------------------

std::string PlayerService::RecordKey() const {
    // The key is built from the current player id at each call. After a change of id the record
    // has to be loaded again before the next save, or the old player's record would go under the
    // new key.
    return std::string(RecordKeyPrefix) + Framework::Config::PlayerId();
}

void PlayerService::LoadClientPlayerData() {
    const std::string key = RecordKey();
    // Emptied first, so that a failed read cannot leave the previous player's record in place.
    record_.reset();
    if (const std::optional<std::string> text = storage_->LoadText(key)) {
        try {
            record_ = ClientPlayerDataJson::Read(*text);
        } catch (const nlohmann::json::exception& error) {
            // Reported before the save below replaces the stored text with a fresh record.
            storage_->ReportUnreadable(key, error.what());
        }
    }
    // Reached with no stored text or with unreadable text. The first day is set only here, so a
    // record that loads keeps its original one.
    if (!record_) {
        record_.emplace();
        record_->DayOneTimeStamp = static_cast<double>(clock_.UtcNow().ToUnixTimeSeconds());
    }
    // Stores a fresh record at once, and rewrites a loaded one with the full set of keys.
    SaveClientPlayerData();
}

void PlayerService::SaveClientPlayerData() {
    if (record_) {
        storage_->StoreText(RecordKey(), ClientPlayerDataJson::Write(*record_));
    }
}

void PlayerService::FirstTimeLoadComplete() {
    if (record_) {
        record_->IsFirstTimeLoading = false;
        SaveClientPlayerData();
    }
}

double PlayerService::DayOneTimeStamp() const {
    return record_ ? record_->DayOneTimeStamp : 0;
}

// Without a record the answer is -1, which stays distinct from day 0.
int PlayerService::RetentionDaySent() const {
    return record_ ? record_->RetentionDaySent : -1;
}

// Changes memory only; the value reaches storage with the next save of the record. The same holds
// for SetNotificationsChoice and SetInstallNotificationClaimed.
void PlayerService::SetRetentionDaySent(int day) {
    if (record_) {
        record_->RetentionDaySent = day;
    }
}

void PlayerService::ResetLogInPrompt() {
    if (record_) {
        record_->IsLogInPromptShown = false;
        record_->RoundsPlayedBeforeLogInPrompt = 0;
        SaveClientPlayerData();
    }
}

void PlayerService::SetLogInPromptShown() {
    if (record_) {
        record_->IsLogInPromptShown = true;
        SaveClientPlayerData();
    }
}

void PlayerService::RoundPlayedBeforeLogInPrompt() {
    if (record_) {
        ++record_->RoundsPlayedBeforeLogInPrompt;
        SaveClientPlayerData();
    }
}

void PlayerService::HideGifts(bool isHidden) {
    if (record_) {
        record_->IsGiftsHidden = isHidden;
        SaveClientPlayerData();
    }
}

bool PlayerService::AreNotificationsInitialized() const {
    return record_ && record_->AreNotificationsInitialized;
}

bool PlayerService::AreNotificationsRegistered() const {
    return record_ && record_->AreNotificationsRegistered;
}

// The first flag says that a choice was made, the second what it was. A refusal is therefore true
// and false, distinct from two false flags for a player not yet asked.
void PlayerService::SetNotificationsChoice(bool registered) {
    if (record_) {
        record_->AreNotificationsInitialized = true;
        record_->AreNotificationsRegistered = registered;
    }
}

bool PlayerService::IsInstallNotificationClaimed() const {
    return record_ && record_->IsInstallNotificationClaimed;
}

void PlayerService::SetInstallNotificationClaimed() {
    if (record_) {
        record_->IsInstallNotificationClaimed = true;
    }
}

int PlayerService::BingoRoundsPlayed() const {
    return record_ ? record_->BingoRoundsPlayed : 0;
}

void PlayerService::SetInviterInfo(std::string inviterId, bool isUniquePlayer) {
    if (record_) {
        record_->InviterId = std::move(inviterId);
        record_->IsUniquePlayer = isUniquePlayer;
        SaveClientPlayerData();
    }
}

// No record counts as a first load, unlike the other flags, which read false.
bool PlayerService::IsFirstTimeLoading() const {
    return !record_ || record_->IsFirstTimeLoading;
}

// With a grace of 3 rounds the answer is true after 0, 1 or 2 rounds and false from the third on.
// Without a tutorial status the grace is 0, which gives false.
bool PlayerService::IsBadBingoDenied() const {
    const int played = record_ ? record_->BingoRoundsPlayed : 0;
    const int grace = ftueStatus_ ? ftueStatus_->no_bad_bingo_for_number_of_rounds() : 0;
    return played < grace;
}

std::int32_t PlayerService::CardPackagesBought() const {
    return record_ ? record_->CardPackagesBought : 0;
}

void PlayerService::SetCardPackagesBought(std::int32_t count) {
    if (record_) {
        record_->CardPackagesBought = count;
        SaveClientPlayerData();
    }
}

std::int32_t PlayerService::RoundsPlayedBeforeLogInPrompt() const {
    return record_ ? record_->RoundsPlayedBeforeLogInPrompt : 0;
}

bool PlayerService::IsLogInPromptShown() const {
    return record_ && record_->IsLogInPromptShown;
}

bool PlayerService::IsGiftsHidden() const {
    return record_ && record_->IsGiftsHidden;
}

// --- Rounds and the rate-the-show prompt
// --------------------------------------------------------------------

ClientGameData* PlayerService::FindGame(const std::string& popupId, const std::string& roomId,
                                        const std::string& hostId) {
    if (!record_) {
        return nullptr;
    }
    // A game matches when all three ids are equal. The pointer leads into PlayedGames, so it must
    // not be kept across an added entry or a reload of the record.
    for (ClientGameData& game : record_->PlayedGames) {
        if (game.PopUpId == popupId && game.RoomId == roomId && game.HostId == hostId) {
            return &game;
        }
    }
    return nullptr;
}

void PlayerService::UpdateBingoRoundsPlayed(const std::vector<std::string>& popupIds,
                                            const std::string& gameId, const std::string& hostId) {
    if (!record_) {
        return;
    }
    // Counts one round, however many pop-ups are listed.
    ++record_->BingoRoundsPlayed;
    for (const std::string& popupId : popupIds) {
        // An id listed twice counts twice: the first pass may create the entry with 1, and the
        // second raises it to 2. The gameId argument is compared with, and stored as, the entry's
        // RoomId.
        if (ClientGameData* game = FindGame(popupId, gameId, hostId)) {
            ++game->Count;
            continue;
        }
        // A new entry counts as shown a day ago, so that an interval under a day does not hold it back.
        ClientGameData game;
        game.PopUpId = popupId;
        game.HostId = hostId;
        game.RoomId = gameId;
        game.Count = 1;
        game.LastShown = WholeSeconds(clock_.UtcNow()) - Core::TimeSpan::FromDays(1);
        record_->PlayedGames.push_back(std::move(game));
    }
    SaveClientPlayerData();
}

bool PlayerService::CanRateShow(const Api::CRMPopup& popup, const std::string& roomId,
                                const std::string& hostId) {
    if (!record_) {
        return false;
    }
    // The showing count belongs to one pop-up at a time; a different id starts it at 0. This check
    // can thus change the record, but it does not save it.
    if (record_->CrmRateShowPopUpId != popup.popup_id()) {
        record_->CrmRateShowTimes = 0;
        record_->CrmRateShowPopUpId = popup.popup_id();
    }
    const Api::CRMPopupRateHostConfig& config = popup.rate_host_config();
    // A daily prompt counts afresh on every other calendar date than that of its last showing.
    const Core::DateTime today = clock_.UtcNow().ToLocalTime().Date();
    // LastShown of the prompt is a local date, so today is taken in local time too. Comparing
    // ticks leaves the kinds of the two dates out of it.
    if (config.daily() && record_->CrmRateShowLastShown.Date().Ticks() != today.Ticks()) {
        record_->CrmRateShowTimes = 0;
    }
    const ClientGameData* game = FindGame(popup.popup_id(), roomId, hostId);
    // A pop-up without a counted round in this room and with this host has no entry, and a rated
    // one is not offered again.
    if (!game || game->IsRated) {
        return false;
    }
    // With 3 rounds required, an interval of 60 minutes and 2 showings allowed, an entry with 3
    // rounds last shown at 10:00 passes at 11:00 after one showing. After two showings it fails.
    return game->Count >= config.show_after_round() &&
           game->LastShown + Core::TimeSpan::FromMinutes(config.interval()) <= clock_.UtcNow() &&
           record_->CrmRateShowTimes < config.show_times();
}

void PlayerService::RateShowAppeared(const std::string& popupId, const std::string& roomId,
                                     const std::string& hostId) {
    if (!record_) {
        return;
    }
    // Two times are kept: the prompt's local date, for the daily restart, and the entry's UTC
    // time, for the interval in minutes.
    record_->CrmRateShowLastShown =
        clock_.UtcNow().ToLocalTime().Date().WithKind(Core::DateTimeKind::Unspecified);
    // The showing counts even when no matching entry is found.
    ++record_->CrmRateShowTimes;
    if (ClientGameData* game = FindGame(popupId, roomId, hostId)) {
        game->LastShown = WholeSeconds(clock_.UtcNow());
    }
    SaveClientPlayerData();
}

void PlayerService::RateShowConfirmed(const std::string& popupId, const std::string& roomId,
                                      const std::string& hostId) {
    if (!record_) {
        return;
    }
    if (ClientGameData* game = FindGame(popupId, roomId, hostId)) {
        // From here on CanRateShow refuses this combination of pop-up, room and host; other
        // combinations are not affected.
        game->IsRated = true;
    }
    SaveClientPlayerData();
}

void PlayerService::FirstTimeLateRoundJoin(bool nextRound, std::int32_t bingosLeft) {
    // The event goes out once per record: the flag is cleared and saved after sending, and a
    // missing record sends nothing.
    if (!record_ || !record_->IsFirstTimeLateRoundJoining) {
        return;
    }
    Framework::AnalyticsData data{{nextRound ? "round_wait" : "round_join", true}};
    data.Set("bingo_balls_left", bingosLeft);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_first_round_late_join, data,
                                    {"round_id"});
    record_->IsFirstTimeLateRoundJoining = false;
    SaveClientPlayerData();
}

// --- What the log-in hands over --------------------------------------------------------------------------

void PlayerService::UpdateRefCode(std::string refCode) {
    refCode_.SetValueAndForceNotify(std::move(refCode));
}

void PlayerService::UpdateRewardedVideoLeft(std::int32_t count) {
    Log::Info(Core::Format("Rewarded Videos left to consume: {0}", count));
    rewardedVideoLeft_ = count;
}

// A new copy replaces the old state, so whoever shares the earlier pointer keeps the earlier
// values.
void PlayerService::UpdatePlayerState(const Api::PlayerState& state) {
    playerState_ = std::make_shared<Api::PlayerState>(state);
}

// Works before any server state has arrived by creating an empty one. An existing state is changed
// in place, so those who share it see the flag as well.
void PlayerService::SetPlayerNameAlreadyChanged() {
    if (!playerState_) {
        playerState_ = std::make_shared<Api::PlayerState>();
    }
    playerState_->set_player_name_already_changed(true);
}

// The status is copied, so the argument need not outlive the call. Null removes the status, and
// IsBadBingoDenied then uses a grace of 0.
void PlayerService::UpdateTutorialStatus(const Api::FTUE* tutorial) {
    ftueStatus_ = tutorial ? std::make_shared<Api::FTUE>(*tutorial) : nullptr;
}

void PlayerService::SetUnlockableContent(const std::vector<Api::UnlockableContentItem>& content) {
    unlockableContentItems_ = content;
}

void PlayerService::UnlockContent(Api::ItemId item) {
    // Items of other kinds are ignored, even if the list contains them.
    if (!Api::ItemIdExtensions::IsGift(item) && !Api::ItemIdExtensions::IsAvatarFrame(item) &&
        !Api::ItemIdExtensions::IsChatNameplate(item)) {
        return;
    }
    for (Api::UnlockableContentItem& entry : unlockableContentItems_) {
        // The first match alone is unlocked, and it is the same entry that GetUnlockableItem
        // returns.
        if (entry.item() == item) {
            entry.set_is_locked(false);
            return;
        }
    }
}

// The pointer leads into the list and is valid until SetUnlockableContent replaces the content.
// UnlockContent changes the entry in place, so the holder sees the item unlocked.
const Api::UnlockableContentItem* PlayerService::GetUnlockableItem(Api::ItemId item) const {
    for (const Api::UnlockableContentItem& entry : unlockableContentItems_) {
        if (entry.item() == item) {
            return &entry;
        }
    }
    return nullptr;
}

// Returns copies, locked or not. The league is compared as stored in the item, whereas
// PlayerRules::LockLabel shows the title one above it.
std::vector<Api::UnlockableContentItem> PlayerService::GetItemsUnlockedByLeague(
    Api::LeaderboardLeagueType league) const {
    std::vector<Api::UnlockableContentItem> items;
    std::copy_if(unlockableContentItems_.begin(), unlockableContentItems_.end(), std::back_inserter(items),
                 [league](const Api::UnlockableContentItem& entry) { return entry.league() == league; });
    return items;
}

std::vector<Api::UnlockableContentItem> PlayerService::GetItemsUnlockedByLevel(std::int32_t level) const {
    std::vector<Api::UnlockableContentItem> items;
    std::copy_if(unlockableContentItems_.begin(), unlockableContentItems_.end(), std::back_inserter(items),
                 [level](const Api::UnlockableContentItem& entry) { return entry.level() == level; });
    return items;
}

// --- Profile ----------------------------------------------------------------------------------------------

void PlayerService::UpdateName(std::string name) {
    // While the name is still empty, an update notifies even if the new name is empty too.
    if (name_.empty() || name_ != name) {
        name_ = std::move(name);
        playerUpdated_.OnNext(Rx::Unit());
    }
}

// An avatar frame clears the unlockable number, and Api::Frame with a number sets both fields. Any
// other pair, such as Api::Frame with 0, leaves the frame as it was.
void PlayerService::UpdateProfileFrameImage(Api::ItemId frame, std::int32_t unlockableFrame) {
    bool changed = false;
    if (Api::ItemIdExtensions::IsAvatarFrame(frame)) {
        changed = profileFrame_ != frame;
        profileFrame_ = frame;
        unlockableProfileFrame_ = 0;
    } else if (frame == Api::Frame && unlockableFrame != 0) {
        // Comparing the number is enough, because the branch above resets it to 0: a change from
        // an avatar frame to unlockable frame 5 compares 0 with 5.
        changed = unlockableProfileFrame_ != unlockableFrame;
        profileFrame_ = Api::Frame;
        unlockableProfileFrame_ = unlockableFrame;
    }
    if (changed) {
        playerUpdated_.OnNext(Rx::Unit());
    }
}

void PlayerService::UpdateChatNameplate(Api::ItemId nameplate) {
    // None takes the nameplate off; an id that is neither None nor a nameplate is ignored.
    if (nameplate == Api::None || Api::ItemIdExtensions::IsChatNameplate(nameplate)) {
        chatNameplate_ = nameplate;
    }
}

void PlayerService::ReleaseImage() {
    if (imageHandle_) {
        imageHandle_->Release();
        imageHandle_.reset();
    }
}

Rx::Observable<Rx::Unit> PlayerService::UpdateProfileImage(std::string imageUri) {
    // An empty address does not take this shortcut, even when the current one is empty too.
    if (!profileImageUrl_.empty() && profileImageUrl_ == imageUri) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The old handle is released before its replacement is requested, since imageHandle_ holds one
    // at a time.
    ReleaseImage();
    // Without an image provider just the address is kept, and the stream ends at once.
    if (!images_) {
        profileImageUrl_ = std::move(imageUri);
        return Rx::Observable<>::ReturnUnit();
    }
    imageHandle_ = images_->RequestImageByHandle(imageUri);
    // The load starts now; the returned stream tells its end to whoever waits, also after the end.
    struct Loading {
        bool ended = false;
        Rx::Subject<Rx::Unit> end;
    };
    auto loading = std::make_shared<Loading>();
    const Core::LivenessToken alive = alive_.Token();
    std::shared_ptr<Framework::IImageHandle> handle = imageHandle_;
    const auto finish = [this, alive, handle, imageUri, loading] {
        // A newer request may have replaced the handle. If image B was requested while A was
        // loading, the end of A finds B's handle here and leaves the profile alone.
        if (alive && imageHandle_ == handle) {
            std::shared_ptr<Engine::Sprite> sprite = handle->IsLoaded() ? handle->Sprite() : nullptr;
            const bool changed = handle->IsLoaded() && sprite != profileImage_;
            profileImage_ = std::move(sprite);
            profileImageUrl_ = imageUri;
            if (changed) {
                playerUpdated_.OnNext(Rx::Unit());
            }
        }
        // Set before the emission, so that someone who subscribes during it gets an immediate
        // value. This also runs for a replaced load, whose waiters would otherwise hang.
        loading->ended = true;
        loading->end.EmitAndComplete(Rx::Unit());
    };
    // Load can fail by throwing here or through its stream. Both ways log the error and call
    // finish, so whoever waits is released after a failure too.
    try {
        handle->Load()
            .Take(1)
            .Subscribe([finish](Rx::Unit) { finish(); },
                       [finish](std::exception_ptr error) {
                           Log::Error("The profile image cannot be loaded", error);
                           finish();
                       })
            .AddTo(alive);
    } catch (const std::exception& error) {
        Log::Error(std::string("The profile image cannot be loaded: ") + error.what());
        finish();
    }
    // Defer makes the choice at subscription time: after the end it gives a value at once, before
    // it the subject that finish completes.
    return Rx::Observable<>::Defer(
        [loading] { return loading->ended ? Rx::Observable<>::ReturnUnit() : loading->end.AsObservable(); });
}

// --- Additional content
// --------------------------------------------------------------------------------------

void PlayerService::SetLoadingAdditionalContent(bool isLoading) {
    // A count, not a flag, because loads can overlap: after two starts and one end it is 1, and
    // waiting goes on. A surplus end stays at 0, so it cannot cancel out a later start.
    int& count = *additionalContentLoadingRetained_;
    count = isLoading ? count + 1 : std::max(0, count - 1);
}

Rx::Observable<Rx::Unit> PlayerService::WaitForAddressablesLoaded() {
    // The stream shares the counter and does not capture this object, so it can outlive the
    // service. The count is looked at on frame updates, so even a count of 0 is reported with an
    // update, not during the call.
    std::shared_ptr<int> count = additionalContentLoadingRetained_;
    return Rx::Observable<>::EveryUpdate()
        .Where([count](std::int64_t) { return *count == 0; })
        .Take(1)
        .Select([](std::int64_t) { return Rx::Unit(); });
}

}  // namespace Tovak::Application
