/*
 * Drives the album through three routes that all end in ShowCollectionPage: opening, a tab press
 * and wild-egg mode. Opening and wild-egg mode go through ShowRarityPage, which moves the tabs
 * silently and then fills the page itself, while a press arrives through the subscriptions made in
 * OnStart. Wild-egg mode also stores a selection handler; OnItemSelect feeds it the tapped animal
 * and waits for its first value to close the album. SetWildEggSelection has to follow DoOnOpen,
 * since opening sets the lock panel by level again and returns to the plain page.
 */
#include "collections/views/CollectionsPopUpView.h"

#include <exception>
#include <utility>

#include "collections/contracts/views/WildEggPanelHolder.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views {

void CollectionsPopUpView::Init(std::shared_ptr<ICollectionsService> collectionsService,
                                std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel) {
    _collectionsService = std::move(collectionsService);
    _inventoryViewModel = std::move(inventoryViewModel);
}

void CollectionsPopUpView::OnStart() {
    Application::CollectionsPopUpView::OnStart();
    const std::pair<Engine::Toggle*, void (CollectionsPopUpView::*)(bool)> tabs[] = {
        {_togglePlain.Get(), &CollectionsPopUpView::OnRarityPlainChanged},
        {_toggleSilver.Get(), &CollectionsPopUpView::OnRaritySilverChanged},
        {_toggleGold.Get(), &CollectionsPopUpView::OnRarityGoldChanged}};
    for (const auto& [toggle, handler] : tabs) {
        if (toggle != nullptr) {
            // The subscription is tied to this view's destruction, which is why the handler can
            // hold a bare this. The handler is copied by name because a structured binding cannot
            // be captured directly before C++20.
            DisposeOnDestroy().Add(toggle->OnValueChangedAsObservable().Subscribe(
                [this, handler = handler](bool isOn) { (this->*handler)(isOn); }));
        }
    }
}

void CollectionsPopUpView::DoOnOpen() {
    const int unlockLevel = _collectionsService != nullptr ? _collectionsService->UnlockLevel() : 0;
    const int level = _inventoryViewModel != nullptr ? _inventoryViewModel->Level().Value() : 0;
    if (_lockPanel) {
        // The unlock level itself is enough: with an unlock level of 8, level 7 shows the lock and
        // level 8 hides it. A missing service counts as unlock level 0, so level 0 and above see
        // no lock.
        _lockPanel->SetActive(level < unlockLevel);
    }
    if (_lockText) {
        _lockText->SetText(Core::Format("{0} {1}", LockText, unlockLevel));
    }
    // Set before the album starts listening to its tabs: the plain page is shown here.
    ShowRarityPage(Api::rarity_plain);
}

void CollectionsPopUpView::ShowRarityPage(Api::CollectionItemRarity rarity) {
    if (rarity < Api::rarity_plain || rarity > Api::rarity_gold) {
        Framework::Log::Error(
            Core::Format("Not implemented collections rarity type: {0}", static_cast<int>(rarity)));
        return;
    }
    Engine::Toggle* tabs[] = {_togglePlain.Get(), _toggleSilver.Get(), _toggleGold.Get()};
    for (int index = 0; index < 3; ++index) {
        if (tabs[index] != nullptr) {
            // Comparing the index with the rarity relies on plain, silver and gold having the
            // values 0, 1 and 2, in the order of the array above.
            tabs[index]->SetIsOnWithoutNotify(index == rarity);
        }
    }
    // The tabs were moved without notifying, so no handler fills the page and it has to be done
    // here.
    ShowCollectionPage(rarity);
}

void CollectionsPopUpView::OnRarityPlainChanged(bool isOn) {
    // A tab also reports being switched off; reacting to that would show the page of the tab just
    // left.
    if (isOn) {
        ShowCollectionPage(Api::rarity_plain);
    }
}

void CollectionsPopUpView::OnRaritySilverChanged(bool isOn) {
    if (isOn) {
        ShowCollectionPage(Api::rarity_silver);
    }
}

void CollectionsPopUpView::OnRarityGoldChanged(bool isOn) {
    if (isOn) {
        ShowCollectionPage(Api::rarity_gold);
    }
}

void CollectionsPopUpView::ShowCollectionPage(Api::CollectionItemRarity rarity) {
    if (CollectionListAdapter* list = _collectionListAdapter.Get()) {
        list->SetRarity(rarity);
    }
    int neverSeen = 0;
    int seen = 0;
    int collected = 0;
    if (_collectionsService != nullptr) {
        for (const CollectionEntry& entry : _collectionsService->Collections()) {
            // A set whose collection is null adds nothing, so the three counts cover only the sets
            // that have one.
            if (entry.Collection == nullptr) {
                continue;
            }
            for (const Api::CollectionItem& item : entry.Collection->items()) {
                for (const Api::ItemRarity& itemRarity : item.item_rarities()) {
                    if (itemRarity.rarity() != rarity) {
                        continue;
                    }
                    // Caught is tested first, so an animal lands in one count only: caught 2 and
                    // seen 5 is collected, caught 0 and seen 3 is seen, caught 0 and seen 0 is
                    // never seen.
                    if (itemRarity.collected_count() >= 1) {
                        ++collected;
                    } else if (itemRarity.seen_times() < 1) {
                        ++neverSeen;
                    } else {
                        ++seen;
                    }
                    // Only the first entry of this rarity counts for an animal. An animal without
                    // such an entry is in none of the counts.
                    break;
                }
            }
        }
    }
    for (auto [label, count] : {std::pair{_neverSeen.Get(), neverSeen}, std::pair{_seen.Get(), seen},
                                std::pair{_collected.Get(), collected}}) {
        if (label != nullptr) {
            label->SetText(std::to_string(count));
        }
    }
}

void CollectionsPopUpView::SetWildEggSelection(Api::CollectionItemRarity rarity,
                                               ItemSelected onItemSelectedAsync) {
    ShowRarityPage(rarity);
    Engine::Toggle* tabs[] = {_togglePlain.Get(), _toggleSilver.Get(), _toggleGold.Get()};
    for (int index = 0; index < 3; ++index) {
        if (tabs[index] != nullptr) {
            // The other tabs are blocked as well as switched off, otherwise a press on one would
            // leave the egg's rarity.
            tabs[index]->SetInteractable(index == rarity);
        }
    }
    for (const Engine::Ref<Engine::SceneObject>* hidden : {&_panelEggIncubator, &_lockPanel}) {
        if (Engine::SceneObject* object = hidden->Get()) {
            object->SetActive(false);
        }
    }
    if (Engine::Button* close = _closeButton.Get()) {
        close->Object().SetActive(false);
    }
    if (_panelWildEgg) {
        _panelWildEgg->SetActive(true);
        if (auto* panel = _panelWildEgg->GetComponent<WildEggPanelHolder>()) {
            panel->SetRarity(rarity);
        }
    }
    _onItemSelect = std::move(onItemSelectedAsync);
    if (CollectionListAdapter* list = _collectionListAdapter.Get()) {
        // The list keeps this handler, so it holds a Ref that is checked at the time of the tap.
        list->SetOnItemSelect([self = Engine::Ref<CollectionsPopUpView>(this)](
                                  const std::string& collectionId, const std::string& itemId) {
            if (self) {
                self->OnItemSelect(collectionId, itemId);
            }
        });
    }
}

// A value from the handler closes the album; a handler that ends without one, or fails, leaves it open for
// another choice.
void CollectionsPopUpView::OnItemSelect(const std::string& collectionId,
                                        const std::string& collectionItemId) {
    if (!_onItemSelect || _collectionsService == nullptr) {
        return;
    }
    const auto item = _collectionsService->FindItemByItemId(collectionItemId);
    if (item == nullptr) {
        Framework::Log::Error("[CollectionsPopUpView] No loaded item " + collectionItemId);
        return;
    }
    Rx::Observable<Rx::Unit> selection;
    // The handler can fail in two ways: by throwing here, before there is anything to subscribe
    // to, or later through the error callback below. Both are logged and neither closes the album.
    try {
        selection = _onItemSelect(collectionId, *item);
    } catch (...) {
        Framework::Log::Error(std::current_exception());
        return;
    }
    Engine::Ref<CollectionsPopUpView> self(this);
    // A new choice replaces the subscription of the previous one, so only the latest can close the
    // album, and Take(1) limits that to a single Close.
    _selecting->Set(selection.Take(1).Subscribe(
        [self](Rx::Unit) {
            if (self) {
                self->Close();
            }
        },
        [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

void CollectionsPopUpView::OnDestroy() {
    // Drops a choice still waiting for its answer, so a late value cannot reach a view being
    // destroyed.
    _selecting->Dispose();
    Application::CollectionsPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
