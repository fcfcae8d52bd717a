/*
 * Keeps one icon for each running event that is not collectable, matching icons to events by event
 * id. A refresh updates or destroys the icons there are, then creates the ones still lacking.
 * CreateIcon requests the picture at once when the event's resources are loaded, and otherwise
 * waits for the service to report them. The list of entries is the state all methods share, and
 * DisposeAll ends its requests and connections along with the icons.
 */
#include "liveops/views/events/EventIconHolderView.h"

#include <algorithm>
#include <utility>

#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/EventTypeExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {

// An icon with its own picture request and its wait for the event's pictures.
struct EventIconHolderView::Entry {
    // Can turn null while the entry stays, so it is checked before each use.
    Engine::Ref<EventIconView> icon;
    Rx::SerialDisposable picture;
    Core::EventConnection resources;
};

EventIconHolderView::EventIconHolderView() = default;
// A copy takes over the settings alone: it starts with no icons and without the event service,
// which Init has to hand it.
EventIconHolderView::EventIconHolderView(const EventIconHolderView& other)
    : AStackableIconsView(other),
      _eventIconTemplate(other._eventIconTemplate),
      useBiggerIcon(other.useBiggerIcon),
      _iconsParent(other._iconsParent) {}
EventIconHolderView::~EventIconHolderView() = default;

std::vector<EventIconView*> EventIconHolderView::Icons() const {
    std::vector<EventIconView*> icons;
    for (const auto& entry : *_activeEventIcons) {
        if (EventIconView* icon = entry->icon.Get()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

void EventIconHolderView::IconStart() {
    if (_eventService != nullptr) {
        Keep(_eventService->IconsRefreshed().Connect([this] { RefreshIcons(); }));
    }
    // Events already running get their icons now, without waiting for the next signal.
    RefreshIcons();
}

void EventIconHolderView::RefreshIconsInternal() {
    if (_eventService == nullptr || !MayBuild()) {
        return;
    }
    std::vector<Api::TovakEvent> events;
    for (Api::TovakEvent& event : _eventService->GetActiveEvents()) {
        if (!Api::EventTypeExtensions::IsCollectable(event.event_type())) {
            events.push_back(std::move(event));
        }
    }
    // Sets the order in which new icons are created below; events ending at the same time keep the
    // service's order.
    std::stable_sort(events.begin(), events.end(), [](const Api::TovakEvent& a, const Api::TovakEvent& b) {
        return a.end_time() < b.end_time();
    });
    const auto find = [&events](const std::string& id) {
        return std::find_if(events.begin(), events.end(),
                            [&id](const Api::TovakEvent& event) { return event.event_id() == id; });
    };
    auto& entries = *_activeEventIcons;
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = entries.size(); i-- > 0;) {
        EventIconView* icon = entries[i]->icon.Get();
        if (icon == nullptr) {
            continue;
        }
        if (auto match = find(icon->GetEventId()); match != events.end()) {
            icon->UpdateProgress(*match);
            continue;
        }
        icon->Object().Destroy();
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const Api::TovakEvent& event : events) {
        const bool present = std::any_of(entries.begin(), entries.end(), [&event](const auto& entry) {
            return entry->icon && entry->icon->GetEventId() == event.event_id();
        });
        if (!present) {
            if (EventIconView* icon = CreateIcon(event)) {
                icon->TryShowTitle(false);
            }
        }
    }
    ShowHintIfActive();
}

EventIconView* EventIconHolderView::CreateIcon(const Api::TovakEvent& event) {
    if (_container == nullptr || _eventIconTemplate == nullptr) {
        return nullptr;
    }
    std::shared_ptr<EventIconView> made = _container->InstantiateComponent<EventIconView>(
        *_eventIconTemplate,
        Engine::HandleOf(_iconsParent.Get() != nullptr ? *_iconsParent.Get() : Object()).get());
    if (made == nullptr) {
        return nullptr;
    }
    EventIconView& icon = *made;
    icon.GetTransform().SetLocalPosition({0, 0, 0});
    icon.GetTransform().SetLocalScale(_iconScale);
    icon.SetData(event);
    if (_transformSiblingIndex > 0) {
        icon.Object().SetSiblingIndex(static_cast<std::size_t>(_transformSiblingIndex));
    }
    icon.ChangeIconSize(useBiggerIcon);
    icon.ShowLoading();
    auto entry = std::make_unique<Entry>();
    entry->icon = &icon;
    // The entry lives on the heap, so this reference stays good when the vector grows or erases
    // other entries; the callback below relies on that.
    Entry& kept = *entry;
    _activeEventIcons->push_back(std::move(entry));
    const std::string id = event.event_id();
    const std::string address = event.icon_url();
    if (_eventService->AreAllResourcesLoaded(id)) {
        LoadIconImage(kept, address);
    } else {
        // The signal carries the id of whichever event has loaded, hence the comparison. Id and
        // address are captured by value because the event belongs to the refresh's local list,
        // which is gone by the time the signal comes.
        kept.resources =
            _eventService->ResourcesLoaded().Connect([this, &kept, id, address](const std::string& loaded) {
                if (loaded == id && kept.icon) {
                    LoadIconImage(kept, address);
                }
            });
    }
    return &icon;
}

void EventIconHolderView::LoadIconImage(Entry& entry, const std::string& address) {
    // Drops the earlier request first, even when no new one follows, so that a late answer to it
    // cannot replace the newer picture.
    entry.picture.Set(Rx::Disposable());
    if (_imageViewModel == nullptr || !entry.icon) {
        return;
    }
    // The callback holds its own reference to the icon and not the entry, which may be erased
    // before the texture arrives.
    Engine::Ref<EventIconView> icon = entry.icon;
    entry.picture.Set(
        _imageViewModel->RequestTexture2D(address, [icon](std::shared_ptr<Engine::Texture> texture) {
            if (EventIconView* view = icon.Get()) {
                view->SetTexture(std::move(texture));
            }
        }));
}

void EventIconHolderView::RefreshIconsVisibilityInternal(bool visible) {
    // Hiding only switches the objects off; entries and their picture requests carry on.
    for (EventIconView* icon : Icons()) {
        icon->Object().SetActive(visible);
    }
}

void EventIconHolderView::DisposeAll() {
    // Requests and connections end before the icon is destroyed, and also for entries whose icon
    // is already gone.
    for (const auto& entry : *_activeEventIcons) {
        entry->picture.Dispose();
        entry->resources.Disconnect();
        if (EventIconView* icon = entry->icon.Get()) {
            icon->Object().Destroy();
        }
    }
    _activeEventIcons->clear();
}

}  // namespace Tovak::Application::Views
