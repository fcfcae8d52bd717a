/*
 * Plays the end of the bonus round: the card replay, the collect button and the claim. Show stores
 * the reward and the card's data; the clip's event then starts the replay, whose reveals send
 * tokens to the score and whose end brings up the collect button. A tap claims the reward, and the
 * answer either starts the payout flight or just hides the view. Callbacks hold a Ref to the view
 * and test it first, because timers and service replies can arrive after the view is gone.
 */
#include "slots/orchard/views/OrchardBonusFanfareView.h"

#include <optional>
#include <string>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "protocol/common/BonusReward.pb.h"
#include "slots/orchard/views/BonusPayoutView.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"

namespace Tovak::SlotClient {

using Framework::Log;

void OrchardBonusFanfareView::InitBonus(
    Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
    std::shared_ptr<Application::IRewardViewModel> rewardViewModel) {
    _transparentLoadingScreenViewModel = std::move(loadingScreen);
    _rewardViewModel = std::move(rewardViewModel);
}

void OrchardBonusFanfareView::OnStart() {
    FanfareView::OnStart();
    if (OrchardBonusScratchCardView* card = _cardView.Get()) {
        Engine::Ref<OrchardBonusFanfareView> self(this);
        Rx::Observable<>::FromEvent(card->OnMultiplierRevealed())
            .Subscribe([self](Engine::Vector3 position) {
                if (self) {
                    self->OnMultiplierRevealed(position);
                }
            })
            .AddTo(DisposeOnDestroy());
    }
}

void OrchardBonusFanfareView::Show(Reward reward, std::vector<float> allCardNumbers,
                                   std::vector<int> daubedIndexes) {
    FanfareView::Show();
    SetCollectShown(false);
    _bonusReward = std::move(reward);
    _allCardNumbers = std::move(allCardNumbers);
    _daubedIndexes = std::move(daubedIndexes);
}

bool OrchardBonusFanfareView::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName != CardAppearedEvent) {
        return false;
    }
    OnCardAppeared();
    return true;
}

void OrchardBonusFanfareView::OnCardAppeared() {
    Engine::Ref<OrchardBonusFanfareView> self(this);
    // Shared by the normal end, the error and the missing card, so that a failed replay cannot
    // leave the player without a collect button.
    const auto done = [self] {
        if (self) {
            self->SetCollectShown(true);
        }
    };
    OrchardBonusScratchCardView* card = _cardView.Get();
    if (card == nullptr) {
        done();
        return;
    }
    // Set drops a replay that is still running, so an older one cannot show the button early.
    _cardReplay->Set(card->AnimateResultNumbers(_allCardNumbers, _daubedIndexes)
                         .Subscribe([](int) {}, [done](std::exception_ptr) { done(); }, done));
}

void OrchardBonusFanfareView::OnMultiplierRevealed(Engine::Vector3 position) {
    Engine::Ref<Framework::FlyingTokenView> token;
    // Pooled tokens whose object has been destroyed are dropped until a live one turns up.
    while (!_friendDaubFlyFxsPool->empty() && !token) {
        token = _friendDaubFlyFxsPool->front();
        _friendDaubFlyFxsPool->pop_front();
    }
    if (!token && _friendDaubFlyFxPrefab != nullptr) {
        const std::shared_ptr<Di::ISceneObject> copy = _friendDaubFlyFxPrefab->Instantiate(&Object(), {});
        Engine::SceneObject& object = *Engine::SceneObject::From(copy.get());
        object.Transform().SetPosition(position);
        token = object.GetComponent<Framework::FlyingTokenView>();
    }
    if (!token) {
        return;
    }
    // Both sources hand over an inactive object: the template is built inactive, and a pooled
    // token was switched off on its return.
    token->Object().SetActive(true);
    const Engine::Vector3 target =
        _payoutTransform ? _payoutTransform->Position() : Object().Transform().Position();
    token->FlyToTarget(position, target, _friendDaubFlyTime, true);
    Engine::Ref<OrchardBonusFanfareView> self(this);
    // Timed to the landing, 0.5 s after the start at the default flight time.
    Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_friendDaubFlyTime))
        .Subscribe([self](std::int64_t) {
            if (self && self->_payoutAnimation) {
                // Stopped first so that a token landing during an earlier pulse starts it from the
                // beginning.
                self->_payoutAnimation->Stop();
                self->_payoutAnimation->Play();
            }
        })
        .AddTo(DisposeOnDestroy());
    // The token goes back to the pool half a flight after landing, 0.75 s at the default, so it is
    // not reused while still in flight.
    Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1.5 * _friendDaubFlyTime))
        .Subscribe([self, token](std::int64_t) {
            if (self && token) {
                token->Object().SetActive(false);
                self->_friendDaubFlyFxsPool->push_back(token);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void OrchardBonusFanfareView::OnCollectButtonClick() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Blocks a second tap, which would send a second claim.
    Framework::Utils::SetInteractable(_collectButton, false);
    SetLoadingScreen(true);
    // Kept apart from _bonusReward, which another Show may replace before the answer comes.
    const Reward reward = _bonusReward;
    if (reward == nullptr || _rewardViewModel == nullptr) {
        SetLoadingScreen(false);
        Hide();
        return;
    }
    Log::Warn(Core::Format("CollectBonusReward({0}): {1}", reward->reward_id(), reward->ShortDebugString()));
    Engine::Ref<OrchardBonusFanfareView> self(this);
    // Runs for success and failure alike; the lookup by id, not the kind of answer, decides
    // whether the reward was paid.
    const auto claimed = [self, reward] {
        if (!self) {
            return;
        }
        self->SetLoadingScreen(false);
        // The service keeps a reward it could not collect (its error pop-up has been shown): no tokens fly
        // for money the server did not pay.
        const bool paid = self->_rewardViewModel->GetBonusRewardByRewardId(reward->reward_id()) == nullptr;
        // Without a payout view there is nothing to fly the tokens from, so a paid claim then also
        // ends in a plain Hide.
        auto* payout = dynamic_cast<BonusPayoutView*>(self->_payoutView.Get());
        if (!paid || payout == nullptr) {
            if (!paid) {
                Log::Warn("CollectBonusReward(" + reward->reward_id() + "): not collected; it stays pending");
            }
            self->Hide();
            return;
        }
        self->DisposeOnDestroy().Add(payout->Collect().Subscribe([self](Rx::Unit) {
            if (self) {
                self->Hide();
            }
        }));
    };
    // A stream that yields a unit and then completes would call settle twice; the flag lets one
    // call through. It is shared because each handler holds its own copy of the lambda.
    auto once = std::make_shared<bool>(false);
    const auto settle = [claimed, once] {
        if (!*once) {
            *once = true;
            claimed();
        }
    };
    DisposeOnDestroy().Add(
        _rewardViewModel->CollectBonusReward(reward, nullptr)
            .Subscribe([settle](Rx::Unit) { settle(); }, [settle](std::exception_ptr) { settle(); }, settle));
}

void OrchardBonusFanfareView::Hide() {
    FanfareView::Hide();
    // Swapping in an empty disposable ends a replay still running, so its end cannot show the
    // button on a hidden view.
    _cardReplay->Set(Rx::Disposable());
    for (const Engine::Ref<Framework::FlyingTokenView>& token : *_friendDaubFlyFxsPool) {
        if (token) {
            token->Object().Destroy();
        }
    }
    _friendDaubFlyFxsPool->clear();
}

void OrchardBonusFanfareView::SetCollectShown(bool shown) {
    if (_collectButton) {
        _collectButton->Object().SetActive(shown);
    }
}

void OrchardBonusFanfareView::SetLoadingScreen(bool active) {
    if (_transparentLoadingScreenViewModel) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(active);
    }
}

}  // namespace Tovak::SlotClient
