#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/IClipboard.h"
#include "platform/rx/Disposable.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::HostApplication::Views {

class HostConfirmationView;

// The panel about a player that a chat or winner row opens: picture, "(level) name", the id, copy buttons
// and, for a verified host and any player but "admin", mute, silent mute and clear behind a confirmation.
// The server decides: a moderation it refuses shows the panel again with the refusal notice. Each Open
// replaces the handlers, so only the last player opened can be acted on.
class HostPlayerInfoView : public Framework::ADisposableView {
public:
    static constexpr const char* MuteQuestion = "Are you sure you want to mute this player?";
    static constexpr const char* SilentMuteQuestion = "Are you sure you want to silent mute this player?";
    static constexpr const char* ClearQuestion =
        "Are you sure you want to clear all messages for this player?";
    static constexpr const char* RefusedNotice =
        "The server refused: this account may not moderate the player.";

    HostPlayerInfoView() = default;
    HostPlayerInfoView(const HostPlayerInfoView& other);

    Engine::Ref<Engine::RawImage> _playerImage;
    Engine::Ref<Engine::AText> _playerName;
    Engine::Ref<Engine::AText> _playerId;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _copyMessageButton;
    Engine::Ref<Engine::Button> _copyIdButton;
    Engine::Ref<Engine::Button> _clearButton;
    Engine::Ref<Engine::Button> _muteButton;
    Engine::Ref<Engine::Button> _silentMuteButton;
    Engine::Ref<HostConfirmationView> _confirmationView;
    Engine::Ref<Engine::SceneObject> _verifiedText;
    Engine::Ref<Engine::AText> _refusedText;
    // The widest the name may be (the level before it aside); 0 for no cut.
    float _nameWidth = 0;
    using Level = Di::Level<HostPlayerInfoView, Framework::ADisposableView>;
    using References =
        Engine::References<&HostPlayerInfoView::_playerImage, &HostPlayerInfoView::_playerName,
                           &HostPlayerInfoView::_playerId, &HostPlayerInfoView::_closeButton,
                           &HostPlayerInfoView::_copyMessageButton, &HostPlayerInfoView::_copyIdButton,
                           &HostPlayerInfoView::_clearButton, &HostPlayerInfoView::_muteButton,
                           &HostPlayerInfoView::_silentMuteButton, &HostPlayerInfoView::_confirmationView,
                           &HostPlayerInfoView::_verifiedText, &HostPlayerInfoView::_refusedText>;

    void Init(Di::Optional<Application::IChatViewModel> chatViewModel,
              Di::Optional<Application::IPlayerViewModel> playerViewModel,
              Di::Optional<Framework::IImageViewModel> imageViewModel,
              Di::Optional<Native::IClipboard> clipboard);
    using Injection = Di::Method<&HostPlayerInfoView::Init>;

    // With an empty message (a winner row) only the copy-id button acts.
    void Open(const std::string& playerName, int playerLevel, const std::string& playerId,
              const std::string& messageText);
    void SetIcon(const std::string& address);
    void Hide();
    bool IsOpen() const { return Object().ActiveSelf(); }
    const std::string& OpenedPlayerId() const { return _openedPlayerId; }

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The close, copy-id and refusal handlers, once.
    void Connect();
    // Asks the confirmation, then runs the request and hides both.
    void Confirm(Engine::Button* button, const char* question, std::function<void()> request);
    void OnModerationRefused(const std::string& playerId);
    void ReleaseIcon();

    std::shared_ptr<Application::IChatViewModel> _chatViewModel;
    std::shared_ptr<Application::IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Native::IClipboard> _clipboard;
    std::shared_ptr<Framework::IImageHandle> _iconHandle;
    Engine::NotCopied<Rx::Disposable> _iconLoading;
    std::string _openedPlayerId;
    // The action buttons' handlers of the last Open.
    Engine::NotCopied<std::vector<Core::EventConnection>> _actions;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
