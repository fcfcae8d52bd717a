/*
 * Runs a strip of animal icons on the host's screen from two events of the host service. The first
 * ball starts a load of the collections' art, and when it ends the strip is filled, growing by
 * copies of its first icon if needed; the round's end hides it. Both paths raise one shared
 * counter, by which a finished load knows whether it may still draw.
 */
#include "collections/views/CollectionsHostIcons.h"

#include <string>
#include <utility>

#include "lobby/contracts/views/TextFit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/tasks/Delay.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views {

void CollectionHostIconView::SetData(const CollectionPrizeItem& item, std::shared_ptr<Engine::Sprite> icon,
                                     int index) {
    if (Engine::Image* image = _icon.Get()) {
        image->SetSprite(std::move(icon));
    }
    if (Engine::Label* name = _textName.Get()) {
        // The name is escaped so that markup characters in it show as plain text; an item without
        // data clears the text. The fit comes after the text, since it depends on it.
        name->SetText(item.Item != nullptr ? Engine::RichText::Escape(item.Item->name()) : std::string());
        FitToWidth(*name, NameFontSize);
    }
    if (Engine::Label* caption = _textCaption.Get()) {
        // The first animal has no caption unless it is a buddy's: index 0 hides it, index 1 reads
        // "double", and a buddy's reads "buddy's" at any index.
        const bool shown = index > 0 || item.IsBuddy;
        caption->Object().SetActive(shown);
        if (shown) {
            caption->SetText(item.IsBuddy ? "buddy's" : "double");
        }
    }
}

void CollectionsHostIconHolder::OnStart() {
    CollectionView::OnStart();
    SetIconsActive(false);
    if (_collectionsHostService == nullptr) {
        return;
    }
    // The handlers hold a reference that they test first, as the view may be gone when an event
    // arrives.
    Engine::Ref<CollectionsHostIconHolder> self(this);
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsHostService->FirstBallCalled(), Token())
                               .Subscribe([self](const std::vector<CollectionPrizeItem>& items) {
                                   if (self) {
                                       self->InitializeIcon(items).BindTo(self->Token()).Forget();
                                   }
                               }));
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsHostService->RoundFinished(), Token())
                               .Subscribe([self](Rx::Unit) {
                                   if (self) {
                                       self->HideIcon();
                                   }
                               }));
}

// The items are taken by value: the coroutine outlives the event that passed them, so a reference
// could dangle after the wait.
Tasks::Task<> CollectionsHostIconHolder::InitializeIcon(std::vector<CollectionPrizeItem> items) {
    // The number is taken before the wait. If one call takes 1 and another takes 2 during its
    // load, the first resumes with 1 against 2 and leaves the icons alone.
    const int generation = ++*_generation;
    std::vector<std::string> ids;
    if (CollectionsService != nullptr) {
        for (const CollectionPrizeItem& item : items) {
            if (item.Item != nullptr) {
                ids.push_back(CollectionsService->FindCollectionIdByItemId(item.Item->collection_item_id()));
            }
        }
    }
    co_await ValidateCollectionData(std::move(ids), false);
    if (generation == *_generation) {
        Fill(items);
    }
}

void CollectionsHostIconHolder::Fill(const std::vector<CollectionPrizeItem>& items) {
    // The first icon is the source of the copies, so without it nothing can be filled.
    if (_views.empty() || !_views.front()) {
        return;
    }
    Engine::SceneObject& first = _views.front()->Object();
    Engine::SceneObject* parent = first.Parent();
    // With one icon and three items two copies are made, their names ending in 1 and 2. The list
    // never shrinks.
    while (_views.size() < items.size() && parent != nullptr) {
        auto made = static_cast<Di::ISceneTemplate&>(first).Instantiate(parent, [](Di::ISceneObject&) {});
        Engine::SceneObject* copy = Engine::SceneObject::From(made.get());
        if (copy == nullptr) {
            break;
        }
        copy->SetName(first.Name() + std::to_string(_views.size()));
        copy->Transform().SetLocalPosition({0, 0, 0});
        copy->Transform().SetLocalScale({1, 1, 1});
        _views.emplace_back(copy->GetComponent<CollectionHostIconView>());
    }
    const auto general = CollectionsService != nullptr ? CollectionsService->GeneralData() : nullptr;
    for (std::size_t index = 0; index < _views.size(); ++index) {
        CollectionHostIconView* view = _views[index].Get();
        if (view == nullptr) {
            continue;
        }
        // Icons left over from a round with more animals are switched off.
        view->Object().SetActive(index < items.size());
        if (index >= items.size()) {
            continue;
        }
        const CollectionPrizeItem& item = items[index];
        // The general placeholder stands unless the animal's collection data is found below.
        std::shared_ptr<Engine::Sprite> picture = general != nullptr ? general->UnknownItemSprite() : nullptr;
        Art art;
        if (item.Item != nullptr && CollectionsService != nullptr &&
            TryGetCollectionData(
                CollectionsService->FindCollectionIdByItemId(item.Item->collection_item_id()), art)) {
            picture = art->GetCardImageById(item.Item->collection_item_id());
        }
        view->SetData(item, std::move(picture), static_cast<int>(index));
    }
}

void CollectionsHostIconHolder::ShowIcon(double delaySeconds) {
    ShowIconAfter(delaySeconds).BindTo(Token()).Forget();
}

Tasks::Task<> CollectionsHostIconHolder::ShowIconAfter(double delaySeconds) {
    co_await Tasks::Delay(Core::TimeSpan::FromSeconds(delaySeconds), CancelOnDestroy());
    SetIconsActive(true);
}

void CollectionsHostIconHolder::HideIcon() {
    // Raising the count makes a load still under way stale, so it cannot bring the icons back.
    ++*_generation;
    SetIconsActive(false);
}

void CollectionsHostIconHolder::SetIconsActive(bool active) {
    for (const auto& view : _views) {
        if (view) {
            view->Object().SetActive(active);
        }
    }
}

}  // namespace Tovak::Application::Views
