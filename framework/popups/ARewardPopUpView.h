#pragma once

#include <functional>
#include <memory>

#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {

// The base of the pop-ups that hand the player something to collect. The first press of its confirm or
// close button (or the back key) collects: the collect animation plays, then input goes off and the waiting
// indicator on, the collect action runs, the indicator goes off and, one frame after the action's stream
// has completed, the pop-up confirms itself, which closes it. A press while collecting only speeds the
// animation up. A failing collect action is logged and the pop-up still closes.
class ARewardPopUpView : public GenericPopUpView {
public:
    using CollectAction = std::function<Rx::Observable<Rx::Unit>()>;

    void Init(Di::Optional<ITransparentLoadingScreenViewModel> waitingIndicator) {
        waitingIndicator_ = std::move(waitingIndicator);
    }
    using Level = Di::Level<ARewardPopUpView, GenericPopUpView>;
    using Injection = Di::Method<&ARewardPopUpView::Init>;

    // None: nothing runs on collect.
    void SetDoOnCollect(CollectAction doOnCollect) { doOnCollect_ = std::move(doOnCollect); }

    void Close() override;
    void Confirm() override;

    bool IsCollecting() const { return collecting_; }
    bool HasCollected() const { return collected_; }

protected:
    ARewardPopUpView() = default;

    // The items' flight to their counters; completes when it has ended. Immediate by default.
    virtual Rx::Observable<Rx::Unit> PlayCollectAnimation() { return Rx::Observable<>::ReturnUnit(); }
    virtual void SpeedUpCollectAnimation() {}
    void OnDestroy() override;

private:
    void Collect();
    void RunCollectAction();
    void SetWaiting(bool active);

    CollectAction doOnCollect_;
    std::shared_ptr<ITransparentLoadingScreenViewModel> waitingIndicator_;
    bool collecting_ = false;
    bool collected_ = false;
    bool waiting_ = false;
    // The animation, the collect action and the closing frame, each with its own subscription.
    Engine::NotCopied<Rx::SerialDisposable> animation_;
    Engine::NotCopied<Rx::SerialDisposable> action_;
    Engine::NotCopied<Rx::SerialDisposable> closing_;
};

}  // namespace Tovak::Framework
