#pragma once

#include <memory>
#include <string>

#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Disposable.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/popups/IRoomPopUps.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application::Views {

// The panel about a chat line's sender that a tap on the row opens: picture, name and level, a mute button
// and the friend invite with the friendship's state. It closes by itself after 6 s (3 s in moderator mode,
// whose mute asks the server). A later opening replaces the earlier one; an answer of an earlier opening is
// dropped. It shows the default face until the sender's picture is in.
class ChatMutePlayerView : public Framework::ADisposableView, public Engine::IPointerClickHandler {
public:
    static constexpr double ModeratorCloseSeconds = 3;
    static constexpr double CloseSeconds = 6;
    static constexpr double DotsSeconds = 0.5;

    ChatMutePlayerView() = default;
    ChatMutePlayerView(const ChatMutePlayerView& other);

    Engine::Ref<Engine::Image> _playerImage;
    Engine::Ref<Engine::AText> _playerName;
    Engine::Ref<Engine::AText> _playerLevel;
    Engine::Ref<Engine::Button> _muteButton;
    Engine::Ref<Engine::Button> _inviteButton;
    Engine::Ref<Engine::AText> _inviteButtonText;
    Engine::Ref<Engine::Image> _inviteButtonIcon;
    std::shared_ptr<Engine::Sprite> _checkmarkIcon;
    Engine::Ref<Engine::Button> _closeButton;
    // Moderator mode: a short life and the server's mute.
    bool _isZuvMode = false;
    // The widest the name may be; 0 for no cut.
    float _nameWidth = 0;
    using Level = Di::Level<ChatMutePlayerView, Framework::ADisposableView>;
    using References = Engine::References<&ChatMutePlayerView::_playerImage, &ChatMutePlayerView::_playerName,
                                          &ChatMutePlayerView::_playerLevel, &ChatMutePlayerView::_muteButton,
                                          &ChatMutePlayerView::_inviteButton, &ChatMutePlayerView::_inviteButtonText,
                                          &ChatMutePlayerView::_inviteButtonIcon, &ChatMutePlayerView::_closeButton>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel, Di::Optional<IRoomPopUps> roomPopUps,
              Di::Optional<IChatViewModel> chatViewModel,
              Di::Optional<IFriendInviteViewModel> friendInviteViewModel);
    using Injection = Di::Method<&ChatMutePlayerView::Init>;

    void Open(const ChatMessagePtr& message);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    const ChatMessagePtr& Message() const { return _message; }
    bool IsOpen() const { return Object().ActiveSelf(); }

    void SetupButtons();
    void AddFriend();
    void ShowMutePopup();
    void StartLoadingAnimation();
    void StopLoadingAnimation();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The friend id of the sender: its id, for a bot its id and name.
    std::string FriendId() const;
    bool IsOwnOrAdmin() const;
    void Close();
    void EndLife();
    void LoadPicture();
    void TakeDefaults();
    void ShowInvite(const char* text, bool interactable, const std::shared_ptr<Engine::Sprite>& icon);

    bool _defaultsTaken = false;
    std::shared_ptr<Engine::Sprite> _defaultIcon;
    std::shared_ptr<Engine::Sprite> _defaultPlayerImage;
    ChatMessagePtr _message;
    Core::TimeSpan _closeDelay;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<IRoomPopUps> _roomPopUps;
    std::shared_ptr<IChatViewModel> _chatViewModel;
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    Engine::NotCopied<Rx::Disposable> _ttlDisposable;
    Engine::NotCopied<Rx::Disposable> _iconLoading;
    Engine::NotCopied<Rx::Disposable> _showPopupDisposable;
    Engine::NotCopied<Rx::Disposable> _textLoadingAnimationDisposable;
    Engine::NotCopied<Rx::Disposable> _updateFriendshipStatusDisposable;
    std::shared_ptr<Framework::IImageHandle> _iconImageHandle;
};

}  // namespace Tovak::Application::Views
