#pragma once

#include <functional>
#include <memory>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {

// The base of the pop-ups that hand the player something to collect. The first press of its confirm or
// close button (or the back key) collects: the inventory display is held, the HUD counters take the
// inventory's values, the collect animation plays (its tokens raise the shown balances as they land), then
// input goes off and the waiting indicator on, the hold is lowered, the collect action runs, the indicator
// goes off and, one frame after the action's stream has completed, the pop-up confirms itself, which closes
// it. A press while collecting, or the speed-up button, hurries the tokens to 0.2 s flights. A failing step
// is logged and the pop-up still closes, so it never stays stuck on the screen.
class ARewardPopUpView : public GenericPopUpView {
public:
    using CollectAction = std::function<Rx::Observable<Rx::Unit>()>;
    static constexpr float SpeedUpFlightDuration = 0.2f;

    // Optional: shown while collecting.
    Engine::Ref<Engine::Button> _buttonSpeedUp;

    void Init(Di::Optional<ITransparentLoadingScreenViewModel> waitingIndicator,
              Di::Optional<IFlyingTokenViewModel> flyingTokenViewModel,
              Di::Optional<IInventoryViewModel> inventoryViewModel,
              Di::Optional<IImageViewModel> imageViewModel) {
        TransparentLoadingScreenViewModel = std::move(waitingIndicator);
        FlyingTokenViewModel = std::move(flyingTokenViewModel);
        InventoryViewModel = std::move(inventoryViewModel);
        ImageViewModel = std::move(imageViewModel);
    }
    using Level = Di::Level<ARewardPopUpView, GenericPopUpView>;
    using Injection = Di::Method<&ARewardPopUpView::Init>;
    using References = Engine::References<&ARewardPopUpView::_buttonSpeedUp>;

    // Each may be null when nothing is bound.
    std::shared_ptr<IFlyingTokenViewModel> FlyingTokenViewModel;
    std::shared_ptr<ITransparentLoadingScreenViewModel> TransparentLoadingScreenViewModel;
    std::shared_ptr<IImageViewModel> ImageViewModel;
    std::shared_ptr<IInventoryViewModel> InventoryViewModel;

    // None: nothing runs on collect.
    void SetDoOnCollect(CollectAction doOnCollect) { doOnCollect_ = std::move(doOnCollect); }

    void Open() override;
    void Close() override;
    void Confirm() override;
    void SetInputActive(bool active) override;
    // Input off and every running volley hurried to a 0.2 s flight.
    virtual void SpeedUp();
    void SetSpeedUpActive(bool active);
    // Closes without collecting.
    void CloseAnyway();

    bool IsCollecting() const { return collecting_; }
    bool HasCollected() const { return collected_; }
    bool IsInventoryHeld() const { return holding_; }

protected:
    ARewardPopUpView() = default;

    // The items' flight to their counters; completes when it has ended. Immediate by default.
    virtual Rx::Observable<Rx::Unit> PlayCollectAnimation() { return Rx::Observable<>::ReturnUnit(); }
    // Starts the collect sequence, or only speeds it up once it has started.
    virtual void Collect();
    void OnStart() override;
    void OnDestroy() override;

private:
    void RunCollectAction();
    void SetWaiting(bool active);
    void SetHold(bool hold);

    CollectAction doOnCollect_;
    bool collecting_ = false;
    bool collected_ = false;
    bool waiting_ = false;
    bool holding_ = false;
    // The animation, the collect action and the closing frame, each with its own subscription.
    Engine::NotCopied<Rx::SerialDisposable> animation_;
    Engine::NotCopied<Rx::SerialDisposable> action_;
    Engine::NotCopied<Rx::SerialDisposable> closing_;
};

}  // namespace Tovak::Framework
