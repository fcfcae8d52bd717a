#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "room/contracts/NullRoomServices.h"
#include "room/contracts/ShowRoomViewModel.h"

namespace Tovak::HostApplication::Testing {

// The show's rooms as a test sets them, and its update raised by the test.
struct ShowRooms final : Application::NullShowViewModel {
    Core::Event<>& ShowUpdated() override { return updated; }
    const std::vector<Application::ShowRoomViewModel>& Rooms() const override { return rooms; }
    Core::Event<> updated;
    std::vector<Application::ShowRoomViewModel> rooms;
};

}  // namespace Tovak::HostApplication::Testing
