#pragma once

#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "framework/contracts/IAudioViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoClipCache.h"

namespace Tovak::Engine {
class SceneObject;
class VideoPlayer;
enum class VideoPlayerEventType;
enum class VideoPlayerErrorCode;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class BackgroundAnimationView;

// Plays a video break's clip, timed to end when the next round starts: a clip shorter than the time left
// waits, one longer starts within itself (when that lies in its seekable range; else it is not shown and
// the break no longer counts as active). The clip comes through the clip cache (https only); a refused or
// failed clip falls back to the background animation. Its sound follows the player's voice setting and
// the game's voice lines.
class VideoBreakSurfaceView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::VideoPlayer> _mediaPlayer;
    Engine::Ref<Engine::SceneObject> _videoSurface;
    Engine::Ref<BackgroundAnimationView> _inGameAnimation;
    using References = Engine::References<&VideoBreakSurfaceView::_mediaPlayer, &VideoBreakSurfaceView::_videoSurface,
                                          &VideoBreakSurfaceView::_inGameAnimation>;

    void Init(std::shared_ptr<IVideoBreakViewModel> videoBreakViewModel,
              std::shared_ptr<Framework::IAudioViewModel> audioViewModel, std::shared_ptr<IVideoClipCache> clips);
    using Level = Di::Level<VideoBreakSurfaceView, Framework::ADisposableView>;
    using Injection = Di::Method<&VideoBreakSurfaceView::Init>;

    void SetSurfaceVisible(bool visible);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnVideoBreakStarted(Core::DateTime roundStartTime, const std::string& address);
    void OnVideoBreakFinished();
    void OnPlayerEvent(Engine::VideoPlayerEventType type, Engine::VideoPlayerErrorCode code);
    void OnReadyToPlay();
    void OnPlayerError();
    void ShowClip();
    void SetMuted(bool muted);

    std::shared_ptr<IVideoBreakViewModel> _videoBreakViewModel;
    std::shared_ptr<Framework::IAudioViewModel> _audioViewModel;
    std::shared_ptr<IVideoClipCache> _clips;
    Core::DateTime _roundStartTime;
    Engine::NotCopied<Rx::SerialDisposable> _delayedPlayDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _fetchDisposable;
    bool _destroying = false;
};

}  // namespace Tovak::Application::Views
