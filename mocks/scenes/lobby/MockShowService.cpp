/*
 * Serves the lobby a scripted show that changes once. Initialize fills the online counts, hosts
 * and rooms, raises ShowUpdated, and starts a one-shot timer that rebuilds the rooms in their
 * second layout and raises it again. The lookups read the same room and host lists, so before
 * Initialize they find nothing. Listeners must read the rooms again after each ShowUpdated, since
 * the event carries no data.
 */
#include "mocks/scenes/lobby/MockShowService.h"

#include "framework/images/IImageViewModel.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/Host.pb.h"
#include "room/show/HostViewModel.h"

namespace Tovak::Mock {

namespace {

// The four hosts: each name is also the id; their pictures are the game's own profile pictures.
struct CannedHost {
    const char* name;
    const char* iconUrl;
    const char* imageUrl;
};

constexpr CannedHost CannedHosts[] = {{"Marla", "profile://1", "profile://5"},
                                      {"Tobin", "profile://2", "profile://6"},
                                      {"Selva", "profile://3", "profile://7"},
                                      {"Quill", "profile://4", "profile://8"}};

// Counted from Initialize, not from the first room's start time.
const Core::TimeSpan SecondLayoutAfter = Core::TimeSpan::FromSeconds(30);

}  // namespace

MockShowService::MockShowService(std::shared_ptr<Framework::IImageViewModel> imageService)
    : imageService_(std::move(imageService)) {}

void MockShowService::Initialize() {
    ADisposableService::Initialize();
    // The counter holds no value until this point. It is keyed by the same room ids that
    // BuildRooms uses, so a changed id has to reach both.
    onlineCounter_.SetValue(Application::OnlineCounterMap{{MainRoomId, 3}, {ShowRoomId, 1}, {HighrollerRoomId, 5}});
    // Clearing first keeps the list at four hosts if Initialize runs again.
    hosts_.clear();
    for (const CannedHost& canned : CannedHosts) {
        auto host = std::make_shared<Api::Host>();
        host->set_id(canned.name);
        host->set_name(canned.name);
        host->set_host_image_url(canned.iconUrl);
        host->set_image_url(canned.imageUrl);
        auto model = std::make_shared<Application::HostViewModel>(canned.name, imageService_);
        model->SetHost(std::move(host));
        hosts_.push_back(std::move(model));
    }
    // The rooms are in place before the event is raised, so a handler that calls Rooms() sees the
    // new layout. The timer below keeps the same order.
    rooms_ = BuildRooms(false);
    showUpdated_.Raise();
    // The callback captures this, so the subscription is handed to the service's disposables to
    // end with it.
    DisposeWithService->Add(Rx::Observable<>::Timer(SecondLayoutAfter).Subscribe([this](std::int64_t) {
        // This assignment replaces the elements behind the reference that Rooms() returns;
        // references to single rooms must not be kept across it.
        rooms_ = BuildRooms(true);
        showUpdated_.Raise();
    }));
}

std::vector<Application::ShowRoomViewModel> MockShowService::BuildRooms(bool secondLayout) const {
    using Core::TimeSpan;
    // The clock is read once, so the times of one layout are all offsets from the same moment.
    const Core::DateTime now = Core::FrameLoop::Main().Clock().UtcNow();
    const std::string host1 = CannedHosts[0].name;
    const std::string host2 = CannedHosts[1].name;
    const std::string host3 = CannedHosts[2].name;
    const std::string host4 = CannedHosts[3].name;
    // Sized up front because the references below point into the vector; growing it later could
    // move the rooms and leave them dangling.
    std::vector<Application::ShowRoomViewModel> rooms(3);

    Application::ShowRoomViewModel& main = rooms[0];
    main.GameId = MainRoomId;
    main.GameName = "Main Room";
    main.OfflineAnnounce = "Live shows 24/7";
    main.UnlockLevel = 1;
    // MainGame finds the main room by this flag, not by its id or position.
    main.Immortal = true;
    main.StartTime = now - TimeSpan::FromHours(1);
    main.EndTime = now + TimeSpan::FromHours(1);
    main.GameState = Api::active;
    main.LiveHost = host1;
    main.Schedule = std::vector<std::string>{host1, host2, host3, host4};
    main.ScheduledHosts = std::vector<Application::HostScheduleViewModel>{{host1, now},
                                                                          {host2, now + TimeSpan::FromHours(1)},
                                                                          {host3, now + TimeSpan::FromHours(2)},
                                                                          {host4, now + TimeSpan::FromHours(3)}};

    Application::ShowRoomViewModel& show = rooms[1];
    show.GameId = ShowRoomId;
    show.GameName = "The Show";
    show.UnlockLevel = 1;
    show.IsNewbie = false;
    show.EndTime = now + TimeSpan::FromHours(2);
    // With Initialize at 12:00:00, the first layout has the show running from 12:01:00 to
    // 14:00:00. The rebuild at 12:00:30 moves that to 11:59:30 until 14:00:30, so the show is
    // already under way by its own times.
    if (!secondLayout) {
        show.OfflineAnnounce = "Live show starts in 5 hour";
        show.StartTime = now + TimeSpan::FromMinutes(1);
        show.GameState = Api::inactive;
        show.Schedule = std::vector<std::string>{host3, host4};
        show.ScheduledHosts = std::vector<Application::HostScheduleViewModel>{
            {host3, now + TimeSpan::FromMinutes(1)}, {host4, now + TimeSpan::FromHours(2)}};
    } else {
        show.OfflineAnnounce = "Live now";
        show.StartTime = now - TimeSpan::FromMinutes(1);
        show.GameState = Api::active;
        // The third host becomes the live one and so leaves the schedule, which now holds only the
        // fourth.
        show.LiveHost = host3;
        show.Schedule = std::vector<std::string>{host4};
        show.ScheduledHosts =
            std::vector<Application::HostScheduleViewModel>{{host4, now + TimeSpan::FromHours(2)}};
    }

    Application::ShowRoomViewModel& highroller = rooms[2];
    highroller.GameId = HighrollerRoomId;
    highroller.GameName = "Highroller 2 Room";
    highroller.OfflineAnnounce = "Offline";
    highroller.UnlockLevel = 5;
    highroller.StartTime = now + TimeSpan::FromHours(1);
    highroller.EndTime = now + TimeSpan::FromHours(2);
    highroller.GameState = Api::inactive;
    highroller.Schedule = std::vector<std::string>{host3, host4};
    highroller.ScheduledHosts = std::vector<Application::HostScheduleViewModel>{
        {host3, now + TimeSpan::FromHours(3)}, {host4, now + TimeSpan::FromHours(4)}};
    return rooms;
}

// Returns a copy of the first match, so a result kept from before the second layout doesn't follow
// the change.
std::optional<Application::ShowRoomViewModel> MockShowService::MainGame() const {
    for (const auto& room : rooms_) {
        if (room.Immortal) {
            return room;
        }
    }
    return std::nullopt;
}

std::optional<Application::ShowRoomViewModel> MockShowService::NewbieGame() const {
    for (const auto& room : rooms_) {
        if (room.IsNewbie) {
            return room;
        }
    }
    return std::nullopt;
}

std::optional<Application::ShowRoomViewModel> MockShowService::GetRoom(const std::string& roomId) const {
    for (const auto& room : rooms_) {
        if (room.GameId == roomId) {
            return room;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::shared_ptr<Application::IHostViewModel>>> MockShowService::Hosts() const {
    // The optional always holds a list, an empty one before Initialize. The vector is a copy, but
    // its pointers share the service's host models.
    return hosts_;
}

// Host ids are the canned names, so "Selva" finds the third host; an unknown id gives null.
std::shared_ptr<Application::IHostViewModel> MockShowService::GetHostById(const std::string& hostId) const {
    for (const auto& host : hosts_) {
        if (host->Id() == hostId) {
            return host;
        }
    }
    return nullptr;
}

Api::GameType MockShowService::GetGameTypeById(const std::string&) const {
    // The id is not looked up, so an unknown room also counts as regular.
    return Api::game_type_regular;
}

}  // namespace Tovak::Mock
