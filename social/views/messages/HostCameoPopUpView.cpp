/*
 * Shows a message's video clip in a pop-up and tells the rest of the program when it has been
 * consumed. SetContent stores the clip's address and must come before Open, which waits for the
 * player's object to be active and then calls Prepare. Prepare fetches the clip and opens it, and
 * the player's events carry on from there: ready leads to OnPrepared, the end to OnEndReached, a
 * failure to OnError. _isPlaying, _isConsumed and _isWatched decide what the buttons do and which
 * status is reported.
 */
#include "social/views/messages/HostCameoPopUpView.h"

#include <filesystem>
#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/operators/Time.h"

namespace Tovak::Application::Views {

void HostCameoPopUpView::Init(Di::Optional<IVideoClipCache> clips) {
    _clips = std::move(clips);
}

void HostCameoPopUpView::OnStart() {
    Base::OnStart();
    CloseOnConfirm = false;
    if (_onVideoButton) {
        // One button for both directions: _isPlaying is read at the click, not when the handler is
        // connected.
        _connections->push_back(_onVideoButton->OnClick().Connect([this] { _isPlaying ? Pause() : Play(); }));
    }
    if (_playButton) {
        _connections->push_back(_playButton->OnClick().Connect([this] { Play(); }));
    }
    if (_stopButton) {
        _connections->push_back(_stopButton->OnClick().Connect([this] { Stop(); }));
    }
    if (_videoPlayer) {
        _connections->push_back(_videoPlayer->Events().Connect(
            [this](Engine::VideoPlayerEventType type, Engine::VideoPlayerErrorCode code) {
                switch (type) {
                    case Engine::VideoPlayerEventType::ReadyToPlay:
                        OnPrepared();
                        break;
                    case Engine::VideoPlayerEventType::FinishedPlaying:
                        OnEndReached();
                        break;
                    case Engine::VideoPlayerEventType::Error:
                        OnError(code);
                        break;
                    default:
                        break;
                }
            }));
    }
}

// The handlers and the pending preparation hold `this`, so they are cut off before the player's
// resources and the base go.
void HostCameoPopUpView::OnDestroy() {
    for (Core::EventConnection& connection : *_connections) {
        connection.Disconnect();
    }
    _openPreparation->Dispose();
    if (_videoPlayer) {
        _videoPlayer->ReleaseResources();
    }
    Base::OnDestroy();
}

void HostCameoPopUpView::SetContent(const Api::PlayerMessageData& message) {
    Base::SetContent(message);
    ShowPlayButton(true);
    if (_errorUI) {
        _errorUI->SetActive(false);
    }
    if (_pauseUI) {
        _pauseUI->SetActive(false);
    }
    _videoUrl = message.video_url();
    // Cleared for each new message, so that it can be consumed and reported in its own right.
    _isConsumed = false;
    _isWatched = false;
}

void HostCameoPopUpView::SetCloseButtonUI(const Api::PlayerMessageData& message) {
    // A button hidden here comes back with Play or OnError.
    SetCloseButtonUIActive(!message.hide_close_button());
}

void HostCameoPopUpView::Open() {
    Base::Open();
    if (_rawImage) {
        // A black tint hides whatever the image last held until FitPicture turns it white.
        _rawImage->SetColor(Engine::Color(0, 0, 0, 1));
    }
    SetLoaderActive(true);
    SetVideoButtonsInteractable(false);
    _isPlaying = false;
    // The player prepares once its object is in the scene, from the next frame on.
    _openPreparation->Set(Rx::Observable<>::IntervalFrame(1)
                              .Where([this](std::int64_t) {
                                  return _videoPlayer && _videoPlayer->Object().ActiveInHierarchy();
                              })
                              .Take(1)
                              .Subscribe([this](std::int64_t) { Prepare(); }));
}

// Ends in one of three ways: a player that is still ready goes straight to OnPrepared, a missing
// clip cache counts as a failed load, and otherwise the clip is fetched and opened.
void HostCameoPopUpView::Prepare() {
    if (!_videoPlayer) {
        return;
    }
    if (_videoPlayer->IsReady()) {
        OnPrepared();
        return;
    }
    if (_clips == nullptr) {
        OnError(Engine::VideoPlayerErrorCode::LoadFailed);
        return;
    }
    // Goes in the slot that held Open's frame wait, so a single Dispose in Close or OnDestroy ends
    // whichever step is under way.
    _openPreparation->Set(_clips->Fetch(_videoUrl).Subscribe(
        [this](const std::filesystem::path& file) { _videoPlayer->OpenMedia(file, false); },
        [this](std::exception_ptr error) {
            Framework::Log::Error("Video Player Error: could not fetch the clip", std::move(error));
            OnError(Engine::VideoPlayerErrorCode::LoadFailed);
        }));
}

void HostCameoPopUpView::OnPrepared() {
    Framework::Log::Debug("OnVideoPlayerPrepareCompleted");
    SetLoaderActive(false);
    SetVideoButtonsInteractable(true);
    // While the clip runs, a ready event must not rewind it or bring up the pause picture.
    if (_isPlaying) {
        return;
    }
    if (_pauseUI) {
        _pauseUI->SetActive(true);
    }
    // The first picture stands as a still.
    _videoPlayer->Seek(0);
    FitPicture();
}

// Needs a player: OnPrepared, its caller, is reached from the player's own event or after Prepare
// has checked for one.
void HostCameoPopUpView::FitPicture() {
    if (!_rawImage) {
        return;
    }
    const int width = _videoPlayer->Width();
    const int height = _videoPlayer->Height();
    Framework::Log::Debug(Core::Format("W:{0} H:{1} CanStep:{2}", width, height, _videoPlayer->IsReady()));
    // Only a picture taller than it is wide counts as portrait: 720 by 1280 does, while a square
    // 1080 by 1080 is laid out as landscape.
    const bool portrait = width < height;
    auto& rect = _rawImage->Object().TransformAs<Engine::RectTransform>();
    rect.SetSizeDelta(portrait ? PortraitSize : LandscapeSize);
    rect.SetLocalEulerAngles(portrait ? _portraitRotation : _landscapeRotation);
    _rawImage->SetColor(Engine::Color::White());
    _rawImage->SetTexture(_videoPlayer->Texture());
}

void HostCameoPopUpView::Play() {
    if (!_videoPlayer) {
        return;
    }
    SetCloseButtonUIActive(true);
    ShowPlayButton(false);
    if (_errorUI) {
        _errorUI->SetActive(false);
    }
    if (_pauseUI) {
        _pauseUI->SetActive(false);
    }
    _isPlaying = true;
    _videoPlayer->Play();
    if (_rawImage) {
        _rawImage->SetTexture(_videoPlayer->Texture());
    }
    // Only the first start consumes the message; playing on after a pause or watching again skips
    // this.
    if (!_isConsumed) {
        ConsumeVideo();
    }
}

void HostCameoPopUpView::Pause() {
    ShowPlayButton(true);
    if (_pauseUI) {
        _pauseUI->SetActive(true);
    }
    _isPlaying = false;
    if (_videoPlayer) {
        _videoPlayer->Pause();
    }
}

void HostCameoPopUpView::Stop() {
    ShowPlayButton(true);
    // Must be false before Prepare: a player that is still ready runs OnPrepared within this call,
    // which would return early and leave out the rewind to the first picture.
    _isPlaying = false;
    if (!_videoPlayer) {
        return;
    }
    _videoPlayer->Stop();
    // Also set ahead of Prepare, since OnPrepared and OnError both undo these two.
    SetLoaderActive(true);
    SetVideoButtonsInteractable(false);
    Prepare();
}

void HostCameoPopUpView::OnEndReached() {
    Framework::Log::Debug("OnVideoPlayerLoopPointReached");
    // Stop makes the clip ready for another viewing. The flag below keeps a second viewing from
    // being reported and tells Close that the report has gone out.
    Stop();
    if (!_isWatched) {
        _isWatched = true;
        Report("fully_watched");
    }
}

void HostCameoPopUpView::OnError(Engine::VideoPlayerErrorCode code) {
    Framework::Log::Error("Video Player Error: " + std::string(Engine::ToString(code)));
    if (_errorUI) {
        _errorUI->SetActive(true);
    }
    ShowPlayButton(true);
    SetLoaderActive(false);
    SetVideoButtonsInteractable(true);
    _isPlaying = false;
    if (_videoPlayer) {
        // Stops the player directly and not through Stop(), which calls Prepare: without a clip
        // cache that would lead straight back here, without end.
        _videoPlayer->Stop();
    }
    // A message that hides its close button until the video plays can still be left.
    SetCloseButtonUIActive(true);
}

void HostCameoPopUpView::ConsumeVideo() {
    // The flag is set and the callback taken out before it runs, so a callback that closes the
    // pop-up can't consume the message twice.
    _isConsumed = true;
    if (std::function<void()> consume = std::exchange(doOnConsumeVideo, nullptr)) {
        consume();
    }
}

void HostCameoPopUpView::Close() {
    if (IsClosed()) {
        return;
    }
    // Has to come before ConsumeVideo below, which sets _isConsumed: a clip that was never started
    // would otherwise be reported as "partially_watched" instead of "closed". One watched to the
    // end was reported in OnEndReached.
    if (!_isWatched) {
        Report(_isConsumed ? "partially_watched" : "closed");
    }
    _openPreparation->Dispose();
    if (_isPlaying && _videoPlayer) {
        _videoPlayer->Stop();
        _isPlaying = false;
    }
    // Closing without playing consumes the message too.
    if (!_isConsumed) {
        ConsumeVideo();
    }
    Base::Close();
}

void HostCameoPopUpView::SetInputActive(bool active) {
    Base::SetInputActive(active);
    SetVideoButtonsInteractable(active);
}

void HostCameoPopUpView::SetVideoButtonsInteractable(bool interactable) {
    for (Engine::Button* button : {_onVideoButton.Get(), _playButton.Get(), _stopButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

// Play and stop are shown in turn, one hidden whenever the other is visible.
void HostCameoPopUpView::ShowPlayButton(bool play) {
    if (_playButton) {
        _playButton->Object().SetActive(play);
    }
    if (_stopButton) {
        _stopButton->Object().SetActive(!play);
    }
}

void HostCameoPopUpView::Report(const char* status) const {
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::cameo_message_seen,
                                    Framework::AnalyticsData{{"status", status}});
}

}  // namespace Tovak::Application::Views
