/*
 * Lets the base view play the gifts and keeps a numbered column of the notable ones beside them.
 * OnStart prepares the load token, the table of graphic addresses and the event connections;
 * OnGiftPlayed then filters a gift and passes it with its address to AddGift, which inserts a tile
 * and has ShowGraphic fill it from the cache or by an asynchronous load. Loaded graphics are held
 * in _graphics until OnDestroy releases them, even when a room change has removed the tiles that
 * showed them.
 */
#include "apps/vandrel-host/views/gifts/HostGiftView.h"

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/assets/GiftCollection.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"

namespace Tovak::HostApplication::Views {

// Copies just the base and the two scene references. View models, addresses, the recognition flag,
// graphics, loads and connections start out empty in the copy, which needs its own injection and
// its own start.
HostGiftView::HostGiftView(const HostGiftView& other)
    : GiftView(other),
      _majorGiftTemplate(other._majorGiftTemplate),
      _majorGiftIconsContainer(other._majorGiftIconsContainer) {}

void HostGiftView::OnStart() {
    GiftView::OnStart();
    *_loads = std::make_unique<Tasks::CancellationTokenSource>();
    // Without a collection the table is empty, and then only downloadable gifts can reach the
    // column.
    _addresses = _giftCollection != nullptr ? _giftCollection->AssetToDictionary<Api::ItemId, std::string>()
                                            : std::map<Api::ItemId, std::string>{};
    if (_hostApplicationViewModel != nullptr) {
        _connections->push_back(_hostApplicationViewModel->RoomNameChanged().Connect(
            [this](const std::string& room) { OnRoomNameChanged(room); }));
        _connections->push_back(_hostApplicationViewModel->RecognizeModeChanged().Connect(
            [this](bool enabled) { OnRecognizeModeChanged(enabled); }));
    }
}

// The event handlers and load callbacks capture this view, so the connections are dropped and the
// loads cancelled before the graphics are released and the base is torn down.
void HostGiftView::OnDestroy() {
    _connections->clear();
    // Null when the view is destroyed without having been started.
    if (*_loads != nullptr) {
        (*_loads)->Cancel();
    }
    for (auto& [id, graphic] : *_graphics) {
        Framework::AssetLoadingHelper::ReleaseSceneObject(graphic);
    }
    _graphics->clear();
    GiftView::OnDestroy();
}

void HostGiftView::OnNewGift(const std::shared_ptr<Api::GiftNotification>& gift) {
    // Returning before the base call keeps the gift from the base's handling altogether; it is not
    // stored for later.
    if (_recognizeModeEnabled) {
        return;
    }
    GiftView::OnNewGift(gift);
}

// A gift in the address table needs a config marked special, except the jackpot gift, which passes
// without a config lookup. A gift outside the table gets in only as a downloadable one: an address
// of "Rose" is looked up as "RoseIcon".
void HostGiftView::OnGiftPlayed(const Api::GiftNotification& gift) {
    const auto known = _addresses.find(gift.gift_id());
    if (known != _addresses.end()) {
        if (gift.gift_id() != Api::JackpotGift) {
            const Api::GiftItem* config =
                _giftViewModel != nullptr ? _giftViewModel->GetGift(gift.gift_id()) : nullptr;
            if (config == nullptr) {
                Framework::Log::Error(Core::Format("Cannot find Gift Config for '{0}', ignored.",
                                                   Api::ItemId_Name(gift.gift_id())));
                return;
            }
            if (!config->special_gift()) {
                return;
            }
        }
        AddGift(gift, known->second);
        return;
    }
    if (gift.gift_id() != Api::DownloadableGift) {
        return;
    }
    // A downloadable gift names its graphic by its address: only a key of the asset catalogue is taken,
    // never a path or a link.
    const std::string key = gift.address() + IconSuffix;
    if (gift.address().empty() || !Framework::AssetLoadingHelper::AssetExists(key)) {
        Framework::Log::Warn("A downloadable gift's graphic is not in the catalogue: \"" + key +
                             "\", ignored.");
        return;
    }
    AddGift(gift, key);
}

void HostGiftView::AddGift(const Api::GiftNotification& gift, const std::string& address) {
    Engine::SceneObject* container = _majorGiftIconsContainer.Get();
    HostGiftContainerItemView* templateTile = _majorGiftTemplate.Get();
    if (container == nullptr || templateTile == nullptr) {
        return;
    }
    // With four tiles present, the one at index 3 is the oldest and makes room for the new one.
    // Destruction takes effect at the end of the frame, and Tiles leaves the doomed tile out until
    // then.
    std::vector<HostGiftContainerItemView*> tiles = Tiles();
    if (tiles.size() >= static_cast<std::size_t>(MaxTiles)) {
        tiles[MaxTiles - 1]->Object().Destroy();
    }
    HostGiftContainerItemView& tile = Engine::Instantiate(*templateTile, *container);
    tile.Object().SetActive(true);
    tile.Object().SetAsFirstSibling();
    int number = 1;
    // Renumbers from the top after the insertion, so the new tile gets 1 and the highlight moves
    // to it. A tile awaiting destruction may still be among the children and is then numbered 5
    // for the rest of the frame.
    for (Engine::SceneObject* child : container->Children()) {
        if (auto* numbered = child->GetComponent<HostGiftContainerItemView>()) {
            numbered->SetNumber(number++);
        }
    }
    tile.SetData(gift);
    ShowGraphic(tile, gift.gift_id(), address);
}

void HostGiftView::ShowGraphic(HostGiftContainerItemView& tile, Api::ItemId giftId,
                               const std::string& address) {
    // A graphic loaded once is reused: loading it again would hold a second handle that nothing releases.
    if (const auto cached = _graphics->find(giftId); cached != _graphics->end()) {
        tile.SetGift(*cached->second);
        return;
    }
    // Counts loads as they are started, before it is known whether they succeed.
    ++_graphicLoads;
    // The tile can be dropped from the column while its graphic loads; the reference is tested in
    // the callback, where a plain pointer could dangle.
    Engine::Ref<HostGiftContainerItemView> target(&tile);
    Framework::AssetLoadingHelper::LoadSceneObjectAsync(
        address,
        [this, target, giftId](std::shared_ptr<Engine::SceneTemplate> graphic) {
            // The cache is filled when a load ends, so two loads for one id can run at once. The
            // first to finish stays; the later one's handle is released and its tile takes the
            // graphic already stored.
            const auto [entry, added] = _graphics->emplace(giftId, graphic);
            if (!added) {
                Framework::AssetLoadingHelper::ReleaseSceneObject(graphic);
            }
            Framework::Log::Debug(
                Core::Format("{0} Spawn {1}", Api::ItemId_Name(giftId), entry->second->Root().Name()));
            if (target) {
                target->SetGift(*entry->second);
            }
        },
        [address] { Framework::Log::Warn("The gift tile's graphic did not load: \"" + address + "\""); },
        (*_loads)->Token());
}

void HostGiftView::OnRoomNameChanged(const std::string&) {
    // Tiles returns a separate vector, so destroying children at once does not disturb the loop.
    // The column is empty when this returns, with no wait for the frame's end.
    for (HostGiftContainerItemView* tile : Tiles()) {
        tile->Object().DestroyImmediate();
    }
}

std::vector<HostGiftContainerItemView*> HostGiftView::Tiles() const {
    std::vector<HostGiftContainerItemView*> tiles;
    if (Engine::SceneObject* container = _majorGiftIconsContainer.Get()) {
        for (Engine::SceneObject* child : container->Children()) {
            auto* tile = child->GetComponent<HostGiftContainerItemView>();
            if (tile != nullptr && !child->IsDestroyed()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

}  // namespace Tovak::HostApplication::Views
