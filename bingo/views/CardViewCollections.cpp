// The card view's collection items: a cell's item lands on it as a pet, the cards panel held still for a
// second meanwhile, and the pet takes its collection's picture once the art has loaded.
#include "bingo/views/CardDaubs.h"
#include "bingo/views/CardView.h"

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::BingoClient {

namespace {

// Before the round's second ball an item waits for its flight to reach the card.
constexpr std::size_t BallsBeforeImmediateLanding = 2;
// How long the swipe lock stays on after a landing. The tutorial step that may follow waits for
// the same timer.
const Core::TimeSpan LandingFollowUpDelay = Core::TimeSpan::FromSeconds(1);
// The gap between the start of a landing on an already collected cell and the collect step played
// on it.
const Core::TimeSpan CollectDelay = Core::TimeSpan::FromMilliseconds(1000);

}  // namespace

// Asks for the prize's collection and goes on in CollectionFetched once it arrives. The collection
// in the reply is not read; the reply only decides when the item may be placed. Without a
// collections service nothing happens, and a failed fetch is logged and leaves the cell as it was.
void CardView::UpdateCollectionItem(int cellIndex, const Api::CellPrize& prize) {
    if (!collections_) {
        return;
    }
    Engine::Ref<CardView> self(this);
    // The reply can come after the caller's prize is gone, so both handlers share a copy.
    auto held = std::make_shared<const Api::CellPrize>(prize);
    CollectionLanding& landing = (*collectionLandings_)[cellIndex];
    // A repeated call for the same cell drops the pending request, so an older reply cannot place
    // its item over the newer one.
    landing.fetch.Dispose();
    landing.fetch = collections_->GetCollectionById(prize.collection_id())
                        .Subscribe(
                            [self, cellIndex, held](const std::shared_ptr<const Api::Collection>&) {
                                if (self) {
                                    self->CollectionFetched(cellIndex, *held);
                                }
                            },
                            [held](std::exception_ptr error) {
                                Framework::Log::Error(
                                    "[CardView] GetCollectionById(" + held->collection_id() + ") failed",
                                    std::move(error));
                            });
}

// Chooses what happens to the cell from the daubs and called numbers as they are now, since both
// can change while the fetch runs. A missing model, or an index outside the view's or the model's
// cells, ends it silently.
void CardView::CollectionFetched(int cellIndex, const Api::CellPrize& prize) {
    CardCellView* cell = Cell(cellIndex);
    if (cell == nullptr || !_cardViewModel ||
        static_cast<std::size_t>(cellIndex) >= _cardViewModel->Cells().size()) {
        return;
    }
    ICardViewModel& model = *_cardViewModel;
    const bool daubed = CardDaubs::Bit(model.Daubs(), cellIndex);
    const bool preDaubed = CardDaubs::PreDaubed(model.CardFeatures(), cellIndex);
    const bool called = round_->WasNumberCalled(model.Cells()[static_cast<std::size_t>(cellIndex)]);
    cell->SetCollectionHighlight(!daubed);
    // An item counts as collected when its cell was pre-daubed, or is daubed and its number was
    // called. A cell daubed on an uncalled number gives false, so it falls to the last branch and
    // lands with daubed set.
    const bool collected = daubed ? preDaubed || called : preDaubed;
    if (collected) {
        // The item is already on this cell, so it goes straight to the collect step without a
        // second landing or a wait.
        if (cell->IsCollectionPrepared()) {
            cell->SetCollectionItemCollect();
            return;
        }
        // False even if the cell is daubed: CollectionItemLanded places a pet only for false, and
        // this cell gets its pet before it is collected.
        StartCollectionLanding(cellIndex, prize, false);
        Engine::Ref<CardView> self(this);
        CollectionLanding& landing = (*collectionLandings_)[cellIndex];
        landing.collect.Dispose();
        landing.collect = Rx::Observable<>::Timer(CollectDelay).Subscribe([self, cellIndex](std::int64_t) {
            // The cell is looked up again when the timer fires, so a view or cell gone by then
            // ends the step quietly.
            if (CardCellView* landed = self ? self->Cell(cellIndex) : nullptr) {
                landed->SetCollectionItemCollect();
            }
        });
        return;
    }
    // For a prepared cell that is not collected, a repeated update changes only the highlight.
    if (!cell->IsCollectionPrepared()) {
        StartCollectionLanding(cellIndex, prize, daubed);
    }
}

// Prepares the cell and decides when the item lands. The caller must have checked the index, as
// CollectionFetched does, because the cell is dereferenced without a test.
void CardView::StartCollectionLanding(int cellIndex, const Api::CellPrize& prize, bool daubed) {
    CardCellView& cell = *Cell(cellIndex);
    if (!_isBuddy) {
        collections_->PrepareForCollectionAnimation(prize.collection_item_id(), &cell.GetTransform());
    }
    cell.HidePetIcon();
    CollectionLanding& landing = (*collectionLandings_)[cellIndex];
    // With zero or one ball called the landing waits for ItemLandedToCard; from the second ball on
    // it runs inside this call and no handler is connected.
    if (round_->BallCalls().size() >= BallsBeforeImmediateLanding) {
        CollectionItemLanded(cellIndex, prize, daubed);
        return;
    }
    auto held = std::make_shared<const Api::CellPrize>(prize);
    // The handler holds the bare view pointer, so the connection must be cut before the view goes:
    // CollectionItemLanded cuts it after use, DisposeCollectionLandings while it still waits.
    landing.landed = collections_->ItemLandedToCard().Connect(
        [this, cellIndex, held, daubed] { CollectionItemLanded(cellIndex, *held, daubed); });
}

// Locks the panel, reports the item, places the pet and starts the timer that unlocks the panel.
// The analytics event goes out for a daubed cell too, although that cell gets no pet.
void CardView::CollectionItemLanded(int cellIndex, const Api::CellPrize& prize, bool daubed) {
    collections_->SetSwipeLock(true);
    swipeLockHeld_ = true;
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::collection_item_appeared,
        Framework::AnalyticsData{
            {"collection_item", prize.collection_item_id()},
            {"collection_set", prize.collection_id()},
            {"collection_item_type", static_cast<int>(prize.collection_item_rarity())},
            {"is_newbie_room", round_->IsNewbieRoom()},
            {"mode", round_->GameType() == Api::game_type_speed_bingo ? "speed_bingo" : "normal"}});
    if (!daubed) {
        ShowCollectionPet(cellIndex, prize);
    }
    // The panel pages again a second later whether a pet was placed or not: an item that lands on a cell
    // daubed but not yet confirmed places none.
    Engine::Ref<CardView> self(this);
    CollectionLanding& landing = (*collectionLandings_)[cellIndex];
    landing.followUp.Dispose();
    landing.followUp = Rx::Observable<>::Timer(LandingFollowUpDelay).Subscribe([self, daubed](std::int64_t) {
        if (!self) {
            return;
        }
        // Comes before the daubed test, so the lock is lifted even when no tutorial step follows.
        self->ReleaseSwipeLock();
        if (daubed) {
            return;
        }
        if (self->postTutorial_ && self->postTutorial_->IsActiveNow()) {
            self->postTutorial_->TrySetStep(4);
        } else {
            self->collections_->TryStartTutorial(1);
        }
    });
    // Safe from inside the landing's own handler: a raise holds the handlers it runs.
    landing.landed.Disconnect();
}

// Places the pet with the placeholder picture and leaves the real one to LoadCollectionArt. The
// parts do not depend on each other: with no art, template or instantiator there is no pet, yet
// the sound plays and the collection's picture is still requested for the reward sprite.
void CardView::ShowCollectionPet(int cellIndex, const Api::CellPrize& prize) {
    // Data of another collection is dropped at once; data of the same one stays until a new load
    // replaces it.
    if (_collectionData && _collectionData->CollectionId() != prize.collection_id()) {
        _collectionData.reset();
    }
    CardCellView& cell = *Cell(cellIndex);
    const std::shared_ptr<const Application::CollectionSpriteCollectionsData> art =
        collections_->GeneralData();
    const Api::CollectionItemRarity rarity = prize.collection_item_rarity();
    std::shared_ptr<Engine::SceneTemplate> source = art ? art->GetCardPetPrefab(rarity) : nullptr;
    Engine::Ref<CardCellPetAnimation> pet;
    if (source && instantiator_) {
        std::shared_ptr<Di::ISceneObject> made = instantiator_->InstantiateTemplate(*source, &cell.Object());
        Engine::SceneObject* object = Engine::SceneObject::From(made.get());
        pet = object != nullptr ? object->GetComponent<CardCellPetAnimation>() : nullptr;
        if (pet) {
            pet->SetSprite(art->UnknownCardSprite());
            cell.SetCollectionItemAppear(*pet);
        } else if (object != nullptr) {
            Framework::Log::Error("[CardView] The collection pet's template has no CardCellPetAnimation");
        }
        // If the cell ends up with a different pet, this instance is surplus: it is destroyed and
        // the reference cleared, so the later picture is not sent to it.
        if (object != nullptr && cell.CurrentPet() != pet.Get()) {
            object->Destroy();
            pet = nullptr;
        }
    } else {
        Framework::Log::Warn(Core::Format("[CardView] No pet for collection item {0}: no general art",
                                          prize.collection_item_id()));
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::CollectionsItemLanding);
    }
    if (_petCardRewardSprite && art) {
        _petCardRewardSprite->SetSprite(art->UnknownCardSprite());
        _petCardRewardSprite->SetSharedMaterial(art->GetMaterialForRaritySprite(rarity));
    }
    if (!prize.collection_id().empty()) {
        LoadCollectionArt(cellIndex, prize, pet);
    }
}

// Accepts an empty pet: the picture then goes to the reward sprite alone.
void CardView::LoadCollectionArt(int cellIndex, const Api::CellPrize& prize,
                                 Engine::Ref<CardCellPetAnimation> pet) {
    using Art = std::shared_ptr<const Application::CollectionSpriteCollectionItemData>;
    Engine::Ref<CardView> self(this);
    const std::string collectionId = prize.collection_id();
    const std::string itemId = prize.collection_item_id();
    CollectionLanding& landing = (*collectionLandings_)[cellIndex];
    // Cancels an earlier load for this cell, whose late result could otherwise replace the newer
    // picture.
    landing.art.Dispose();
    // The error hook stands before Retry and so sees each failed attempt; placed after it, it
    // would see only the last.
    landing.art =
        collections_->LoadCollectionData(collectionId, true)
            .DoOnError([collectionId](std::exception_ptr error) {
                Framework::Log::Error("[CardView] LoadCollectionData(" + collectionId + ") failed",
                                      std::move(error));
            })
            .Retry(Framework::Config::HttpApiRequestRetryCount, Framework::Config::HttpApiRequestRetryDelay)
            .Subscribe(
                [self, pet, itemId](const Art& data) {
                    if (!self || !data) {
                        return;
                    }
                    // An item without a picture leaves both sprites as they are, but the
                    // collection's data is still kept.
                    if (std::shared_ptr<Engine::Sprite> picture = data->GetCardImageById(itemId)) {
                        if (pet) {
                            pet->SetSprite(picture);
                        }
                        if (self->_petCardRewardSprite) {
                            self->_petCardRewardSprite->SetSprite(picture);
                        }
                    }
                    self->_collectionData = data;
                },
                // Each failure is logged above; after the last the pet keeps the placeholder.
                [](std::exception_ptr) {});
}

// Unlocks only if this view set the lock, so a follow-up timer and a disposal can both call it and
// the second call does nothing.
void CardView::ReleaseSwipeLock() {
    if (swipeLockHeld_) {
        swipeLockHeld_ = false;
        collections_->SetSwipeLock(false);
    }
}

// Cancels whatever is pending for each cell. The follow-up timers that would have unlocked the
// panel are cancelled too, so the lock has to be released here or it would stay on.
void CardView::DisposeCollectionLandings() {
    for (auto& [cellIndex, landing] : *collectionLandings_) {
        landing.fetch.Dispose();
        landing.landed.Disconnect();
        landing.followUp.Dispose();
        landing.collect.Dispose();
        landing.art.Dispose();
    }
    collectionLandings_->clear();
    ReleaseSwipeLock();
    _collectionData.reset();
}

}  // namespace Tovak::BingoClient
