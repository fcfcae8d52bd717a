/*
 * Runs the reward pop-up along two asynchronous chains, one for an animal and one for a completed
 * set. Each SetData hides the previous parts, shows the loader, fetches the collection and then
 * its art through LoadArt, and ends in SetupFigure or SetupSet, which also record what is to be
 * collected. SetPayout works beside that chain: it fills the reward row and starts the timed
 * reveal of the multiplier badge and the collect button, which SpeedUp can cut short. Collection,
 * art and reveal each have their own serial subscription, so starting one of these steps again
 * drops its earlier run.
 */
#include "collections/views/CollectionsRewardPopUpView.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "collections/CollectionRewardPayout.h"
#include "collections/views/CollectionCompleteView.h"
#include "collections/views/CollectionItemView.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/CollectionItemRewardData.pb.h"
#include "protocol/common/CollectionRewardData.pb.h"

namespace Tovak::Application::Views {
namespace {

// The animal's name: its item's in the collection, else its id with blanks for underscores.
std::string AnimalName(const Api::Collection* collection, const std::string& itemId) {
    if (collection != nullptr) {
        for (const Api::CollectionItem& item : collection->items()) {
            // An item found with an empty name does not end the search; it falls through to the
            // name made from the id, where "red_fox" becomes "red fox".
            if (item.collection_item_id() == itemId && !item.name().empty()) {
                return item.name();
            }
        }
    }
    std::string name = itemId;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}  // namespace

void CollectionsRewardPopUpView::Init(std::shared_ptr<ICollectionsService> collectionsService) {
    _collectionsService = std::move(collectionsService);
}

void CollectionsRewardPopUpView::Show(const Engine::Ref<Engine::SceneObject>& part, bool active) const {
    // A part that is not set, or whose object is gone, is passed over, so callers need no check of
    // their own.
    if (Engine::SceneObject* object = part.Get()) {
        object->SetActive(active);
    }
}

CollectionItemView* CollectionsRewardPopUpView::CurrentFigure() const {
    return _currentPrefab.Get();
}

// Art kept for the collection the new form shows stays; any other is let go.
void CollectionsRewardPopUpView::ReleaseArtOf(const std::string& keptCollectionId) {
    if (_collectionsData != nullptr && _collectionsData->CollectionId() != keptCollectionId) {
        _collectionsData.reset();
    }
    // The set's picture goes even when the art stays, because SetupSet makes a new one each time
    // and two would otherwise lie on top of each other.
    if (Engine::SceneObject* icon = _newCollectionIcon.Get()) {
        icon->DestroyImmediate();
    }
    _newCollectionIcon = nullptr;
}

// A failed load is retried as every art load is; after the last failure the pop-up goes on without art.
void CollectionsRewardPopUpView::LoadArt(const std::string& collectionId, std::function<void(Art)> then) {
    Engine::Ref<CollectionsRewardPopUpView> self(this);
    // Shared because both the success and the failure callback below need the same function, and
    // only one of them is to run it.
    auto done = std::make_shared<std::function<void(Art)>>(std::move(then));
    // Art has its own slot, apart from _collectionLoading, because it is started inside that one's
    // callback; sharing the slot would dispose the subscription that is just delivering. The
    // service must not be null here, which both SetData methods check first.
    _loading->Set(
        _collectionsService->LoadCollectionData(collectionId, true)
            .DoOnError([collectionId](std::exception_ptr error) {
                Framework::Log::Error(
                    "[CollectionsRewardPopUpView] LoadCollectionData(" + collectionId + ") failed",
                    std::move(error));
            })
            .Retry(Framework::Config::HttpApiRequestRetryCount, Framework::Config::HttpApiRequestRetryDelay)
            .Subscribe(
                [self, done](const Art& art) {
                    // The callback runs only while the view is alive, so the functions passed to
                    // LoadArt use their own Ref without checking it again.
                    if (self) {
                        (*done)(art);
                    }
                },
                [self, done](std::exception_ptr) {
                    if (self) {
                        (*done)(nullptr);
                    }
                }));
}

void CollectionsRewardPopUpView::SetData(const Api::CollectionItemRewardData& data) {
    _multiplier = data.multiplier();
    _xpMultiplier = data.xp_multiplier();
    // Without a multiplier there is no badge to look at, so the collect button need not wait for a
    // second delay after the appearance time.
    if (_multiplier <= 1) {
        _multiplicationDelay = 0;
    }
    if (_congratsHeader) {
        _congratsHeader->SetText(ItemHeaderText);
    }
    if (_description) {
        _description->Object().SetActive(false);
    }
    Show(_multiplierHolder, false);
    Show(_buttonCollectHolder, false);
    if (_multiplierCoeficient) {
        // A multiplier of 3 gives "x 3"; below 2 the text is emptied, so that the previous
        // reward's does not remain.
        _multiplierCoeficient->SetText(_multiplier >= 2 ? Core::Format("x {0}", _multiplier) : std::string());
    }
    Show(_itemHeader, false);
    Show(_collectionHeader, false);
    Show(_loader, true);
    const std::string itemId = data.collection_item_id();
    const Api::CollectionItemRarity rarity = data.rarity();
    Show(_newPetBadge, _collectionsService != nullptr && _collectionsService->IsPetNew(itemId, rarity));
    if (_collectionsService == nullptr) {
        return;
    }
    std::string collectionId = data.collection_id();
    // The reward may come without its collection's id, which is then looked up by the animal. This
    // has to happen before ReleaseArtOf, which compares ids to decide whether the loaded art can
    // stay.
    if (collectionId.empty()) {
        collectionId = _collectionsService->FindCollectionIdByItemId(itemId);
    }
    ReleaseArtOf(collectionId);
    Engine::Ref<CollectionsRewardPopUpView> self(this);
    // The callbacks may run after this call has returned, so they hold copies of the ids and the
    // rarity instead of the message. A second SetData replaces this request.
    _collectionLoading->Set(
        _collectionsService->GetCollectionById(collectionId)
            .Subscribe(
                [self, itemId, rarity, collectionId](std::shared_ptr<const Api::Collection> collection) {
                    if (!self) {
                        return;
                    }
                    // When the request gives no collection, the one the service finds by the
                    // animal is used, mainly for the animal's name.
                    self->_collection = collection != nullptr
                                            ? std::move(collection)
                                            : self->_collectionsService->FindCollectionByItemId(itemId);
                    self->LoadArt(collectionId, [self, itemId, rarity](Art art) {
                        // The art is stored before SetupFigure, which reads it to choose between
                        // the figure and the unknown-animal picture. The header appears and the
                        // loader goes only once the figure is in place.
                        self->_collectionsData = std::move(art);
                        self->SetupFigure(itemId, rarity);
                        self->Show(self->_itemHeader, true);
                        self->Show(self->_loader, false);
                    });
                },
                [self, itemId, rarity](std::exception_ptr error) {
                    Framework::Log::Error(std::move(error));
                    if (self) {
                        // A failed request skips the art load. Art kept from the same collection
                        // still gives a figure; without it the unknown-animal picture is shown.
                        self->_collection = self->_collectionsService->FindCollectionByItemId(itemId);
                        self->SetupFigure(itemId, rarity);
                        self->Show(self->_itemHeader, true);
                        self->Show(self->_loader, false);
                    }
                }));
}

void CollectionsRewardPopUpView::SetupFigure(const std::string& itemId, Api::CollectionItemRarity rarity) {
    Show(_uknownPetSprite, _collectionsData == nullptr);
    if (_collectionsData != nullptr) {
        if (CollectionItemView* old = _currentPrefab.Get()) {
            // The old figure is removed at once, so the holder does not contain two figures when
            // the new one is made below.
            old->Object().DestroyImmediate();
        }
        _currentPrefab = nullptr;
        const auto general = _collectionsService->GeneralData();
        const auto source = general != nullptr ? general->GetLargePetPrefab(rarity) : nullptr;
        // Without general data, a prefab for the rarity or a holder, no figure is made and the
        // rest of the form is still filled in.
        if (source != nullptr && _petIconHolder) {
            auto made = source->Instantiate(_petIconHolder.Get(), [](Di::ISceneObject&) {});
            if (Engine::SceneObject* object = Engine::SceneObject::From(made.get())) {
                _currentPrefab = object->GetComponent<CollectionItemView>();
            }
        }
        if (CollectionItemView* figure = _currentPrefab.Get()) {
            const auto item = _collectionsService->FindItemByItemId(itemId);
            figure->SetState(_collectionsData, item.get(), rarity);
        }
        Show(_petIconHolder, true);
    }
    if (Engine::Label* description = _description.Get()) {
        // The name is escaped so that markup characters in it appear as text instead of being read
        // as rich text.
        description->SetText(
            Core::Format(_itemRewardFormat, Engine::RichText::Escape(AnimalName(_collection.get(), itemId))));
        // Only silver has its own colour; plain shares the golden text with gold.
        description->SetColor(rarity == Api::rarity_silver ? _silverText : _goldenText);
        description->Object().SetActive(true);
    }
    // Exactly one of _collectionId and _itemId is meant to be filled: PlayCollectAnimation tells
    // an animal from a set by them. SetupSet does the reverse.
    _collectionId.clear();
    _itemId = itemId;
    _itemRarity = rarity;
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::CollectionItemReward);
    }
    Show(_petHeader, true);
    Show(_silverPlate, rarity == Api::rarity_silver);
    Show(_goldenPlate, rarity == Api::rarity_gold);
}

void CollectionsRewardPopUpView::SetData(const Api::CollectionRewardData& data) {
    if (_congratsHeader) {
        _congratsHeader->SetText(SetHeaderText);
    }
    if (_multiplierCoeficient) {
        _multiplierCoeficient->SetText(std::string());
    }
    Show(_multiplierHolder, false);
    Show(_buttonCollectHolder, false);
    Show(_itemHeader, false);
    if (_description) {
        _description->Object().SetActive(false);
    }
    Show(_collectionHeader, false);
    _itemRarity = data.rarity();
    ReleaseArtOf(data.collection_id());
    Show(_petIconHolder, false);
    Show(_uknownPetSprite, false);
    Show(_loader, true);
    if (_collectionsService == nullptr) {
        return;
    }
    Engine::Ref<CollectionsRewardPopUpView> self(this);
    // A copy, since data is only a reference and the callbacks below can run after the caller's
    // message is gone.
    const Api::CollectionRewardData reward = data;
    _collectionLoading->Set(_collectionsService->GetCollectionById(reward.collection_id())
                                .Subscribe(
                                    [self, reward](std::shared_ptr<const Api::Collection> collection) {
                                        if (!self) {
                                            return;
                                        }
                                        self->_collection = std::move(collection);
                                        self->LoadArt(reward.collection_id(), [self, reward](Art art) {
                                            self->_collectionsData = std::move(art);
                                            self->SetupSet(reward);
                                            self->Show(self->_collectionHeader, true);
                                            self->Show(self->_loader, false);
                                        });
                                    },
                                    [self, reward](std::exception_ptr error) {
                                        Framework::Log::Error(std::move(error));
                                        if (self) {
                                            // Without the collection the set is still shown, from
                                            // any art kept for the same id or else the general
                                            // picture.
                                            self->SetupSet(reward);
                                            self->Show(self->_collectionHeader, true);
                                            self->Show(self->_loader, false);
                                        }
                                    }));
}

void CollectionsRewardPopUpView::SetupSet(const Api::CollectionRewardData& data) {
    // The picture is chosen in two steps: the collection's own full picture, then the general one
    // for an unknown set. If neither exists, the text and the sound still follow.
    std::shared_ptr<Engine::SceneTemplate> source =
        _collectionsData != nullptr ? _collectionsData->FullCollectionSprite() : nullptr;
    if (source == nullptr) {
        const auto general = _collectionsService->GeneralData();
        source = general != nullptr ? general->UnknownCompleteCollection() : nullptr;
    }
    if (source != nullptr && _fullCollectionContainer) {
        auto made = source->Instantiate(_fullCollectionContainer.Get(), [](Di::ISceneObject&) {});
        if (Engine::SceneObject* object = Engine::SceneObject::From(made.get())) {
            // Position and scale are reset so that the picture fits the container whatever values
            // its template carries.
            object->Transform().SetLocalPosition({0, 0, 0});
            object->Transform().SetLocalScale({1, 1, 1});
            // Remembered so that ReleaseArtOf can destroy it when the next reward is set.
            _newCollectionIcon = object;
            if (auto* complete = object->GetComponent<CollectionCompleteView>()) {
                complete->Init(data.rarity());
            }
        }
    }
    if (Engine::Label* description = _description.Get()) {
        const std::string name = _collection != nullptr ? _collection->name() : std::string();
        description->SetText(Core::Format(_fullCollectionFormat, Engine::RichText::Escape(name)));
        description->SetColor(data.rarity() == Api::rarity_silver ? _silverText : _goldenText);
        description->Object().SetActive(true);
    }
    _collectionId = data.collection_id();
    _itemId.clear();
    // A set is not multiplied: with 0 here ShowPayout takes its plain branch, and
    // ShowCollectButton keeps the badge hidden.
    _multiplier = 0;
    _xpMultiplier = 0;
    if (AudioService != nullptr) {
        AudioService->PlaySound(GetCollectionSound(data.rarity()));
    }
    Show(_petHeader, false);
    Show(_newPetBadge, false);
    Show(_silverPlate, false);
    Show(_goldenPlate, false);
}

void CollectionsRewardPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    // The payout is kept as a copy of its own because it may be shown again later, when SpeedUp or
    // SkipMultiplyingAnimations restarts it without delay.
    _rewardItems = std::make_shared<const std::vector<Api::RewardItem>>(payout);
    ShowPayout(_appearanceTime);
    ShowCollectButton();
}

void CollectionsRewardPopUpView::ShowPayout(int delayMs) {
    RewardView* view = _rewardView.Get();
    // SpeedUp can come before SetPayout has been called; there is then nothing to show yet.
    if (view == nullptr || _rewardItems == nullptr) {
        return;
    }
    if (_multiplier < 2) {
        view->SetPayout(*_rewardItems);
        return;
    }
    // _rewardItems holds the final amounts. The animation starts from amounts worked back through
    // the two multipliers and ends on the list itself, so the final figures are the same as
    // without an animation.
    view->SetPayoutWithAnimation(
        CollectionRewardPayout::BeforeMultiplying(*_rewardItems, _multiplier, _xpMultiplier), *_rewardItems,
        delayMs);
}

void CollectionsRewardPopUpView::ShowCollectButton() {
    // Stops a reveal already under way. With both delays at zero nothing below sets this slot
    // again, and an old timer would otherwise still fire.
    _multiplierAnimation->Set(Rx::Disposable());
    Engine::Ref<CollectionsRewardPopUpView> self(this);
    auto revealButton = [self] {
        self->Show(self->_buttonCollectHolder, true);
        self->_isAnimationCompleted = true;
    };
    // The reveal has two steps. With an appearance time of 500 and a multiplication delay of 300,
    // the badge appears after 500 ms and the button after 800 ms; with a delay of 0 both steps
    // happen together.
    auto revealBadge = [self, revealButton] {
        self->Show(self->_multiplierHolder, self->_multiplier > 1);
        if (self->_multiplicationDelay <= 0) {
            revealButton();
            return;
        }
        // Reuses the slot of the first timer, which has already fired by now, so one Set is enough
        // to cancel the reveal at either step.
        self->_multiplierAnimation->Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(self->_multiplicationDelay))
                .Subscribe([self, revealButton](std::int64_t) {
                    if (self) {
                        revealButton();
                    }
                }));
    };
    // Runs the first step directly instead of through a timer of zero, so that after SpeedUp the
    // button is there before ShowCollectButton returns.
    if (_appearanceTime <= 0) {
        revealBadge();
        return;
    }
    _multiplierAnimation->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(_appearanceTime))
                                  .Subscribe([self, revealBadge](std::int64_t) {
                                      if (self) {
                                          revealBadge();
                                      }
                                  }));
}

void CollectionsRewardPopUpView::Open() {
    Application::CollectionsRewardPopUpView::Open();
    // Until the collect button shows, a press anywhere hurries the reveal.
    SetSpeedUpActive(true);
}

void CollectionsRewardPopUpView::SpeedUp() {
    // Once collecting has begun, a press is no longer about the reveal and goes to the base class.
    if (IsCollecting() || HasCollected()) {
        Application::CollectionsRewardPopUpView::SpeedUp();
        return;
    }
    // One press is enough for the reveal, so further ones are not listened for, even when the
    // button is already showing.
    SetSpeedUpActive(false);
    if (_isAnimationCompleted) {
        return;
    }
    // The delays are cleared in the fields, not just for this call, so a SetPayout that comes
    // after the press also reveals without waiting.
    _appearanceTime = 0;
    _multiplicationDelay = 0;
    if (Engine::Animator* animator = Animator()) {
        animator->SetInteger(StateParameterName, 2);
    }
    ShowCollectButton();
    // Only a multiplied payout has a delayed animation to restart; a plain one was set in full by
    // SetPayout.
    if (_multiplier > 1) {
        ShowPayout(0);
    }
    _isAnimationCompleted = true;
}

void CollectionsRewardPopUpView::SkipMultiplyingAnimations() {
    if (_multiplier > 1) {
        ShowPayout(0);
    }
}

Rx::Observable<Rx::Unit> CollectionsRewardPopUpView::PlayCollectAnimation() {
    // Only a set has _collectionId filled, so an animal's reward removes nothing from the service
    // here.
    if (!_collectionId.empty() && _collectionsService != nullptr) {
        _collectionsService->RemoveCollectionSet(_collectionId, _itemRarity);
    }
    if (!_itemId.empty() && FlyingTokenViewModel != nullptr) {
        // The token starts at the animal's holder. Its world position is turned into a screen
        // point when there is a camera and used as it stands otherwise.
        Engine::Vector3 at;
        if (Engine::SceneObject* holder = _petIconHolder.Get()) {
            at = holder->Transform().Position();
        }
        if (Engine::Camera* camera = _popupCamera.Get()) {
            at = camera->WorldToScreenPoint(at);
        }
        FlyingTokenViewModel->SendCollectionItemToken(_itemId, _itemRarity, {at.x, at.y},
                                                      {FlyingItemSize, FlyingItemSize});
        if (AudioService != nullptr) {
            AudioService->PlaySound(Framework::AudioItem::CollectionsFlyToTop);
        }
    }
    RewardView* view = _rewardView.Get();
    // Without a reward row there is nothing to play, so the result completes at once and whoever
    // waits for the collecting can go on.
    return view != nullptr ? view->Collect() : Rx::Observable<>::ReturnUnit();
}

void CollectionsRewardPopUpView::Close() {
    // Read before the base class closes, so that nothing it does while closing can change the
    // answer.
    const bool wasCollected = HasCollected();
    Application::CollectionsRewardPopUpView::Close();
    if (!wasCollected) {
        if (RewardView* view = _rewardView.Get()) {
            // Only an uncollected reward is cleared here; after a collection the row is left to
            // what Collect started.
            view->Clear();
        }
    }
    // Cancels a pending reveal but keeps the slot usable, so the next SetPayout can start a new
    // one. Dispose, as in OnDestroy, would end it for good.
    _multiplierAnimation->Set(Rx::Disposable());
}

Framework::AudioItem CollectionsRewardPopUpView::GetCollectionSound(Api::CollectionItemRarity rarity) {
    switch (rarity) {
        case Api::rarity_gold:
            return Framework::AudioItem::CollectionSetRewardGold;
        case Api::rarity_silver:
            return Framework::AudioItem::CollectionSetRewardSilver;
        // Plain has no case of its own, so it and any unknown rarity get the plain sound.
        default:
            return Framework::AudioItem::CollectionSetRewardPlain;
    }
}

void CollectionsRewardPopUpView::OnDestroy() {
    // The subscriptions go first, so that no late answer can store art or a collection again after
    // the resets below. A disposed slot also disposes at once whatever is set into it afterwards.
    _collectionLoading->Dispose();
    _loading->Dispose();
    _multiplierAnimation->Dispose();
    _collectionsData.reset();
    _collection.reset();
    Application::CollectionsRewardPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
