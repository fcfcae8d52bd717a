#pragma once

#include <memory>

#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IEventService.h"
#include "platform/core/Event.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The item of the running item-collection or bingo-quest event, on whichever of its two renderers the
// template gives (a UI image or a sprite renderer): half transparent for an item collection, whole for a
// bingo quest. It follows the service's list of events; without such an event it keeps what it showed.
class EventItemCollectionIconView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SpriteRenderer> _iconSpriteRenderer;
    Engine::Ref<Engine::Image> _iconImage;
    bool _setActiveOnStart = true;

    void Init(Di::Optional<IEventService> eventService,
              Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Level = Di::Level<EventItemCollectionIconView, Framework::ADisposableView>;
    using Injection = Di::Method<&EventItemCollectionIconView::Init>;
    using References = Engine::References<&EventItemCollectionIconView::_iconSpriteRenderer,
                                          &EventItemCollectionIconView::_iconImage>;

    void RefreshIcon();
    void SetIconActive(bool active);
    void SetIconSprite(std::shared_ptr<Engine::Sprite> sprite, bool transparent);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IEventService> _eventService;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    Engine::NotCopied<Core::EventConnection> iconsRefreshed_;
};

}  // namespace Tovak::Application::Views
