#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "room/contracts/IHostFollowViewModel.h"

namespace Tovak::Framework {
class IApplicationService;
class IPushNotificationService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
class ILiveShowViewModel;
}  // namespace Tovak::Net

namespace Tovak::Application {

// The hosts the player follows, kept by the server, and following the room's live host: its id as the
// room gave it, then as each live-show push names it (several hosts joined by "&" are followed together).
// One per room scene. Main thread only.
class HostFollowService final : public Framework::AService, public IHostFollowViewModel {
public:
    HostFollowService(std::shared_ptr<Net::IApplicationApiService> applicationApi,
                      std::shared_ptr<Net::ILiveShowViewModel> liveShow,
                      std::shared_ptr<Framework::IPushNotificationService> pushNotifications,
                      std::shared_ptr<Framework::IApplicationService> applicationService);

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& HostFollowsListFetched() override { return hostFollowsListFetched_; }
    Core::Event<Api::LiveShowStatus, bool>& LiveShowStatusChanged() override {
        return liveShowStatusChanged_;
    }
    const std::vector<std::string>& FollowedHostsList() const override { return followedHostsList_; }
    void SetFollowedHostsList(std::vector<std::string> hostIds) { followedHostsList_ = std::move(hostIds); }
    bool IsHostLive() const override;
    bool IsLiveHostFollowed() const override;
    Rx::Observable<Rx::Unit> FetchHostFollowsList() override;
    Rx::Observable<Rx::Unit> FollowHost() override;
    Rx::Observable<Rx::Unit> UnfollowHost() override;
    void UpdateHostFollowsList(const std::vector<std::string>&) override {}

private:
    std::vector<std::string> LiveHostIds() const;
    void SendFollowAnalytics(const char* action) const;

    std::shared_ptr<Net::IApplicationApiService> applicationApi_;
    std::shared_ptr<Net::ILiveShowViewModel> liveShow_;
    std::shared_ptr<Framework::IPushNotificationService> pushNotifications_;
    std::shared_ptr<Framework::IApplicationService> applicationService_;
    Core::EventConnection liveShowEvents_;
    Core::Event<> hostFollowsListFetched_;
    Core::Event<Api::LiveShowStatus, bool> liveShowStatusChanged_;
    std::vector<std::string> followedHostsList_;
    std::string hostId_;
};

}  // namespace Tovak::Application
