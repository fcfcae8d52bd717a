#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class AudioClip;
class AudioSource;
class Texture;
class VideoClipReader;

enum class VideoPlayerEventType {
    MetaDataReady,
    ReadyToPlay,
    Started,
    FirstFrameReady,
    FinishedPlaying,
    Closing,
    Error,
};

// The error that comes with an Error event (None with every other event).
enum class VideoPlayerErrorCode {
    None = 0,
    LoadFailed = 100,
    DecodeFailed = 200,
};

std::string_view ToString(VideoPlayerEventType type);
std::string_view ToString(VideoPlayerErrorCode code);

// Where a clip can be sought to, in seconds.
struct VideoTimeRange {
    double start = 0;
    double end = 0;
};

// Plays a local clip (VideoClipReader): its pictures into a Texture, its sound as an AudioClip on the
// object's AudioSource (added when the object has none). The picture follows the sound's time on the frame
// loop's unscaled clock (its own unscaled clock where there is no sound, or once the sound has ended);
// pictures that are late by the frame's end are decoded and dropped, never converted. Decoding runs in the
// frame loop's late update.
//
// Opening reads the clip's header, its whole sound track and its first picture at once; its events follow
// from the next frame on, through the main-thread queue: MetaDataReady and ReadyToPlay, or Error
// (LoadFailed) for a clip that is refused or damaged, which also writes a console error naming the clip and
// the limit. A picture that fails later stops playback with Error (DecodeFailed). Nothing the clip holds can
// crash the player. Events of a clip that has since been closed are dropped. Main thread only.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    // Closes the clip that is open and opens the one at the path; playing starts when ready with autoPlay.
    void OpenMedia(const std::filesystem::path& path, bool autoPlay = false);
    // From the current time; from the start again after the end. Before the clip is ready: once it is.
    void Play();
    void Pause();
    // Back to the start, not playing; the first picture shows.
    void Stop();
    // Moves to the time, clamped into the seekable range, and shows the picture there; false without a
    // ready clip.
    bool Seek(double seconds);
    // Stops and forgets the clip (Closing follows); the last picture stays in the texture.
    void CloseMedia();
    // Also lets the texture and the sound go.
    void ReleaseResources();

    bool IsOpen() const { return state_->reader != nullptr; }
    bool IsReady() const { return state_->ready; }
    bool IsPlaying() const { return state_->playing; }
    bool IsFinished() const { return state_->finished; }
    // Seconds into the clip.
    double Time() const { return state_->time; }
    double Duration() const { return state_->duration; }
    VideoTimeRange SeekableRange() const;
    int Width() const { return state_->width; }
    int Height() const { return state_->height; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    // The clip's picture; null until a clip's first picture is decoded.
    const std::shared_ptr<Engine::Texture>& Texture() const { return state_->texture; }
    const std::shared_ptr<AudioClip>& Sound() const { return state_->sound; }
    // Pictures decoded but never shown because a later one was due in the same frame.
    std::uint64_t DroppedFrames() const { return state_->dropped; }

    Core::Event<VideoPlayerEventType, VideoPlayerErrorCode>& Events() { return *events_; }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct State {
        std::unique_ptr<VideoClipReader> reader;
        std::shared_ptr<Engine::Texture> texture;
        std::shared_ptr<AudioClip> sound;
        std::vector<std::uint8_t> pixels;
        bool ready = false;
        bool playing = false;
        bool playWhenReady = false;
        bool finished = false;
        bool soundEnded = false;
        bool shownFirst = false;
        double time = 0;
        double duration = 0;
        int width = 0;
        int height = 0;
        std::int64_t startFrame = -1;
        std::uint64_t opening = 0;
        std::uint64_t dropped = 0;
    };

    AudioSource& Audio();
    void Raise(VideoPlayerEventType type, VideoPlayerErrorCode code = VideoPlayerErrorCode::None);
    // Shows the last picture due at the time; false, with the error raised, when decoding failed.
    bool Present(double seconds);
    void Upload();
    void Fail(const std::exception& error, VideoPlayerErrorCode code);
    std::int64_t FrameCount() const;

    bool loop_ = false;
    bool muted_ = false;
    NotCopied<State> state_;
    NotCopied<Ref<AudioSource>> audio_;
    NotCopied<Core::Event<VideoPlayerEventType, VideoPlayerErrorCode>> events_;
};

}  // namespace Tovak::Engine
