/*
 * Counts down to a finish time on a text and a coloured ring. The two-time SetTimer fixes the
 * window and starts the run; OnUpdate then measures what is left against server time each frame,
 * so slow frames build up no drift. The one-number SetTimer stops the run and shows a fixed count.
 */
#include "room/views/showgames/TimerView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/time/DateTimeHelper.h"
#include "framework/utils/ColorUtils.h"

namespace Tovak::Application::Views {
namespace {

constexpr float StartHue = 340;
constexpr float HueSpan = 180;
constexpr float RingSaturation = 0.8f;
constexpr float RingValue = 0.8f;

}  // namespace

float TimerView::GetCurrentTimerColorAngle(float fill) {
    return StartHue + HueSpan * std::clamp(fill, 0.0f, 1.0f);
}

Engine::Color TimerView::TimerColor(float fill) {
    // The angle runs from 340 to 520, so it wraps: a full ring gives 160, half 70, empty 340.
    float hue = std::fmod(GetCurrentTimerColorAngle(fill), 360.0f);
    hue = std::clamp(hue, 0.0f, 360.0f);
    return Framework::ColorUtils::ConvertHSVtoRGB(hue, RingSaturation, RingValue);
}

void TimerView::SetTimer(Core::DateTime start, Core::DateTime finish) {
    const Core::TimeSpan window = finish - start;
    _totalRoundSeconds = window.TotalSeconds();
    _totalRoundMilliseconds = window.TotalMilliseconds();
    _finishTime = finish;
    _interval = finish - Framework::DateTimeHelper::UtcServerTime();
    ShowCount(CurrentCount());
    _running = true;
}

int TimerView::CurrentCount() const {
    // Rounding up keeps 1 showing until the finish itself; the cap stops a 10-second window set 2
    // seconds early from showing 12.
    const double left = std::ceil(_interval.TotalSeconds());
    return static_cast<int>(std::min(left, std::floor(_totalRoundSeconds)));
}

void TimerView::SetTimer(int seconds) {
    _running = false;
    ShowCount(seconds);
}

void TimerView::ShowCount(int seconds) {
    _timer = seconds;
    SetFill(std::clamp(static_cast<float>(seconds), 0.0f, 1.0f));
    if (_timerText) {
        _timerText->SetText(std::to_string(seconds));
    }
}

void TimerView::SetFill(float fill) {
    if (_timerImage) {
        _timerImage->SetFillAmount(fill);
        _timerImage->SetColor(TimerColor(fill));
    }
}

void TimerView::OnUpdate() {
    if (!_running) {
        return;
    }
    // Tests the previous frame's value, so the frame that crosses the finish still reaches 0 below
    // and plays the final tick; the next one stops the run silently.
    if (_interval <= Core::TimeSpan::Zero()) {
        SetTimer(0);
        return;
    }
    _interval = _finishTime - Framework::DateTimeHelper::UtcServerTime();
    const int count = std::max(0, CurrentCount());
    // A slow frame that skips several seconds plays one tick.
    if (count != _timer) {
        _timer = count;
        if (_audioService) {
            _audioService->PlaySound(count != 0 ? Framework::AudioItem::TriviaTimerTick
                                                : Framework::AudioItem::TriviaTimerFinalTick);
        }
        if (_timerText) {
            _timerText->SetText(std::to_string(count));
        }
    }
    const float fill = _totalRoundMilliseconds > 0
                           ? static_cast<float>(_interval.TotalMilliseconds() / _totalRoundMilliseconds)
                           : 0.0f;
    SetFill(std::clamp(fill, 0.0f, 1.0f));
}

}  // namespace Tovak::Application::Views
