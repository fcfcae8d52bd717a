#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class AText;
class Camera;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IFlyingTokenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class ISlotGameService;
class ISlotViewModel;

// The money won: a running amount that follows the game's payout roll (with the free spins' winnings not
// yet in the spin's total), and the spin's total win counted up from zero each time the view is enabled.
// Collect sends the win flying to the HUD.
class PayoutView : public Engine::Component {
public:
    // Set in the template; each text is optional.
    Engine::Ref<Engine::AText> _rollingPayoutText;
    Engine::Ref<Engine::Transform> _animationStart;
    Engine::Ref<Engine::AText> _payoutText;
    float _payoutAnimationDuration = 0;
    // The main camera when unset.
    Engine::Ref<Engine::Camera> _camera;

    void Init(std::shared_ptr<ISlotViewModel> slotViewModel,
              std::shared_ptr<ISlotGameService> slotGameService,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel);
    using Level = Di::Level<PayoutView>;
    using Injection = Di::Method<&PayoutView::Init>;
    using References = Engine::References<&PayoutView::_rollingPayoutText, &PayoutView::_animationStart,
                                          &PayoutView::_payoutText, &PayoutView::_camera>;

    // When subscribed: resets the HUD's counters, then sends the spin's total (clamped to 32 bits) as a
    // volley of slot bucks from the view's start point; emits once when the last token has left.
    Rx::Observable<Rx::Unit> Collect();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void SubscribeForRollingPayoutUpdate();
    // What Collect sends: the spin's total win, less what the balance already holds of it.
    virtual std::int64_t CollectAmount() const;
    virtual void UpdatePayout();
    void AnimatePayoutFromZero(std::int64_t amount);
    void SetPayout(std::int64_t amount);

    std::shared_ptr<ISlotViewModel> _slotViewModel;
    std::shared_ptr<ISlotGameService> _slotGameService;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;

private:
    void SetRolling(std::int64_t amount);
    void EndRollingUpdates();

    bool _isStarted = false;
    Engine::NotCopied<Rx::Disposable> _rollingPayoutUpdate;
    Engine::NotCopied<Rx::Disposable> _slotGameStateChange;
    Engine::NotCopied<Tween::Tweener> _payoutAnimation;
};

}  // namespace Tovak::SlotClient
