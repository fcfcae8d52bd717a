#pragma once

#include <memory>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IVideoClipCache.h"
#include "social/views/messages/PlayerMessagePopUpView.h"

namespace Tovak::Engine {
class RawImage;
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A host's video message: the operators' message pop-up with the clip (fetched over https into the clip
// cache) shown portrait at 900 x 1600, or landscape at 1600 x 900 turned -90 degrees. It opens on the
// first picture as a still; play, pause (a tap on the video) and stop; the end goes back to the still. The
// first play, or a close before any, consumes the video once (the message is read); closing reports how much
// was watched ("closed", "partially_watched", or the one "fully_watched" at the first end). A playback
// error shows the error overlay and the close button, so the pop-up can always be left.
class HostCameoPopUpView final : public APlayerMessagePopUp<Application::HostCameoPopUpView> {
public:
    static constexpr Engine::Vector2 PortraitSize = {900, 1600};
    static constexpr Engine::Vector2 LandscapeSize = {1600, 900};

    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::Button> _onVideoButton;
    Engine::Ref<Engine::SceneObject> _pauseUI;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _stopButton;
    Engine::Ref<Engine::SceneObject> _errorUI;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Vector3 _portraitRotation = {0, 0, 0};
    Engine::Vector3 _landscapeRotation = {0, 0, -90};

    using Base = APlayerMessagePopUp<Application::HostCameoPopUpView>;
    using Level = Di::Level<HostCameoPopUpView, Base>;
    using References = Engine::References<&HostCameoPopUpView::_videoPlayer,
                                          &HostCameoPopUpView::_onVideoButton, &HostCameoPopUpView::_pauseUI,
                                          &HostCameoPopUpView::_playButton, &HostCameoPopUpView::_stopButton,
                                          &HostCameoPopUpView::_errorUI, &HostCameoPopUpView::_rawImage>;

    void Init(Di::Optional<IVideoClipCache> clips);
    using Injection = Di::Method<&HostCameoPopUpView::Init>;

    void Open() override;
    void Close() override;
    void SetInputActive(bool active) override;
    void SetDoOnConsumeVideo(std::function<void()> action) { doOnConsumeVideo = std::move(action); }
    void ConsumeVideo();

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    bool IsConsumed() const { return _isConsumed; }
    bool IsWatched() const { return _isWatched; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void SetContent(const Api::PlayerMessageData& message) override;
    void SetCloseButtonUI(const Api::PlayerMessageData& message) override;

private:
    void Prepare();
    void OnPrepared();
    void OnEndReached();
    void OnError(Engine::VideoPlayerErrorCode code);
    void FitPicture();
    void SetVideoButtonsInteractable(bool interactable);
    void ShowPlayButton(bool play);
    void Report(const char* status) const;

    std::shared_ptr<IVideoClipCache> _clips;
    bool _isPlaying = false;
    bool _isConsumed = false;
    bool _isWatched = false;
    std::string _videoUrl;
    Engine::NotCopied<Rx::SerialDisposable> _openPreparation;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
