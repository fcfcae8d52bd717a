/*
 * Fills the reward list with pooled rows and gives them back when the pop-up closes. AddReward
 * spawns a row, hangs it under the list and keeps it; Close hands the kept rows to the pool.
 */
#include "onboarding/views/TutorialRewardPopupView.h"

#include "framework/logging/Log.h"

namespace Tovak::Application::Views {

void TutorialRewardPopupView::AddReward(const Api::RoundRewardItem& item) {
    if (_roundRewardItemViewPool == nullptr) {
        Framework::Log::Error("The tutorial's reward pop-up has no row pool; the reward is not listed.");
        return;
    }
    std::shared_ptr<RoundRewardItemView> row = _roundRewardItemViewPool->Spawn();
    if (Engine::SceneObject* list = _rewardList.Get()) {
        row->Object().SetParent(list, false);
        // A reused row may already have a place among the list's children; moving it last keeps
        // the order of adding.
        row->Object().SetAsLastSibling();
    }
    row->SetData(item, false);
    _roundRewardItemViews.push_back(std::move(row));
}

void TutorialRewardPopupView::Close() {
    DespawnRows();
    APopUpView::Close();
}

void TutorialRewardPopupView::OnDestroy() {
    // The pool may go with the scene first: rows are only given back while it holds them.
    _roundRewardItemViews.clear();
    _roundRewardItemViewPool.reset();
    APopUpView::OnDestroy();
}

void TutorialRewardPopupView::DespawnRows() {
    if (_roundRewardItemViewPool != nullptr) {
        for (const std::shared_ptr<RoundRewardItemView>& row : _roundRewardItemViews) {
            _roundRewardItemViewPool->Despawn(row);
        }
    }
    // Emptied once the rows are returned, so a second Close gives no row back twice.
    _roundRewardItemViews.clear();
}

}  // namespace Tovak::Application::Views
