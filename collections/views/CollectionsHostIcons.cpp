#include "collections/views/CollectionsHostIcons.h"

#include <exception>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views {

void CollectionHostIconView::SetData(const CollectionPrizeItem& item, std::shared_ptr<Engine::Sprite> icon,
                                     int index) {
    if (Engine::Image* image = _icon.Get()) {
        image->SetSprite(std::move(icon));
    }
    if (Engine::Label* name = _textName.Get()) {
        name->SetText(item.Item != nullptr ? Engine::RichText::Escape(item.Item->name()) : std::string());
    }
    if (Engine::Label* caption = _textCaption.Get()) {
        const bool shown = index > 0 || item.IsBuddy;
        caption->Object().SetActive(shown);
        if (shown) {
            caption->SetText(item.IsBuddy ? "buddy's" : "double");
        }
    }
}

void CollectionsHostIconHolder::Init(std::shared_ptr<ICollectionsHostService> collectionsHostService,
                                     std::shared_ptr<ICollectionsService> collectionsService) {
    _collectionsHostService = std::move(collectionsHostService);
    _collectionsService = std::move(collectionsService);
}

void CollectionsHostIconHolder::OnStart() {
    ADisposableView::OnStart();
    SetIconsActive(false);
    if (_collectionsHostService == nullptr) {
        return;
    }
    Engine::Ref<CollectionsHostIconHolder> self(this);
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsHostService->FirstBallCalled(), Token())
                               .Subscribe([self](const std::vector<CollectionPrizeItem>& items) {
                                   if (self) {
                                       self->InitializeIcon(items);
                                   }
                               }));
    DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsHostService->RoundFinished(), Token())
                               .Subscribe([self](Rx::Unit) {
                                   if (self) {
                                       self->HideIcon();
                                   }
                               }));
}

// The art of every collection of the round, each loaded once; a failed load keeps the placeholder.
void CollectionsHostIconHolder::InitializeIcon(const std::vector<CollectionPrizeItem>& items) {
    _loading->Clear();
    if (_collectionsService == nullptr) {
        return;
    }
    auto art = std::make_shared<std::map<std::string, Art>>();
    auto pending = std::make_shared<int>(0);
    std::vector<std::string> ids;
    for (const CollectionPrizeItem& item : items) {
        const std::string id =
            item.Item != nullptr
                ? _collectionsService->FindCollectionIdByItemId(item.Item->collection_item_id())
                : "";
        if (!id.empty() && art->emplace(id, nullptr).second) {
            ids.push_back(id);
        }
    }
    Engine::Ref<CollectionsHostIconHolder> self(this);
    auto done = [self, items, art, pending] {
        if (self && --*pending == 0) {
            self->Fill(items, *art);
        }
    };
    *pending = static_cast<int>(ids.size()) + 1;
    for (const std::string& id : ids) {
        _loading->Add(_collectionsService->LoadCollectionData(id, false).Subscribe(
            [art, id](const Art& loaded) { (*art)[id] = loaded; },
            [done](std::exception_ptr error) {
                Framework::Log::Error(error);
                done();
            },
            done));
    }
    done();
}

void CollectionsHostIconHolder::Fill(const std::vector<CollectionPrizeItem>& items,
                                     const std::map<std::string, Art>& art) {
    if (_views.empty() || !_views.front()) {
        return;
    }
    Engine::SceneObject& first = _views.front()->Object();
    Engine::SceneObject* parent = first.Parent();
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
    const auto general = _collectionsService->GeneralData();
    for (std::size_t index = 0; index < _views.size(); ++index) {
        CollectionHostIconView* view = _views[index].Get();
        if (view == nullptr) {
            continue;
        }
        view->Object().SetActive(index < items.size());
        if (index >= items.size()) {
            continue;
        }
        const CollectionPrizeItem& item = items[index];
        std::shared_ptr<Engine::Sprite> picture = general != nullptr ? general->UnknownItemSprite() : nullptr;
        if (item.Item != nullptr) {
            const auto found =
                art.find(_collectionsService->FindCollectionIdByItemId(item.Item->collection_item_id()));
            if (found != art.end() && found->second != nullptr) {
                picture = found->second->GetCardImageById(item.Item->collection_item_id());
            }
        }
        view->SetData(item, std::move(picture), static_cast<int>(index));
    }
}

void CollectionsHostIconHolder::SetIconsActive(bool active) {
    for (const auto& view : _views) {
        if (view) {
            view->Object().SetActive(active);
        }
    }
}

void CollectionsHostIconHolder::OnDestroy() {
    _loading->Dispose();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::Application::Views
