/*
 * Shows a booster's meter: the state and the progress flag go to the animator as parameters, while
 * the progress and cooldown amounts drive masks and bars directly. The parameters' hashes are
 * looked up by name and cached, with -1 standing for not found. AnimateProgress fills the meter
 * frame by frame and keeps its handle in _progressAnimation, so that starting another animation
 * ends the one before. The state read back from the animator decides whether it plays or jumps
 * straight to its end value.
 */
#include "bingo/views/boosters/BoosterMeterView.h"

#include <algorithm>
#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"

namespace Tovak::BingoClient {

// Copies the scene references and the fill size only; the copy looks up its own parameter hashes
// and has no part in an animation running on its source.
BoosterMeterView::BoosterMeterView(const BoosterMeterView& other)
    : Engine::Component(other),
      _applyBoosterButton(other._applyBoosterButton),
      _openStoreButton(other._openStoreButton),
      _readyRingButton(other._readyRingButton),
      _icon(other._icon),
      _progressMask(other._progressMask),
      _cooldownMask(other._cooldownMask),
      _progressBar(other._progressBar),
      _cooldownBar(other._cooldownBar),
      _fillSize(other._fillSize),
      _animator(other._animator) {}

BoosterMeterView::~BoosterMeterView() {
    _progressAnimation.Get().Dispose();
}

void BoosterMeterView::OnCreate() {
    FindParameters();
}

void BoosterMeterView::OnStart() {
    if (!_readyRingButton) {
        return;
    }
    // The ring is a child of the meter and dies with it; the apply button's own checks (active, interactable)
    // keep the tap from firing outside BoosterAvailable.
    Engine::Ref<BoosterMeterView> self(this);
    (void)_readyRingButton->onClick().Add([self] {
        if (self && self->_applyBoosterButton) {
            self->_applyBoosterButton->Press();
        }
    });
}

void BoosterMeterView::FindParameters() {
    // The state parameter's hash alone marks the search as done. Until it is found, each caller
    // repeats the search, so an animator that was not ready at creation is picked up later.
    if (!_animator || _stateParameterNameHash != -1) {
        return;
    }
    for (const Engine::AnimatorControllerParameter& parameter : _animator->Parameters()) {
        if (parameter.name == StateIntParameterName) {
            _stateParameterNameHash = parameter.nameHash;
        } else if (parameter.name == ProgressBoolParameterName) {
            _progressParameterNameHash = parameter.nameHash;
        }
    }
}

void BoosterMeterView::SetState(BoosterMeterViewState state) {
    SetState(static_cast<int>(state));
}

void BoosterMeterView::SetState(int state) {
    FindParameters();
    if (_animator && _stateParameterNameHash != -1) {
        _animator->SetInteger(_stateParameterNameHash, state);
    }
}

BoosterMeterViewState BoosterMeterView::State() const {
    // The lookup fills the cached hashes, hence the cast in a const method. The animator is the
    // only store of the state, so without it or its parameter the answer is Hidden, whatever
    // SetState was given.
    const_cast<BoosterMeterView*>(this)->FindParameters();
    if (!_animator || _stateParameterNameHash == -1) {
        return BoosterMeterViewState::Hidden;
    }
    return static_cast<BoosterMeterViewState>(_animator->GetInteger(_stateParameterNameHash));
}

void BoosterMeterView::SetProgressActive(bool active) {
    FindParameters();
    if (_animator && _progressParameterNameHash != -1) {
        _animator->SetBool(_progressParameterNameHash, active);
    }
}

void BoosterMeterView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void BoosterMeterView::SetProgress(float progress) {
    progress = Engine::Mathf::Clamp01(progress);
    if (_progressMask) {
        // The cutoff runs against the progress: 0.25 sets it to 0.75. AnimateProgress reads the
        // shown value back by the same formula, so the two must change together.
        _progressMask->SetAlphaCutoff(1 - progress);
    }
    ApplyFill(_progressBar.Get(), progress);
}

void BoosterMeterView::SetCooldown(float cooldown) {
    cooldown = Engine::Mathf::Clamp01(cooldown);
    if (_cooldownMask) {
        _cooldownMask->SetAlphaCutoff(1 - cooldown);
    }
    ApplyFill(_cooldownBar.Get(), cooldown);
}

void BoosterMeterView::ApplyFill(Engine::SpriteRenderer* bar, float fill) const {
    if (bar == nullptr) {
        return;
    }
    // The bar stands on the bottom of the fill's box.
    const float height = _fillSize.y * fill;
    // An empty bar is switched off, and its size is held at 0.001 so that it never becomes zero.
    bar->SetEnabled(height > 0.001f);
    bar->SetSize({_fillSize.x, std::max(height, 0.001f)});
    Engine::Transform& transform = bar->GetTransform();
    const Engine::Vector3 position = transform.LocalPosition();
    // For a bar centred on its position, a box 2 high filled to 0.25 gives a height of 0.5 and a
    // local y of -0.75, so the bar reaches from -1, the box's bottom, to -0.5.
    transform.SetLocalPosition({position.x, (height - _fillSize.y) / 2, position.z});
}

Rx::Observable<Rx::Unit> BoosterMeterView::AnimateProgress(float to, float duration) {
    // Starts from the value on show at the time of the call, or from 0 without a mask.
    const float shown = _progressMask ? 1 - _progressMask->AlphaCutoff() : 0;
    return AnimateProgress(shown, to, duration);
}

void BoosterMeterView::StopProgressAnimation() {
    // Emptied before the disposal, because disposing runs the animation's finish step, which
    // writes to the same slot.
    Rx::Disposable running = _progressAnimation.Get();
    _progressAnimation.Get() = Rx::Disposable();
    running.Dispose();
}

Rx::Observable<Rx::Unit> BoosterMeterView::AnimateProgress(float from, float to, float duration) {
    StopProgressAnimation();
    from = Engine::Mathf::Clamp01(from);
    to = Engine::Mathf::Clamp01(to);
    Engine::Ref<BoosterMeterView> self(this);
    return Rx::Observable<>::Create<Rx::Unit>(
        [self, from, to, duration](const Rx::Observer<Rx::Unit>& observer) {
            if (!self) {
                observer.OnCompleted();
                return Rx::Disposable();
            }
            // Outside the Active state nothing is animated: the end value is shown at once, with
            // one value and completion for the subscriber.
            if (self->State() != BoosterMeterViewState::Active) {
                self->SetProgress(to);
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
                return Rx::Disposable();
            }
            // Stopped again here, since another animation may have started between the call and
            // this subscription.
            self->StopProgressAnimation();
            self->SetProgressActive(true);
            auto elapsed = std::make_shared<float>(0);
            auto finished = std::make_shared<bool>(false);
            // Reached both from the last frame and from the disposal, but takes effect once.
            // Otherwise disposing an old handle late would clear the slot and the progress flag of
            // a newer animation.
            auto finish = [self, finished] {
                if (*finished) {
                    return;
                }
                *finished = true;
                if (self) {
                    self->_progressAnimation.Get() = Rx::Disposable();
                    self->SetProgressActive(false);
                }
            };
            Rx::Disposable frames = Rx::Observable<>::EveryUpdate().Subscribe(
                [self, observer, elapsed, from, to, duration, finish](std::int64_t) {
                    if (!self) {
                        return;
                    }
                    *elapsed += static_cast<float>(Core::FrameLoop::Main().DeltaTime());
                    // From 0.2 to 0.8 over 0.5 s, an elapsed 0.25 s gives a part of 0.5 and shows
                    // 0.5. A duration of 0 gives a part of 1 and ends on the first frame.
                    const float part = duration > 0 ? Engine::Mathf::Clamp01(*elapsed / duration) : 1.0f;
                    self->SetProgress(from + part * (to - from));
                    if (*elapsed < duration) {
                        observer.OnNext(Rx::Unit());
                        return;
                    }
                    // Cleaned up before completion is reported, so an animation that the
                    // subscriber starts in response is not undone by this one. The last frame
                    // sends completion without a value.
                    finish();
                    observer.OnCompleted();
                });
            // Disposing early stops the frames first and then clears the flag; the meter stays at
            // the value it had reached.
            Rx::Disposable running = Rx::Disposable::Create([frames, finish]() mutable {
                frames.Dispose();
                finish();
            });
            self->_progressAnimation.Get() = running;
            return running;
        });
}

Rx::Observable<Rx::Unit> BoosterMeterView::OnApplyBoosterButtonClickedAsObservable() const {
    if (!_applyBoosterButton) {
        // Without a button the stream neither emits nor completes, so a subscriber simply waits.
        return Rx::Observable<>::Never();
    }
    return Rx::Observable<>::FromEvent(_applyBoosterButton->onClick());
}

Rx::Observable<Rx::Unit> BoosterMeterView::OnOpenStoreButtonClickedAsObservable() const {
    if (!_openStoreButton) {
        return Rx::Observable<>::Never();
    }
    return Rx::Observable<>::FromEvent(_openStoreButton->onClick());
}

}  // namespace Tovak::BingoClient
