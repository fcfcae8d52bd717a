#pragma once

#include <optional>
#include <string>

#include "bingo/views/ABingoView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The countdown to the next round's start, ticking once a second as its whole seconds change: whole
// seconds ("--" beyond 999), the unit word, a clock hand turning a step per tick. The host application
// overrides the two virtual steps.
class NextRoundView : public ABingoView {
public:
    Engine::Ref<Engine::WorldText> _timerText;
    Engine::Ref<Engine::WorldText> _secondsText;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _clockArrow;
    std::string _startAnimationName = "active";
    std::string _updateAnimationName = "update";
    // The count's full size in points; above 0 a count wider than its text's box at it is set smaller, to
    // the box's width (three digits beside the unit word).
    float _timerTextSize = 0;
    using Level = Di::Level<NextRoundView, ABingoView>;
    using References = Engine::References<&NextRoundView::_timerText, &NextRoundView::_secondsText,
                                          &NextRoundView::_animator, &NextRoundView::_clockArrow>;

    // Starts or stops the countdown; starting with less than a second left changes nothing.
    void SetActive(bool active);
    // Whole seconds to the round's start, cut towards zero; negative once it has passed.
    int TimeLeft() const;
    // The seconds to the round's start by the server's clock, with their fraction.
    double SecondsLeft() const;
    bool IsTicking() const { return _timerDisposable->has_value(); }

protected:
    virtual void SetActiveInternal(bool active);
    virtual void UpdateTime();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTimer();

    // None while no timer runs.
    Engine::NotCopied<std::optional<Rx::Disposable>> _timerDisposable;
};

}  // namespace Tovak::BingoClient
