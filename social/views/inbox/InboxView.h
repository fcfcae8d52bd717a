#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IShowViewModel.h"
#include "social/contracts/IInboxService.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class AInboxTileView;

// The inbox pop-up: a tile per listed message, following the list while it is open (a message that arrives
// at the top goes first), the placeholder when it is empty. A tile's button runs the message's action,
// clears its "new" mark and closes the pop-up when the message says so; a tile locked above the player's
// level takes no press. Every close runs the action of the news, announcement and maintenance tiles,
// which have no button: that is how they are read. A host's message shows the host's picture once the show
// knows the host; the pictures are given back and the show's handlers end with the pop-up.
class InboxView final : public Application::InboxView {
public:
    std::shared_ptr<Engine::SceneTemplate> _tileTemplate;
    std::shared_ptr<Engine::SceneTemplate> _watchTileTemplate;
    std::shared_ptr<Engine::SceneTemplate> _tileWithTitle;
    Engine::Ref<Engine::SceneObject> _container;
    // The built-in icons, by name.
    std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> _texture2Ds;
    Engine::Ref<Engine::SceneObject> _noMessage;

    using Level = Di::Level<InboxView, Application::InboxView>;
    using References = Engine::References<&InboxView::_container, &InboxView::_noMessage>;

    void Init(std::shared_ptr<IInboxService> inboxService, Di::Optional<IShowViewModel> showViewModel,
              std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IInventoryViewModel> inventoryViewModel);
    using Injection = Di::Method<&InboxView::Init>;

    void Open() override;
    void Close() override;

    // The tiles shown, in the order of the container.
    std::vector<AInboxTileView*> Tiles() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddTile(const std::shared_ptr<IInboxMessage>& message);
    void RemoveTile(const std::shared_ptr<IInboxMessage>& message);
    void ShowPlaceholder();
    // The host's picture on the tile once the show knows the host; the tile may be gone by then.
    void TryHostIcon(const IInboxMessage* message);
    AInboxTileView* TileOf(const IInboxMessage* message) const;
    const char* Location() const;

    std::shared_ptr<IInboxService> _inboxService;
    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    Engine::NotCopied<std::vector<AInboxTileView*>> _tiles;
    Engine::NotCopied<std::vector<std::shared_ptr<Framework::IImageHandle>>> _hostToRelease;
    // The show's updates a tile waits on for its host; they end with the pop-up.
    Engine::NotCopied<std::vector<Core::EventConnection>> _showUpdated;
};

}  // namespace Tovak::Application::Views
