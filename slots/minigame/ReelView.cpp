/*
 * Turns a short stack of cells into an endless reel. The position is an entry index plus a shift
 * of less than one cell; UpdateReel moves the cells by the shift and has them dressed anew when
 * the index changes. SetReelItems has to come before Spin, since it supplies the entry count, the
 * setter and the length of a full turn. Spin runs one tween over a distance worked out beforehand
 * and reports the landing through a shared subject.
 */
#include "slots/minigame/ReelView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "slots/minigame/ReelItemView.h"

namespace Tovak::MiniGame {

void ReelView::OnStart() {
    ADisposableView::OnStart();
    const int cells = static_cast<int>(_reelItemViews.size());
    // Keeps the landing index on an existing cell; with no cells it becomes 0.
    _reelLandingZeroShift = std::clamp(_reelLandingZeroShift, 0, std::max(cells - 1, 0));
}

void ReelView::OnDestroy() {
    // The tween's callback uses this reel, so it is stopped before the subject completes.
    KillTween();
    _spinLanded->OnCompleted();
    ADisposableView::OnDestroy();
}

void ReelView::SetReelItems(int reelItemsCount, ItemSetter reelItemViewSetter) {
    _reelItemsCount = std::max(reelItemsCount, 0);
    _reelItemViewSetter = std::move(reelItemViewSetter);
    _fullSpinDistance = _reelItemHeight * static_cast<float>(_reelItemsCount);
    if (_reelItemsCount == 0) {
        // Nothing to show: no start entry is drawn and no cell dressed.
        return;
    }
    const int start = Core::Random::Shared().Next(_reelItemsCount);
    // Forced, because the random start can equal the current index and the cells would then keep
    // their old entries.
    UpdateReel(start, _reelShift, true);
}

int ReelView::NormalizeIndexPosition(int indexPosition) const {
    if (_reelItemsCount <= 0) {
        return 0;
    }
    // The remainder keeps the sign of the index, so with 10 entries -1 stays -1 and is then raised
    // to 9.
    const int wrapped = indexPosition % _reelItemsCount;
    return wrapped < 0 ? wrapped + _reelItemsCount : wrapped;
}

std::pair<int, float> ReelView::NormalizeShift(float shift) const {
    // Truncation keeps the remainder's sign for either direction: with a height of 1.5, a shift of
    // 4 gives 2 and 1, and -2 gives -1 and -0.5.
    const int whole = static_cast<int>(std::trunc(shift / _reelItemHeight));
    return {whole, shift - static_cast<float>(whole) * _reelItemHeight};
}

void ReelView::UpdateReel(int indexPosition, float shift, bool forceSet) {
    const int previous = _reelIndexPosition;
    _reelIndexPosition = indexPosition;
    _reelShift = shift;
    for (std::size_t i = 0; i < _reelItemViews.size(); ++i) {
        ReelItemView* cell = _reelItemViews[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const float y = _reelItemHeight * static_cast<float>(i) - shift;
        cell->Object().Transform().SetLocalPosition({0, y, 0});
        if (_windowHalfHeight > 0) {
            // The cell's height is measured from the window's middle. With the reel at -1.5 and a
            // shift of 0.6, cell 0 is at -2.1; adding 0.35 gives 2.45, over 2.4, so its text goes
            // off.
            const float middle = Object().Transform().LocalPosition().y + y;
            cell->SetTextInWindow(std::fabs(middle) + _textHalfHeight <= _windowHalfHeight);
        }
        if ((previous != indexPosition || forceSet) && _reelItemViewSetter && _reelItemsCount > 0) {
            _reelItemViewSetter(
                *cell, NormalizeIndexPosition(indexPosition + static_cast<int>(i) - _reelLandingZeroShift));
        }
    }
}

// Ends exactly on the target, with the full turns that best fit speed and duration. For 10 entries
// of 1.5, speed 12 and 2 s, going from 0 to 4 gives a base of 6; the remaining 18 over 15 rounds
// to 1 turn, so 21 in all.
float ReelView::SpinDistance(int targetIndexPosition, float duration) const {
    if (duration <= 0) {
        duration = _defaultDuration;
    }
    const float dir = _speed >= 0 ? 1.0f : -1.0f;
    int steps = (targetIndexPosition - _reelIndexPosition) * static_cast<int>(dir);
    if (steps < 0) {
        steps += _reelItemsCount;
    }
    const float base = _reelItemHeight * static_cast<float>(steps) - dir * _reelShift;
    const float turns =
        _fullSpinDistance > 0
            ? std::nearbyint(std::max(duration * std::fabs(_speed) - base, 0.0f) / _fullSpinDistance)
            : 0.0f;
    return dir * (base + turns * _fullSpinDistance);
}

Rx::Observable<Rx::Unit> ReelView::Spin(int targetIndexPosition, float duration) {
    if (duration <= 0) {
        duration = _defaultDuration;
    }
    const int start = _reelIndexPosition;
    const float startShift = _reelShift;
    const float distance = SpinDistance(targetIndexPosition, duration);
    KillTween();
    auto landed = _spinLanded->First();
    Tween::Tweener tween =
        Tween::Value<float>(0.0f, 1.0f, duration, [this, start, startShift, distance](float t) {
            // Each step is computed from the start values, so rounding errors do not add up over
            // the spin.
            const auto [whole, remainder] = NormalizeShift(startShift + distance * t);
            UpdateReel(NormalizeIndexPosition(start + whole), remainder, false);
        });
    if (_easeType == Tween::Ease::Unset) {
        tween.SetEase(_customEaseCurve);
    } else {
        tween.SetEase(_easeType);
    }
    tween.SetTarget(*this);
    tween.OnComplete([this, targetIndexPosition] {
        // Sets the exact target with no shift, whatever the last tween step left.
        UpdateReel(targetIndexPosition, 0, false);
        // Cleared before the landing is announced, so a listener that starts another spin at once
        // keeps its new handle.
        _tween = Tween::Handle();
        _spinLanded->OnNext(Rx::Unit{});
    });
    _tween = tween;
    return landed;
}

ReelItemView* ReelView::GetZeroReelItemView() const {
    if (_reelItemViews.empty()) {
        return nullptr;
    }
    // Clamped here too, so the call also works before OnStart has run.
    const int index = std::clamp(_reelLandingZeroShift, 0, static_cast<int>(_reelItemViews.size()) - 1);
    return _reelItemViews[static_cast<std::size_t>(index)].Get();
}

void ReelView::KillTween() {
    if (_tween.IsActive()) {
        _tween.Kill();
    }
    _tween = Tween::Handle();
}

}  // namespace Tovak::MiniGame
