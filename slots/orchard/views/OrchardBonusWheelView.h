#pragma once

#include <memory>
#include <vector>

#include "framework/animation/EaseSetting.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class Animator;
class AudioClip;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class OrchardBonusWheelWedgeView;

// The bonus round's prize wheel: shown with the server's wedge values, it appears one frame later, turns
// 4 s after that clockwise to the server's winning wedge (whole extra turns first), kicks its pointer at
// every wedge that passes, plays the win sound and ends 3 s later. The client draws nothing. Main thread
// only.
class OrchardBonusWheelView final : public Framework::ADisposableView {
public:
    static constexpr double SpinDelaySeconds = 4;
    static constexpr double EndDelaySeconds = 3;

    // Set in the template.
    Engine::Ref<OrchardBonusWheelWedgeView> _winWedge;
    std::vector<Engine::Ref<OrchardBonusWheelWedgeView>> _wedges;
    Engine::Ref<Engine::Transform> _arrowTransform;
    Engine::Ref<Engine::Transform> _wheelTransform;
    Framework::EaseSetting _easeSetting;
    int _wheelSpinCount = 1;
    float _wheelSpinDuration = 1;
    float _arrowAngle = 20;
    float _arrowSpeed = 6;
    std::shared_ptr<Engine::AudioClip> _appearClip;
    std::shared_ptr<Engine::AudioClip> _disappearClip;
    std::shared_ptr<Engine::AudioClip> _spinStartClip;
    std::shared_ptr<Engine::AudioClip> _spinClip;
    std::shared_ptr<Engine::AudioClip> _wedgeWinClip;
    std::shared_ptr<Engine::AudioClip> _wedgeHighlightClip;
    std::shared_ptr<Engine::AudioClip> _wedgeBounceClip;
    Engine::Ref<Engine::Animator> _animator;

    using Level = Di::Level<OrchardBonusWheelView, Framework::ADisposableView>;
    using References =
        Engine::References<&OrchardBonusWheelView::_winWedge, &OrchardBonusWheelView::_wedges,
                           &OrchardBonusWheelView::_arrowTransform, &OrchardBonusWheelView::_wheelTransform,
                           &OrchardBonusWheelView::_animator>;

    void Show(const std::vector<int>& wheelWedges, int winWedgeIndex);
    // Only while visible: "state" 0, the closing sounds one after another, the spin sound ended.
    void Hide();

    bool IsVisible() const { return _isVisible; }
    int SpinIndex() const { return _spinIndex; }
    // The disc's clockwise turn so far in degrees (more than 360 on the way to a far wedge).
    float TurnedDegrees() const { return _turned; }
    // The whole turn to the winning wedge: 360 / wedges × index + whole turns × 360.
    float TotalTurnDegrees() const;
    // The sequence from Show: appear, spin, win sound, the end's pause.
    const Tasks::Task<>& Sequence() const { return *_sequence; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Tasks::Task<> RunSequence(Tasks::CancellationToken token);
    Tasks::Task<> Rotate(Tasks::CancellationToken token);
    Tasks::Task<> PlayAndWait(std::shared_ptr<Engine::AudioClip> clip, Tasks::CancellationToken token);
    Tasks::Task<> PlayClosingSounds(Tasks::CancellationToken token);
    void StepTurn(float degrees, float total, float wedgeShare);
    void SetState(int state);

    float _previousValue = 0;
    int _spinIndex = -1;
    bool _isVisible = false;
    float _turned = 0;
    Engine::NotCopied<Rx::SerialDisposable> _spinSoundPlayback;
    Engine::NotCopied<Tween::Tweener> _turn;
    Engine::NotCopied<Tasks::Task<>> _sequence;
    Engine::NotCopied<Tasks::Task<>> _closing;
};

}  // namespace Tovak::SlotClient
