#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/IEventService.h"
#include "liveops/views/events/AStackableIconsView.h"
#include "liveops/views/events/EventIconView.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Api {
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The icons of the running basic and staged events, the earliest end first: one EventIconView per event,
// updated in place while the event stays, destroyed when it leaves, a new event's icon after the others.
// Each icon has its own picture request, made once the event's pictures have loaded.
class EventIconHolderView : public AStackableIconsView {
public:
    std::shared_ptr<Engine::SceneTemplate> _eventIconTemplate;
    bool useBiggerIcon = false;
    // Where the icons are made: the content of a scroll they move in; the holder's own object when none.
    Engine::Ref<Engine::SceneObject> _iconsParent;

    void Init(std::shared_ptr<IEventService> eventService) { _eventService = std::move(eventService); }
    using Level = Di::Level<EventIconHolderView, AStackableIconsView>;
    using References = Engine::References<&EventIconHolderView::_iconsParent>;
    using Injection = Di::Method<&EventIconHolderView::Init>;

    EventIconHolderView();
    EventIconHolderView(const EventIconHolderView& other);
    ~EventIconHolderView() override;

    // The icons in the container's order of creation.
    std::vector<EventIconView*> Icons() const;

protected:
    void RefreshIconsInternal() override;
    void RefreshIconsVisibilityInternal(bool visible) override;
    void IconStart() override;
    void DisposeAll() override;

private:
    struct Entry;

    EventIconView* CreateIcon(const Api::TovakEvent& event);
    void LoadIconImage(Entry& entry, const std::string& address);

    std::shared_ptr<IEventService> _eventService;
    Engine::NotCopied<std::vector<std::unique_ptr<Entry>>> _activeEventIcons;
};

}  // namespace Tovak::Application::Views
