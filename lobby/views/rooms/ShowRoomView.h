#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/di/Factory.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Animation;
class Button;
class Label;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class IImageHandle;
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IHostViewModel;
class ILobbyViewModel;
class IShowViewModel;
struct ShowRoomViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class ShowRoomLiveStateView;
class ShowRoomOfflineStateView;

// One room card of the lobby's carousel: live (the host on air) or offline (the next host and the opening's
// count-down), locked by level or for this player, in the bingo or the slot look. A tap counts only on the
// centred card and leads into an open room, or says why it cannot.
class ShowRoomView : public Framework::ADisposableView {
public:
    static constexpr const char* LevelToUnlock = "Reach <b>LEVEL {0}</b> to unlock";
    static constexpr const char* RoomLocked = "Room Locked";
    static constexpr const char* OnlyEligiblePlayers = "Only eligible players can enter this room.";
    static constexpr const char* ScrollStateName = "Lobby4_HostItem_ANIM_scroll";

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<ShowRoomLiveStateView> liveState;
    Engine::Ref<ShowRoomOfflineStateView> offlineState;
    Engine::Ref<Engine::SceneObject> _playGroup;
    Engine::Ref<Engine::SceneObject> _lockedFrame;
    Engine::Ref<Engine::SceneObject> _bingoRoomState;
    Engine::Ref<Engine::SceneObject> _slotRoomState;
    Engine::Ref<Engine::SceneObject> _slotRoomJackpot;
    Engine::Ref<Engine::Label> _slotRoomCurrencyText;
    std::shared_ptr<Engine::Sprite> _hostEmptySprite;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Animation> _scrollAnimation;

    using Level = Di::Level<ShowRoomView, Framework::ADisposableView>;
    using References =
        Engine::References<&ShowRoomView::_button, &ShowRoomView::liveState, &ShowRoomView::offlineState,
                           &ShowRoomView::_playGroup, &ShowRoomView::_lockedFrame,
                           &ShowRoomView::_bingoRoomState, &ShowRoomView::_slotRoomState,
                           &ShowRoomView::_slotRoomJackpot, &ShowRoomView::_slotRoomCurrencyText,
                           &ShowRoomView::_rectTransform, &ShowRoomView::_scrollAnimation>;

    // Makes a card from the lobby scene's card template under the carousel's content.
    class Factory : public Di::Factory<ShowRoomView()> {};

    void Init(std::shared_ptr<IShowViewModel> showViewModel, std::shared_ptr<ILobbyViewModel> lobbyViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel);
    using Injection = Di::Method<&ShowRoomView::Init>;

    const std::string& RoomId() const { return _roomId; }
    Engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }

    void SetRoom(std::string roomId, bool isLockedForPlayer);
    void UpdateState();
    void UpdateButtonState(bool playAllowed);
    void SetLocked(bool locked, int unlockLevel);
    void Animate();
    void SetAnimationNormalizedTime(float time);
    // What a tap on the card does (the button's click runs it).
    void OnTap();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindHost(const ShowRoomViewModel& room);
    void SetHostPicture();
    void KeepHandle(const std::shared_ptr<Framework::IImageHandle>& handle);
    void ShowPicture(const std::shared_ptr<Engine::Sprite>& picture);
    void UpdatePlayGroup();

    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<ILobbyViewModel> _lobbyViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    Engine::NotCopied<std::vector<std::shared_ptr<Framework::IImageHandle>>> _handlesToRelease;
    Engine::NotCopied<std::shared_ptr<IHostViewModel>> _host;
    Engine::NotCopied<Rx::SerialDisposable> _pictureLoad;
    Engine::NotCopied<Rx::SerialDisposable> _preload;
    std::string _roomId;
    bool _isLockedForPlayer = false;
    bool _isLive = false;
    bool _isLocked = false;
    bool _isRoomActive = false;
    bool _isSelected = false;
    int _unlockLevel = 0;
};

}  // namespace Tovak::Application::Views
