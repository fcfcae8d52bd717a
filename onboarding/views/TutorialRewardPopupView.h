#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RoundRewardItemView.h"
#include "framework/popups/APopUpView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Api {
class RoundRewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The tutorial scene's list of a round's rewards: each added reward takes a row from the round reward rows'
// pool, under the list; closing gives every row back.
class TutorialRewardPopupView : public Framework::APopUpView {
public:
    // Where the rows go, in order; rows stay where the pool puts them without it.
    Engine::Ref<Engine::SceneObject> _rewardList;
    using Level = Di::Level<TutorialRewardPopupView, Framework::APopUpView>;
    using References = Engine::References<&TutorialRewardPopupView::_rewardList>;

    void Init(Di::Optional<RoundRewardItemView::Pool> pool) { _roundRewardItemViewPool = std::move(pool); }
    using Injection = Di::Method<&TutorialRewardPopupView::Init>;

    void AddReward(const Api::RoundRewardItem& item);
    void Close() override;

    const std::vector<std::shared_ptr<RoundRewardItemView>>& Rows() const { return _roundRewardItemViews; }

protected:
    void OnDestroy() override;

private:
    void DespawnRows();

    std::shared_ptr<RoundRewardItemView::Pool> _roundRewardItemViewPool;
    std::vector<std::shared_ptr<RoundRewardItemView>> _roundRewardItemViews;
};

}  // namespace Tovak::Application::Views
