#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "host/contracts/IHostModeService.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class HostModeNotificationView;

// The streaming player's control strip in host mode: play/stop with a five-second countdown before the
// stream is asked for (the label runs 5 to 1; a stop during it asks for nothing), the live, music,
// disconnected and queue badges, and the sound, pause and green-screen switches. Its streaming state is
// only what it shows: the stream control's events bring it back to the play face when a start fails or a
// stream ends. The stream control's notices go to the banner.
class HostModeHudView : public Framework::ADisposableView {
public:
    static constexpr int CountdownSecondsBeforeStart = 5;
    // The switches' colours: white for the usual state, red for a paused stream or muted sound, red for
    // the green screen on and green for it off.
    static constexpr Engine::Color Red{1, 0, 0, 1};
    static constexpr Engine::Color White{1, 1, 1, 1};
    static constexpr Engine::Color Green{0, 1, 0, 1};

    Engine::Ref<Engine::Button> _playStopButton;
    Engine::Ref<Engine::SceneObject> _playImage;
    Engine::Ref<Engine::SceneObject> _stopImage;
    Engine::Ref<Engine::Button> _soundButton;
    Engine::Ref<Engine::Image> _soundButtonImage;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Image> _pauseButtonImage;
    Engine::Ref<Engine::Button> _chromaKeyButton;
    Engine::Ref<Engine::Image> _chromaKeyButtonImage;
    Engine::Ref<Engine::SceneObject> _liveBadge;
    Engine::Ref<Engine::Label> _liveText;
    Engine::Ref<Engine::SceneObject> _liveIndicator;
    Engine::Ref<Engine::SceneObject> _musicBadge;
    Engine::Ref<Engine::SceneObject> _disconnectedBadge;
    Engine::Ref<Engine::SceneObject> _queueBadge;
    Engine::Ref<Engine::Label> _queuePositionText;
    Engine::Ref<HostModeNotificationView> _notificationView;
    using Level = Di::Level<HostModeHudView, Framework::ADisposableView>;
    using References = Engine::References<
        &HostModeHudView::_playStopButton, &HostModeHudView::_playImage, &HostModeHudView::_stopImage,
        &HostModeHudView::_soundButton, &HostModeHudView::_soundButtonImage, &HostModeHudView::_pauseButton,
        &HostModeHudView::_pauseButtonImage, &HostModeHudView::_chromaKeyButton,
        &HostModeHudView::_chromaKeyButtonImage, &HostModeHudView::_liveBadge, &HostModeHudView::_liveText,
        &HostModeHudView::_liveIndicator, &HostModeHudView::_musicBadge, &HostModeHudView::_disconnectedBadge,
        &HostModeHudView::_queueBadge, &HostModeHudView::_queuePositionText,
        &HostModeHudView::_notificationView>;

    void Init(std::shared_ptr<IHostModeService> hostModeService,
              std::shared_ptr<Application::IStreamService> streamService);
    using Injection = Di::Method<&HostModeHudView::Init>;

    // The play face while not streaming; the stop face and the pause switch while streaming.
    void ChangeButtonsState(bool isActiveStream);
    void OnPlayStopClick();
    void OnSoundChangeClick();
    void OnPauseStatusChangeClick();
    void OnChromaKeyChangeClick();
    void QueuePositionChanged(int position);
    void StartStreamCanceled(int position);
    void StartStreamComplete();
    void StopStreamComplete();
    void ShowNotification(const std::string& text, const Engine::Color& color, float seconds);

    bool IsActiveStream() const { return _isActiveStream; }
    int Countdown() const { return _countdown; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowQueueState(int position);
    void PaintSwitches();
    void CancelCountdown();

    std::shared_ptr<IHostModeService> _hostModeService;
    std::shared_ptr<Application::IStreamService> _streamService;
    bool _isActiveStream = false;
    bool _isActiveSound = true;
    bool _isPauseNow = false;
    bool _isChromaKey = false;
    int _countdown = 0;
    Engine::NotCopied<Rx::SerialDisposable> _countdownDisposable;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::BingoClient
