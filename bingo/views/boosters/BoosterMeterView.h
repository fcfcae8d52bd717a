#pragma once

#include <memory>
#include <string_view>

#include "bingo/contracts/views/RoundViews.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteMask.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The booster meter: its state on the animator's "state" integer, a progress fill and a cooldown fill, the
// next booster's icon, the apply button and the store button. The ready ring around the tank is a button too,
// pressing the apply button: the ring is what the player is shown to tap. Each fill keeps its mask's alpha
// cut-off at 1 - fill; the renderer cannot cut a sprite by alpha, so a bar over the fill's box is drawn that
// tall.
class BoosterMeterView : public Engine::Component, public IBoosterMeterView {
public:
    static constexpr std::string_view StateIntParameterName = "state";
    static constexpr std::string_view ProgressBoolParameterName = "progress";

    Engine::Ref<Framework::SpriteRendererButton> _applyBoosterButton;
    Engine::Ref<Framework::SpriteRendererButton> _openStoreButton;
    // The ring drawn in BoosterAvailable only; its click presses the apply button.
    Engine::Ref<Framework::SpriteRendererButton> _readyRingButton;
    Engine::Ref<Engine::SpriteRenderer> _icon;
    Engine::Ref<Engine::SpriteMask> _progressMask;
    Engine::Ref<Engine::SpriteMask> _cooldownMask;
    // The bars drawn for the two fills, each as wide as its box and as tall as the fill, from the bottom.
    Engine::Ref<Engine::SpriteRenderer> _progressBar;
    Engine::Ref<Engine::SpriteRenderer> _cooldownBar;
    Engine::Vector2 _fillSize{1, 1};
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<BoosterMeterView>;
    using References =
        Engine::References<&BoosterMeterView::_applyBoosterButton, &BoosterMeterView::_openStoreButton,
                           &BoosterMeterView::_readyRingButton, &BoosterMeterView::_icon,
                           &BoosterMeterView::_progressMask, &BoosterMeterView::_cooldownMask,
                           &BoosterMeterView::_progressBar, &BoosterMeterView::_cooldownBar,
                           &BoosterMeterView::_animator>;

    BoosterMeterView() = default;
    BoosterMeterView(const BoosterMeterView& other);
    ~BoosterMeterView() override;

    void SetState(BoosterMeterViewState state) override;
    void SetState(int state);
    // The animator's "state" integer; Hidden before the meter is created.
    BoosterMeterViewState State() const;
    void SetProgressActive(bool active);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    // Clamped to 0..1.
    void SetProgress(float progress) override;
    void SetCooldown(float cooldown);
    // From the fill now shown to the target.
    Rx::Observable<Rx::Unit> AnimateProgress(float to, float duration);
    // One step a frame while the fill moves, completing when it arrives. Outside Active the fill jumps to the
    // target with one step. A new animation cancels the running one.
    Rx::Observable<Rx::Unit> AnimateProgress(float from, float to, float duration);

    Rx::Observable<Rx::Unit> OnApplyBoosterButtonClickedAsObservable() const;
    Rx::Observable<Rx::Unit> OnOpenStoreButtonClickedAsObservable() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Looks the animator's two parameters up once: at creation, or at first use when the animator was set
    // after it (a meter built in place).
    void FindParameters();
    void ApplyFill(Engine::SpriteRenderer* bar, float fill) const;
    void StopProgressAnimation();

    int _stateParameterNameHash = -1;
    int _progressParameterNameHash = -1;
    Engine::NotCopied<Rx::Disposable> _progressAnimation;
};

}  // namespace Tovak::BingoClient
