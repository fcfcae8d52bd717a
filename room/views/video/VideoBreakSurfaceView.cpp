/*
 * Takes a break clip from its address to the screen and times it against the next round. A started
 * break stores the round's start time and fetches the file; the fetched file is opened without
 * playing, and the player's ready event then decides between waiting, seeking into the clip and
 * dropping it. The end of the clip is passed to the view model, whose finished event closes
 * everything again. Errors from the fetch and from the player share one fallback. Two serial
 * disposables hold the pending fetch and the pending delayed start, so each can be cancelled or
 * replaced on its own.
 */
#include "room/views/video/VideoBreakSurfaceView.h"

#include <cmath>

#include "framework/contracts/IAudioViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/rx/Observable.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoClipCache.h"
#include "room/views/video/BackgroundAnimationView.h"

namespace Tovak::Application::Views {

namespace {

using Framework::Log;

std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void VideoBreakSurfaceView::Init(std::shared_ptr<IVideoBreakViewModel> videoBreakViewModel,
                                 std::shared_ptr<Framework::IAudioViewModel> audioViewModel,
                                 std::shared_ptr<IVideoClipCache> clips) {
    _videoBreakViewModel = std::move(videoBreakViewModel);
    _audioViewModel = std::move(audioViewModel);
    _clips = std::move(clips);
}

void VideoBreakSurfaceView::OnStart() {
    ADisposableView::OnStart();
    auto& list = DisposeOnDestroy();
    // Created empty so that the dispose action below can disconnect it whether or not a player is
    // set.
    auto playerEvents = std::make_shared<Core::EventConnection>();
    if (auto* player = _mediaPlayer.Get()) {
        *playerEvents = player->Events().Connect(
            [this](Engine::VideoPlayerEventType type, Engine::VideoPlayerErrorCode code) { OnPlayerEvent(type, code); });
    }
    SetSurfaceVisible(false);
    auto started = std::make_shared<Core::EventConnection>(_videoBreakViewModel->VideoBreakStarted().Connect(
        [this](Core::DateTime start, const std::string& address) { OnVideoBreakStarted(start, address); }));
    auto finished = std::make_shared<Core::EventConnection>(
        _videoBreakViewModel->VideoBreakFinished().Connect([this] { OnVideoBreakFinished(); }));
    auto voice = std::make_shared<Core::EventConnection>(
        _audioViewModel->VoiceSettingsChanged().Connect([this](bool enabled) { SetMuted(!enabled); }));
    auto line = std::make_shared<Core::EventConnection>(
        _audioViewModel->SingleVoiceTriggered().Connect([this](const auto&) { SetMuted(true); }));
    auto stopped = std::make_shared<Core::EventConnection>(
        _audioViewModel->VoiceStopped().Connect([this] { SetMuted(false); }));
    list.Add(Rx::Disposable::Create([playerEvents, started, finished, voice, line, stopped] {
        playerEvents->Disconnect();
        started->Disconnect();
        finished->Disconnect();
        voice->Disconnect();
        line->Disconnect();
        stopped->Disconnect();
    }));
}

// The flag and both cancellations come before the base class's teardown, so no pending fetch or
// delayed start reaches the player during it.
void VideoBreakSurfaceView::OnDestroy() {
    _destroying = true;
    _delayedPlayDisposable->Dispose();
    _fetchDisposable->Dispose();
    ADisposableView::OnDestroy();
}

void VideoBreakSurfaceView::SetMuted(bool muted) {
    if (auto* player = _mediaPlayer.Get()) {
        player->SetMuted(muted);
    }
}

void VideoBreakSurfaceView::SetSurfaceVisible(bool visible) {
    if (auto* surface = _videoSurface.Get()) {
        surface->SetActive(visible);
    }
}

void VideoBreakSurfaceView::OnVideoBreakStarted(Core::DateTime roundStartTime, const std::string& address) {
    Log::Info("OnVideoBreakStarted(): " + roundStartTime.ToIsoString() + ", " + address);
    // Stored before the fetch begins, because the ready event needs it to work out the timing.
    _roundStartTime = roundStartTime;
    // Each break starts from the current voice setting; the change event alone would miss a
    // setting made before the break.
    SetMuted(!_audioViewModel->IsVoiceEnabled());
    // Setting the serial disposable drops an earlier fetch, so a late file from a previous break
    // cannot open over this one.
    _fetchDisposable->Set(_clips->Fetch(address).Subscribe(
        [this](const std::filesystem::path& file) {
            if (auto* player = _mediaPlayer.Get()) {
                // Opened without autoplay, since when and where to start is known only once the
                // duration can be read.
                player->OpenMedia(file, false);
            }
        },
        [this, address](std::exception_ptr error) {
            Log::Error("The break clip " + address + " could not be fetched", error);
            OnPlayerError();
        }));
}

void VideoBreakSurfaceView::OnPlayerEvent(Engine::VideoPlayerEventType type, Engine::VideoPlayerErrorCode code) {
    Log::Info("eventType: " + std::string(Engine::ToString(type)) + ", errorCode: " + std::string(Engine::ToString(code)));
    switch (type) {
        case Engine::VideoPlayerEventType::ReadyToPlay:
            OnReadyToPlay();
            break;
        case Engine::VideoPlayerEventType::FinishedPlaying:
            // The view does not close the clip itself here; that happens when the view model
            // reports the break as finished.
            _videoBreakViewModel->TryFinishVideoBrake();
            break;
        case Engine::VideoPlayerEventType::Error:
            OnPlayerError();
            break;
        default:
            break;
    }
}

void VideoBreakSurfaceView::OnReadyToPlay() {
    auto* player = _mediaPlayer.Get();
    if (player == nullptr) {
        return;
    }
    const double duration = player->Duration();
    const double left = (_roundStartTime - Core::FrameLoop::Main().Clock().UtcNow()).TotalSeconds();
    // Positive when the clip is shorter than the time left. With 30 seconds left, a 20 second clip
    // gives 10 and waits; with 5 seconds left it gives -15 and starts 15 seconds in, so both end
    // with the round's start.
    const double delay = left - duration;
    Log::Info("- Ready to play");
    Log::Info("- Info.GetDuration(): " + Number(duration) + " sec");
    Log::Info("- roundStartTime: " + _roundStartTime.ToIsoString());
    Log::Info("- startVideoBreakDelay.TotalSeconds: " + Number(left));
    Log::Info("- delay: " + Number(delay));
    if (delay > 0) {
        Log::Info("- Stop and wait: " + Number(delay));
        // The surface is shown already during the wait, while the clip itself is held back.
        ShowClip();
        player->Stop();
        // Cancelled with the break and the view: it never plays a closed clip.
        _delayedPlayDisposable->Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delay)).Subscribe([this](std::int64_t) {
                Log::Info("Play video after pause...");
                // The player is looked up again when the timer fires, as it may be gone or no
                // longer ready by then.
                if (auto* late = _mediaPlayer.Get(); late != nullptr && late->IsReady()) {
                    late->Play();
                }
            }));
        return;
    }
    // Delay is zero or negative here, so its absolute value is the part of the clip to skip; zero
    // plays from the beginning.
    const float position = std::fabs(static_cast<float>(delay));
    Log::Info("- Seek and play: " + Number(position));
    const Engine::VideoTimeRange range = player->SeekableRange();
    Log::Info("Seekable time: " + Number(range.start) + " " + Number(range.end));
    // Both ends of the range count as seekable. The clip is shown only after this check, so a
    // rejected position never brings up the surface.
    if (position >= range.start && position <= range.end) {
        ShowClip();
        player->Seek(position);
        player->Play();
        return;
    }
    Log::Warn("Cannot seek to " + Number(position) + ", interval is " + Number(range.start) + " / " +
              Number(range.end) + ", ignoring");
    _videoBreakViewModel->SetIsVideoBreakActive(false);
}

void VideoBreakSurfaceView::OnPlayerError() {
    Log::Error("Media player error, fallback to BG Animation");
    // An empty value cancels a waiting start, which would otherwise fire after the media is
    // closed.
    _delayedPlayDisposable->Set({});
    if (auto* player = _mediaPlayer.Get()) {
        player->CloseMedia();
        player->ReleaseResources();
    }
    if (auto* animation = _inGameAnimation.Get()) {
        // The background is told before it refreshes, because the refresh is a separate call.
        animation->SetVideoBreakActive(false);
        animation->UpdateAnimationState();
    }
    SetSurfaceVisible(false);
}

void VideoBreakSurfaceView::ShowClip() {
    if (auto* animation = _inGameAnimation.Get()) {
        animation->SetVideoBreakActive(true);
        animation->UpdateAnimationState();
    }
    if (auto* surface = _videoSurface.Get(); surface != nullptr && _mediaPlayer) {
        // The argument true includes inactive children: the surface may still be hidden, as it is
        // switched on only after the texture is set.
        if (auto* image = surface->GetComponentInChildren<Engine::RawImage>(true)) {
            image->SetTexture(_mediaPlayer->Texture());
        }
    }
    SetSurfaceVisible(true);
}

void VideoBreakSurfaceView::OnVideoBreakFinished() {
    Log::Info("OnVideoBreakFinished()");
    _delayedPlayDisposable->Set({});
    // Cancels a fetch still running, so its file cannot open after the break has ended.
    _fetchDisposable->Set({});
    if (auto* player = _mediaPlayer.Get()) {
        player->CloseMedia();
    }
    // The media is closed now and its resources are released one frame later. The subscription
    // joins the dispose list, so destroying the view cancels it as well.
    DisposeOnDestroy().Add(Rx::Observable<>::TimerFrame(1).Subscribe([this](std::int64_t) {
        if (_destroying) {
            return;
        }
        // A failed release is logged and goes no further, so it does not escape into the timer's
        // callback.
        try {
            if (auto* player = _mediaPlayer.Get()) {
                player->ReleaseResources();
            }
        } catch (const std::exception& error) {
            Log::Error(std::string("Releasing the break clip failed: ") + error.what());
        }
    }));
    if (auto* animation = _inGameAnimation.Get()) {
        animation->SetVideoBreakActive(false);
        animation->UpdateAnimationState();
    }
    SetSurfaceVisible(false);
}

}  // namespace Tovak::Application::Views
