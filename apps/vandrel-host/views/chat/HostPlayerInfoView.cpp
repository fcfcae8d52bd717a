/*
 * Fills a panel about one player and wires its buttons to the clipboard, the chat view model and a
 * confirmation view. Handlers come in two sets: those that fit whichever player is shown are
 * connected once, while those bound to a player and message are rebuilt by each Open. Moderation
 * goes from a button through the confirmation to the chat view model, and a refusal comes back as
 * an event that shows the panel again. The picture is loaded apart, through SetIcon.
 */
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"

#include "apps/vandrel-host/views/chat/HostConfirmationView.h"
#include "framework/ui/FittedName.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/ChatMessageExtensions.h"

namespace Tovak::HostApplication::Views {
namespace {

void SetShown(Engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->Object().SetActive(shown);
    }
}

}  // namespace

// The services, the opened player's id, the picture handle and the handlers are left out, so a
// copy needs its own Init and Open.
HostPlayerInfoView::HostPlayerInfoView(const HostPlayerInfoView& other)
    : ADisposableView(other),
      _playerImage(other._playerImage),
      _playerName(other._playerName),
      _playerId(other._playerId),
      _closeButton(other._closeButton),
      _copyMessageButton(other._copyMessageButton),
      _copyIdButton(other._copyIdButton),
      _clearButton(other._clearButton),
      _muteButton(other._muteButton),
      _silentMuteButton(other._silentMuteButton),
      _confirmationView(other._confirmationView),
      _verifiedText(other._verifiedText),
      _refusedText(other._refusedText),
      _nameWidth(other._nameWidth) {}

// Each service may be absent and is checked for null where it is used. Init has to come before the
// first Connect, which subscribes to refusals just once.
void HostPlayerInfoView::Init(Di::Optional<Application::IChatViewModel> chatViewModel,
                              Di::Optional<Application::IPlayerViewModel> playerViewModel,
                              Di::Optional<Framework::IImageViewModel> imageViewModel,
                              Di::Optional<Native::IClipboard> clipboard) {
    _chatViewModel = std::move(chatViewModel);
    _playerViewModel = std::move(playerViewModel);
    _imageViewModel = std::move(imageViewModel);
    _clipboard = std::move(clipboard);
}

void HostPlayerInfoView::OnStart() {
    ADisposableView::OnStart();
    Connect();
}

void HostPlayerInfoView::Connect() {
    if (!_connections->empty()) {
        return;
    }
    if (Engine::Button* close = _closeButton.Get()) {
        _connections->push_back(close->OnClick().Connect([this] { Hide(); }));
    }
    if (Engine::Button* copyId = _copyIdButton.Get()) {
        _connections->push_back(copyId->OnClick().Connect([this] {
            // The id is read from the label at the tap, not captured, so this one handler serves
            // each player opened later.
            if (_clipboard != nullptr && _playerId) {
                _clipboard->SetText(_playerId->Text());
            }
            Hide();
        }));
    }
    if (_chatViewModel != nullptr) {
        _connections->push_back(_chatViewModel->ModerationRefused().Connect(
            [this](const std::string& playerId) { OnModerationRefused(playerId); }));
    }
}

void HostPlayerInfoView::OnDisable() {
    ADisposableView::OnDisable();
    ReleaseIcon();
}

void HostPlayerInfoView::OnDestroy() {
    _actions->clear();
    _connections->clear();
    ReleaseIcon();
    ADisposableView::OnDestroy();
}

void HostPlayerInfoView::Open(const std::string& playerName, int playerLevel, const std::string& playerId,
                              const std::string& messageText) {
    // The message text decides what is offered. An empty one hides the copy-message and moderation
    // buttons and the notice; with text but an unverified host, copy and the notice show without
    // moderation. A missing player view model counts as unverified.
    const bool fromChat = !messageText.empty();
    const bool verified = _playerViewModel != nullptr && _playerViewModel->VerifiedAccount();
    const bool moderate =
        fromChat && verified && Api::ChatMessageExtensions::CanRemovePlayerMessages(playerId);
    SetShown(_copyMessageButton.Get(), fromChat);
    SetShown(_muteButton.Get(), moderate);
    SetShown(_silentMuteButton.Get(), moderate);
    SetShown(_clearButton.Get(), moderate);
    if (Engine::SceneObject* notice = _verifiedText.Get()) {
        notice->SetActive(fromChat && !verified);
    }
    if (_refusedText) {
        _refusedText->Object().SetActive(false);
    }
    if (_playerName) {
        // Level 12 and the name Ann give "(12) Ann"; only the name is fitted to the width.
        _playerName->SetText(Core::Format("({0}) {1}", playerLevel,
                                          Framework::FittedName(*_playerName, playerName, _nameWidth)));
    }
    if (_playerId) {
        _playerId->SetText(playerId);
    }
    _openedPlayerId = playerId;

    // A tap may come before the first frame that starts the view.
    Connect();
    // The previous player's handlers must go first, or one tap would act on both players. The new
    // ones capture the id by value, so a request keeps its target.
    _actions->clear();
    std::shared_ptr<Application::IChatViewModel> chat = _chatViewModel;
    Confirm(_muteButton.Get(), MuteQuestion, [chat, playerId] { chat->MutePlayer(playerId, false); });
    Confirm(_silentMuteButton.Get(), SilentMuteQuestion,
            [chat, playerId] { chat->MutePlayer(playerId, true); });
    Confirm(_clearButton.Get(), ClearQuestion, [chat, playerId] { chat->ClearPlayerMessages(playerId); });
    if (Engine::Button* copy = _copyMessageButton.Get()) {
        _actions->push_back(copy->OnClick().Connect([this, messageText] {
            if (_clipboard != nullptr) {
                _clipboard->SetText(messageText);
            }
            Hide();
        }));
    }
    Object().SetActive(true);
}

void HostPlayerInfoView::Confirm(Engine::Button* button, const char* question,
                                 std::function<void()> request) {
    if (button == nullptr) {
        return;
    }
    // The question is kept as a bare pointer, so it must outlive the handler, as the class's
    // constants do. The null check on the chat view model stands here because the request calls it
    // unchecked.
    _actions->push_back(button->OnClick().Connect([this, question, request = std::move(request)] {
        HostConfirmationView* confirmation = _confirmationView.Get();
        if (confirmation == nullptr || _chatViewModel == nullptr) {
            return;
        }
        confirmation->Open(question, [this, request] {
            request();
            if (HostConfirmationView* shown = _confirmationView.Get()) {
                shown->Hide();
            }
            Hide();
        });
    }));
}

void HostPlayerInfoView::OnModerationRefused(const std::string& playerId) {
    // The opened id outlives Hide, which lets a refusal bring back a panel already closed by the
    // confirmation. If A was muted and B opened since, A's refusal is ignored, so B never shows a
    // notice meant for A.
    if (playerId != _openedPlayerId || !_refusedText) {
        return;
    }
    _refusedText->SetText(RefusedNotice);
    _refusedText->Object().SetActive(true);
    Object().SetActive(true);
}

void HostPlayerInfoView::SetIcon(const std::string& address) {
    ReleaseIcon();
    if (_imageViewModel == nullptr || address.empty()) {
        return;
    }
    std::shared_ptr<Framework::IImageHandle> handle = _imageViewModel->RequestImageByHandle(address);
    if (handle == nullptr) {
        return;
    }
    // Stored before the subscription, so a load that finishes at once still passes the handle
    // check below. That check drops a result whose picture has since been replaced or released.
    _iconHandle = handle;
    *_iconLoading = handle->Load().Subscribe([this, handle](Rx::Unit) {
        if (_iconHandle == handle && handle->IsLoaded() && _playerImage) {
            _playerImage->SetTexture(handle->Texture());
            _playerImage->SetColor(Engine::Color::White());
        }
    });
}

void HostPlayerInfoView::Hide() {
    Object().SetActive(false);
}

void HostPlayerInfoView::ReleaseIcon() {
    // The face beneath shows until a picture is in.
    if (_playerImage) {
        _playerImage->SetTexture(nullptr);
        // Alpha 0 keeps the image without a texture from covering the face with plain white; a
        // finished load sets it back to opaque white.
        _playerImage->SetColor(Engine::Color(1, 1, 1, 0));
    }
    // The subscription ends before its handle is released, so no load callback acts on a released
    // picture.
    _iconLoading->Dispose();
    *_iconLoading = Rx::Disposable();
    if (_iconHandle != nullptr) {
        _iconHandle->Release();
        _iconHandle.reset();
    }
}

}  // namespace Tovak::HostApplication::Views
