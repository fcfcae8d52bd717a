#pragma once

#include <optional>

#include "bingo/contracts/views/RoundViews.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The bingos-left counter: the round's remaining bingos, yellow and then red as they run out; from the
// faking share on it counts down by itself, a step per tick, never below 1 before the real count is 0 and
// never back up while the round's count is above it. A maximum of 0 stands for none: counts show as they
// come. The host application returns texts of its own from the two properties.
class BingoCallsLeftView : public Engine::Component, public IBingoCallsLeftView {
public:
    using BingoLeftTrigger = BingoCallsLeftTrigger;

    Engine::Ref<Engine::WorldText> _bingosLeftLabel;
    Engine::Ref<Engine::WorldText> _bingosLeftText;
    Engine::Ref<Engine::Animator> _bingosLeftAnimator;
    // From the step-down's progress (0 at the faking share, 1 at none left) to the share of the maximum
    // taken off per step.
    Engine::AnimationCurve _fakeBingosLeftAnimationCurve;
    float _yellowStatePercentage = 0.3f;
    float _redStatePercentage = 0.1f;
    float _startFakingPercentage = 0.15f;
    // Seconds.
    float _animationTick = 0.5f;
    // The count's full size in points; above 0 a count wider than its text's box at it is set smaller, to
    // the box's width (three digits in the disc).
    float _bingosLeftTextSize = 0;
    using Level = Di::Level<BingoCallsLeftView>;
    using References =
        Engine::References<&BingoCallsLeftView::_bingosLeftLabel, &BingoCallsLeftView::_bingosLeftText,
                           &BingoCallsLeftView::_bingosLeftAnimator>;

    virtual Engine::AText* BingoLeftLabel() const { return _bingosLeftLabel.Get(); }
    virtual Engine::AText* BingoLeftText() const { return _bingosLeftText.Get(); }

    void Show(int maximum) override;
    void SetBingoLeftMaximum(int count);
    void UpdateBingoCallsLeft(int real) override;
    // Throws std::out_of_range naming "trigger" for a value outside the enumeration.
    void SetState(BingoLeftTrigger state) override;

    BingoLeftTrigger CurrentState() const { return _currentState; }
    int CurrentBingoLeft() const { return _currentBingoLeft; }
    int BingoLeftMaximum() const { return _maximumBingoAvailable; }
    bool IsSteppingDown() const { return _bingoLeftDisposable->has_value(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The count's share of the maximum; infinite without a maximum.
    double Share(int count) const;
    void SetBingoLeft(int count);
    void FakeBingoLeft(int real) { UpdateBingoCallsLeft(real); }
    void StartStepDown(int delayTicks);
    void StepDown();
    void StopStepDown();

    BingoLeftTrigger _currentState = BingoLeftTrigger::Appear;
    int _maximumBingoAvailable = 0;
    int _currentBingoLeft = 0;
    Engine::NotCopied<std::optional<Rx::Disposable>> _bingoLeftDisposable;
};

}  // namespace Tovak::BingoClient
