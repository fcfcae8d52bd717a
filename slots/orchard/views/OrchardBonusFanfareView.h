#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/room/views/FanfareView.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {
class IRewardViewModel;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class Animation;
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class FlyingTokenView;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class OrchardBonusScratchCardView;

// The bonus round's reward fanfare: the final card replayed (each of the player's daubed cells revealed, its
// multiplier flying into the score), then COLLECT, which claims the reward at the server through the reward
// service. The tokens fly to the HUD only after the server has paid; a claim that failed (its error pop-up
// shown, the reward still pending) hides the fanfare without them.
class OrchardBonusFanfareView final : public FanfareView, public Engine::IAnimationEventReceiver {
public:
    using Reward = std::shared_ptr<const Api::BonusReward>;

    // Set in the template.
    Engine::Ref<OrchardBonusScratchCardView> _cardView;
    Engine::Ref<Engine::Transform> _payoutTransform;
    Engine::Ref<Engine::Animation> _payoutAnimation;
    std::shared_ptr<Engine::SceneTemplate> _friendDaubFlyFxPrefab;
    float _friendDaubFlyTime = 0.5f;

    void InitBonus(Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
                   std::shared_ptr<Application::IRewardViewModel> rewardViewModel);
    using Level = Di::Level<OrchardBonusFanfareView, FanfareView>;
    using Injection = Di::Method<&OrchardBonusFanfareView::InitBonus>;
    using References =
        Engine::References<&OrchardBonusFanfareView::_cardView, &OrchardBonusFanfareView::_payoutTransform,
                           &OrchardBonusFanfareView::_payoutAnimation>;

    // The name of the shown clip's event at the moment the card is in view.
    static constexpr const char* CardAppearedEvent = "OnCardAppeared";

    using FanfareView::Show;
    void Show(Reward reward, std::vector<float> allCardNumbers, std::vector<int> daubedIndexes);
    // Replays the card; COLLECT shows when the replay has ended, however it ended.
    void OnCardAppeared();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

    const Reward& BonusReward() const { return _bonusReward; }
    std::size_t PooledTokens() const { return _friendDaubFlyFxsPool->size(); }

protected:
    void OnStart() override;
    void OnCollectButtonClick() override;
    void Hide() override;

private:
    void OnMultiplierRevealed(Engine::Vector3 position);
    void SetCollectShown(bool shown);
    void SetLoadingScreen(bool active);

    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<Application::IRewardViewModel> _rewardViewModel;
    Reward _bonusReward;
    std::vector<float> _allCardNumbers;
    std::vector<int> _daubedIndexes;
    Engine::NotCopied<Rx::SerialDisposable> _cardReplay;
    Engine::NotCopied<std::deque<Engine::Ref<Framework::FlyingTokenView>>> _friendDaubFlyFxsPool;
};

}  // namespace Tovak::SlotClient
