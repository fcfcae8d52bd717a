#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/common/Friend.pb.h"

namespace Tovak::Engine {
class SceneObject;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// One friend's row of the leaderboard: the place (a medal for the top places, else the number), the avatar,
// the name ("YOU" on the player's row), the level, and behind a tap on the row the remove panel and its
// confirmation. The player's own row has no button.
class FriendsLeaderboardItemView : public Framework::ADisposableView {
public:
    using ImageLoader =
        std::function<Rx::Disposable(std::function<void(std::shared_ptr<Engine::Sprite>)> onSprite)>;

    Engine::NotCopied<Core::Event<const std::string&>> RemoveFriendClicked;
    Engine::NotCopied<Core::Event<>> RemoveFriendPanelActivating;

    Engine::Ref<Engine::Image> _avatar;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::Label> _level;
    // One object per top place, place 1 first.
    std::vector<Engine::Ref<Engine::SceneObject>> _places;
    Engine::Ref<Engine::Label> _commonPlace;
    Engine::Ref<Engine::SceneObject> _playerState;
    Engine::Ref<Engine::SceneObject> _scoreState;
    Engine::Ref<Engine::SceneObject> _removeState;
    Engine::Ref<Engine::SceneObject> _confirmRemovalState;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Button> _removeButton;
    Engine::Ref<Engine::Button> _confirmRemovalYesButton;
    Engine::Ref<Engine::Button> _confirmRemovalNoButton;

    using Level = Di::Level<FriendsLeaderboardItemView, Framework::ADisposableView>;
    using References = Engine::References<
        &FriendsLeaderboardItemView::_avatar, &FriendsLeaderboardItemView::_name,
        &FriendsLeaderboardItemView::_level, &FriendsLeaderboardItemView::_places,
        &FriendsLeaderboardItemView::_commonPlace, &FriendsLeaderboardItemView::_playerState,
        &FriendsLeaderboardItemView::_scoreState, &FriendsLeaderboardItemView::_removeState,
        &FriendsLeaderboardItemView::_confirmRemovalState, &FriendsLeaderboardItemView::_button,
        &FriendsLeaderboardItemView::_removeButton, &FriendsLeaderboardItemView::_confirmRemovalYesButton,
        &FriendsLeaderboardItemView::_confirmRemovalNoButton>;

    // Wires the buttons; called once when the row is made.
    void Init(std::shared_ptr<Framework::IAudioService> audioService);
    void SetData(const Api::Friend& player, bool isPlayer);
    void SetPosition(int position);
    void SetPlayer(bool isPlayer);
    void CloseRemoveFriendPanel();
    // Cancels the running avatar request; with a loader, starts one whose sprite goes to the avatar.
    void SetTexture(ImageLoader loader);

    const Api::Friend& Player() const { return _player; }

protected:
    void OnDestroy() override;

private:
    void Tap();

    Api::Friend _player;
    std::shared_ptr<Framework::IAudioService> _audioService;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    Engine::NotCopied<Rx::SerialDisposable> _avatarRequest;
    std::shared_ptr<Engine::Sprite> _placeholder;
};

}  // namespace Tovak::Application::Views
