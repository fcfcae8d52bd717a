/*
 * Tracks which hosts the player follows and which host the room has live. The live id starts from
 * the room's schedule and is replaced by each live-show push; the followed list is filled by a
 * fetch and then adjusted locally after a follow or unfollow reply. Those changes run inside
 * Select, so they happen when a reply comes through the returned stream, not when the method is
 * called.
 */
#include "room/follow/HostFollowService.h"

#include <algorithm>
#include <stdexcept>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "net/ILiveShowViewModel.h"
#include "protocol/LiveHostIds.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Application {
namespace {

constexpr const char* EmptyHostIdError = "You cannot follow the host, host ID is empty";

// Comma-separated with no trailing comma: "a" and "b" give "a,b", and an empty list gives empty
// text.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        if (!text.empty()) {
            text += ',';
        }
        text += id;
    }
    return text;
}

}  // namespace

HostFollowService::HostFollowService(std::shared_ptr<Net::IApplicationApiService> applicationApi,
                                     std::shared_ptr<Net::ILiveShowViewModel> liveShow,
                                     std::shared_ptr<Framework::IPushNotificationService> pushNotifications,
                                     std::shared_ptr<Framework::IApplicationService> applicationService)
    : applicationApi_(std::move(applicationApi)),
      liveShow_(std::move(liveShow)),
      pushNotifications_(std::move(pushNotifications)),
      applicationService_(std::move(applicationService)) {}

void HostFollowService::Initialize() {
    AService::Initialize();
    const std::optional<Framework::ShowGameModel> room = applicationService_->CurrentRoomGame();
    // Seeded before the push handler is connected, so a push always replaces the room's value and
    // not the other way round. Empty when there is no room game or it has no schedule.
    hostId_ = room && room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id() : std::string();
    liveShowEvents_ = liveShow_->LiveShowStatusChanged().Connect(
        [this](const std::shared_ptr<Api::LiveShowNotification>& push) {
            // Stored before the event is raised, because IsLiveHostFollowed reads it: the bool
            // sent to listeners must be about the host this push names.
            hostId_ = push->host_id();
            liveShowStatusChanged_.Raise(push->status(), IsLiveHostFollowed());
        });
}

void HostFollowService::Dispose() {
    // The handler captures this service, so pushes are cut off before the base class is disposed.
    liveShowEvents_.Disconnect();
    AService::Dispose();
}

std::vector<std::string> HostFollowService::LiveHostIds() const {
    return Api::LiveHostIds::Split(hostId_);
}

// Asks for the current room game on each call and does not use the id kept from pushes.
bool HostFollowService::IsHostLive() const {
    const std::optional<Framework::ShowGameModel> room = applicationService_->CurrentRoomGame();
    return room && room->ShowScheduleConfig && !room->ShowScheduleConfig->live_host_id().empty();
}

// With several hosts live, all must be followed: for "a&b" with only "a" in the list the answer is
// false.
bool HostFollowService::IsLiveHostFollowed() const {
    const std::vector<std::string> ids = LiveHostIds();
    return std::all_of(ids.begin(), ids.end(), [this](const std::string& id) {
        return std::find(followedHostsList_.begin(), followedHostsList_.end(), id) !=
               followedHostsList_.end();
    });
}

Rx::Observable<Rx::Unit> HostFollowService::FetchHostFollowsList() {
    return applicationApi_->FetchHostFollowsList().Select(
        [this](const std::shared_ptr<Api::PlayerHostFollowsResponse>& reply) {
            // Replaces the whole list with the server's, dropping local changes, and only then
            // raises the event, so listeners read the new list.
            followedHostsList_.assign(reply->host_ids().begin(), reply->host_ids().end());
            hostFollowsListFetched_.Raise();
            return Rx::UnitValue;
        });
}

// Call it after the list has changed: "host_ids" is the followed list as it stands now, while
// "host_id" is the live id unsplit.
void HostFollowService::SendFollowAnalytics(const char* action) const {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::host_follow,
        Framework::AnalyticsData{
            {"host_id", hostId_}, {"host_ids", Joined(followedHostsList_)}, {"action", std::string(action)}});
}

Rx::Observable<Rx::Unit> HostFollowService::FollowHost() {
    // Without a live host nothing is sent to the server; the caller gets a stream that fails, so
    // it needs an error handler.
    if (hostId_.empty()) {
        Framework::Log::Error(EmptyHostIdError);
        return Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error(EmptyHostIdError));
    }
    std::vector<std::string> ids = LiveHostIds();
    // The lambda keeps its own copy of the ids. A push may change the live host while the request
    // is under way, and the list must gain the hosts that were asked for.
    return applicationApi_->FollowHost(ids).Select(
        [this, ids](const std::shared_ptr<Api::FollowHostsResponse>&) {
            followedHostsList_.insert(followedHostsList_.end(), ids.begin(), ids.end());
            SendFollowAnalytics("Followed");
            pushNotifications_->RegisterNotificationsAfterHostFollow();
            return Rx::UnitValue;
        });
}

Rx::Observable<Rx::Unit> HostFollowService::UnfollowHost() {
    if (hostId_.empty()) {
        Framework::Log::Error(EmptyHostIdError);
        return Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error(EmptyHostIdError));
    }
    std::vector<std::string> ids = LiveHostIds();
    // Uses the ids copied at the call, as FollowHost does. Each one is removed wherever it occurs
    // in the list, and an id that is not there changes nothing.
    return applicationApi_->UnfollowHost(ids).Select(
        [this, ids](const std::shared_ptr<Api::FollowHostsResponse>&) {
            std::erase_if(followedHostsList_, [&ids](const std::string& followed) {
                return std::find(ids.begin(), ids.end(), followed) != ids.end();
            });
            SendFollowAnalytics("Unfollowed");
            return Rx::UnitValue;
        });
}

}  // namespace Tovak::Application
