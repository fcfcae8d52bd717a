#pragma once

#include "economy/contracts/popups/RewardView.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Views {

// What the player received when a golden ball event ended: the points converted, as a plain number, and the
// payout in its reward view, whose tokens fly as it is collected.
class GoldenBallEventFinishedPopupView : public Application::GoldenBallEventFinishedPopupView {
public:
    Engine::Ref<Application::RewardView> _rewardView;
    Engine::Ref<Engine::Label> _convertedPointsCount;
    using Level = Di::Level<GoldenBallEventFinishedPopupView, Application::GoldenBallEventFinishedPopupView>;
    using References = Engine::References<&GoldenBallEventFinishedPopupView::_rewardView,
                                          &GoldenBallEventFinishedPopupView::_convertedPointsCount>;

    void SetData(const Api::BonusReward& bonusReward) override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
};

}  // namespace Tovak::Views
