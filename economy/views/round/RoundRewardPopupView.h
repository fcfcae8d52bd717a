#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardPopUpViews.h"
#include "economy/views/round/MultiplierRewardView.h"
#include "economy/views/round/RoundRewardBigWinView.h"
#include "economy/views/round/RoundRewardItemView.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class RewardItem;
class RoundReward;
class RoundRewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The pop-up of a won round. When it starts, a row per place won flies into its slot one after the other
// while the summed payout shows below, divided by the round's multiplier and counted up to the whole
// amount; the confirm button shows when both are done. Speed-up places everything at once. Collecting flies
// the summed payout's tokens to the HUD and collects the round reward.
class RoundRewardPopupView : public Application::RoundRewardPopupView {
public:
    static constexpr float StackShift = 22;

    Engine::Ref<MultiplierRewardView> _rewardView;
    Engine::Ref<RoundRewardBigWinView> _bigWin;
    Engine::Ref<Engine::Transform> _rewardSpawnPivot;
    // The row slots in place order; their number caps the rows shown.
    std::vector<Engine::Ref<Engine::Transform>> _rewardContainers;
    // Shown from four rows on.
    Engine::Ref<Engine::SceneObject> _stackContainer;
    float _stackShift = StackShift;
    Engine::Ref<Engine::SceneObject> _iconBuddy;

    void Init(Di::Optional<RoundRewardItemView::Pool> pool) { pool_ = std::move(pool); }
    using Level = Di::Level<RoundRewardPopupView, Application::RoundRewardPopupView>;
    using Injection = Di::Method<&RoundRewardPopupView::Init>;
    using References =
        Engine::References<&RoundRewardPopupView::_rewardView, &RoundRewardPopupView::_bigWin,
                           &RoundRewardPopupView::_rewardSpawnPivot, &RoundRewardPopupView::_rewardContainers,
                           &RoundRewardPopupView::_stackContainer, &RoundRewardPopupView::_iconBuddy>;

    RoundRewardPopupView();
    RoundRewardPopupView(const RoundRewardPopupView& other);
    ~RoundRewardPopupView() override;

    Framework::AudioItem AppearanceSound() const override {
        return Framework::AudioItem::RewardPopupAppearance;
    }
    void SetRoundReward(const Api::RoundReward& roundReward) override;
    void Open() override;
    void SpeedUp() override;

    // The 12 entries of the first `lines` place lines and the lines with no row of their own, each
    // currency and the experience divided by the divisor and rounded up.
    std::vector<Api::RewardItem> GetComposedPayout(int lines, int divisor) const;

    const std::vector<Api::RoundRewardItem>& RewardItems() const { return roundRewardItems_; }
    const std::vector<std::shared_ptr<RoundRewardItemView>>& Rows() const { return rows_; }
    bool IsPopulating() const { return *cancelOnDemand_ != nullptr; }

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void Collect() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ClearRewards();
    void ActivateContainers();
    int SlotCount() const { return static_cast<int>(_rewardContainers.size()); }
    int Divisor() const;
    // The reward of the last SetRoundReward; an empty one before.
    const Api::RoundReward& Reward() const;
    RoundRewardItemView* GetPopulatedRewardItem(int index);
    void SetConfirmActive(bool active);
    void ShowPayout(int lines, bool animated);
    Tasks::Task<> PopulateAsync(Tasks::CancellationToken destroyToken);
    Tasks::Task<> PopulateStepsAsync(Tasks::CancellationToken token);
    void CancelPopulation();
    Tasks::Task<> PopulateRewardsAsync(int lines, Tasks::CancellationToken token);
    Tasks::Task<> PopulatePrizesAsync(int lines, Tasks::CancellationToken token);
    void FinishAtOnce();

    // A copy of the reward set, shared by a copy of the view as it is never changed in place.
    std::shared_ptr<const Api::RoundReward> roundReward_;
    std::vector<Api::RoundRewardItem> roundRewardItems_;
    std::vector<Api::RoundRewardItem> roundJackpotRewardItems_;
    std::vector<Api::RoundRewardItem> roundSkippedRewardItems_;
    std::vector<std::shared_ptr<RoundRewardItemView>> rows_;
    std::shared_ptr<RoundRewardItemView::Pool> pool_;
    // Shared, so a cancel in progress keeps the source alive while the population it ends lets go of it.
    Engine::NotCopied<std::shared_ptr<Tasks::CancellationTokenSource>> cancelOnDemand_;
    Engine::NotCopied<Tasks::Task<>> population_;
    Engine::NotCopied<Rx::SerialDisposable> collectStart_;
    Engine::NotCopied<std::unique_ptr<Di::Context>> ownPool_;
    bool destroying_ = false;
};

}  // namespace Tovak::Application::Views
