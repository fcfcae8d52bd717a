#include "bingo/views/info/NextRoundView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/time/DateTimeHelper.h"
#include "lobby/contracts/views/TextFit.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

namespace {

// The clock hand's turn per tick, degrees about z.
constexpr float ArrowStep = -20;
// Counts above this show as "--".
constexpr int LargestShown = 999;
// How long after the whole-second count changes the tick comes, so it reads the new count.
constexpr double PastTheChangeSeconds = 0.001;

// The wait from now to just past the next change of the whole seconds left, for `left` seconds left.
double UntilTheCountChanges(double left) {
    return left - std::floor(left) + PastTheChangeSeconds;
}

}  // namespace

double NextRoundView::SecondsLeft() const {
    return (BingoViewModel->RoundStartTime() - Framework::DateTimeHelper::UtcServerTime()).TotalSeconds();
}

int NextRoundView::TimeLeft() const {
    return static_cast<int>(SecondsLeft());
}

void NextRoundView::SetActive(bool active) {
    if (active) {
        if (TimeLeft() < 1) {
            return;
        }
        UpdateTime();
        if (!IsTicking()) {
            Engine::Ref<NextRoundView> self(this);
            // Ticks in step with the count, not with the moment of starting: the number changes when the
            // whole seconds to the start do, as every other countdown to the round reads them.
            *_timerDisposable =
                Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(UntilTheCountChanges(SecondsLeft())),
                                        Core::TimeSpan::FromSeconds(1))
                    .Subscribe([self](std::int64_t) {
                        if (self) {
                            self->UpdateTime();
                        }
                    });
        }
    } else {
        StopTimer();
    }
    SetActiveInternal(active);
}

void NextRoundView::SetActiveInternal(bool active) {
    if (_animator) {
        _animator->SetBool(_startAnimationName, active);
    }
}

void NextRoundView::UpdateTime() {
    const int left = std::max(0, TimeLeft());
    if (_secondsText) {
        _secondsText->SetText(left == 1 ? "second" : "seconds");
    }
    if (_timerText) {
        _timerText->SetText(left <= LargestShown ? std::to_string(left) : "--");
        if (_timerTextSize > 0) {
            Application::FitToWidth(*_timerText, _timerTextSize);
        }
    }
    if (_animator) {
        _animator->SetTrigger(_updateAnimationName);
    }
    if (_clockArrow) {
        _clockArrow->Rotate({0, 0, ArrowStep});
    }
    SetActiveInternal(!BingoViewModel->IsRoundFinishRoutineInProgress().Value());
}

void NextRoundView::StopTimer() {
    if (_timerDisposable->has_value()) {
        (*_timerDisposable)->Dispose();
        _timerDisposable->reset();
    }
}

void NextRoundView::OnDisable() {
    StopTimer();
    ABingoView::OnDisable();
}

void NextRoundView::OnDestroy() {
    StopTimer();
    ABingoView::OnDestroy();
}

}  // namespace Tovak::BingoClient
