/*
 * Runs the egg-opening pop-up as a small state machine. SetData picks the egg and prepares the
 * embedded reward view, taps reach GoToNextState, and ChangeState does the work of entering a
 * state, using After for the steps that follow by themselves. For an ordinary egg, a tap starts
 * Opening, a second later the reward opens, the next tap closes it, and a second after that the
 * base Close runs. SetData has to come before OnStart and Open, since both read the flag it sets
 * for a wild egg.
 */
#include "collections/eggs/views/EggsOpeningPopUpView.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/TimeSpan.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItemEggRewardData.pb.h"
#include "protocol/common/CollectionItemRewardData.pb.h"
#include "protocol/common/CollectionItemWildEggRewardData.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void EggsOpeningPopUpView::Init(std::shared_ptr<ICollectionsService> collectionsService) {
    _collectionsService = std::move(collectionsService);
}

void EggsOpeningPopUpView::SetData(const Api::BonusReward& bonusReward) {
    switch (bonusReward.type()) {
        case Api::BonusRewardType::collection_item_wild_egg_reward: {
            _skipIdle = true;
            const Api::CollectionItemWildEggRewardData& data =
                bonusReward.collection_item_wild_egg_reward_data();
            SetData(data.collection_id(), data.collection_item_id(), data.rarity(), true);
            return;
        }
        case Api::BonusRewardType::collection_item_egg_reward: {
            const Api::CollectionItemEggRewardData& data = bonusReward.collection_item_egg_reward_data();
            SetData(data.collection_id(), data.collection_item_id(), data.rarity(), false);
            return;
        }
        default:
            Framework::Log::Error(Core::Format("Not implemented egg opening reward type: {0}",
                                               Api::BonusRewardType_Name(bonusReward.type())));
    }
}

// Stores the ids, then passes the animal on to the egg, the reward view and the collections
// service. A rarity outside plain to gold is logged and returns before any of those three is
// touched.
void EggsOpeningPopUpView::SetData(const std::string& collectionId, const std::string& collectionItemId,
                                   Api::CollectionItemRarity rarity, bool isWildEgg) {
    _collectionItemId = collectionItemId;
    _collectionId = collectionId;
    if (rarity < Api::rarity_plain || rarity > Api::rarity_gold) {
        Framework::Log::Error(Core::Format("Not implemented item id for rarity={0}, isWildEgg={1}",
                                           static_cast<int>(rarity), isWildEgg ? "True" : "False"));
        return;
    }
    // The item ids are expected to follow EggsPlain in order of rarity, with the wild ones 10
    // further on. For gold, which is 2, an ordinary egg gives EggsPlain + 2 and a wild one
    // EggsPlain + 12.
    const auto eggItemId =
        static_cast<Api::ItemId>(Api::EggsPlain + static_cast<int>(rarity) + (isWildEgg ? 10 : 0));
    _itemRarity = rarity;
    if (EggOpeningAnimation* egg = _eggAnimationController.Get()) {
        egg->SetActiveEgg(eggItemId);
    }
    if (CollectionsRewardPopUpView* reward = _collectionsRewardView.Get()) {
        Api::CollectionItemRewardData data;
        data.set_collection_item_id(collectionItemId);
        data.set_collection_id(collectionId);
        data.set_is_newbie(false);
        data.set_multiplier(1);
        data.set_xp_multiplier(1);
        data.set_rarity(rarity);
        reward->SetData(data);
    }
    // The count is raised when the data is set, not when the egg cracks, so each successful call
    // adds to it.
    if (_collectionsService != nullptr) {
        _collectionsService->AddCollectedCountForItemId(collectionItemId, rarity, false);
    }
}

void EggsOpeningPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    if (CollectionsRewardPopUpView* reward = _collectionsRewardView.Get()) {
        reward->SetPayout(payout);
    }
}

void EggsOpeningPopUpView::OnStart() {
    Application::EggsOpeningPopUpView::OnStart();
    // A pending timer holds this view's pointer, so the step is tied to the view's lifetime.
    DisposeOnDestroy().Add(_step->AsDisposable());
    if (Engine::Button* button = _screenButton.Get()) {
        DisposeOnDestroy().Add(
            button->OnClickAsObservable().Subscribe([this](Rx::Unit) { GoToNextState(); }));
    }
    // A wild egg leaves Idle here without a tap, and Open then uses SkipEgg instead of ShowEgg.
    if (_skipIdle) {
        GoToNextState();
    }
}

void EggsOpeningPopUpView::Open() {
    Application::EggsOpeningPopUpView::Open();
    if (EggOpeningAnimation* egg = _eggAnimationController.Get()) {
        if (_skipIdle) {
            egg->SkipEgg();
        } else {
            egg->ShowEgg();
        }
    }
}

// Only Idle and Opened wait for the player. In the other states a tap does nothing, so quick
// tapping cannot cut a running step short.
void EggsOpeningPopUpView::GoToNextState() {
    switch (_currentState) {
        case PopupState::Idle:
            ChangeState(PopupState::Opening);
            break;
        case PopupState::Opened:
            ChangeState(PopupState::AnimalShowed);
            break;
        default:
            break;
    }
}

// Waits StepSeconds, runs the action if there is one, then enters the next state. The step holds
// one subscription at a time, so a new call replaces a timer still waiting. The action is captured
// by copy because the caller's function object is gone by the time the timer fires.
void EggsOpeningPopUpView::After(PopupState next, const std::function<void()>& action) {
    _step->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(StepSeconds))
                   .Subscribe(
                       [this, next, action](std::int64_t) {
                           if (action) {
                               action();
                           }
                           ChangeState(next);
                       },
                       [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

void EggsOpeningPopUpView::ChangeState(PopupState state) {
    // Entering the current state again would repeat its sound and restart its timer.
    if (state == _currentState) {
        return;
    }
    switch (state) {
        case PopupState::Opening:
            if (AudioService != nullptr) {
                AudioService->PlaySound(Framework::AudioItem::EggOpening);
            }
            if (EggOpeningAnimation* egg = _eggAnimationController.Get()) {
                egg->OpenEgg();
            }
            // The reward opens just before the state becomes Opened, so a tap cannot close it
            // before it has been opened.
            After(PopupState::Opened, [this] {
                if (CollectionsRewardPopUpView* reward = _collectionsRewardView.Get()) {
                    reward->Open();
                }
            });
            break;
        case PopupState::AnimalShowed:
            if (CollectionsRewardPopUpView* reward = _collectionsRewardView.Get()) {
                reward->Close();
            }
            After(PopupState::Finish, {});
            break;
        case PopupState::Finish:
            // The base collect and close, which runs the caller's collect action.
            Application::EggsOpeningPopUpView::Close();
            break;
        // Opened needs no work of its own here, as the action given to After has already opened
        // the reward.
        case PopupState::Idle:
        case PopupState::Opened:
            break;
    }
    _currentState = state;
}

}  // namespace Tovak::Application::Views
