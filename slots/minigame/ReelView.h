#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

namespace Tovak::MiniGame {

class ReelItemView;

// One reel of the mini game: a stack of recycled cells that scrolls to the entry the server named. Cell i
// sits i cell heights above cell 0; the cell at _reelLandingZeroShift is on the win line. A spin chooses as
// many whole turns as bring its average speed closest to _speed and always lands on its target at offset 0.
class ReelView : public Framework::ADisposableView {
public:
    using ItemSetter = std::function<void(ReelItemView&, int)>;

    std::vector<Engine::Ref<ReelItemView>> _reelItemViews;
    float _reelItemHeight = 1;
    int _reelLandingZeroShift = 0;
    // Unset: the spin eases along _customEaseCurve.
    Tween::Ease _easeType = Tween::Ease::OutCubic;
    Engine::AnimationCurve _customEaseCurve;
    // World units a second; the sign is the direction (0 or more: forwards).
    float _speed = 10;
    float _defaultDuration = 1.5f;
    // Half the reel window's height around its middle (the parent's origin) and half a cell's text height;
    // a cell's text is drawn only while wholly inside the window (its sprites the window's mask clips). 0:
    // no window.
    float _windowHalfHeight = 0;
    float _textHalfHeight = 0;
    using Level = Di::Level<ReelView, Framework::ADisposableView>;
    using References = Engine::References<&ReelView::_reelItemViews>;

    // The entry count and the dressing of a cell; shows a random entry.
    void SetReelItems(int reelItemsCount, ItemSetter reelItemViewSetter);
    // Scrolls to the target entry in `duration` seconds (the default for 0 or less); one value at landing.
    Rx::Observable<Rx::Unit> Spin(int targetIndexPosition, float duration);
    ReelItemView* GetZeroReelItemView() const;
    void UpdateReel(int indexPosition, float shift, bool forceSet);
    // Stops a running spin where it is; it never lands.
    void KillTween();
    // (whole cells towards zero, remainder of the same sign).
    std::pair<int, float> NormalizeShift(float shift) const;
    int NormalizeIndexPosition(int indexPosition) const;

    int ReelIndexPosition() const { return _reelIndexPosition; }
    float ReelShift() const { return _reelShift; }
    int ReelItemsCount() const { return _reelItemsCount; }
    // The travel of the spin, in world units, that Spin would choose now.
    float SpinDistance(int targetIndexPosition, float duration) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int _reelIndexPosition = 0;
    float _reelShift = 0;
    int _reelItemsCount = 0;
    ItemSetter _reelItemViewSetter;
    float _fullSpinDistance = 0;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> _spinLanded;
    Tween::Handle _tween;
};

}  // namespace Tovak::MiniGame
