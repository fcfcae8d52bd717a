#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/haptics/IHapticService.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// A studio game's reward: it opens with the big-win sound and one vibration, and closes 1.5 s and a frame
// after its close animation starts; unlike a bonus reward pop-up its tiles stay while it closes.
class ShowGameRewardPopUpView : public Application::ShowGameRewardPopUpView {
public:
    static constexpr float RewardCloseAnimationDuration = 1.5f;

    Engine::Ref<RewardView> _rewardView;

    void Init(Di::Optional<Framework::IHapticService> hapticService) { hapticService_ = std::move(hapticService); }
    using Level = Di::Level<ShowGameRewardPopUpView, Application::ShowGameRewardPopUpView>;
    using Injection = Di::Method<&ShowGameRewardPopUpView::Init>;
    using References = Engine::References<&ShowGameRewardPopUpView::_rewardView>;

    Framework::AudioItem AppearanceSound() const override { return Framework::AudioItem::BigWinSound; }
    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void Open() override;
    void CloseAnimationActions() override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IHapticService> hapticService_;
    Engine::NotCopied<Rx::SerialDisposable> closeAnimation_;
};

}  // namespace Tovak::Application::Views
