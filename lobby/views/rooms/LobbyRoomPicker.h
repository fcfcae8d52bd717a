#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {
class IInventoryViewModel;
class IKeyValueStorage;
class PickerScrollList;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

// The lobby's room carousel: one card per room in the lobby's order (open rooms first, each group by
// unlock level; two rooms are shown twice so that the carousel turns), cards scaled and animated by their
// distance from the centre as it scrolls, and their level locks kept current. Cards are made on demand and
// kept; those beyond the rooms are hidden.
class LobbyRoomPicker : public Framework::ADisposableView {
public:
    static constexpr const char* PlayerPrefsLobbyLoaded = "PlayerPrefsLobbyLoaded";

    Engine::Ref<ShowRoomView> _mainRoom;
    Engine::Ref<Framework::PickerScrollList> _pickerScroll;
    float _minDistance = 100;
    float _minScale = 0.5f;

    using Level = Di::Level<LobbyRoomPicker, Framework::ADisposableView>;
    using References = Engine::References<&LobbyRoomPicker::_mainRoom, &LobbyRoomPicker::_pickerScroll>;

    void Init(std::shared_ptr<ILobbyViewModel> lobbyViewModel, std::shared_ptr<IShowViewModel> showViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<ShowRoomView::Factory> factory,
              Di::Optional<Framework::IKeyValueStorage> preferences);
    using Injection = Di::Method<&LobbyRoomPicker::Init>;

    void UpdateRooms();
    void UpdateLockedState(int level);
    void ScrollToActiveRoom(bool scroll);
    void OnScroll(Engine::Vector2 position);
    void DeletePlayerPrefsLobbyLoadedKey();

    // The cards in carousel order, hidden ones included.
    std::vector<ShowRoomView*> Cards() const;

protected:
    void OnStart() override;

private:
    std::shared_ptr<ILobbyViewModel> _lobbyViewModel;
    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<ShowRoomView::Factory> _factory;
    std::shared_ptr<Framework::IKeyValueStorage> _preferences;
    Engine::NotCopied<std::vector<Engine::Ref<ShowRoomView>>> _showRoomViews;
    int _level = 0;
};

}  // namespace Tovak::Application::Views
