/*
 * Queues the gifts a room reports and plays them one at a time, and builds the paged picker from
 * which the player chooses a gift to send. On the display side a frame timer takes the front of
 * the queue, obtains an animation from the pool or the asset loader, plays it, and a second timer
 * returns it to the pool. One lock flag spans that whole path, so every way out of it must end by
 * clearing the flag. On the picker side the pages and cells are created once, then refilled in
 * place when the player's level changes. Injection must come before the start, which uses the view
 * models at once.
 */
#include "room/views/gifts/GiftView.h"

#include <algorithm>
#include <exception>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/render/PicturesPaintedAhead.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "room/contracts/views/LockedContentView.h"
#include "room/views/gifts/GiftAnimationBadgeView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftMarkersView.h"
#include "room/views/gifts/GiftPageView.h"

namespace Tovak::Application::Views {
namespace {

constexpr auto GiftsChooseWindow = Framework::FeaturesUnlockSteps::GiftsChooseWindow;
constexpr Engine::Color CurrentPageDot = Engine::Color::FromBytes(0xFF, 0xD5, 0x4F);
constexpr Engine::Color OtherPageDot = Engine::Color::FromBytes(0x7E, 0x6A, 0xA8);

// The match is case-sensitive and may fall anywhere in the text, so "GoldGift" is found in
// "CollectionAutumnGoldGift" but "goldgift" would not be.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

GiftView::GiftView() = default;

// A copy takes the settings, never the queue, the pool or the pages.
GiftView::GiftView(const GiftView& other)
    : AGiftPickerView(other),
      _giftCollection(other._giftCollection),
      _badgeTemplate(other._badgeTemplate),
      _giftContainer(other._giftContainer),
      _supportedGifts(other._supportedGifts),
      _pageTemplate(other._pageTemplate),
      _cellTemplate(other._cellTemplate),
      _paginator(other._paginator),
      _infoBubble(other._infoBubble),
      _giftToggleGroup(other._giftToggleGroup),
      _pageContainer(other._pageContainer),
      _isTutorial(other._isTutorial) {}

GiftView::~GiftView() = default;

// The instantiator may be absent, in which case OnStart clones the badge template directly. A null
// image view model is tolerated too: the badge then stays without a requested picture. The other
// services are used without a null check.
void GiftView::Init(std::shared_ptr<IGiftViewModel> giftViewModel,
                    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                    std::shared_ptr<IPlayerViewModel> playerViewModel,
                    std::shared_ptr<Framework::IImageViewModel> imageViewModel,
                    Di::Optional<Di::Instantiator> instantiator,
                    std::shared_ptr<IFeaturesUnlockService> featuresUnlockService) {
    GiftViewModel = std::move(giftViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _playerViewModel = std::move(playerViewModel);
    _imageViewModel = std::move(imageViewModel);
    _instantiator = std::move(instantiator);
    _featuresUnlockService = std::move(featuresUnlockService);
}

// The display half is set up first and the picker last, so the early return for a missing
// catalogue or template still leaves a view that plays gifts.
void GiftView::OnStart() {
    ADisposableView::OnStart();
    _connections->push_back(GiftViewModel->GiftReceived().Connect(
        [this](const std::shared_ptr<Api::GiftNotification>& gift) { OnNewGift(gift); }));
    // Without a collection the address map stays empty, and then only downloadable gifts, which
    // carry their own address, can be loaded.
    if (_giftCollection != nullptr) {
        _animationAddresses = _giftCollection->AnimationToDictionary();
    }
    _loadedById.clear();
    _loadedByAddress.clear();
    if (GiftMarkersView* container = _giftContainer.Get();
        container != nullptr && _badgeTemplate != nullptr) {
        if (_instantiator != nullptr) {
            *_giftAnimationBadge =
                _instantiator
                    ->InstantiateComponent<GiftAnimationBadgeView>(*_badgeTemplate, &container->Object())
                    .get();
        } else {
            *_giftAnimationBadge = Engine::Instantiate(_badgeTemplate->Root(), container->Object())
                                       .GetComponent<GiftAnimationBadgeView>();
        }
        // The badge waits hidden until Play switches it on for a special gift. The null check
        // covers a template without the badge component.
        if (GiftAnimationBadgeView* badge = _giftAnimationBadge->Get()) {
            badge->Object().SetActive(false);
        }
    }
    // The lock is tested on each tick rather than once, so a gift that arrives during an animation
    // just stays queued. With QueueFrames at 5, the next gift starts up to five frames after the
    // lock is freed.
    DisposeOnDestroy().Add(Rx::Observable<>::IntervalFrame(QueueFrames).Subscribe([this](std::int64_t) {
        if (!_isLockedForAnimation && !_giftQueue.empty()) {
            AddGift();
        }
    }));
    if (!GiftViewModel->Gifts().has_value() || !_pageTemplate || !_cellTemplate) {
        return;
    }
    // The order matters: Populate fills the cells that Create made, the unicorn is searched for
    // among the created pages, and ShowPage needs the final page count to clamp its index.
    Create();
    Populate();
    DisposeOnDestroy().Add(_inventoryViewModel->Level().Subscribe([this](int level) { UpdateLevel(level); }));
    PrepareFreeUnicorn();
    ShowPage(0);
    // The picker opens now and then, its frame's pictures all at once: they are painted ahead and kept (the
    // gifts' icons load only as their cells show).
    Engine::PaintPicturesAhead(Object());
}

// Gift events and the pooling timer are cut off before the animations are destroyed, so neither a
// new gift nor a late timer can refill the queue or the pool during the teardown.
void GiftView::OnDestroy() {
    _connections->clear();
    _pooling->Dispose();
    _badgeImageLoading->Dispose();
    ADisposableView::OnDestroy();
    DisposeAnimations();
}

// --- Display

void GiftView::OnNewGift(const std::shared_ptr<Api::GiftNotification>& gift) {
    // The filter runs on arrival, not when the gift is played, so a later change of the player's
    // hide setting does not affect gifts already in the queue.
    if (gift != nullptr && !IsIgnoredGift(*gift)) {
        _giftQueue.push_back(gift);
    }
}

// The first test applies only while gifts are hidden and never drops the player's own. The second
// drops some of the player's own downloadable gifts whatever that setting is. Ownership is decided
// by comparing names, as the notification is not matched by any player id here.
bool GiftView::IsIgnoredGift(const Api::GiftNotification& gift) const {
    const bool own = gift.name() == _playerViewModel->Name();
    const bool downloadable = gift.gift_id() == Api::DownloadableGift;
    if (_playerViewModel->IsGiftsHidden() && !own && !Api::ItemIdExtensions::IsJackpotGift(gift.gift_id()) &&
        !Contains(Api::ItemId_Name(gift.gift_id()), "GoldGift") &&
        !(downloadable && Contains(gift.address(), "CollectionSet"))) {
        return true;
    }
    return own && downloadable &&
           (Contains(gift.address(), "Legendary") || Contains(gift.address(), "Ludicrous") ||
            Contains(gift.address(), "Monumental"));
}

// Downloadable gifts all share one item id, so the id alone would mix different animations in one
// pool; their address tells them apart. Other gifts use the id's text.
std::string GiftView::PoolKey(const Api::GiftNotification& gift) {
    return gift.gift_id() == Api::DownloadableGift ? gift.address()
                                                   : Api::ItemIdExtensions::ToText(gift.gift_id());
}

// Only looks and never removes. References whose object the scene has already destroyed are
// skipped, so the result may be shorter than the stored pool.
std::vector<GiftAnimationView*> GiftView::Pooled(const std::string& key) const {
    std::vector<GiftAnimationView*> idle;
    if (const auto found = _giftAnimationPool.find(key); found != _giftAnimationPool.end()) {
        for (const Engine::Ref<GiftAnimationView>& animation : found->second) {
            if (animation) {
                idle.push_back(animation.Get());
            }
        }
    }
    return idle;
}

void GiftView::AddGift() {
    // The shared pointer is copied before the pop, and captured again below, so the notification
    // outlives both the queue entry and an asynchronous load.
    std::shared_ptr<Api::GiftNotification> gift = _giftQueue.front();
    _giftQueue.pop_front();
    // An empty list means every gift is supported. An unsupported gift is dropped before the lock
    // is taken, so the following one gets its turn at the next tick.
    if (!_supportedGifts.empty() && std::find(_supportedGifts.begin(), _supportedGifts.end(),
                                              static_cast<int>(gift->gift_id())) == _supportedGifts.end()) {
        return;
    }
    // Must be set before the request: a pooled animation reaches Play within the call itself, and
    // Play may clear the lock at once. Setting it afterwards would leave the queue blocked after a
    // failure.
    _isLockedForAnimation = true;
    GetGiftAnimation(gift, [this, gift](GiftAnimationView* animation) { Play(gift, animation); });
}

// Delivers the animation through the callback, either immediately from the pool or later from a
// load. Null reports a failure, which Play needs in order to free the lock, so an override has to
// answer as well.
void GiftView::GetGiftAnimation(const std::shared_ptr<Api::GiftNotification>& gift, AnimationReady ready) {
    const std::string key = PoolKey(*gift);
    if (auto pooled = _giftAnimationPool.find(key); pooled != _giftAnimationPool.end()) {
        // Takes from the back and throws away references whose object has gone, until a live one
        // turns up. If all are dead, the code goes on to load the asset as if the pool had been
        // empty.
        while (!pooled->second.empty()) {
            GiftAnimationView* animation = pooled->second.back().Get();
            pooled->second.pop_back();
            if (animation != nullptr) {
                ready(animation);
                return;
            }
        }
    }
    std::string address;
    bool listed = false;
    // The collection's own address takes precedence; the address in the notification is read only
    // for a downloadable gift that the collection does not list.
    if (const auto found = _animationAddresses.find(gift->gift_id()); found != _animationAddresses.end()) {
        address = found->second;
        listed = true;
    } else if (gift->gift_id() == Api::DownloadableGift) {
        // A server's address is a key of the asset catalogue and nothing else: never a path or a URL.
        address = gift->address();
        if (address.empty() || !Framework::AssetLoadingHelper::AssetExists(address)) {
            Framework::Log::Warn(
                Core::Format("Unknown downloadable gift animation: '{0}', ignored.", address));
            ready(nullptr);
            return;
        }
    } else {
        Framework::Log::Error(Core::Format("Unsupported Gift Animation: '{0}'.",
                                           Api::ItemIdExtensions::ToText(gift->gift_id())));
        ready(nullptr);
        return;
    }
    GiftMarkersView* container = _giftContainer.Get();
    if (container == nullptr) {
        ready(nullptr);
        return;
    }
    const Api::ItemId id = gift->gift_id();
    const Tasks::CancellationToken destroyed = CancelOnDestroy();
    Framework::AssetLoadingHelper::LoadSceneObjectAsync(
        address,
        [this, ready, listed, id, address](std::shared_ptr<Engine::SceneTemplate> loaded) {
            // The container is read again because it may have been destroyed while the asset was
            // loading.
            GiftMarkersView* parent = _giftContainer.Get();
            if (loaded == nullptr || parent == nullptr) {
                ready(nullptr);
                return;
            }
            // The loaded template is kept in one of two maps, by id or by address, so that
            // DisposeAnimations can release it after the copies are gone.
            if (listed) {
                _loadedById.try_emplace(id, loaded);
            } else {
                _loadedByAddress.try_emplace(address, loaded);
            }
            Engine::SceneObject& copy = Engine::Instantiate(loaded->Root(), parent->Object());
            // A template without the animation component yields null here, which Play treats like
            // any other failure.
            ready(copy.GetComponent<GiftAnimationView>());
        },
        [ready, destroyed] {
            // When the load fails because the view is being destroyed, the callback is not called,
            // since it would reach into a view that is going away. For other failures it frees the
            // lock.
            if (!destroyed.IsCancellationRequested()) {
                ready(nullptr);
            }
        },
        destroyed);
}

void GiftView::Play(const std::shared_ptr<Api::GiftNotification>& gift, GiftAnimationView* animation) {
    if (animation == nullptr) {
        _isLockedForAnimation = false;
        return;
    }
    animation->Object().SetActive(true);
    // The index only grows, so each gift gets a higher number than the one before. It starts at 5:
    // a special gift played first gets 6 and its badge 7, and the next gift gets 8.
    animation->SetData(gift->name(), gift->player_level(), ++_sortingIndex);
    // Started before the branches below, because the timer is what frees the lock. The early
    // return for a gift without a catalogue entry depends on it already running.
    PoolAfterDelay(gift, animation);
    const Api::GiftItem* entry = GiftViewModel->GetGift(gift->gift_id());
    if (entry != nullptr && entry->special_gift()) {
        if (AudioService != nullptr) {
            if (animation->HasSpecialSoundFx()) {
                animation->PlaySounds(*AudioService, GiftVolume);
            } else {
                Framework::Log::Warn(
                    Core::Format("Gift '{0}' doesn't have special sound fx, fallback to GenericGift Sound.",
                                 Api::ItemIdExtensions::ToText(gift->gift_id())));
                AudioService->PlaySound(Framework::AudioItem::GenericGift, 0, GiftVolume);
            }
        }
        if (GiftAnimationBadgeView* badge = _giftAnimationBadge->Get()) {
            // Switching off first makes the switch-on a real change of state even if the badge was
            // still active.
            badge->Object().SetActive(false);
            badge->Object().SetActive(true);
            badge->SetData(gift->name(), gift->player_level(), ++_sortingIndex);
            badge->ShowLoading();
            badge->SetFrame(gift->frame(), gift->unlockable_frame());
            // Replacing the subscription drops the previous sender's request even when this gift
            // has no picture, so a late sprite cannot appear on the wrong badge.
            _badgeImageLoading->Set(Rx::Disposable());
            if (_imageViewModel != nullptr && !gift->profile_image().empty()) {
                _badgeImageLoading->Set(_imageViewModel->RequestSprite(
                    gift->profile_image(), [this](std::shared_ptr<Engine::Sprite> sprite) {
                        if (GiftAnimationBadgeView* shown = _giftAnimationBadge->Get()) {
                            shown->SetTexture(std::move(sprite));
                        }
                    }));
            }
        }
    } else {
        const int id = static_cast<int>(gift->gift_id());
        // Both ends are included. The test relies on the numeric order of the ids, so a gold
        // collection gift numbered outside these two would need a catalogue entry to pass the
        // check below.
        const bool goldInRange = id >= Api::CollectionAutumnGoldGift && id <= Api::CollectionSafariGoldGift;
        if (!Api::ItemIdExtensions::IsJackpotGift(gift->gift_id()) && entry == nullptr && !goldInRange &&
            gift->gift_id() != Api::DownloadableGift) {
            Framework::Log::Error(Core::Format("Cannot find Gift Config for '{0}', ignored.",
                                               Api::ItemIdExtensions::ToText(gift->gift_id())));
            return;
        }
        if (AudioService != nullptr) {
            AudioService->PlaySound(Framework::AudioItem::GenericGift, 0, GiftVolume);
        }
        // The position is set at each play because a pooled animation still stands at the marker
        // of its last one. Special gifts do not come here and ask for no marker.
        if (GiftMarkersView* markers = _giftContainer.Get()) {
            animation->Object().Transform().SetLocalPosition(markers->GetNextMarkerLocalPosition());
        }
    }
    OnGiftPlayed(*gift);
}

// An empty hook for derived views. It is called once the gift has started, not when its animation
// ends, and not for gifts Play turned away.
void GiftView::OnGiftPlayed(const Api::GiftNotification&) {}

// Waits for the animation's own duration, then hides it and the badge, and opens the queue again.
// One serial slot for the timer is enough, because the lock lets only one animation play at a
// time.
void GiftView::PoolAfterDelay(const std::shared_ptr<Api::GiftNotification>& gift,
                              GiftAnimationView* animation) {
    _pooling->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(animation->Duration()))
            .Subscribe([this, gift, shown = Engine::Ref<GiftAnimationView>(animation)](std::int64_t) {
                // Creates the pool on the first use of a key. It may stay empty if the animation
                // was destroyed meanwhile, which GetGiftAnimation handles.
                std::vector<Engine::Ref<GiftAnimationView>>& pool = _giftAnimationPool[PoolKey(*gift)];
                if (GiftAnimationBadgeView* badge = _giftAnimationBadge->Get()) {
                    badge->Object().SetActive(false);
                    badge->SetTexture(nullptr);
                }
                // A picture that has not arrived by now is no longer wanted; without this it could
                // be set on the badge after it was cleared.
                _badgeImageLoading->Set(Rx::Disposable());
                if (GiftAnimationView* idle = shown.Get()) {
                    idle->Object().SetActive(false);
                    pool.push_back(shown);
                }
                // Cleared even when the animation has been destroyed in the meantime, otherwise no
                // further gift would play.
                _isLockedForAnimation = false;
            }));
}

// The pooled copies are destroyed before the templates they were made from are released. Without a
// current asset system the templates are not handed back, only forgotten.
void GiftView::DisposeAnimations() {
    for (auto& [key, pool] : _giftAnimationPool) {
        for (const Engine::Ref<GiftAnimationView>& animation : pool) {
            if (GiftAnimationView* idle = animation.Get()) {
                idle->Object().Destroy();
            }
        }
        pool.clear();
    }
    if (Engine::AssetSystem::Current() != nullptr) {
        for (auto& [id, loaded] : _loadedById) {
            Framework::AssetLoadingHelper::ReleaseSceneObject(loaded);
        }
        for (auto& [address, loaded] : _loadedByAddress) {
            Framework::AssetLoadingHelper::ReleaseSceneObject(loaded);
        }
    }
    _giftAnimationPool.clear();
    _loadedById.clear();
    _loadedByAddress.clear();
}

// --- Picker

void GiftView::Create() {
    const std::map<Api::ItemId, std::string> icons =
        _giftCollection != nullptr ? _giftCollection->AssetToDictionary<Api::ItemId, std::string>()
                                   : std::map<Api::ItemId, std::string>{};
    // Sorts a copy, so the view model's catalogue keeps its order. Entries with page/position 2/1,
    // 1/3 and 1/1 become 1/1, 1/3, 2/1, and equal pairs stay in catalogue order.
    std::vector<Api::GiftItem> sorted = *GiftViewModel->Gifts();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Api::GiftItem& a, const Api::GiftItem& b) {
        return a.page() != b.page() ? a.page() < b.page() : a.position() < b.position();
    });
    Engine::SceneObject* container = _pageContainer.Get();
    for (const Api::GiftItem& entry : sorted) {
        const auto icon = icons.find(entry.gift_id());
        if (icon == icons.end()) {
            Framework::Log::Error(Core::Format("No icon address for gift '{0}', no cell.",
                                               Api::ItemIdExtensions::ToText(entry.gift_id())));
            continue;
        }
        // A reference into the map, null the first time a page number is met, so assigning it
        // below also registers the page. As this comes after the icon check, a page whose gifts
        // all lack icons is never created.
        GiftPageView*& page = _giftPages[entry.page()];
        if (page == nullptr) {
            Engine::SceneObject& copy =
                Engine::Instantiate(_pageTemplate->Object(), container != nullptr ? *container : Object());
            copy.SetActive(true);
            page = copy.GetComponent<GiftPageView>();
            // Pages are appended in ascending page number, but gaps close up: catalogue pages 1
            // and 3 become indices 0 and 1. Adding a paginator page at the same time keeps dots
            // and pages in step.
            _pageOrder.push_back(page);
            if (Framework::PaginatorView* paginator = _paginator.Get()) {
                paginator->AddPage();
            }
        }
        GiftContainerItemView& cell =
            page->AddGift(entry.gift_id(), entry.page(), *_cellTemplate, icon->second);
        cell.SetToggleGroup(_giftToggleGroup.Get());
        if (LockedContentView* locked = cell.Locked()) {
            locked->ContentLockedClick = [this](Engine::Vector3 position, int level) {
                GiftLockedClick(position, level);
            };
        }
    }
}

// Refills existing cells without creating or removing any, so it can run again on each level
// change. A cell whose gift the catalogue no longer returns keeps its earlier data.
void GiftView::Populate() {
    for (GiftPageView* page : _pageOrder) {
        for (const Engine::Ref<GiftContainerItemView>& ref : page->Gifts()) {
            GiftContainerItemView* cell = ref.Get();
            if (cell == nullptr) {
                continue;
            }
            if (const Api::GiftItem* entry = GiftViewModel->GetGift(cell->ItemId())) {
                cell->SetData(*entry, _playerViewModel->GetUnlockableItem(cell->ItemId()),
                              _inventoryViewModel->Level().Value());
                cell->SetToggleGroup(_giftToggleGroup.Get());
            }
            // In the tutorial the thumbs-up is the one gift that can be picked.
            if (_isTutorial && cell->ItemId() != Api::ThumbUpGift) {
                cell->SetToggleInteractable(false);
            }
        }
    }
}

// An unchanged level is ignored, which spares a refill of all cells. The remembered level starts
// at 0.
void GiftView::UpdateLevel(int level) {
    if (level != _playerLevel) {
        _playerLevel = level;
        Populate();
    }
}

// Does nothing once the step is seen. If there are fewer than two pages, or page 1 holds no
// unicorn, the step is marked seen so that the search is not repeated; when the unicorn is found,
// the step's state is left alone here.
void GiftView::PrepareFreeUnicorn() {
    if (_featuresUnlockService->CheckStep(GiftsChooseWindow) == FeatureUnlockStepStates::Seen) {
        return;
    }
    GiftContainerItemView* unicorn = nullptr;
    if (_giftPages.size() >= 2) {
        if (const auto first = _giftPages.find(1); first != _giftPages.end()) {
            for (const Engine::Ref<GiftContainerItemView>& ref : first->second->Gifts()) {
                if (ref && ref->ItemId() == Api::GoldenUnicornGift) {
                    unicorn = ref.Get();
                    break;
                }
            }
        }
    }
    if (unicorn == nullptr) {
        _featuresUnlockService->SetStepState(GiftsChooseWindow, FeatureUnlockStepStates::Seen);
        return;
    }
    // The other toggles are cleared first so that the unicorn ends up as the single choice.
    if (Engine::ToggleGroup* group = _giftToggleGroup.Get()) {
        group->SetAllTogglesOff();
    }
    if (Engine::Toggle* toggle = unicorn->Toggle()) {
        toggle->SetIsOn(true);
    }
    unicorn->SetFree(true);
}

std::optional<AGiftPickerView::Choice> GiftView::ChosenGift() const {
    const GiftContainerItemView* cell = SelectedGift();
    if (cell == nullptr) {
        return std::nullopt;
    }
    // A cell without a store item still counts as a choice, but with an empty name.
    return Choice{cell->ItemId(),
                  cell->StoreItem() != nullptr ? cell->StoreItem()->display_name() : std::string()};
}

// The group knows only toggles, so the cell is found by comparing toggle pointers. An active
// toggle that belongs to no cell gives null.
GiftContainerItemView* GiftView::SelectedGift() const {
    Engine::ToggleGroup* group = _giftToggleGroup.Get();
    Engine::Toggle* on = group != nullptr ? group->GetFirstActiveToggle() : nullptr;
    if (on == nullptr) {
        return nullptr;
    }
    for (GiftContainerItemView* cell : Cells()) {
        if (cell->Toggle() == on) {
            return cell;
        }
    }
    return nullptr;
}

// Goes through all pages, hidden ones included, in the order they were created, and leaves out
// cells already destroyed.
std::vector<GiftContainerItemView*> GiftView::Cells() const {
    std::vector<GiftContainerItemView*> cells;
    for (GiftPageView* page : _pageOrder) {
        for (const Engine::Ref<GiftContainerItemView>& ref : page->Gifts()) {
            if (ref) {
                cells.push_back(ref.Get());
            }
        }
    }
    return cells;
}

void GiftView::SetAllFreeTextsOffOnPageOne() {
    // The key is the catalogue's page number, not the index ShowPage takes; without a page 1
    // nothing happens.
    if (const auto first = _giftPages.find(1); first != _giftPages.end()) {
        for (const Engine::Ref<GiftContainerItemView>& ref : first->second->Gifts()) {
            if (ref) {
                ref->SetFree(false);
            }
        }
    }
}

void GiftView::GiftLockedClick(Engine::Vector3 position, int unlockLevel) {
    if (InfoBubbleView* bubble = _infoBubble.Get()) {
        bubble->Object().SetActive(true);
        bubble->Show(position, unlockLevel);
    }
}

void GiftView::ShowPage(int index) {
    if (_pageOrder.empty()) {
        return;
    }
    // Out-of-range requests are clamped rather than refused: with three pages, 7 shows index 2 and
    // -1 shows index 0. The empty case has to return earlier, since the upper bound would then be
    // -1.
    _currentPage = std::clamp(index, 0, static_cast<int>(_pageOrder.size()) - 1);
    for (std::size_t i = 0; i < _pageOrder.size(); ++i) {
        _pageOrder[i]->Object().SetActive(static_cast<int>(i) == _currentPage);
    }
    if (Framework::PaginatorView* paginator = _paginator.Get()) {
        paginator->SetPage(_currentPage);
        const auto& dots = paginator->PageItemViews();
        for (std::size_t i = 0; i < dots.size(); ++i) {
            if (Engine::Image* dot = dots[i] ? dots[i]->Object().GetComponent<Engine::Image>() : nullptr) {
                dot->SetColor(static_cast<int>(i) == _currentPage ? CurrentPageDot : OtherPageDot);
            }
        }
    }
}

}  // namespace Tovak::Application::Views
