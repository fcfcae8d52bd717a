/*
 * Plays a clip by uploading the pictures its reader decodes, in step with a clock: the sound's
 * time while the audio source plays, summed unscaled frame deltas otherwise. OpenMedia builds the
 * reader and shows the first picture; from then on OnLateUpdate sets the clock and hands it to
 * Present, which takes the due pictures and passes the last one to Upload. Exceptions caught from
 * the reader end in Fail, which drops the reader and the ready flag, so Play and Seek need a new
 * OpenMedia first.
 */
#include "platform/engine/video/VideoPlayer.h"

#include <algorithm>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/video/VideoClipReader.h"

namespace Tovak::Engine {

namespace {
// A picture is due when its time is this close to the clock, so rounding never holds one back a frame.
constexpr double DueTolerance = 1e-6;
}  // namespace

std::string_view ToString(VideoPlayerEventType type) {
    switch (type) {
        case VideoPlayerEventType::MetaDataReady:
            return "MetaDataReady";
        case VideoPlayerEventType::ReadyToPlay:
            return "ReadyToPlay";
        case VideoPlayerEventType::Started:
            return "Started";
        case VideoPlayerEventType::FirstFrameReady:
            return "FirstFrameReady";
        case VideoPlayerEventType::FinishedPlaying:
            return "FinishedPlaying";
        case VideoPlayerEventType::Closing:
            return "Closing";
        case VideoPlayerEventType::Error:
            return "Error";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Without a default
    // label, a compiler can warn when a new enumerator has no case.
    return "Unknown";
}

std::string_view ToString(VideoPlayerErrorCode code) {
    switch (code) {
        case VideoPlayerErrorCode::None:
            return "None";
        case VideoPlayerErrorCode::LoadFailed:
            return "LoadFailed";
        case VideoPlayerErrorCode::DecodeFailed:
            return "DecodeFailed";
    }
    return "Unknown";
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::VideoPlayer(const VideoPlayer& other) = default;
VideoPlayer::~VideoPlayer() = default;

AudioSource& VideoPlayer::Audio() {
    // Runs again whenever the reference tests empty. As this can add a component, CloseMedia, Fail
    // and SetMuted test audio_ first and so add none.
    if (!*audio_) {
        AudioSource* source = Object().GetComponent<AudioSource>();
        *audio_ = source != nullptr ? source : &Object().AddComponent<AudioSource>();
    }
    return **audio_;
}

std::int64_t VideoPlayer::FrameCount() const {
    const World* world = Object().World();
    return world != nullptr ? world->Loop().FrameCount() : -1;
}

void VideoPlayer::Raise(VideoPlayerEventType type, VideoPlayerErrorCode code) {
    // Handlers run from the queue, not inside the method that raised the event, so a Started can
    // arrive after Pause. The number is copied now: a MetaDataReady queued in opening 1 is dropped
    // if CloseMedia has made it 2 before delivery.
    Core::PostToMainThread(Token(), [this, type, code, opening = state_->opening] {
        // Events of a clip closed since are dropped; Closing itself is the last word of its clip.
        if (opening == state_->opening || type == VideoPlayerEventType::Closing) {
            events_->RaiseSafe(type, code);
        }
    });
}

void VideoPlayer::OpenMedia(const std::filesystem::path& path, bool autoPlay) {
    if (IsOpen()) {
        CloseMedia();
    }
    State& state = *state_;
    // After a failure IsOpen is false and CloseMedia is skipped, so this step is what outdates the
    // failed clip's undelivered events.
    ++state.opening;
    state.finished = false;
    state.soundEnded = false;
    state.time = 0;
    state.dropped = 0;
    try {
        // Held locally until the sound and sizes are read, so a throw on the way destroys it and
        // IsOpen stays false.
        auto reader = std::make_unique<VideoClipReader>(VideoClipReader::OpenFile(path));
        state.sound = reader->DecodeAudio();
        state.duration = reader->Duration();
        state.width = reader->Width();
        state.height = reader->Height();
        state.reader = std::move(reader);
    } catch (const std::exception& error) {
        state.reader.reset();
        state.sound.reset();
        Fail(error, VideoPlayerErrorCode::LoadFailed);
        return;
    }
    AudioSource& audio = Audio();
    audio.Stop();
    audio.SetClip(state.sound);
    // The player loops the sound with the picture.
    audio.SetLoop(false);
    audio.SetVolume(muted_ ? 0.0f : 1.0f);
    state.shownFirst = false;
    // On failure Present has already raised DecodeFailed, so no ready events follow.
    if (!Present(0)) {
        return;
    }
    state.ready = true;
    Raise(VideoPlayerEventType::MetaDataReady);
    Raise(VideoPlayerEventType::ReadyToPlay);
    if (state.shownFirst) {
        Raise(VideoPlayerEventType::FirstFrameReady);
    }
    if (autoPlay || state.playWhenReady) {
        state.playWhenReady = false;
        Play();
    }
}

void VideoPlayer::Play() {
    State& state = *state_;
    if (!state.ready) {
        state.playWhenReady = IsOpen() || state.playWhenReady;
        return;
    }
    if (state.playing) {
        return;
    }
    // A clip of duration 0 also comes through here, since its time 0 already counts as the end.
    if (state.finished || state.time >= state.duration) {
        state.finished = false;
        if (!Seek(0)) {
            return;
        }
    }
    state.playing = true;
    // OnLateUpdate leaves the clock alone in this frame, because its delta covers time before
    // playback: after Play in frame 10, frame 11 is the first to move it.
    state.startFrame = FrameCount();
    AudioSource& audio = Audio();
    if (state.sound != nullptr && !state.soundEnded) {
        if (audio.IsPaused()) {
            audio.UnPause();
        } else {
            audio.SetTime(state.time);
            audio.Play();
        }
    }
    Raise(VideoPlayerEventType::Started);
}

void VideoPlayer::Pause() {
    State& state = *state_;
    state.playWhenReady = false;
    if (!state.playing) {
        return;
    }
    state.playing = false;
    if (Audio().IsPlaying()) {
        Audio().Pause();
    }
}

void VideoPlayer::Stop() {
    State& state = *state_;
    state.playWhenReady = false;
    // Cleared before the Seek below, which would otherwise start the sound again.
    state.playing = false;
    state.finished = false;
    if (*audio_ || state.sound != nullptr) {
        Audio().Stop();
    }
    if (state.ready) {
        Seek(0);
    }
}

bool VideoPlayer::Seek(double seconds) {
    State& state = *state_;
    // OnDestroy drops the reader without clearing ready, so both are tested.
    if (!state.ready || state.reader == nullptr) {
        return false;
    }
    const double to = std::clamp(seconds, 0.0, state.duration);
    try {
        state.reader->Seek(to);
    } catch (const std::exception& error) {
        Fail(error, VideoPlayerErrorCode::DecodeFailed);
        return false;
    }
    state.time = to;
    state.finished = false;
    // With 8 seconds of sound in a 10 second clip, seeking to 9 marks the sound as ended and puts
    // the source at 8. Seeking back to 3 clears the mark, and a source that ran out during
    // playback is started again below.
    state.soundEnded = state.sound == nullptr || to >= state.sound->Length();
    AudioSource& audio = Audio();
    audio.SetTime(std::min(to, state.sound != nullptr ? state.sound->Length() : 0.0));
    if (state.playing && !state.soundEnded && !audio.IsPlaying()) {
        audio.Play();
    }
    return Present(to);
}

VideoTimeRange VideoPlayer::SeekableRange() const {
    return state_->ready ? VideoTimeRange{0, state_->duration} : VideoTimeRange{};
}

void VideoPlayer::SetMuted(bool muted) {
    muted_ = muted;
    if (*audio_) {
        (*audio_)->SetVolume(muted ? 0.0f : 1.0f);
    }
}

void VideoPlayer::CloseMedia() {
    State& state = *state_;
    // Read before the reader goes, since IsOpen tests the reader. A clip that ended in Fail has no
    // reader left and gets no Closing.
    const bool wasOpen = IsOpen();
    state.playing = false;
    state.playWhenReady = false;
    state.ready = false;
    state.reader.reset();
    if (*audio_) {
        (*audio_)->Stop();
        (*audio_)->SetClip(nullptr);
    }
    state.sound.reset();
    if (wasOpen) {
        Raise(VideoPlayerEventType::Closing);
    }
    ++state.opening;
}

void VideoPlayer::ReleaseResources() {
    CloseMedia();
    State& state = *state_;
    // CloseMedia leaves the last picture and the clip's figures readable; these go here. The
    // texture is shared, so another holder keeps it alive.
    state.texture.reset();
    state.pixels = {};
    state.duration = 0;
    state.width = 0;
    state.height = 0;
    state.time = 0;
}

void VideoPlayer::OnLateUpdate() {
    State& state = *state_;
    if (!state.playing || state.reader == nullptr) {
        return;
    }
    const World* world = Object().World();
    if (world == nullptr) {
        return;
    }
    const Core::FrameLoop& loop = world->Loop();
    AudioSource& audio = Audio();
    if (loop.FrameCount() != state.startFrame) {
        if (state.sound != nullptr && audio.IsPlaying()) {
            state.time = audio.Time();
        } else {
            // The mark keeps a Play after a pause in the silent tail from starting the sound
            // again.
            state.soundEnded = state.sound != nullptr;
            state.time += loop.UnscaledDeltaTime();
        }
    }
    if (state.time < state.duration) {
        Present(state.time);
        return;
    }
    // The clock can step past the end, so pictures due up to the duration are taken before looping
    // or finishing.
    if (!Present(state.duration)) {
        return;
    }
    // Looping restarts at 0 and drops the overshoot; playing stays true, so neither
    // FinishedPlaying nor Started is raised. A duration of 0 is excluded, as it would seek in
    // every frame.
    if (loop_ && state.duration > 0) {
        Seek(0);
        return;
    }
    state.playing = false;
    state.finished = true;
    audio.Stop();
    Raise(VideoPlayerEventType::FinishedPlaying);
}

bool VideoPlayer::Present(double seconds) {
    State& state = *state_;
    try {
        bool advanced = false;
        // With the picture of 0 current and others at 0.04, 0.08 and 0.12, a call for 0.09 takes
        // two, counts the one at 0.04 as dropped and uploads the one at 0.08. The one at 0.12
        // stays untaken for a later call.
        while (state.reader->DecodeNext() && state.reader->NextTime() <= seconds + DueTolerance) {
            if (advanced) {
                ++state.dropped;
            }
            state.reader->TakeNext();
            advanced = true;
        }
        // The first picture shows even when the clip's pictures start after its time 0.
        if (!state.reader->HasCurrent() && state.reader->DecodeNext()) {
            state.reader->TakeNext();
            advanced = true;
        }
        if (advanced) {
            Upload();
        }
    } catch (const std::exception& error) {
        Fail(error, VideoPlayerErrorCode::DecodeFailed);
        return false;
    }
    return true;
}

void VideoPlayer::Upload() {
    State& state = *state_;
    state.reader->ConvertCurrent(state.pixels);
    const int width = state.reader->CurrentWidth();
    const int height = state.reader->CurrentHeight();
    if (state.texture == nullptr) {
        // Made once and reused by later clips until ReleaseResources, so it keeps the name of the
        // clip it was made for.
        state.texture = Texture::Create(width, height, state.reader->Name());
    }
    state.texture->SetPixels(width, height, std::move(state.pixels));
    state.texture->Apply();
    // A moved-from vector has unspecified content, so it is emptied for the next ConvertCurrent.
    state.pixels = {};
    if (!state.shownFirst) {
        state.shownFirst = true;
        // While opening, the open raises it after ReadyToPlay.
        if (state.ready) {
            Raise(VideoPlayerEventType::FirstFrameReady);
        }
    }
}

// The opening number stays as it is, so events queued before the failure are still delivered along
// with the Error.
void VideoPlayer::Fail(const std::exception& error, VideoPlayerErrorCode code) {
    State& state = *state_;
    Core::Console::Error(error.what());
    state.playing = false;
    state.ready = false;
    state.playWhenReady = false;
    state.reader.reset();
    if (*audio_) {
        (*audio_)->Stop();
    }
    Raise(VideoPlayerEventType::Error, code);
}

void VideoPlayer::OnDestroy() {
    // Frees the decoder and the sound without raising Closing.
    state_->reader.reset();
    state_->sound.reset();
}

}  // namespace Tovak::Engine
