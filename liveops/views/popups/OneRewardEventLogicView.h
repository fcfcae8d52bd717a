#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "liveops/views/events/EventProgressBar.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "liveops/views/popups/EventTasksData.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Api {
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The body of an event pop-up, drawn from the event: nothing in the base.
class BaseEventLogicView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<RewardView> _rewardView;
    using Level = Di::Level<BaseEventLogicView>;
    using References = Engine::References<&BaseEventLogicView::_rewardView>;

    virtual void SetView(const Api::TovakEvent& event, int waitingStageRewards, int lastSeenProgress);

    // Makes a logic view from its template through the container, so that its injections are served.
    class Factory {
    public:
        using Dependencies = Di::Dependencies<Di::Instantiator>;
        explicit Factory(std::shared_ptr<Di::Instantiator> instantiator)
            : instantiator_(std::move(instantiator)) {}
        std::shared_ptr<BaseEventLogicView> Create(Engine::SceneTemplate& source) const;

    private:
        std::shared_ptr<Di::Instantiator> instantiator_;
    };
};

// The task of a picture in the logic view; the picture itself is at the same index of `_eventTaskIcons`, so
// that copies of the template remap it.
struct EventTaskIconData {
    Api::PlayerEvent Task{};
    Api::ItemId ItemId{};
};

// One stage's task: its picture, "STAGE 3" for a staged event, the task's text, the stage rewards waiting,
// the bar from the progress last seen to the current count, and the stage's payout (boosters as one).
class OneRewardEventLogicView : public BaseEventLogicView {
public:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::Label> _targetText;
    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<EventProgressBar> _eventProgressBar;
    Engine::Ref<PendingBadgeView> _badge;
    EventTasksData _eventTasksData;
    std::vector<EventTaskIconData> _eventTaskIconData;
    std::vector<Engine::Ref<Engine::SceneObject>> _eventTaskIcons;
    using Level = Di::Level<OneRewardEventLogicView, BaseEventLogicView>;
    using References =
        Engine::References<&OneRewardEventLogicView::_target, &OneRewardEventLogicView::_targetText,
                           &OneRewardEventLogicView::_titleText, &OneRewardEventLogicView::_eventProgressBar,
                           &OneRewardEventLogicView::_badge, &OneRewardEventLogicView::_eventTaskIcons>;

    void SetView(const Api::TovakEvent& event, int waitingStageRewards, int lastSeenProgress) override;
    void SetIcon(Api::PlayerEvent task);
};

}  // namespace Tovak::Application::Views
