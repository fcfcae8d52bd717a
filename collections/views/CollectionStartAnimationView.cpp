/*
 * Runs the hot round's start show, for a player or for a host. A service event leads to
 * ShowAnimation, which sets the texts, puts the figures in place, plays the clip and loads the art
 * in the background. For a player, the clip's events start the flight to the prize cells, and
 * FinishFly then clears the figures, starts the next view and hides the show. For a host, a timer
 * starts the flight and the round's end clears up. The figures and their prize items live in two
 * lists matched by index, which the art and flight steps both read.
 */
#include "collections/views/CollectionStartAnimationView.h"

#include <algorithm>
#include <utility>

#include "collections/views/CollectionItemView.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Try.h"
#include "platform/tween/TransformTweens.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/CollectionData.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views {
namespace {

// Escaped so that markup characters in a name show as text in the labels. The item must not be
// null; ShowAnimation drops such entries beforehand.
std::string NameOf(const CollectionPrizeItem& item) {
    return Engine::RichText::Escape(item.Item->name());
}

}  // namespace

// The template names its clips through this same method, so Play finds them by the same string. A
// value outside the four parts gives an empty name.
const char* CollectionStartAnimationView::ClipName(CollectionAnimation part, bool isDouble) {
    switch (part) {
        case CollectionAnimation::Intro:
            return isDouble ? "Pets_ANIM_showIntro_DoubleAnimals" : "Pets_ANIM_showIntro";
        case CollectionAnimation::Full:
            return isDouble ? "Pets_ANIM_showFull_DoubleAnimals" : "Pets_ANIM_showFull";
        case CollectionAnimation::Part2:
            return isDouble ? "Pets_Anim_Part2_DoubleAnimals" : "Pets_Anim_Part2";
        case CollectionAnimation::Host:
            return isDouble ? "Pets_ANIM_showHost_DoubleAnimals" : "Pets_ANIM_showHost";
    }
    return "";
}

// The presence of the host service decides the mode. The callbacks hold a Ref and test it, so an
// event that arrives after the view is gone does nothing.
void CollectionStartAnimationView::OnStart() {
    CollectionView::OnStart();
    Engine::Ref<CollectionStartAnimationView> self(this);
    if (_collectionsHostService != nullptr) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_collectionsHostService->FirstBallCalled(), Token())
                .Subscribe([self](const std::vector<CollectionPrizeItem>& items) {
                    if (self) {
                        self->OnHostFirstBallCalled(items);
                    }
                }));
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsHostService->RoundFinished(), Token())
                                   .Subscribe([self](Rx::Unit) {
                                       if (self) {
                                           self->OnHostRoundFinished();
                                       }
                                   }));
        // A host view never subscribes to the player's events, so only one of the two flows can
        // start a show.
        return;
    }
    if (Engine::Animation* animation = _animationComponent.Get()) {
        animation->SetPlayAutomatically(false);
    }
    if (CollectionsService == nullptr) {
        return;
    }
    DisposeOnDestroy().Add(
        Rx::Observable<>::FromEvent(CollectionsService->HotRoundStarted(), Token())
            .Subscribe([self](const std::tuple<std::vector<CollectionPrizeItem>, bool>& round) {
                if (self) {
                    self->OnHotRoundStarted(std::get<0>(round), std::get<1>(round));
                }
            }));
    DisposeOnDestroy().Add(
        Rx::Observable<>::FromEvent(CollectionsService->CardsBought(), Token()).Subscribe([self](Rx::Unit) {
            if (self) {
                self->OnCardsBought();
            }
        }));
}

void CollectionStartAnimationView::OnHotRoundStarted(const std::vector<CollectionPrizeItem>& items,
                                                     bool hasCards) {
    // Kept for StartFullAnimationFly, which runs much later from a clip event. It is stored even
    // when there are no items to show.
    _fistBallHasCards = hasCards;
    if (!items.empty()) {
        ShowAnimation(items, hasCards ? CollectionAnimation::Full : CollectionAnimation::Intro);
    }
}

void CollectionStartAnimationView::OnCardsBought() {
    Engine::Ref<CollectionStartAnimationView> self(this);
    CollectionsService->FetchCollectionPrizeItems()
        .Take(1)
        .Subscribe(
            [self](const std::vector<CollectionPrizeItem>& items) {
                if (self) {
                    self->ShowAnimation(items, CollectionAnimation::Part2);
                }
            },
            [](std::exception_ptr error) { Framework::Log::Error(error); })
        .AddTo(DisposeOnDestroy());
}

// The figures must be placed before the art is loaded, because ApplyLooks walks the lists that
// SetPetPrefab fills. Both tasks are started and left to run, bound to the view's token, so the
// clip doesn't wait for the art.
void CollectionStartAnimationView::ShowAnimation(const std::vector<CollectionPrizeItem>& given,
                                                 CollectionAnimation part) {
    std::vector<CollectionPrizeItem> items;
    std::copy_if(given.begin(), given.end(), std::back_inserter(items),
                 [](const CollectionPrizeItem& item) { return item.Item != nullptr; });
    // These point into the local `items`, which must stay unchanged while they are in use. The
    // tasks below get plain flags and their own strings instead, as they may outlive this call.
    std::vector<const CollectionPrizeItem*> own;
    std::vector<const CollectionPrizeItem*> buddy;
    for (const CollectionPrizeItem& item : items) {
        (item.IsBuddy ? buddy : own).push_back(&item);
    }
    if (!own.empty() && _itemName) {
        _itemName->SetText(Core::Format(_itemNameFormat, NameOf(*own[0])));
    }
    // Names "Fox" and "Owl" give "Fox" on the first line and "& Owl!!!" on the second. A third own
    // animal wouldn't be named.
    if (own.size() >= 2 && _textDoubleAnimal) {
        _textDoubleAnimal->SetText(NameOf(*own[0]) + "\n& " + NameOf(*own[1]) + "!!!");
    }
    if (buddy.size() == 1 && _textBuddyAnimal) {
        _textBuddyAnimal->SetText(NameOf(*buddy[0]));
    }
    SetPetPrefab(items);
    ShowAnimationInternal(part, own.size() >= 2, !buddy.empty()).BindTo(Token()).Forget();
    std::vector<std::string> ids;
    for (const CollectionPrizeItem& item : items) {
        ids.push_back(CollectionsService->FindCollectionIdByItemId(item.Item->collection_item_id()));
    }
    LoadLooks(std::move(ids)).BindTo(Token()).Forget();
}

void CollectionStartAnimationView::SetPetPrefab(const std::vector<CollectionPrizeItem>& items) {
    ClearPetViews();
    const auto general = CollectionsService != nullptr ? CollectionsService->GeneralData() : nullptr;
    std::size_t ownPlace = 0;
    std::size_t buddyPlace = 0;
    for (const CollectionPrizeItem& item : items) {
        // A reference, so that the increment below advances the right counter: own and buddy
        // animals fill their holders independently, in list order.
        std::size_t& next = item.IsBuddy ? buddyPlace : ownPlace;
        const auto& places = item.IsBuddy ? _petHoldersBuddy : _petHolders;
        // Animals beyond the number of holders are left out; later items are still tried, since
        // the other group may have room.
        if (next >= places.size()) {
            continue;
        }
        // The holder counts as used even if no figure can be made for it, so the next animal goes
        // to the next holder.
        Engine::Transform* place = places[next++].Get();
        const auto source = general != nullptr
                                ? general->GetLargePetPrefab(CollectionsService->GetCollectionPrizeRarity(
                                      item.Item->collection_item_id()))
                                : nullptr;
        if (place == nullptr || source == nullptr) {
            continue;
        }
        auto made = source->Instantiate(&place->Object(), [](Di::ISceneObject&) {});
        Engine::SceneObject* object = Engine::SceneObject::From(made.get());
        if (auto* view = object != nullptr ? object->GetComponent<CollectionItemView>() : nullptr) {
            // Both lists grow together, and only for a figure that was really made. That keeps
            // index i in one matched to index i in the other.
            _petViews->emplace_back(view);
            _petItems.push_back(item);
        }
    }
}

void CollectionStartAnimationView::ClearPetViews() {
    for (const auto& view : *_petViews) {
        // A figure may already have been destroyed elsewhere, so each reference is tested first.
        if (view) {
            view->Object().DestroyImmediate();
        }
    }
    _petViews->clear();
    _petItems.clear();
}

Tasks::Task<> CollectionStartAnimationView::ShowAnimationInternal(CollectionAnimation part, bool isDouble,
                                                                  bool buddy) {
    if (Engine::SceneObject* holder = _animationHolder.Get()) {
        // Switching off first makes the activation a real change even when an earlier show left
        // the holder on.
        holder->SetActive(false);
        holder->SetActive(true);
    }
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::CollectionHotRoundStart);
    }
    if (Engine::Animation* animation = _animationComponent.Get()) {
        // A clip still running from an earlier part is ended before the new one starts.
        animation->Stop();
        animation->Play(ClipName(part, isDouble));
    }
    if (!buddy) {
        co_return;
    }
    // The flag is set one frame after the holder was switched on. Try turns a cancelled wait into
    // an outcome, so when the view is destroyed in between, the animator is left alone.
    const Tasks::Outcome<> waited = co_await Tasks::Try(Tasks::NextFrame(CancelOnDestroy()));
    if (waited.Succeeded() && _animatorBuddy) {
        _animatorBuddy->SetBool(BuddyShowParameter, true);
    }
}

Tasks::Task<> CollectionStartAnimationView::LoadLooks(std::vector<std::string> collectionIds) {
    co_await ValidateCollectionData(std::move(collectionIds), true);
    // Works on the lists as they are after the wait: if the figures were cleared meanwhile there
    // is nothing to dress, and if another show replaced them the new ones are looked up.
    ApplyLooks();
}

void CollectionStartAnimationView::ApplyLooks() {
    for (std::size_t index = 0; index < _petViews->size() && index < _petItems.size(); ++index) {
        CollectionItemView* view = (*_petViews)[index].Get();
        const CollectionPrizeItem& item = _petItems[index];
        const std::string& itemId = item.Item->collection_item_id();
        Art art;
        if (view == nullptr ||
            !TryGetCollectionData(CollectionsService->FindCollectionIdByItemId(itemId), art)) {
            continue;
        }
        view->SetState(art, item.Item.get(), CollectionsService->GetCollectionPrizeRarity(itemId));
    }
}

// The names must match those the template puts into the clips. False tells the caller that the
// event wasn't handled here.
bool CollectionStartAnimationView::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == "StartFullAnimationFly") {
        StartFullAnimationFly();
    } else if (event.functionName == "StartPart2AnimationFly") {
        StartPart2AnimationFly();
    } else if (event.functionName == "HideBuddyAnimal") {
        HideBuddyAnimal();
    } else {
        return false;
    }
    return true;
}

void CollectionStartAnimationView::StartFullAnimationFly() {
    // Without cards there are no cells to fly to, so the figures stay and the next view isn't
    // started.
    if (_fistBallHasCards) {
        StartFly([service = CollectionsService] { service->StartShowView(); });
    }
}

void CollectionStartAnimationView::StartPart2AnimationFly() {
    // No check of the flag is needed, since this part is played after cards were bought.
    StartFly([service = CollectionsService] { service->StartShowView(); });
}

void CollectionStartAnimationView::HideBuddyAnimal() {
    if (_animatorBuddy) {
        _animatorBuddy->SetBool(BuddyShowParameter, false);
    }
}

// Carries a cell's place from the camera that draws it to the one that draws the show, by way of
// screen coordinates. A card camera set on the view wins over the one found for the cell. The
// depth always comes from this view, so a flying figure stays in the show's plane. Without a gift
// camera the screen x and y are used as they are.
Engine::Vector3 CollectionStartAnimationView::CardToGiftPosition(const Engine::Transform& cell) const {
    const Engine::Camera* cards = _cardCamera ? _cardCamera.Get() : Engine::Camera::ForObject(cell.Object());
    const Engine::Vector3 world = cell.Position();
    const Engine::Vector3 screen = cards != nullptr ? cards->WorldToScreenPoint(world) : world;
    if (const Engine::Camera* gift = _giftCamera.Get()) {
        Engine::Vector3 point = gift->ScreenToWorldPoint(screen);
        point.z = Object().Transform().Position().z;
        return point;
    }
    return {screen.x, screen.y, Object().Transform().Position().z};
}

void CollectionStartAnimationView::StartFly(std::function<void()> finish) {
    for (std::size_t index = 0; index < _petViews->size() && index < _petItems.size(); ++index) {
        CollectionItemView* view = (*_petViews)[index].Get();
        const std::string& itemId = _petItems[index].Item->collection_item_id();
        Engine::Transform* cell = CollectionsService != nullptr
                                      ? CollectionsService->GetCollectionPrizeCellTransform(itemId)
                                      : nullptr;
        Framework::Log::Debug(
            Core::Format("#collection {0} Fly exist {1}", itemId, cell != nullptr ? "True" : "False"));
        // A figure without a cell stays where it is while the others fly. The ring lights up only
        // if at least one flies.
        if (view == nullptr || cell == nullptr) {
            continue;
        }
        Engine::Transform& transform = view->Object().Transform();
        Tween::DOMove(transform, CardToGiftPosition(*cell), FlyDuration).SetEase(_easyType);
        Tween::DOScale(transform, FlyScale, FlyDuration).SetEase(_easyType);
        if (_fireBallFX) {
            _fireBallFX->SetActive(true);
        }
    }
    // Runs even when nothing flew, so `finish` is still called and the show still closes.
    FinishFly(std::move(finish)).BindTo(Token()).Forget();
}

Tasks::Task<> CollectionStartAnimationView::FinishFly(std::function<void()> finish) {
    const Tasks::CancellationToken token = CancelOnDestroy();
    // A cancelled wait means that the view is being destroyed, so the coroutine ends without
    // touching its members.
    if ((co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(FlyDuration), token))).IsCanceled()) {
        co_return;
    }
    // The figures go at the moment they land, before `finish` starts what follows; the art is
    // released once no figure uses it.
    ClearPetViews();
    if (finish) {
        finish();
    }
    ClearCollectionData();
    // The holder stays on for a second stretch of the same length. In the Full part the flight
    // begins at 1.8 seconds, so the holder goes off at 1.8 plus twice FlyDuration.
    if ((co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(FlyDuration), token))).IsCanceled()) {
        co_return;
    }
    if (_animationHolder) {
        _animationHolder->SetActive(false);
    }
    if (_fireBallFX) {
        _fireBallFX->SetActive(false);
    }
}

void CollectionStartAnimationView::OnHostFirstBallCalled(const std::vector<CollectionPrizeItem>& items) {
    ShowAnimation(items, CollectionAnimation::Host);
    Engine::Ref<CollectionStartAnimationView> self(this);
    // The view and the token are passed as parameters and not captured: the lambda object dies at
    // the end of this statement, while a coroutine keeps its parameters in its own frame. The host
    // clip has no flight event, so this delay sets the time, and it runs on unscaled time.
    [](Engine::Ref<CollectionStartAnimationView> view, Tasks::CancellationToken token) -> Tasks::Task<> {
        const Tasks::Outcome<> waited = co_await Tasks::Try(
            Tasks::Delay(Core::TimeSpan::FromSeconds(HostFlyDelaySeconds), Core::TimeKind::Unscaled, token));
        if (waited.Succeeded() && view) {
            view->HostStartFly();
        }
    }(self, CancelOnDestroy())
                                                                                              .BindTo(Token())
                                                                                              .Forget();
}

void CollectionStartAnimationView::HostStartFly() {
    if (!_hostTargetFly) {
        return;
    }
    const Engine::Vector3 target = CardToGiftPosition(*_hostTargetFly);
    // All the figures go to the same point and stay there until the round ends; unlike StartFly,
    // nothing is called or cleared afterwards.
    for (const auto& view : *_petViews) {
        if (view) {
            Engine::Transform& transform = view->Object().Transform();
            Tween::DOMove(transform, target, HostFlyDuration);
            Tween::DOScale(transform, HostFlyScale, HostFlyDuration);
        }
    }
}

// Also fine when no show ran: the lists are then empty and the holder is already off.
void CollectionStartAnimationView::OnHostRoundFinished() {
    ClearPetViews();
    if (_animationHolder && _animationHolder->ActiveSelf()) {
        _animationHolder->SetActive(false);
    }
}

void CollectionStartAnimationView::OnDestroy() {
    CollectionView::OnDestroy();
    // Only the references are dropped here; the figures themselves aren't destroyed one by one as
    // in ClearPetViews.
    _petViews->clear();
    _petItems.clear();
}

}  // namespace Tovak::Application::Views
