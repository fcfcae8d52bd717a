/*
 * Drives one pooled reward row: its place label, its jackpot amount, its entry clip and its flight
 * to a slot. SetData begins with a reset, so jackpot data has to follow it. SetJackpotData keeps
 * the whole jackpot and shows it divided by the multiplier; PopulateJackpotMultiplierReward later
 * counts from there to the kept amount. The clip and the flight tweens run on their own, so
 * destroying the row has to end both.
 */
#include "economy/views/round/RoundRewardItemView.h"

#include <algorithm>
#include <vector>

#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/RoundRewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

std::vector<Api::RewardItem> PayoutOf(const Api::RoundRewardItem& line) {
    return {line.payout().begin(), line.payout().end()};
}

// Whole-number division drops the remainder, so 1000 by 3 gives 333; the callers pass multipliers
// above 1, never 0.
std::vector<Api::RewardItem> DividedBy(const Api::RoundRewardItem& line, int multiplier) {
    std::vector<Api::RewardItem> divided = PayoutOf(line);
    for (Api::RewardItem& item : divided) {
        item.set_amount(item.amount() / multiplier);
    }
    return divided;
}

void JumpToEnd(Engine::Animation& animation) {
    const auto& clip = animation.Clip();
    if (clip == nullptr) {
        return;
    }
    if (Engine::AnimationState* state = animation.State(clip->Name())) {
        animation.Play();
        state->SetTime(state->Length());
        // Puts the end pose on within this call, without waiting for the next animation update.
        animation.Sample();
    }
}

}  // namespace

void RoundRewardItemView::Pool::OnSpawned(RoundRewardItemView& view) {
    // A row taken again from the pool would otherwise keep its old place among the siblings.
    view.Object().SetAsLastSibling();
}

// Rows come back from the pool with their former content, so the optional parts are hidden here
// and the kept jackpot is dropped, which makes HasJackpot false.
void RoundRewardItemView::ResetState() {
    for (const Engine::Ref<PlaceRewardLabelView>& label : _placeLabelViews) {
        if (label) {
            label->Object().SetActive(false);
        }
    }
    if (_jackpotBadge) {
        _jackpotBadge->SetActive(false);
    }
    if (_jackpotRewardItem) {
        _jackpotRewardItem->Object().SetActive(false);
    }
    jackpotReward_.reset();
}

void RoundRewardItemView::SetData(const Api::RoundRewardItem& line, bool hasJackpot) {
    ResetState();
    if (line.type() == Api::RoundRewardType::parimutuel) {
        SetPlace(line.place(), line.ball_call(), hasJackpot);
    }
}

void RoundRewardItemView::SetPlace(int place, int ballCount, bool hasJackpot) {
    if (_placeLabelViews.empty()) {
        return;
    }
    // Place 1 and anything below it give index 0; with five labels, place 3 gives 2 and place 8
    // gives 4, the last.
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(place, 1) - 1), _placeLabelViews.size() - 1);
    if (PlaceRewardLabelView* label = _placeLabelViews[index].Get()) {
        label->Object().SetActive(true);
        label->SetData(place, ballCount, hasJackpot);
    }
}

void RoundRewardItemView::SetJackpotData(const Api::RoundRewardItem& jackpot, bool showBadge,
                                         int multiplier) {
    // The undivided jackpot is kept for the later count-up: 1000 at multiplier 4 shows 250 first.
    jackpotReward_ = std::make_shared<const Api::RoundRewardItem>(jackpot);
    if (_jackpotBadge) {
        _jackpotBadge->SetActive(showBadge);
    }
    if (ARewardItemView* item = _jackpotRewardItem.Get()) {
        item->SetPayout(multiplier > 1 ? DividedBy(jackpot, multiplier) : PayoutOf(jackpot));
        item->Object().SetActive(item->Amount() > 0);
    }
}

void RoundRewardItemView::PopulateJackpotMultiplierReward(int multiplier) {
    ARewardItemView* item = _jackpotRewardItem.Get();
    if (multiplier <= 1 || !jackpotReward_ || item == nullptr) {
        return;
    }
    item->SetPayoutWithAnimation(DividedBy(*jackpotReward_, multiplier), PayoutOf(*jackpotReward_), 0);
    item->Object().SetActive(item->Amount() > 0);
}

void RoundRewardItemView::FlyToTarget(Engine::Transform& target, float seconds) {
    Engine::Transform& own = Object().Transform();
    // Ends earlier tweens on the row, which would otherwise go on pulling it away from the new
    // target.
    Tween::Kill(own);
    if (seconds <= 0) {
        own.SetPosition(target.Position());
        own.SetLocalScale({FlightScale, FlightScale, FlightScale});
        return;
    }
    Tween::DOMove(own, target.Position(), seconds).SetEase(Tween::Ease::InOutSine);
    Tween::DOScale(own, FlightScale, seconds);
}

void RoundRewardItemView::Show(bool animate) {
    Engine::Animation* animation = _animation.Get();
    if (animation == nullptr) {
        return;
    }
    animation->Stop();
    if (!animate) {
        JumpToEnd(*animation);
        return;
    }
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::RewardEntry);
    }
    animation->Play();
}

void RoundRewardItemView::SpeedUp() {
    if (Engine::Animation* animation = _animation.Get()) {
        JumpToEnd(*animation);
    }
}

void RoundRewardItemView::OnDestroy() {
    if (Engine::Animation* animation = _animation.Get()) {
        animation->Stop();
    }
    // A tween still in flight must not touch the transform after the row is gone.
    Tween::Kill(Object().Transform());
}

}  // namespace Tovak::Application::Views
