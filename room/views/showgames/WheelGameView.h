#pragma once

#include <memory>
#include <vector>

#include "framework/animation/EaseSetting.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "room/views/showgames/AShowGameView.h"
#include "room/views/showgames/ShowGameBackdrop.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameFanfareView.h"

namespace Tovak::Engine {
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The prize wheel, drawn in the world: on a game it fills its wedges from the server's wheel, comes into
// view, spins clockwise so that the server's winning wedge stops under the pointer (the pointer kicked by
// each wedge passing), plays the fanfare and lights the wedge, and goes again, all on its own timing.
// While the round's finish sequence runs it spins unseen and silent. The wheel never decides a prize.
class WheelGameView : public AShowGameView {
public:
    static constexpr int NormalFanfare = 0;
    static constexpr int BigWinFanfare = 1;
    static constexpr int JackpotFanfare = 2;
    static constexpr double BeforeSpinSeconds = 2;
    static constexpr double BeforeRewardsSeconds = 1;
    static constexpr double BeforeDisappearSeconds = 3;

    bool LeavesOnItsOwn() const override { return true; }

    std::vector<Engine::Ref<WedgeView>> _wedges;
    Engine::Ref<Engine::Transform> _arrowTransform;
    Engine::Ref<Engine::Transform> _wheelTransform;
    Framework::EaseSetting _easeSetting;
    int _wheelSpinCount = 1;
    float _wheelSpinDuration = 1;
    float _arrowAngle = 20;
    float _arrowSpeed = 6;
    std::vector<Engine::Ref<WheelGameFanfareView>> _fanfares;
    // Takes the taps on the backdrop while the wheel is in view; none when the template has no such part.
    Engine::Ref<ShowGameBackdrop> _backdropTaps;
    std::shared_ptr<Engine::AudioClip> _appearSoundAudioClip;
    std::shared_ptr<Engine::AudioClip> _spinSoundAudioClip;
    using Level = Di::Level<WheelGameView, AShowGameView>;
    using References = Engine::References<&WheelGameView::_wedges, &WheelGameView::_arrowTransform,
                                          &WheelGameView::_wheelTransform, &WheelGameView::_fanfares,
                                          &WheelGameView::_backdropTaps>;

    // The wheel's turn for the winning wedge: a wedge's angle times the index, and the full turns.
    static float TotalAngle(int wedges, int index, int turns);

    int SpinIndex() const { return _spinIndex; }
    bool IsVisible() const { return _isVisible; }
    bool IsJackpot() const { return _isJackpot; }
    bool IsBigWin() const { return _isBigWin; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Show(const IShowGameViewModel::GameNotification& notification);
    // Fills the wedges of the list in order; false, logged, when they do not fit the wheel.
    template <class Items>
    bool Fill(const Items& items, const char* kind);
    Rx::Observable<Rx::Unit> Appear();
    void AppearInternal();
    Rx::Observable<Rx::Unit> Spin();
    Rx::Observable<Rx::Unit> CreateObservableSpin();
    Rx::Observable<Rx::Unit> CreateObservableRewards();
    void Disappear();
    void SetBackdropTaps(bool taken);
    void DisableFanfares();
    void CheckWedgePass(float elapsedPercentage, float share);
    void PlayFanfare(int position);

    float _previousValue = 0;
    int _spinIndex = -1;
    bool _isJackpot = false;
    bool _isBigWin = false;
    bool _isVisible = false;
};

}  // namespace Tovak::Application::Views
