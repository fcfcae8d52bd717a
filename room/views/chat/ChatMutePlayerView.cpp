/*
 * Fills, shows and closes the panel about one chat sender. An opening stores the message, sets up
 * the buttons, asks for the picture and starts a life that a timer, a click, the close button, a
 * mute or a new opening can end. Ending goes through EndLife, which disposes the life and so runs
 * Close. The message outlives the closing, so the mute pop-up can still use it. Subscriptions that
 * get replaced sit in disposables of their own.
 */
#include "room/views/chat/ChatMutePlayerView.h"

#include <string>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/ui/FittedName.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Observable.h"
#include "protocol/ChatMessageExtensions.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

// Copies what a template carries: scene references, checkmark, mode and name width. Services,
// message, defaults and running subscriptions start afresh, so a copy needs its own Init. A new
// scene field must be added here too, or copies lose it.
ChatMutePlayerView::ChatMutePlayerView(const ChatMutePlayerView& other)
    : ADisposableView(other),
      Engine::IPointerClickHandler(other),
      _playerImage(other._playerImage),
      _playerName(other._playerName),
      _playerLevel(other._playerLevel),
      _muteButton(other._muteButton),
      _inviteButton(other._inviteButton),
      _inviteButtonText(other._inviteButtonText),
      _inviteButtonIcon(other._inviteButtonIcon),
      _checkmarkIcon(other._checkmarkIcon),
      _closeButton(other._closeButton),
      _isZuvMode(other._isZuvMode),
      _nameWidth(other._nameWidth) {}

void ChatMutePlayerView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
                              Di::Optional<IRoomPopUps> roomPopUps,
                              Di::Optional<IChatViewModel> chatViewModel,
                              Di::Optional<IFriendInviteViewModel> friendInviteViewModel) {
    _imageViewModel = std::move(imageViewModel);
    _roomPopUps = std::move(roomPopUps);
    _chatViewModel = std::move(chatViewModel);
    _friendInviteViewModel = std::move(friendInviteViewModel);
}

void ChatMutePlayerView::OnStart() {
    ADisposableView::OnStart();
    TakeDefaults();
    if (Engine::Button* mute = _muteButton.Get()) {
        DisposeOnDestroy().Add(mute->OnClickAsObservable().Subscribe([this](Rx::Unit) { ShowMutePopup(); }));
    }
    if (Engine::Button* invite = _inviteButton.Get()) {
        DisposeOnDestroy().Add(invite->OnClickAsObservable().Subscribe([this](Rx::Unit) { AddFriend(); }));
    }
    if (Engine::Button* close = _closeButton.Get()) {
        DisposeOnDestroy().Add(close->OnClickAsObservable().Subscribe([this](Rx::Unit) { EndLife(); }));
    }
}

// Runs once, from whichever comes first of OnStart and Open, and keeps the sprites the template
// came with. The close delay is fixed here too, so _isZuvMode has to be set before that.
void ChatMutePlayerView::TakeDefaults() {
    if (_defaultsTaken) {
        return;
    }
    // Before the first opening changes them: the panel may first start when it opens.
    _defaultsTaken = true;
    _closeDelay = Core::TimeSpan::FromSeconds(_isZuvMode ? ModeratorCloseSeconds : CloseSeconds);
    if (Engine::Image* icon = _inviteButtonIcon.Get()) {
        _defaultIcon = icon->Sprite();
    }
    if (Engine::Image* image = _playerImage.Get()) {
        _defaultPlayerImage = image->Sprite();
    }
}

// Ends the life first, so an open panel goes through Close as usual. Close does not stop the dots
// or the friendship query, and both call back into this view, so they are disposed here before the
// base's own destruction.
void ChatMutePlayerView::OnDestroy() {
    EndLife();
    _iconLoading->Dispose();
    _textLoadingAnimationDisposable->Dispose();
    _updateFriendshipStatusDisposable->Dispose();
    if (_iconImageHandle != nullptr) {
        _iconImageHandle->Release();
        _iconImageHandle.reset();
    }
    ADisposableView::OnDestroy();
}

bool ChatMutePlayerView::IsOwnOrAdmin() const {
    return _message->player_id() == Api::ChatMessageExtensions::AdminPlayerId ||
           _message->player_id() == Framework::Config::PlayerId();
}

std::string ChatMutePlayerView::FriendId() const {
    return Api::ChatMessageExtensions::GetMuteKey(*_message);
}

// Ignores a null message and the admin's lines; a panel already open then stays as it is.
// Otherwise the earlier life ends before the new message is stored, so its timer cannot close the
// new opening.
void ChatMutePlayerView::Open(const ChatMessagePtr& message) {
    if (message == nullptr || message->player_id() == Api::ChatMessageExtensions::AdminPlayerId) {
        return;
    }
    TakeDefaults();
    EndLife();
    _message = message;
    if (Engine::AText* name = _playerName.Get()) {
        name->SetText(Framework::FittedName(*name, message->name(), _nameWidth));
    }
    if (Engine::AText* level = _playerLevel.Get()) {
        level->SetText(std::to_string(message->player_level()));
    }
    SetupButtons();
    LoadPicture();

    Object().SetActive(true);
    // The life owns both the timer and the closing: whoever disposes it first stops the timer and
    // hides the panel, and later calls of EndLife find an empty disposable.
    Rx::Disposable timer = Rx::Observable<>::Timer(_closeDelay).Subscribe([this](std::int64_t) { EndLife(); });
    *_ttlDisposable = Rx::Disposable::Create([this, timer]() mutable {
        timer.Dispose();
        Close();
    });
}

void ChatMutePlayerView::LoadPicture() {
    // The default face until this sender's picture is in, never the last sender's.
    if (Engine::Image* image = _playerImage.Get()) {
        image->SetSprite(_defaultPlayerImage);
    }
    std::shared_ptr<Framework::IImageHandle> previous = std::move(_iconImageHandle);
    _iconImageHandle.reset();
    _iconLoading->Dispose();
    *_iconLoading = Rx::Disposable();
    if (_imageViewModel != nullptr && !_message->profile_image().empty()) {
        _iconImageHandle = _imageViewModel->RequestImageByHandle(_message->profile_image());
    }
    if (previous != nullptr) {
        previous->Release();
    }
    // The callback holds its own handle and compares it with the current one. After Close or a
    // later request the two differ, and a late picture is dropped.
    if (std::shared_ptr<Framework::IImageHandle> handle = _iconImageHandle) {
        *_iconLoading = handle->Load().Subscribe([this, handle](Rx::Unit) {
            if (handle == _iconImageHandle && handle->IsLoaded()) {
                if (Engine::Image* image = _playerImage.Get()) {
                    image->SetSprite(handle->Sprite());
                }
            }
        });
    }
}

// The field is emptied before the disposal, so a call that arrives while Close runs finds nothing
// to dispose. Without an open life this does nothing, and callers need not check first.
void ChatMutePlayerView::EndLife() {
    Rx::Disposable life = std::move(*_ttlDisposable);
    *_ttlDisposable = Rx::Disposable();
    life.Dispose();
}

// Run by the life's disposal; call EndLife instead, or the timer keeps running. _message is kept,
// while the image handle is released so that a hidden panel holds no picture.
void ChatMutePlayerView::Close() {
    Object().SetActive(false);
    _iconLoading->Dispose();
    *_iconLoading = Rx::Disposable();
    _showPopupDisposable->Dispose();
    *_showPopupDisposable = Rx::Disposable();
    if (_iconImageHandle != nullptr) {
        _iconImageHandle->Release();
        _iconImageHandle.reset();
    }
}

void ChatMutePlayerView::OnPointerClick(Engine::PointerEventData&) {
    EndLife();
}

void ChatMutePlayerView::ShowInvite(const char* text, bool interactable,
                                    const std::shared_ptr<Engine::Sprite>& icon) {
    if (Engine::AText* label = _inviteButtonText.Get()) {
        label->SetText(text);
    }
    if (Engine::Button* invite = _inviteButton.Get()) {
        invite->SetInteractable(interactable);
    }
    if (Engine::Image* image = _inviteButtonIcon.Get()) {
        image->Object().SetActive(icon != nullptr);
        if (icon != nullptr) {
            image->SetSprite(icon);
        }
    }
}

// Needs a message. Without an invite button it returns before touching the mute button. Both
// buttons start disabled and stay so on the player's own line; for another sender mute is enabled
// at once and invite waits for the status.
void ChatMutePlayerView::SetupButtons() {
    Engine::Button* invite = _inviteButton.Get();
    if (invite == nullptr) {
        return;
    }
    StopLoadingAnimation();
    _updateFriendshipStatusDisposable->Dispose();
    *_updateFriendshipStatusDisposable = Rx::Disposable();
    if (Engine::Button* mute = _muteButton.Get()) {
        mute->SetInteractable(false);
    }
    ShowInvite("", false, nullptr);
    if (IsOwnOrAdmin()) {
        ShowInvite("Invite", false, _defaultIcon);
        return;
    }
    if (Engine::Button* mute = _muteButton.Get()) {
        mute->SetInteractable(true);
    }
    if (_friendInviteViewModel == nullptr) {
        ShowInvite("Invite", true, _defaultIcon);
        return;
    }
    StartLoadingAnimation();
    // A later opening disposes this query first, so an earlier answer changes nothing.
    *_updateFriendshipStatusDisposable =
        _friendInviteViewModel->GetFriendshipStatus(FriendId()).Take(1).Subscribe(
            [this](Api::FriendshipStatus status) {
                StopLoadingAnimation();
                switch (status) {
                    case Api::pending:
                        ShowInvite("Invite sent", false, nullptr);
                        return;
                    case Api::accepted:
                        ShowInvite("Friends", false, _checkmarkIcon);
                        return;
                    case Api::absent:
                        ShowInvite("Invite", true, _defaultIcon);
                        return;
                    // Any other status is logged and leaves the button disabled, as it was set
                    // before the query.
                    default:
                        Framework::Log::Error(
                            Core::Format("Unknown friendship status: {0}", static_cast<int>(status)));
                        return;
                }
            },
            [](std::exception_ptr) {}, [] {});
}

// Does nothing before the first opening, and on the player's own line just closes the panel.
// Otherwise the button is disabled until the answer, so a second tap sends no second invite; a
// refusal or an error enables it again.
void ChatMutePlayerView::AddFriend() {
    if (_message == nullptr) {
        return;
    }
    if (_message->player_id() == Framework::Config::PlayerId()) {
        EndLife();
        return;
    }
    if (_friendInviteViewModel == nullptr) {
        return;
    }
    if (Engine::Button* invite = _inviteButton.Get()) {
        invite->SetInteractable(false);
    }
    StartLoadingAnimation();
    *_updateFriendshipStatusDisposable =
        _friendInviteViewModel->UpdateFriendshipStatus(FriendId(), Api::add_from_chat)
            .Take(1)
            .Subscribe(
                [this](bool taken) {
                    StopLoadingAnimation();
                    // An invite the server did not take can be sent again.
                    if (taken) {
                        ShowInvite("Invite sent", false, nullptr);
                    } else {
                        ShowInvite("Invite", true, _defaultIcon);
                    }
                },
                [this](std::exception_ptr) {
                    StopLoadingAnimation();
                    ShowInvite("Invite", true, _defaultIcon);
                },
                [] {});
}

void ChatMutePlayerView::ShowMutePopup() {
    // Comes first because Close disposes _showPopupDisposable: closing after the subscription
    // below would end the pop-up's own subscription.
    EndLife();
    if (_message == nullptr || _roomPopUps == nullptr) {
        return;
    }
    // The actions hold their own copies of the message and the chat service, so a later
    // confirmation mutes this sender even if the panel has been opened for another by then.
    const ChatMessagePtr message = _message;
    std::shared_ptr<IChatViewModel> chat = _chatViewModel;
    // The moderator's pop-up gets two actions that differ in the flag passed to MutePlayer, false
    // in the first and true in the second; the personal one gets a single action.
    Rx::Observable<Rx::Unit> shown = _isZuvMode
                                         ? _roomPopUps->ShowMutePopup(
                                               *message,
                                               [chat, message] {
                                                   if (chat) {
                                                       chat->MutePlayer(message->player_id(), false);
                                                   }
                                               },
                                               [chat, message] {
                                                   if (chat) {
                                                       chat->MutePlayer(message->player_id(), true);
                                                   }
                                               })
                                         : _roomPopUps->ShowPersonalMutePopup(*message, [chat, message] {
                                               if (chat) {
                                                   chat->PersonallyMutePlayer(*message);
                                               }
                                           });
    *_showPopupDisposable = shown.Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}, [] {});
}

// Stops earlier dots first, so two intervals never write to the same label.
void ChatMutePlayerView::StartLoadingAnimation() {
    StopLoadingAnimation();
    *_textLoadingAnimationDisposable =
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(DotsSeconds)).Subscribe([this](std::int64_t tick) {
            if (Engine::AText* label = _inviteButtonText.Get()) {
                // Ticks 0, 1 and 2 give one, two and three dots, and tick 3 starts again with one,
                // so a round takes 1.5 seconds.
                label->SetText(std::string(static_cast<std::size_t>(tick % 3 + 1), '.'));
            }
        });
}

void ChatMutePlayerView::StopLoadingAnimation() {
    _textLoadingAnimationDisposable->Dispose();
    *_textLoadingAnimationDisposable = Rx::Disposable();
}

}  // namespace Tovak::Application::Views
