/*
 * Builds the inbox pop-up's tiles from the service's message list and keeps the two in step.
 * OnStart subscribes to adds and removes, then makes tiles for the messages already listed; after
 * that the list drives AddTile and RemoveTile. The shared state is _tiles, raw pointers to tiles
 * whose objects live under _container, each matched to its message by address. A picture that
 * belongs to a host goes through TryHostIcon, at once or on a show update, and the handles opened
 * there are held until OnDestroy.
 */
#include "social/views/inbox/InboxView.h"

#include <algorithm>
#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/images/IImageHandle.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "room/contracts/IHostViewModel.h"
#include "social/views/inbox/InboxTile.h"

namespace Tovak::Application::Views {
namespace {

constexpr int AnalyticsLimit = 20;

// Picks the message types whose click action Close runs; it leaves tiles of other types alone.
bool ReadOnClose(InboxMessageType type) {
    return type == InboxMessageType::News || type == InboxMessageType::Announcement ||
           type == InboxMessageType::Maintenance;
}

}  // namespace

// The show, application and inventory services may be null: then host pictures are not looked up,
// Location says "lobby" and the player's level counts as 0. The inbox service is used without a
// check, so it must be set before OnStart.
void InboxView::Init(std::shared_ptr<IInboxService> inboxService, Di::Optional<IShowViewModel> showViewModel,
                     std::shared_ptr<Di::Instantiator> instantiator,
                     Di::Optional<Framework::IApplicationService> applicationService,
                     Di::Optional<Framework::IInventoryViewModel> inventoryViewModel) {
    _inboxService = std::move(inboxService);
    _showViewModel = std::move(showViewModel);
    _instantiator = std::move(instantiator);
    _applicationService = std::move(applicationService);
    _inventoryViewModel = std::move(inventoryViewModel);
    if (_container) {
        // The template's placeholders.
        while (_container->ChildCount() > 0) {
            // Child(0) is taken afresh each round, so the child has to leave the container at
            // once; with a deferred destroy ChildCount would not drop and the loop would not end.
            _container->Child(0).DestroyImmediate();
        }
    }
}

void InboxView::OnStart() {
    Application::InboxView::OnStart();
    const IInboxService::MessageList& messages = _inboxService->Messages();
    DisposeOnDestroy().Add(messages.ObserveAdd().Subscribe(
        [this](const Rx::CollectionAddEvent<std::shared_ptr<IInboxMessage>>& added) {
            AddTile(added.value);
        }));
    DisposeOnDestroy().Add(messages.ObserveRemove().Subscribe(
        [this](const Rx::CollectionRemoveEvent<std::shared_ptr<IInboxMessage>>& removed) {
            RemoveTile(removed.value);
        }));
    // The subscriptions report only later changes, so messages already in the list get their tiles
    // here.
    for (const std::shared_ptr<IInboxMessage>& message : messages) {
        AddTile(message);
    }
    // With an empty list no AddTile has run, so the placeholder still has to be set.
    ShowPlaceholder();
}

// Makes, fills and registers one tile. A message that gets no tile is only logged; it stays in the
// service's list, and its later removal ends in RemoveTile's error branch.
void InboxView::AddTile(const std::shared_ptr<IInboxMessage>& message) {
    // The title is tested first, so a message with both a title and a "Watch" button gets the
    // titled template.
    const std::shared_ptr<Engine::SceneTemplate>& source = !message->Title().empty() ? _tileWithTitle
                                                           : message->ButtonName() == "Watch"
                                                               ? _watchTileTemplate
                                                               : _tileTemplate;
    if (source == nullptr || !_container || _instantiator == nullptr) {
        Framework::Log::Error("InboxView: no tile template for message " + message->MessageId());
        return;
    }
    const std::shared_ptr<Di::ISceneObject> made =
        _instantiator->InstantiateTemplate(*source, _container.Get());
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    AInboxTileView* tile = object != nullptr ? object->GetComponent<AInboxTileView>() : nullptr;
    if (tile == nullptr) {
        Framework::Log::Error("InboxView: the tile template has no inbox tile");
        return;
    }
    message->SetData(*tile);
    const std::string& texture = message->TextureName();
    bool hostTexture = false;
    if (!texture.empty()) {
        // The texture name is resolved in order: a key of _texture2Ds gives that sprite, a name
        // with a slash such as "a/b" goes to the tile as a string, and a plain name such as "h7"
        // is kept for the host lookup below.
        if (const auto icon = _texture2Ds.find(texture); icon != _texture2Ds.end()) {
            tile->SetImage(icon->second);
        } else if (texture.find('/') != std::string::npos) {
            tile->SetImage(texture);
        } else {
            hostTexture = true;
        }
        if (message->MessageType() == InboxMessageType::HostCameo) {
            tile->SetAsHostMessage();
        }
    }
    // Only an InboxTile takes a button or a level lock; for another kind of tile the cast gives
    // null and both are skipped.
    auto* small = dynamic_cast<InboxTile*>(tile);
    if (!message->ButtonName().empty() && small != nullptr) {
        small->SetButton([small] { small->SetRead(true); });
        if (message->CloseInboxAfterAction()) {
            small->SetButton([this] { Close(); });
        }
    }
    // The lock needs a level strictly below the required one: level 5 against 8 locks, 8 against 8
    // does not. Without an inventory the level is 0, so a requirement of 1 or more locks.
    const int level = _inventoryViewModel != nullptr ? _inventoryViewModel->Level().Value() : 0;
    if (level < message->LevelRequired()) {
        if (small != nullptr) {
            small->SetLevelLocked(message->LevelRequired());
        } else {
            Framework::Log::Error("Locked messages are not supported in Inbox Tile Big.");
        }
    }
    // This moves only the scene object. _tiles keeps the order of arrival, which is why Tiles()
    // reads the container instead.
    if (message->AddToBegin()) {
        object->SetAsFirstSibling();
    }
    // The tile must be registered before the host lookup, because TryHostIcon starts with TileOf
    // and gives up on a message that has no entry here.
    _tiles->push_back(tile);
    if (hostTexture && _showViewModel != nullptr) {
        // Any other name is a host's id, tried now or once the show's hosts are known.
        const std::optional<std::vector<std::shared_ptr<IHostViewModel>>> hosts = _showViewModel->Hosts();
        if (!hosts || hosts->empty()) {
            // The raw pointer serves as a key: TryHostIcon compares it with the tiles' messages
            // and reads through it only after a match.
            const IInboxMessage* waiting = message.get();
            _showUpdated->push_back(
                _showViewModel->ShowUpdated().Connect([this, waiting] { TryHostIcon(waiting); }));
        } else {
            TryHostIcon(message.get());
        }
    }
    ShowPlaceholder();
}

// Finds a tile by the message's address, not its id; null means that the tile was never made or
// has been removed.
AInboxTileView* InboxView::TileOf(const IInboxMessage* message) const {
    const auto found = std::find_if(_tiles->begin(), _tiles->end(),
                                    [message](AInboxTileView* tile) { return tile->Message() == message; });
    return found != _tiles->end() ? *found : nullptr;
}

// Does nothing unless the tile still exists, the show lists the host and the host has an image
// handle, so it can be called on any show update, early or late.
void InboxView::TryHostIcon(const IInboxMessage* message) {
    if (TileOf(message) == nullptr || _showViewModel == nullptr) {
        return;
    }
    const std::string hostId = message->TextureName();
    const std::optional<std::vector<std::shared_ptr<IHostViewModel>>> hosts = _showViewModel->Hosts();
    if (!hosts ||
        std::none_of(hosts->begin(), hosts->end(), [&hostId](const std::shared_ptr<IHostViewModel>& host) {
            return host != nullptr && host->Id() == hostId;
        })) {
        return;
    }
    const std::shared_ptr<IHostViewModel> host = _showViewModel->GetHostById(hostId);
    std::shared_ptr<Framework::IImageHandle> handle = host != nullptr ? host->ImageHandle() : nullptr;
    if (handle == nullptr) {
        return;
    }
    // Kept even if the load fails or the tile goes away meanwhile, so that OnDestroy releases each
    // handle taken here.
    _hostToRelease->push_back(handle);
    // Values and errors are ignored; the picture is set on completion. The tile is looked up again
    // then, as it may have been removed during the load, and a failed load leaves its image as it
    // was.
    DisposeOnDestroy().Add(handle->Load().Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr) {},
                                                    [this, message, handle] {
                                                        AInboxTileView* tile = TileOf(message);
                                                        if (tile != nullptr && handle->IsLoaded()) {
                                                            tile->SetImage(handle->Sprite());
                                                            tile->SetAsHostMessage();
                                                        }
                                                    }));
}

void InboxView::OnDestroy() {
    // The show's handlers end before the handles are released; a late update could otherwise add a
    // new handle to the list being given back.
    for (Core::EventConnection& connection : *_showUpdated) {
        connection.Disconnect();
    }
    for (const std::shared_ptr<Framework::IImageHandle>& handle : *_hostToRelease) {
        handle->Release();
    }
    _hostToRelease->clear();
    Application::InboxView::OnDestroy();
}

void InboxView::RemoveTile(const std::shared_ptr<IInboxMessage>& message) {
    const auto found = std::find_if(_tiles->begin(), _tiles->end(), [&message](AInboxTileView* tile) {
        return tile->Message() == message.get();
    });
    if (found == _tiles->end()) {
        Framework::Log::Error("inbox message is missing in popup ! " + message->MessageId());
        return;
    }
    // The object is fetched before the erase, which invalidates the iterator. The entry goes
    // before the object is destroyed, so TileOf and Close do not meet a dead tile.
    Engine::SceneObject& object = (*found)->Object();
    _tiles->erase(found);
    object.Destroy();
    ShowPlaceholder();
}

// Goes by the number of messages in the service, not of tiles, so a message whose tile could not
// be made still hides the placeholder.
void InboxView::ShowPlaceholder() {
    if (_noMessage) {
        _noMessage->SetActive(_inboxService->Messages().Count() == 0);
    }
}

std::vector<AInboxTileView*> InboxView::Tiles() const {
    std::vector<AInboxTileView*> ordered;
    if (!_container) {
        return ordered;
    }
    for (std::size_t i = 0; i < _container->ChildCount(); ++i) {
        // A tile destroyed by RemoveTile can still be a child of the container for a while, so
        // destroyed children are left out.
        if (auto* tile = _container->Child(i).GetComponent<AInboxTileView>();
            tile != nullptr && !_container->Child(i).IsDestroyed()) {
            ordered.push_back(tile);
        }
    }
    return ordered;
}

const char* InboxView::Location() const {
    return _applicationService != nullptr && _applicationService->IsAnyGameState() ? "round" : "lobby";
}

void InboxView::Open() {
    Application::InboxView::Open();
    Framework::AnalyticsEvent::SendLimited(AnalyticsLimit, Framework::AnalyticsHook::inbox_open,
                                           Framework::AnalyticsData{{"location", Location()}});
}

void InboxView::Close() {
    Application::InboxView::Close();
    Framework::AnalyticsEvent::SendLimited(AnalyticsLimit, Framework::AnalyticsHook::inbox_closed,
                                           Framework::AnalyticsData{{"location", Location()}});
    // The messages of a copy: an action may remove its tile.
    std::vector<std::function<void()>> reads;
    // This pass only collects the actions. Running them here could reach RemoveTile, whose erase
    // would invalidate the loop over _tiles.
    for (AInboxTileView* tile : *_tiles) {
        if (const IInboxMessage* message = tile->Message();
            message != nullptr && ReadOnClose(message->MessageType())) {
            if (std::function<void()> click = message->OnClick()) {
                reads.push_back(std::move(click));
            }
        }
    }
    for (const std::function<void()>& read : reads) {
        read();
    }
}

}  // namespace Tovak::Application::Views
