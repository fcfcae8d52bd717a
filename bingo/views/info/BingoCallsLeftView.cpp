/*
 * Drives the counter of remaining bingos. Each real count comes in through UpdateBingoCallsLeft:
 * while its share of the maximum is above the faking share it is shown as it is; from there on a
 * timer lowers the shown count between updates. SetBingoLeft writes every count, real or faked,
 * and picks the colour state from it. Show sets the maximum that all shares are measured against,
 * so it belongs before the updates.
 */
#include "bingo/views/info/BingoCallsLeftView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "lobby/contracts/views/TextFit.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

namespace {

// Indexed by the value of the state in SetState, so the order must follow the enumeration.
constexpr const char* Triggers[] = {"appear", "update", "state_yellow", "state_red", "disappear"};

}  // namespace

void BingoCallsLeftView::Show(int maximum) {
    SetBingoLeftMaximum(maximum);
    if (Engine::AText* label = BingoLeftLabel()) {
        label->SetText("BINGOS\nLEFT");
    }
    SetState(BingoLeftTrigger::Appear);
}

void BingoCallsLeftView::SetBingoLeftMaximum(int count) {
    _maximumBingoAvailable = count;
    _currentBingoLeft = count;
}

double BingoCallsLeftView::Share(int count) const {
    // Infinity lies above every threshold, so without a maximum no count turns yellow or red or
    // starts the step-down.
    if (_maximumBingoAvailable <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(count) / _maximumBingoAvailable;
}

void BingoCallsLeftView::UpdateBingoCallsLeft(int real) {
    // With a maximum of 100 and a faking share of 0.15, a count of 16 is shown directly and 10
    // starts the step-down.
    if (Share(real) > _startFakingPercentage) {
        _currentBingoLeft = real;
        SetBingoLeft(_currentBingoLeft);
        return;
    }
    StopStepDown();
    if (real <= 0) {
        _currentBingoLeft = 0;
        SetBingoLeft(0);
    } else if (_currentBingoLeft >= real) {
        _currentBingoLeft = real;
        SetBingoLeft(real);
        StartStepDown(1);
    } else {
        // The counter has run ahead of the round: it holds and waits a tick longer.
        SetBingoLeft(_currentBingoLeft);
        StartStepDown(2);
    }
}

void BingoCallsLeftView::StartStepDown(int delayTicks) {
    const Core::TimeSpan tick = Core::TimeSpan::FromSeconds(_animationTick);
    Engine::Ref<BingoCallsLeftView> self(this);
    *_bingoLeftDisposable =
        Rx::Observable<>::Timer(
            Core::TimeSpan::FromSeconds(_animationTick * static_cast<float>(1 + delayTicks)), tick)
            .Subscribe([self](std::int64_t) {
                if (self) {
                    self->StepDown();
                }
            });
}

void BingoCallsLeftView::StepDown() {
    const double progress = (_startFakingPercentage - Share(_currentBingoLeft)) / _startFakingPercentage;
    // Rounding up makes any positive curve value take at least one bingo. With a maximum of 40, 6
    // left and a curve value of 0.06, 2.4 becomes 3 and the counter shows 3. The floor of 1 leaves
    // zero to the real count.
    const int take = static_cast<int>(std::ceil(
        _fakeBingosLeftAnimationCurve.Evaluate(static_cast<float>(progress)) * _maximumBingoAvailable));
    _currentBingoLeft = std::max(1, _currentBingoLeft - take);
    SetBingoLeft(_currentBingoLeft);
}

void BingoCallsLeftView::SetBingoLeft(int count) {
    const double share = Share(count);
    // Red is tested first because a share low enough for red is also within yellow. The state
    // checks keep a trigger from being set again at each step.
    if (share <= _redStatePercentage) {
        if (_currentState != BingoLeftTrigger::StateRed) {
            SetState(BingoLeftTrigger::StateRed);
        }
    } else if (share <= _yellowStatePercentage && _currentState != BingoLeftTrigger::StateYellow) {
        SetState(BingoLeftTrigger::StateYellow);
    }
    if (count <= 1) {
        if (Engine::AText* label = BingoLeftLabel()) {
            label->SetText("BINGO\nLEFT");
        }
    }
    if (Engine::AText* text = BingoLeftText()) {
        text->SetText(std::to_string(count));
        if (_bingosLeftTextSize > 0) {
            Application::FitToWidth(*text, _bingosLeftTextSize);
        }
    }
}

void BingoCallsLeftView::SetState(BingoLeftTrigger state) {
    const auto index = static_cast<int>(state);
    if (index < 0 || index >= static_cast<int>(std::size(Triggers))) {
        throw std::out_of_range("trigger");
    }
    if (_bingosLeftAnimator) {
        _bingosLeftAnimator->SetTrigger(Triggers[index]);
    }
    // Recorded without an animator too, since SetBingoLeft decides by it.
    _currentState = state;
}

void BingoCallsLeftView::StopStepDown() {
    if (_bingoLeftDisposable->has_value()) {
        (*_bingoLeftDisposable)->Dispose();
        _bingoLeftDisposable->reset();
    }
}

void BingoCallsLeftView::OnDisable() {
    StopStepDown();
}

void BingoCallsLeftView::OnDestroy() {
    StopStepDown();
}

}  // namespace Tovak::BingoClient
