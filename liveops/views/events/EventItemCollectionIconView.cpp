/*
 * Finds the first collectable event in the service's active list and paints the event item on the
 * renderers the template gave. This happens once on start and again at every refresh of the icons,
 * through a connection held until OnDestroy. Both services are optional: without the event service
 * nothing is painted, without the image one the sprite is null.
 */
#include "liveops/views/events/EventItemCollectionIconView.h"

#include <utility>
#include <vector>

#include "protocol/EventTypeExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {

void EventItemCollectionIconView::Init(Di::Optional<IEventService> eventService,
                                       Di::Optional<Framework::IImageViewModel> imageViewModel) {
    _eventService = std::move(eventService);
    _imageViewModel = std::move(imageViewModel);
}

void EventItemCollectionIconView::OnStart() {
    ADisposableView::OnStart();
    RefreshIcon();
    if (_eventService != nullptr) {
        *iconsRefreshed_ = _eventService->IconsRefreshed().Connect([this] { RefreshIcon(); });
    }
}

void EventItemCollectionIconView::OnDestroy() {
    // The handler captures this, so it is cut off before the base class tears the view down.
    iconsRefreshed_->Disconnect();
    ADisposableView::OnDestroy();
}

void EventItemCollectionIconView::RefreshIcon() {
    if (_eventService == nullptr) {
        return;
    }
    const std::vector<Api::TovakEvent> events = _eventService->GetActiveEvents();
    // The first match ends the search; when none matches, the loop runs out and the renderers stay
    // untouched.
    for (const Api::TovakEvent& event : events) {
        if (!Api::EventTypeExtensions::IsItemCollectable(event.event_type())) {
            continue;
        }
        // Applied at every refresh that finds an event, not just the first, so it overrides an
        // earlier SetIconActive call.
        SetIconActive(_setActiveOnStart);
        SetIconSprite(_imageViewModel != nullptr ? _imageViewModel->GetItemIcon(Api::EventItem) : nullptr,
                      event.event_type() == Api::item_collection_event);
        return;
    }
}

void EventItemCollectionIconView::SetIconActive(bool active) {
    if (_iconImage) {
        _iconImage->SetEnabled(active);
    }
    if (_iconSpriteRenderer) {
        _iconSpriteRenderer->SetEnabled(active);
    }
}

// Only the alpha is replaced, so a tint set in the template survives. The image gets a copy of the
// pointer and the sprite renderer, coming last, the moved one; swapping the two blocks would hand
// the image an empty pointer.
void EventItemCollectionIconView::SetIconSprite(std::shared_ptr<Engine::Sprite> sprite, bool transparent) {
    const float alpha = transparent ? 0.5f : 1.0f;
    if (_iconImage) {
        Engine::Color color = _iconImage->Color();
        color.a = alpha;
        _iconImage->SetColor(color);
        _iconImage->SetSprite(sprite);
    }
    if (_iconSpriteRenderer) {
        Engine::Color color = _iconSpriteRenderer->Color();
        color.a = alpha;
        _iconSpriteRenderer->SetColor(color);
        _iconSpriteRenderer->SetSprite(std::move(sprite));
    }
}

}  // namespace Tovak::Application::Views
