/*
 * Fills reward places from a payout and sends their tokens flying when they are collected. Matches
 * decides which entries belong to a view. A view of one id keeps just their sum, while a composite
 * also keeps the entries themselves, from which it later takes its priority and its volleys. So
 * the payout has to be set before Key or Collect is asked of a composite. The dynamic view takes
 * its id from the reward it is given.
 */
#include "economy/contracts/popups/RewardItemView.h"

#include <algorithm>
#include <string>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {
namespace {

using Ext = Api::ItemIdExtensions;

constexpr float TokenFlightDuration = 0.4f;
constexpr float TokenSpawnDelay = 0.1f;

// Repeated entries add up and no match gives 0: entries of 50 and 25 for a matching id and 10 for
// another give 75.
template <class Match>
int SumOf(const std::vector<Api::RewardItem>& items, Match matches) {
    int sum = 0;
    for (const Api::RewardItem& item : items) {
        if (matches(item.item_id())) {
            sum += item.amount();
        }
    }
    return sum;
}

// For these kinds RewardItemView::Collect finishes at once, with no volley.
bool CollectsWithoutTokens(Api::ItemId item) {
    return Ext::IsMomentsPack(item) || Ext::IsWildEgg(item) || Ext::IsPrehatchedEgg(item);
}

}  // namespace

bool RewardItemView::ShouldSkip() const {
    return Framework::Config::MomentsShadowMode() && Ext::IsMomentsPack(_itemId);
}

// The payout setters of a single id end here, so the shadow mode check covers them; the count-up
// bypasses this method and makes the check itself.
void RewardItemView::SetAmount(int amount) {
    SetAmountValue(ShouldSkip() ? 0 : amount);
}

void RewardItemView::SetPayout(const std::vector<Api::RewardItem>& items) {
    SetAmount(SumOf(items, [this](Api::ItemId item) { return Matches(item); }));
}

// One flag picks the same field for every entry, so a sum never mixes plain and incremented
// amounts.
void RewardItemView::SetPayout(const std::vector<Framework::InventoryItem>& items, bool useIncremented) {
    int sum = 0;
    for (const Framework::InventoryItem& item : items) {
        if (Matches(item.ItemId)) {
            sum += useIncremented ? item.AmountIncremented : item.Amount;
        }
    }
    SetAmount(sum);
}

// Auto daub text depends on the id as well as the amount, so _itemId must be set before the amount
// is.
void RewardItemView::SetAmountText(int amount) {
    if (Ext::IsAutoDaub(_itemId)) {
        _amountLabel->SetText(Framework::Utils::FormatAutoDaubReward(_itemId, amount));
        return;
    }
    ARewardItemView::SetAmountText(amount);
}

// Shows the base sum at once, then plays wait, scale up, hold, count, pause and scale back. The
// steps after the wait take 0.2 + 0.2 + 0.5 + 0.05 + 0.2 = 1.15 s, so a delayMs of 500 ends after
// 1.65 s.
void RewardItemView::SetPayoutWithAnimation(const std::vector<Api::RewardItem>& baseItems,
                                            const std::vector<Api::RewardItem>& finalItems, int delayMs) {
    if (ShouldSkip()) {
        SetAmountValue(0);
        return;
    }
    // The handle stays set after the sequence has ended, until OnDisable clears it. Until then a
    // further call ignores its own items.
    if (sequence_.has_value()) {
        sequence_->Complete();
        return;
    }
    const auto matches = [this](Api::ItemId item) { return Matches(item); };
    SetAmountValue(SumOf(baseItems, matches));
    const int end = SumOf(finalItems, matches);
    Engine::Label* label = _amountLabel.Get();
    // The base sum is already set by now and stays. As sequence_ is still empty, a later call
    // tries the count-up again.
    if (label == nullptr) {
        Framework::Log::Error("Amount label was null on " + Object().Name());
        return;
    }
    Engine::Transform& labelTransform = label->Object().Transform();
    const Engine::Vector3 scale = labelTransform.LocalScale();
    Tween::Sequence sequence = Tween::NewSequence();
    // The delay comes in milliseconds and the sequence counts in seconds: 250 becomes 0.25.
    sequence.AppendInterval(static_cast<float>(delayMs) / 1000.0f);
    sequence.Append(Tween::DOScale(labelTransform, scale * 1.2f, 0.2f));
    sequence.AppendInterval(0.2f);
    sequence.Append(Tween::To([this] { return Amount(); }, [this](int value) { SetAmountValue(value); }, end,
                              0.5f));
    sequence.AppendInterval(0.05f);
    sequence.Append(Tween::DOScale(labelTransform, 1.0f, 0.2f));
    // The steps capture this view, so the sequence is tied to it; that is how OnDisable finds and
    // completes it.
    sequence.SetTarget(*this);
    sequence_ = sequence;
}

// Completing comes first so that the label does not stay at a half-counted amount; clearing the
// handle then lets the next enabling count up anew.
void RewardItemView::OnDisable() {
    Tween::Complete(*this);
    sequence_.reset();
    ARewardItemView::OnDisable();
}

// Depends on the id alone, so a view with an amount of 0 keeps its priority.
int RewardItemView::Key() const {
    return PriorityOf(_itemId);
}

Rx::Observable<Rx::Unit> RewardItemView::Collect() {
    if (CollectsWithoutTokens(_itemId) || FlyingTokenViewModel == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    // Start point and amount are read when the stream is subscribed to, not when Collect is
    // called, so the view must still exist then.
    return Rx::Observable<>::Defer([this] {
        return FlyingTokenViewModel->SendItemTokenVolley(_itemId, StartScreenPoint(), Amount(), 0,
                                                         TokenFlightDuration, TokenSpawnDelay, 0, 0, 0);
    });
}

void DynamicRewardItemView::SetType(Api::ItemId item) {
    _itemId = item;
    // Label and icon are both optional; an id without a description hides the label instead of
    // leaving the former text.
    if (Engine::Label* description = _descriptionLabel.Get()) {
        const auto text = DescriptionOf(item);
        description->Object().SetActive(text.has_value());
        if (text) {
            description->SetText(std::string(*text));
        }
    }
    if (Engine::Image* icon = _icon.Get()) {
        // An id without a picture shows no icon rather than a blank square.
        std::shared_ptr<Engine::Sprite> sprite = ImageViewModel != nullptr ? ImageViewModel->GetItemIcon(item) : nullptr;
        icon->Object().SetActive(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }
}

// When it hides the view, the former id and amount stay in place, so hidden views should not be
// asked for them.
void DynamicRewardItemView::SetPayout(const Api::RewardItem* item) {
    if (item == nullptr || item->item_id() == Api::ItemId::None) {
        Object().SetActive(false);
        return;
    }
    // The id goes first because SetAmount uses it for the shadow mode check and for the text.
    SetType(item->item_id());
    SetAmount(item->amount());
    // Tests the stored amount, not the item's: three moments packs in shadow mode are stored as 0
    // and hide the view.
    Object().SetActive(Amount() > 0);
}

// Uses the plain Amount; there is no choice of the incremented one here.
void DynamicRewardItemView::SetPayout(const Framework::InventoryItem* item) {
    if (item == nullptr || item->ItemId == Api::ItemId::None) {
        Object().SetActive(false);
        return;
    }
    SetType(item->ItemId);
    SetAmount(item->Amount);
    Object().SetActive(Amount() > 0);
}

// A missing id is only logged; the collection still goes on to the base.
Rx::Observable<Rx::Unit> DynamicRewardItemView::Collect() {
    if (_itemId == Api::ItemId::None) {
        Framework::Log::Error("[RewardView] Reward item type is not set");
    }
    return RewardItemView::Collect();
}

// Replaces the former rewards. Entries of 0 or less are dropped, and repeated ids stay separate
// entries until Collect groups them.
void CompositeRewardItemView::SetPayout(const std::vector<Api::RewardItem>& items) {
    items_.clear();
    int sum = 0;
    for (const Api::RewardItem& item : items) {
        if (Matches(item.item_id()) && item.amount() > 0) {
            items_.push_back(item);
            sum += item.amount();
        }
    }
    SetAmountValue(sum);
}

void CompositeRewardItemView::SetPayout(const std::vector<Framework::InventoryItem>& items,
                                        bool useIncremented) {
    std::vector<Api::RewardItem> rewards;
    for (const Framework::InventoryItem& item : items) {
        if (Matches(item.ItemId) && item.Amount > 0) {
            rewards.push_back(item.ToRewardItem(useIncremented));
        }
    }
    // A virtual call: the egg and moments views run their own override here, so their containers
    // follow an inventory payout too.
    SetPayout(rewards);
}

void CompositeRewardItemView::SetPayoutWithAnimation(const std::vector<Api::RewardItem>&,
                                                     const std::vector<Api::RewardItem>& finalItems, int) {
    SetPayout(finalItems);
}

// The first kept reward decides, so the order of the payout matters; with nothing kept the answer
// is NoPriority.
int CompositeRewardItemView::Key() const {
    for (const Api::RewardItem& item : items_) {
        if (item.amount() > 0) {
            return PriorityOf(item.item_id());
        }
    }
    return NoPriority;
}

Rx::Observable<Rx::Unit> CompositeRewardItemView::Collect() {
    if (FlyingTokenViewModel == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    // Read once at the call and shared by all volleys, unlike the deferred read of a single id's
    // view.
    const Engine::Vector2 from = StartScreenPoint();
    FlyingTokenViewModel->SetStartValues();
    // A vector rather than a map keeps the ids in order of first appearance: 2 of one id, 1 of
    // another and 3 of the first give two volleys, of 5 and of 1.
    std::vector<std::pair<Api::ItemId, int>> groups;
    for (const Api::RewardItem& item : items_) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& group) { return group.first == item.item_id(); });
        if (found == groups.end()) {
            groups.emplace_back(item.item_id(), item.amount());
        } else {
            found->second += item.amount();
        }
    }
    std::vector<Rx::Observable<Rx::Unit>> volleys;
    for (const auto& [item, amount] : groups) {
        volleys.push_back(FlyingTokenViewModel->SendItemTokenVolley(item, from, amount, 0, TokenFlightDuration,
                                                                    TokenSpawnDelay, NextVolleyDelay, 0, 0));
    }
    // The returned stream waits for all the volleys, not just the first.
    return Rx::Observable<>::WhenAll(volleys);
}

void RewardFormatValueItemView::SetAmountText(int amount) {
    // The number is formatted first and its text then put into the template, so _formatValue needs
    // a "{0}" for the amount to show.
    _amountLabel->SetText(Core::Format(_formatValue, Framework::NumericUtils::CreditFormat(static_cast<float>(amount))));
}

// References that are not set are skipped, so a template may leave gaps in the list.
void ShowAdditionalObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (Engine::SceneObject* target = object.Get()) {
            target->SetActive(shown);
        }
    }
}

void RewardItemWithAdditionalObjectsView::OnEnable() {
    RewardItemView::OnEnable();
    ShowAdditionalObjects(_additionalObjects, true);
}

// Mirrors OnEnable in reverse: the objects hide first, then the base completes any running
// count-up.
void RewardItemWithAdditionalObjectsView::OnDisable() {
    ShowAdditionalObjects(_additionalObjects, false);
    RewardItemView::OnDisable();
}

void PowerUpCompositeRewardItemWithAdditionalObjectsView::OnEnable() {
    PowerUpCompositeRewardItemView::OnEnable();
    ShowAdditionalObjects(_additionalObjects, true);
}

void PowerUpCompositeRewardItemWithAdditionalObjectsView::OnDisable() {
    ShowAdditionalObjects(_additionalObjects, false);
    PowerUpCompositeRewardItemView::OnDisable();
}

namespace {

// An id that is not in the list hides every container, as when the payout holds none of the listed
// kinds.
void ShowOnly(const std::vector<std::pair<Api::ItemId, Engine::SceneObject*>>& containers, Api::ItemId shown) {
    for (const auto& [item, container] : containers) {
        if (container != nullptr) {
            container->SetActive(item == shown);
        }
    }
}

}  // namespace

// The base fills the sum first; the container is then chosen from the payout as passed in, not
// from the kept entries.
void EggsCompositeRewardItemView::SetPayout(const std::vector<Api::RewardItem>& items) {
    CompositeRewardItemView::SetPayout(items);
    ShowOnly({{Api::EggsPlain, _plainEggContainer.Get()},
              {Api::EggsSilver, _silverEggContainer.Get()},
              {Api::EggsGold, _goldEggContainer.Get()}},
             Api::RewardItemListExtensions::GetRewardHighestRarityEgg(items));
}

bool EggsCompositeRewardItemView::Matches(Api::ItemId item) const {
    return Ext::IsEggsPack(item);
}

void MomentsCompositeRewardItemView::SetPayout(const std::vector<Api::RewardItem>& items) {
    CompositeRewardItemView::SetPayout(items);
    ShowOnly({{Api::MomentsPackCommon, _commonPackContainer.Get()},
              {Api::MomentsPackGold, _goldPackContainer.Get()},
              {Api::MomentsPackAce, _acePackContainer.Get()}},
             Api::RewardItemListExtensions::GetRewardHighestRarityMomentsPack(items));
}

bool MomentsCompositeRewardItemView::Matches(Api::ItemId item) const {
    return Ext::IsMomentsPack(item);
}

// Overrides the grouping of the base, so no volley is sent even when a FlyingTokenViewModel is
// there.
Rx::Observable<Rx::Unit> MomentsCompositeRewardItemView::Collect() {
    return Rx::Observable<>::ReturnUnit();
}

bool PowerUpCompositeRewardItemView::Matches(Api::ItemId item) const {
    return Ext::IsBooster(item);
}

bool FrameCompositeRewardItemView::Matches(Api::ItemId item) const {
    return Ext::IsAvatarFrame(item);
}

bool NameplateCompositeRewardItemView::Matches(Api::ItemId item) const {
    return Ext::IsChatNameplate(item);
}

bool GiftCompositeRewardItemView::Matches(Api::ItemId item) const {
    return Ext::IsGift(item);
}

// An empty list matches nothing, which leaves the view with a sum of 0 and no priority.
bool GenericCompositeRewardItemView::Matches(Api::ItemId item) const {
    return std::find(_itemIds.begin(), _itemIds.end(), item) != _itemIds.end();
}

}  // namespace Tovak::Application
