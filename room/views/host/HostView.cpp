/*
 * Turns the room's video break messages into a notice, a flashing frame, a countdown and a closing
 * "ROUND STARTED". One flag, set while a break is scheduled or running, gates the bingo warnings
 * and the changes of start time. Start times go through ScheduleRoundStart, which replaces two
 * timers: one opens the countdown, the other ends the break. Each timer carries an end action that
 * runs on cancellation as well as after completion, so a shared bool tells the two cases apart.
 */
#include "room/views/host/HostView.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Observable.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ui/GraphicTweens.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/VideoBreakConfig.pb.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"

namespace Tovak::Application::Views {
namespace {

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// The push's start time, or now when it is empty (or, logged, not a time at all).
Core::DateTime StartTimeOf(const std::string& text) {
    if (text.empty()) {
        return UtcNow();
    }
    if (const std::optional<Core::DateTime> start = Framework::DateTimeUtils::TryParseFromIso(text)) {
        return start->WithKind(Core::DateTimeKind::Utc);
    }
    Framework::Log::Error("Round start time is not an ISO time: " + text);
    return UtcNow();
}

Api::HostAppNotification Notice(const char* message, float seconds) {
    Api::HostAppNotification notice;
    notice.set_message(message);
    // The field takes whole seconds and a fraction is cut: 0.5 would become 0, which the message
    // panel shows for its default 5 s.
    notice.set_time_on_screen(static_cast<int>(seconds));
    return notice;
}

// The timer, and the action run when it is ended.
Rx::Disposable WithEnd(Rx::Disposable timer, std::function<void()> onEnd) {
    // The timer is stopped before the action runs, so it cannot strike after the cleanup. The
    // action also runs when the timer has already finished, so it has to check for that itself.
    return Rx::Disposable::Create([timer = std::move(timer), onEnd = std::move(onEnd)] {
        timer.Dispose();
        onEnd();
    });
}

}  // namespace

void HostView::OnDestroy() {
    ADisposableView::OnDestroy();
    // The parts go with the view: the timers end without touching them.
    _destroying = true;
    // Disposing runs the end actions, so the flag above must already be set, or they would hide
    // the frame and the countdown view.
    _videoBreakDisposable->Dispose();
    _roundStartDisposable->Dispose();
}

void HostView::OnGameJoined(const Api::RoundState& roundState) {
    // The pool is the largest count seen, which keeps the share of bingos left at 1 or below.
    _bingoPool = std::max(_bingoPool, roundState.bingo_pool());
}

void HostView::OnRoundStartTimeChanged(const Api::RoundStartTimeChanged& changed) {
    if (_isVideoRoundBreakActiveOrScheduled) {
        ScheduleRoundStart(StartTimeOf(changed.round_start_time()));
    }
}

void HostView::OnVideoRoundBreakScheduled(const Api::VideoRoundBreakScheduledNotification&) {
    _isVideoRoundBreakActiveOrScheduled = true;
}

void HostView::OnVideoRoundBreakStarted(const Api::VideoRoundBreakStartNotification& started) {
    // A round break without video leaves the display and the flag as they are.
    if (!started.is_video_round_break()) {
        return;
    }
    const Core::DateTime roundStart = StartTimeOf(started.round_start_time());
    _isVideoRoundBreakActiveOrScheduled = true;
    // 999 s is meant to outlast the break: the notice is normally hidden by the end timer or by
    // EndBreakDisplay, not by its own time.
    if (_roundBreakMessageView) {
        _roundBreakMessageView->DisplayNotification(
            Notice("VIDEO ROUND BREAK IN PROGRESS", BreakNoticeSeconds));
    }
    ScheduleRoundStart(roundStart);
}

void HostView::OnVideoRoundBreakStopped(const Api::VideoRoundBreakStopNotification&) {
    EndBreakDisplay();
}

void HostView::OnShowGameScheduled(const Api::LiveShowGameScheduledNotification&) {
    EndBreakDisplay();
}

void HostView::EndBreakDisplay() {
    _isVideoRoundBreakActiveOrScheduled = false;
    if (_roundBreakMessageView) {
        _roundBreakMessageView->HideMessage();
    }
    // Replacing a timer that has not ended runs its end action, which turns the frame off.
    _videoBreakDisposable->Set(Rx::Disposable());
    // A countdown not yet on screen would announce a break that no longer comes; one already shown runs out.
    _roundStartDisposable->Set(Rx::Disposable());
}

void HostView::UpdateBingoLeftProgress(int bingosLeft) {
    // Stopping below 1 also keeps the division safe from zero, since the pool is then raised to at
    // least 1.
    if (bingosLeft < 1 || !_isVideoRoundBreakActiveOrScheduled) {
        return;
    }
    _bingoPool = std::max(_bingoPool, bingosLeft);
    const float share = static_cast<float>(bingosLeft) / static_cast<float>(_bingoPool);
    const Api::VideoBreakConfig* config = Framework::Config::VideoBreakConfig();
    // Thresholds are percentages. With a pool of 20 and 5 bingos left the share is 0.25, which
    // reaches a threshold of 30 but not one of 20. Without a config both are 0, and since the
    // share is above 0 neither warning comes.
    const float first = config ? static_cast<float>(config->first_bingo_left_threshold()) / 100.0f : 0.0f;
    const float second = config ? static_cast<float>(config->second_bingo_left_threshold()) / 100.0f : 0.0f;
    if (!_isFirstBingoLeftThresholdReached && share <= first) {
        _isFirstBingoLeftThresholdReached = true;
        if (_roundBreakMessageView) {
            _roundBreakMessageView->DisplayNotification(
                Notice("BREAK AT THE END OF THIS ROUND!", BreakAtRoundEndSeconds));
        }
    }
    // Tested apart from the first threshold, so a sudden drop in the count can bring the notice
    // and the frame in one call.
    if (share <= second && !_isSecondBingoLeftThresholdReached) {
        _isSecondBingoLeftThresholdReached = true;
        ShowFlashingFrame(0);
    }
}

void HostView::FinishRound() {
    // Each warning comes once until its flag is cleared here.
    _isVideoRoundBreakActiveOrScheduled = false;
    _isFirstBingoLeftThresholdReached = false;
    _isSecondBingoLeftThresholdReached = false;
}

void HostView::ScheduleRoundStart(Core::DateTime roundStart) {
    // With a start 30 s away and the default notice of 5 s, the frame begins to flash and the
    // countdown opens after 25 s, the break notice goes at 30 s and "ROUND STARTED" comes at 30.5
    // s. A start in the past gives 0 for both delays.
    const double left = (roundStart - UtcNow()).TotalSeconds();
    const double countdownDelay = std::max(0.0, left - _breakEndNotifyBefore);
    const double endDelay = std::max(0.0, left);
    // Both old timers go before the frame is shown. Their end actions turn the frame off and hide
    // the countdown, which would undo the new display if they ran later.
    _videoBreakDisposable->Set(Rx::Disposable());
    _roundStartDisposable->Set(Rx::Disposable());
    ShowFlashingFrame(static_cast<float>(countdownDelay));

    // Ending the countdown timer before it struck hides the countdown view.
    auto struck = std::make_shared<bool>(false);
    // The bool is shared because the subscriber sets it and the end action reads it, possibly long
    // after this method has returned.
    _roundStartDisposable->Set(WithEnd(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(countdownDelay))
                                           .Subscribe([this, struck](std::int64_t) {
                                               *struck = true;
                                               if (_hostBreakEndView) {
                                                   _hostBreakEndView->Display(
                                                       static_cast<float>(_breakEndNotifyBefore));
                                               }
                                           }),
                                       [this, struck] {
                                           if (!*struck && !_destroying && _hostBreakEndView) {
                                               _hostBreakEndView->HideMessage();
                                           }
                                       }));

    // Ending the break display before its end hides the frame.
    auto ended = std::make_shared<bool>(false);
    _videoBreakDisposable->Set(
        WithEnd(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(endDelay))
                    .SelectMany([this](std::int64_t) {
                        if (_roundBreakMessageView) {
                            _roundBreakMessageView->HideMessage();
                        }
                        // "ROUND STARTED" uses the same panel as the notice. The half second lets
                        // the notice slide out, 0.25 s by default, before its text changes.
                        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(RoundStartedDelaySeconds));
                    })
                    .Subscribe([this, ended](std::int64_t) {
                        *ended = true;
                        // Until this point, half a second past the start, a changed start time is
                        // still accepted and schedules everything anew.
                        _isVideoRoundBreakActiveOrScheduled = false;
                        SetFrameActive(false);
                        if (_roundBreakMessageView) {
                            _roundBreakMessageView->DisplayTalkingPoint("ROUND STARTED", RoundStartedSeconds);
                        }
                    }),
                [this, ended] {
                    if (!*ended && !_destroying) {
                        SetFrameActive(false);
                    }
                }));
}

void HostView::ShowFlashingFrame(float delay) {
    if (!_frameAlert) {
        return;
    }
    SetFrameActive(true);
    if (_roundBreakMessageView) {
        // The flash starts from the panel's red. Without that panel the image keeps the colour it
        // has.
        _frameAlert->SetColor(_roundBreakMessageView->RedColor());
    }
    // The colour runs to the flash colour, transparent by default, and back, 0.5 s each way,
    // without end until SetFrameActive kills it. During the delay the frame stands still in its
    // starting colour.
    Tween::DOColor(*_frameAlert, _frameFlashColor, FrameFlashSeconds)
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetDelay(delay);
}

void HostView::SetFrameActive(bool active) {
    if (!_frameAlert) {
        return;
    }
    // Killed on showing as well as hiding, so that a new flash does not run on top of the endless
    // one before it.
    Tween::Kill(*_frameAlert);
    _frameAlert->Object().SetActive(active);
}

}  // namespace Tovak::Application::Views
