/*
 * Fills the schedule pop-up with one pooled line for each host who starts today. OnStart makes
 * sure there is a pool, either the injected one or one from a container of the pop-up's own, and
 * then calls Fill, which gives back the old lines and picks the rooms. AddSchedule turns one
 * room's schedule into lines and skips hosts already listed, so the order of the rooms decides
 * which of them supplies a host's time.
 */
#include "lobby/views/schedule/HostSchedulePopUpView.h"

#include <algorithm>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "lobby/views/schedule/HostSchedulePopUpViewMonoInstaller.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

void HostSchedulePopUpView::Init(std::shared_ptr<IShowViewModel> showViewModel,
                                 std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                 Di::Optional<HostScheduleView::Pool> hostSchedulesPool) {
    _showViewModel = std::move(showViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _hostSchedulesPool = std::move(hostSchedulesPool);
}

void HostSchedulePopUpView::OnStart() {
    Application::HostSchedulePopUpView::OnStart();
    // The private container is built only when no pool was injected and the installer sits on the
    // same object. If neither is there the pool stays null, and Fill logs an error and leaves the
    // list empty.
    if (_hostSchedulesPool == nullptr) {
        if (auto* installer = Object().GetComponent<HostSchedulePopUpViewMonoInstaller>()) {
            *_ownPool = Di::Context::CreateRoot("HostSchedulePopUp");
            (*_ownPool)->Container().Install(*installer);
            (*_ownPool)->Start();
            _hostSchedulesPool = (*_ownPool)->Container().Resolve<HostScheduleView::Pool>();
        }
    }
    Fill();
}

void HostSchedulePopUpView::OnDestroy() {
    // Lines and pool are let go before the container that made them is destroyed. With an injected
    // pool there is no such container and the reset does nothing.
    _hostIcons->clear();
    _hostSchedulesPool = nullptr;
    _ownPool->reset();
    Application::HostSchedulePopUpView::OnDestroy();
}

void HostSchedulePopUpView::Fill() {
    if (_hostSchedulesPool == nullptr) {
        Framework::Log::Error("The host schedule has no pool of lines");
        return;
    }
    // Lines go back to the pool before the list is cleared, so Fill can run again without leaving
    // old lines on screen.
    for (const std::shared_ptr<HostScheduleView>& line : *_hostIcons) {
        _hostSchedulesPool->Despawn(line);
    }
    _hostIcons->clear();
    const auto hosts = _showViewModel->Hosts();
    if (!hosts) {
        return;
    }
    const std::optional<ShowRoomViewModel> newbie = _showViewModel->NewbieGame();
    // The threshold itself counts as newbie: level 5 sees the newbie room alone, level 6 the
    // others. Without a newbie game, every room is listed at any level.
    if (_inventoryViewModel->Level().Value() <= NewbieRoomLevelThreshold && newbie) {
        AddSchedule(*newbie, *hosts);
        return;
    }
    for (const ShowRoomViewModel& room : _showViewModel->Rooms()) {
        if (!newbie || room.GameId != newbie->GameId) {
            AddSchedule(room, *hosts);
        }
    }
}

// Joins three sources: the room's Schedule gives the ids and their order, hosts turns an id into a
// host, and ScheduledHosts gives the start time. An id missing from either of the last two is
// passed over.
void HostSchedulePopUpView::AddSchedule(const ShowRoomViewModel& room,
                                        const std::vector<std::shared_ptr<IHostViewModel>>& hosts) {
    if (!room.Schedule) {
        return;
    }
    const int today = Object().World()->Loop().Clock().UtcNow().ToLocalTime().Day();
    for (const std::string& hostId : *room.Schedule) {
        const auto host = std::find_if(hosts.begin(), hosts.end(), [&](const std::shared_ptr<IHostViewModel>& h) {
            return h != nullptr && h->Id() == hostId;
        });
        if (host == hosts.end()) {
            continue;
        }
        // Compares host objects across all lines added so far, including those from earlier rooms.
        const auto listed = std::find_if(_hostIcons->begin(), _hostIcons->end(),
                                         [&](const auto& line) { return line->Host() == *host; });
        if (listed != _hostIcons->end() || !room.ScheduledHosts) {
            continue;
        }
        const auto entry = std::find_if(room.ScheduledHosts->begin(), room.ScheduledHosts->end(),
                                        [&](const HostScheduleViewModel& s) { return s.HostId == (*host)->Id(); });
        if (entry == room.ScheduledHosts->end()) {
            continue;
        }
        const Core::DateTime local = entry->StartTime.ToLocalTime();
        // Only the day of the month is compared: month and year are not.
        if (local.Day() != today) {
            continue;
        }
        std::shared_ptr<HostScheduleView> line = _hostSchedulesPool->Spawn();
        line->SetHost(*host);
        line->SetSchedule(local);
        _hostIcons->push_back(std::move(line));
    }
}

}  // namespace Tovak::Application::Views
