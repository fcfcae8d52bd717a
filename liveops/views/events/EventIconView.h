#pragma once

#include "liveops/views/events/ABaseEventView.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// An event's icon in an icon column: the event's picture, its countdown, its progress bar, the badge of its
// stage rewards waiting (refreshed whenever an event pop-up opens) and, for the small icon, its title (the
// server's text, shown as it is).
class EventIconView : public ABaseEventView {
public:
    Engine::Ref<PendingBadgeView> _badge;
    Engine::Ref<Engine::SceneObject> _title;
    Engine::Ref<Engine::Label> _titleText;
    bool _isTitleUsed = true;
    using Level = Di::Level<EventIconView, ABaseEventView>;
    using References =
        Engine::References<&EventIconView::_badge, &EventIconView::_title, &EventIconView::_titleText>;

    void SetData(const Api::TovakEvent& event) override;
    // A bigger icon has no title.
    void ChangeIconSize(bool bigger);
    void TryShowTitle(bool show);
    void UpdateAnimationState(bool visible);
    void ShowLoading();

protected:
    void OnStart() override;
    void OnStageCompleted(const Api::TovakEvent& event) override;

private:
    void RefreshBadge(const std::string& eventId);
};

}  // namespace Tovak::Application::Views
