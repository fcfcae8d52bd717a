/*
 * Implements the player members that refuse, log or build a value. Refusals share one helper that
 * throws under the caller's name, so an unexpected use in a test scene shows up at once with the
 * operation that caused it. Logged operations return normally and change nothing, and the
 * unlockable lists are made afresh from fixed values.
 */
#include "mocks/scenes/player/MockPlayerService.h"

#include "framework/logging/Log.h"
#include "mocks/NotSupportedException.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Mock {

namespace {

// The default argument is evaluated where Refuse() is called, so the message carries the refusing
// method's name after the class name. Calling it through another helper would report that helper
// instead.
[[noreturn]] void Refuse(Core::CallerName caller = Core::CallerName::Here()) {
    throw NotSupportedException(std::string(MockPlayerService::CallerClass.Name()) + "." +
                                std::string(caller.Function()));
}

}  // namespace

// Disposes the property this class owns, then lets the base do its part; this override replaces
// the base's version, so that call has to stay.
void MockPlayerService::Dispose() {
    refCode_.Dispose();
    ADisposableService::Dispose();
}

void MockPlayerService::LoadClientPlayerData() {
    Refuse();
}
void MockPlayerService::SaveClientPlayerData() {
    Refuse();
}
void MockPlayerService::UpdateRefCode(std::string) {
    Refuse();
}
void MockPlayerService::UpdateRewardedVideoLeft(std::int32_t) {
    Refuse();
}
void MockPlayerService::CheckVerifiedAccount(bool) {
    Refuse();
}
void MockPlayerService::CheckUserCanStream(bool) {
    Refuse();
}
void MockPlayerService::UpdatePlayerState(const Api::PlayerState&) {
    Refuse();
}
void MockPlayerService::UpdateTutorialStatus(const Api::FTUE*) {
    Refuse();
}
void MockPlayerService::UpdateName(std::string) {
    Refuse();
}
void MockPlayerService::UpdateUsedRefCode(std::string) {
    Refuse();
}
void MockPlayerService::UpdateChatNameplate(Api::ItemId) {
    Refuse();
}
// Needs no return because Refuse is noreturn. The exception comes from the call, not through the
// observable.
Rx::Observable<Rx::Unit> MockPlayerService::UpdateProfileImage(std::string) {
    Refuse();
}
void MockPlayerService::SetUnlockableContent(const std::vector<Api::UnlockableContentItem>&) {
    Refuse();
}
void MockPlayerService::UpdateUnreadMessages(bool) {
    Refuse();
}
void MockPlayerService::ResetLogInPrompt() {
    Refuse();
}
void MockPlayerService::FirstTimeLoadComplete() {
    Refuse();
}
void MockPlayerService::UnlockContent(Api::ItemId) {
    Refuse();
}

void MockPlayerService::FirstTimeLateRoundJoin(bool, std::int32_t) {
    Refuse();
}
void MockPlayerService::RoundPlayedBeforeLogInPrompt() {
    Refuse();
}
void MockPlayerService::SetLogInPromptShown() {
    Refuse();
}

void MockPlayerService::RateShowConfirmed(const std::string&, const std::string&, const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPlayerService::RateShowAppeared(const std::string&, const std::string&, const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}
// The round is logged but not counted: BingoRoundsPlayed() still answers 0 afterwards.
void MockPlayerService::UpdateBingoRoundsPlayed(const std::vector<std::string>&, const std::string&,
                                                const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

// Stays None even after UpdateProfileFrameImage, whose body is empty.
Api::ItemId MockPlayerService::ProfileFrame() const {
    return Api::None;
}
Api::ItemId MockPlayerService::ChatNameplate() const {
    return Api::None;
}

// The league asked for is ignored: the item is tagged league_master for every argument, and its
// level is left unset.
std::vector<Api::UnlockableContentItem> MockPlayerService::GetItemsUnlockedByLeague(
    Api::LeaderboardLeagueType) const {
    Api::UnlockableContentItem frame;
    frame.set_item(Api::PlayerFrameBlue);
    frame.set_league(Api::league_master);
    frame.set_is_locked(true);
    return {frame};
}

// The level asked for is ignored as well: a request for level 7 still returns an item tagged level
// 2.
std::vector<Api::UnlockableContentItem> MockPlayerService::GetItemsUnlockedByLevel(std::int32_t) const {
    Api::UnlockableContentItem frame;
    frame.set_item(Api::PlayerFrameBlue);
    frame.set_level(2);
    frame.set_is_locked(true);
    return {frame};
}

}  // namespace Tovak::Mock
