#pragma once

#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "framework/popups/ARewardPopUpView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The reward pop-up of one payout shown in its reward view: the tokens fly from the view's items, and the
// pop-up closes 1.5 s and a frame after its close animation starts. Closing collects, then empties the
// reward view at once (the tokens are already on their way).
class BonusRewardPopUpView : public Framework::ARewardPopUpView {
public:
    static constexpr float RewardCloseAnimationDuration = 1.5f;

    Engine::Ref<RewardView> _rewardView;

    using Level = Di::Level<BonusRewardPopUpView, Framework::ARewardPopUpView>;
    using References = Engine::References<&BonusRewardPopUpView::_rewardView>;

    Framework::AudioItem AppearanceSound() const override { return Framework::AudioItem::RewardPopupAppearance; }
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout);
    void Close() override;
    void CloseAnimationActions() override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Rx::SerialDisposable> closeAnimation_;
};

}  // namespace Tovak::Application
