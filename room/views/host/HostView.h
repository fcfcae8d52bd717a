#pragma once

#include "framework/views/AInstantiatorView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class LiveShowGameScheduledNotification;
class RoundStartTimeChanged;
class RoundState;
class VideoRoundBreakScheduledNotification;
class VideoRoundBreakStartNotification;
class VideoRoundBreakStopNotification;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Image;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostBreakEndView;
class HostMessageView;

// The base of the host's information view: what the room's video breaks are doing. A notice that a break
// comes at the end of the round, a red frame that flashes as the round's bingos run out and again before
// the next round starts, the countdown to the end of the break, and "ROUND STARTED". Subclasses wire the
// handlers to the room's events and use the message panels for their own messages.
class HostView : public Framework::AInstantiatorView {
public:
    static constexpr float BreakNoticeSeconds = 999;
    static constexpr float BreakAtRoundEndSeconds = 5;
    static constexpr float RoundStartedSeconds = 2;
    static constexpr float FrameFlashSeconds = 0.5f;
    static constexpr float RoundStartedDelaySeconds = 0.5f;

    Engine::Ref<HostMessageView> _hostMessageView;
    Engine::Ref<HostMessageView> _roundBreakMessageView;
    Engine::Ref<HostBreakEndView> _hostBreakEndView;
    Engine::Ref<Engine::Image> _frameAlert;
    Engine::Color _frameFlashColor = Engine::Color::FromBytes(200, 0, 0, 0);
    int _breakEndNotifyBefore = 5;
    using Level = Di::Level<HostView, Framework::AInstantiatorView>;
    using References = Engine::References<&HostView::_hostMessageView, &HostView::_roundBreakMessageView,
                                          &HostView::_hostBreakEndView, &HostView::_frameAlert>;

    void OnGameJoined(const Api::RoundState& roundState);
    void OnRoundStartTimeChanged(const Api::RoundStartTimeChanged& changed);
    void OnVideoRoundBreakScheduled(const Api::VideoRoundBreakScheduledNotification& scheduled);
    void OnVideoRoundBreakStarted(const Api::VideoRoundBreakStartNotification& started);
    void OnVideoRoundBreakStopped(const Api::VideoRoundBreakStopNotification& stopped);
    void OnShowGameScheduled(const Api::LiveShowGameScheduledNotification& scheduled);
    void UpdateBingoLeftProgress(int bingosLeft);
    virtual void FinishRound();

    bool IsVideoRoundBreakActiveOrScheduled() const { return _isVideoRoundBreakActiveOrScheduled; }
    int BingoPool() const { return _bingoPool; }

protected:
    void OnDestroy() override;

private:
    void EndBreakDisplay();
    void ScheduleRoundStart(Core::DateTime roundStart);
    void ShowFlashingFrame(float delay);
    void SetFrameActive(bool active);

    Engine::NotCopied<Rx::SerialDisposable> _videoBreakDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _roundStartDisposable;
    bool _isFirstBingoLeftThresholdReached = false;
    bool _isSecondBingoLeftThresholdReached = false;
    bool _isVideoRoundBreakActiveOrScheduled = false;
    int _bingoPool = 0;
    bool _destroying = false;
};

}  // namespace Tovak::Application::Views
