#pragma once

#include <memory>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Framework {

// The auto-daub timer as a landing target: it starts at the time left before the reward and counts the
// rewarded hours up as tokens land.
class AutoDaubFlyingTokenTargetView : public FlyingTokenTargetView {
public:
    void Init(std::shared_ptr<IInventoryViewModel> inventoryViewModel) {
        _inventoryViewModel = std::move(inventoryViewModel);
    }
    using Level = Di::Level<AutoDaubFlyingTokenTargetView, FlyingTokenTargetView>;
    using Injection = Di::Method<&AutoDaubFlyingTokenTargetView::Init>;

    Engine::Ref<Engine::AText> _text;
    using References = Engine::References<&AutoDaubFlyingTokenTargetView::_text>;

    // Called when a volley of the item picks this target, with the item's hours per unit (1, 24 or 168).
    void UpdateInitialValue(int multiplier);

    void SetAmount(std::int64_t amount) override;
    void Release() override;
    void Show(int amount) override;

    Core::TimeSpan TimeLeft() const { return _timeLeft; }

protected:
    void OnDestroy() override;

private:
    double Now() const;
    void ShowTimeLeft();

    std::shared_ptr<IInventoryViewModel> _inventoryViewModel;
    Core::TimeSpan _autoDaubExpireTime;
    double _initialValueSetTime = 0;
    int _multiplier = 1;
    Core::TimeSpan _timeLeft;
    Engine::NotCopied<Rx::SerialDisposable> _delayedRelease;
};

}  // namespace Tovak::Framework
