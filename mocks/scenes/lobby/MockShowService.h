#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "framework/images/IImageViewModel.h"
#include "platform/di/Declarations.h"
#include "room/contracts/IShowService.h"

namespace Tovak::Mock {

// A canned show of three rooms and four hosts: the main room is live with the first host, "The Show" starts
// a minute after initialisation and goes live with the third host 30 seconds later (the rooms are built
// again then, from the clock of that moment), the high-roller room stays offline. The counts never change,
// no room is entered, only ShowUpdated is raised.
class MockShowService final : public Framework::ADisposableService, public Application::IShowService {
public:
    using Interfaces = Di::Interfaces<Application::IShowService, Application::IShowViewModel>;
    using Dependencies = Di::Dependencies<Framework::IImageViewModel>;
    explicit MockShowService(std::shared_ptr<Framework::IImageViewModel> imageService);

    static constexpr const char* MainRoomId = "1662562329522";
    static constexpr const char* ShowRoomId = "1662562329523";
    static constexpr const char* HighrollerRoomId = "1662562329524";

    void Initialize() override;

    void UpdateOnlineCounter() override {}
    Core::Event<>& ShowUpdated() override { return showUpdated_; }
    Core::Event<>& RoomCountChanged() override { return roomCountChanged_; }
    Core::Event<>& RoomCloseSoon() override { return roomCloseSoon_; }
    Core::Event<>& HintRoomCloseHide() override { return hintRoomCloseHide_; }
    std::optional<Application::ShowRoomViewModel> MainGame() const override;
    std::optional<Application::ShowRoomViewModel> NewbieGame() const override;
    std::optional<Application::ShowRoomViewModel> GetRoom(const std::string& roomId) const override;
    const std::vector<Application::ShowRoomViewModel>& Rooms() const override { return rooms_; }
    std::optional<std::vector<std::shared_ptr<Application::IHostViewModel>>> Hosts() const override;
    Rx::ReadOnlyReactiveProperty<std::optional<Application::OnlineCounterMap>> OnlineCounter() const override {
        return onlineCounter_;
    }
    void SetHintRoomCloseActive(bool) override {}
    std::shared_ptr<Application::IHostViewModel> GetHostById(const std::string& hostId) const override;
    Api::GameType GetGameTypeById(const std::string& gameId) const override;
    Rx::Observable<Rx::Unit> JoinMainRoom() override { return Rx::Observable<>::ReturnUnit(); }

private:
    std::vector<Application::ShowRoomViewModel> BuildRooms(bool secondLayout) const;

    std::shared_ptr<Framework::IImageViewModel> imageService_;
    Rx::ReactiveProperty<std::optional<Application::OnlineCounterMap>> onlineCounter_{std::nullopt};
    std::vector<std::shared_ptr<Application::IHostViewModel>> hosts_;
    std::vector<Application::ShowRoomViewModel> rooms_;
    Core::Event<> showUpdated_;
    Core::Event<> roomCountChanged_;
    Core::Event<> roomCloseSoon_;
    Core::Event<> hintRoomCloseHide_;
};

}  // namespace Tovak::Mock
