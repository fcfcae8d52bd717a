/*
 * Runs the free-credits banner as a chain of timers that switch one bool on the animator.
 * UpdateFreeCredits stops the chain and hides the banner, and ShowBanner starts each round and is
 * called again by its end. The chain sits in a single serial disposable, so a new round replaces
 * the last.
 */
#include "lobby/views/hud/BingoCreditsView.h"

#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void BingoCreditsView::UpdateFreeCredits(bool available) {
    // Cancelled even when credits stay available, so two chains never run together; a repeated
    // call restarts the round.
    _cancellationTokenSource->Set(Rx::Disposable());
    SetFree(false);
    if (available) {
        ShowBanner();
    }
}

void BingoCreditsView::ShowBanner() {
    SetFree(true);
    Engine::Ref<BingoCreditsView> self(this);
    // One round: shown at 0 s, hidden at 10 s, shown again at 30 s (10 + 20).
    _cancellationTokenSource->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(FreeBannerShowTime))
            .SelectMany([self](std::int64_t) {
                if (self) {
                    self->SetFree(false);
                }
                return Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(FreeBannerHideTime));
            })
            .Subscribe([self](std::int64_t) {
                if (self) {
                    self->ShowBanner();
                }
            }));
}

void BingoCreditsView::SetFree(bool free) {
    if (_animator) {
        _animator->SetBool(std::string(FreeCreditsAnimationTriggerId), free);
    }
}

bool BingoCreditsView::IsBannerShown() const {
    return _animator && _animator->GetBool(std::string(FreeCreditsAnimationTriggerId));
}

void BingoCreditsView::OnDestroy() {
    _cancellationTokenSource->Dispose();
    CurrencyView::OnDestroy();
}

}  // namespace Tovak::Application::Views
