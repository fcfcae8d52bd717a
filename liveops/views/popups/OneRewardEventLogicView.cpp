/*
 * Shows one event's task, stage, progress and payout, and creates such views from a template.
 * SetView pushes the event's data into whichever parts are bound and skips the others, so a
 * template may leave parts out. SetIcon picks one picture from two lists matched by index.
 */
#include "liveops/views/popups/OneRewardEventLogicView.h"

#include <string>
#include <vector>

#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {

void BaseEventLogicView::SetView(const Api::TovakEvent&, int, int) {}

std::shared_ptr<BaseEventLogicView> BaseEventLogicView::Factory::Create(Engine::SceneTemplate& source) const {
    if (instantiator_ == nullptr) {
        return nullptr;
    }
    // The template's view may be of any kind of logic view: it is found on the copy's root.
    std::shared_ptr<Di::ISceneObject> copy = instantiator_->InstantiateTemplate(source);
    Engine::SceneObject* root = Engine::SceneObject::From(copy.get());
    BaseEventLogicView* view = root != nullptr ? root->GetComponent<BaseEventLogicView>() : nullptr;
    // The returned pointer points at the view but shares ownership of the whole copy, so holding
    // the view keeps its scene object alive. With no logic view on the root the result is null and
    // this reference to the copy is released.
    return view != nullptr ? std::shared_ptr<BaseEventLogicView>(copy, view) : nullptr;
}

void OneRewardEventLogicView::SetView(const Api::TovakEvent& event, int waitingStageRewards,
                                      int lastSeenProgress) {
    const Api::BasicEventData* task = Api::TovakEventExtensions::GetEventData(event);
    // An event without task data is shown from this empty message, with zero counts and no payout,
    // so the parts are still overwritten instead of keeping an earlier event's values.
    const Api::BasicEventData empty;
    const Api::BasicEventData& data = task != nullptr ? *task : empty;
    SetIcon(data.task());
    if (_target) {
        _target->SetActive(event.has_staged_data());
    }
    if (_targetText && event.has_staged_data()) {
        _targetText->SetText(Core::Format("STAGE {0}", event.staged_data().stage_number()));
    }
    if (_titleText) {
        _titleText->SetText(_eventTasksData.GetTaskString(data.task(), data.target_count()));
    }
    if (_badge) {
        _badge->SetCounter(waitingStageRewards);
    }
    if (_eventProgressBar) {
        _eventProgressBar->SetValue(lastSeenProgress, data.collected_count(), data.target_count());
    }
    if (_rewardView) {
        const std::vector<Api::RewardItem> payout(data.payout().begin(), data.payout().end());
        // The items are folded the same way as in the reward pop-up, so both show a payout alike.
        _rewardView->SetPayout(Framework::Utils::ComposeMomentsPackRewardItems(payout));
    }
}

void OneRewardEventLogicView::SetIcon(Api::PlayerEvent task) {
    bool shown = false;
    for (std::size_t i = 0; i < _eventTaskIcons.size(); ++i) {
        Engine::SceneObject* icon = _eventTaskIcons[i].Get();
        if (icon == nullptr) {
            continue;
        }
        // Icon i belongs to data entry i. Only the first match is switched on, even if a task is
        // listed twice; icons beyond the data list are switched off, and an unknown task leaves no
        // icon showing.
        const bool match = !shown && i < _eventTaskIconData.size() && _eventTaskIconData[i].Task == task;
        icon->SetActive(match);
        shown = shown || match;
    }
}

}  // namespace Tovak::Application::Views
