/*
 * Connects taps on the golden ball pop-up to the event's view model and shows the answers on the
 * board, the labels, the milestone track and two child pop-ups. A tube's button leads to
 * DropBalls, which locks the controls and asks for a drop; a granted one goes to the board, and
 * OnGameReset later unlocks the controls, collects bumper rewards and moves the track, whose
 * finished animation can lead to the final reward. Init has to run first, since the two event view
 * models are used without a null test. The board, its picture and the child pop-ups are made on
 * demand, and connections_ and dropping_ hold the callbacks until OnDestroy.
 */
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/utils/NumericUtils.h"
#include "liveops/views/goldenball/BoosterBumper.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/GameFieldPicture.h"
#include "liveops/views/goldenball/GoldenBallDropProgressView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToObservable.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views {

void GoldenBallDropPopupView::Init(
    std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
    std::shared_ptr<Application::IGoldenBallDropRewardViewModel> goldenBallDropRewardViewModel,
    std::shared_ptr<Di::Instantiator> instantiator, Di::Optional<Application::IStoreViewModel> storeViewModel,
    Di::Optional<Application::ISpecialOfferViewModel> specialOfferViewModel,
    Di::Optional<Application::IEconomyPopUps> overlayPopUpViewModel,
    Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
    Di::Optional<Framework::IImageViewModel> imageViewModel) {
    // The first three dependencies are required. The five that follow may be empty, so code that
    // uses one tests it first or is reached only through such a test.
    _goldenBallDropViewModel = std::move(goldenBallDropViewModel);
    _goldenBallDropRewardViewModel = std::move(goldenBallDropRewardViewModel);
    _instantiator = std::move(instantiator);
    _storeViewModel = std::move(storeViewModel);
    _specialOfferViewModel = std::move(specialOfferViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
    _imageViewModel = std::move(imageViewModel);
}

GameField& GoldenBallDropPopupView::Field() {
    // Everything in this block runs once, on the first call. A second pass would connect the
    // bumpers again, and one payout would then fly and schedule its balance update twice.
    if (*field_ == nullptr) {
        // The physics under the root, which the opening's animation never scales; the picture in the panel.
        if (_gameField) {
            _gameField->BuildBoard();
            *field_ = _gameField.Get();
        } else {
            *field_ = &GameField::Build(Object());
        }
        for (BoosterBumper* bumper : (*field_)->BumperViews()) {
            connections_->push_back(
                bumper->RewardCollected().Connect([this, bumper](const Api::GoldenBallBumper& paid) {
                    // Any payout is offered to the flying tokens, but only the event's own tokens
                    // change the balance label, so other items schedule no balance update.
                    SendRewardTokens(*bumper, paid.payout());
                    if (paid.payout().item_id() == Api::GoldenBallTokens) {
                        OnBalanceRewarded();
                    }
                }));
        }
        if (_boardArea) {
            *picture_ = &GameFieldPicture::Build(*_boardArea, **field_, BoardScale);
        }
    }
    return **field_;
}

GameFieldPicture& GoldenBallDropPopupView::Picture() {
    // Called for its side effect: Field() makes the picture along with the board. It does so only
    // when _boardArea is set, so this method needs that reference.
    Field();
    return **picture_;
}

void GoldenBallDropPopupView::OnStart() {
    Application::GoldenBallDropPopupView::OnStart();
    // The close button is off while the rules are up, so a tap cannot close the pop-up from under
    // them. The panel's own close button turns it on again, which also ends the lock that Open()
    // sets on the first visit.
    OnTap(_infoButton.Get(), [this] {
        if (_closeButton) {
            _closeButton->SetInteractable(false);
        }
        _infoPanel->Show(false);
    });
    OnTap(_closeInfoButton.Get(), [this] {
        if (_closeButton) {
            _closeButton->SetInteractable(true);
        }
        _infoPanel->Hide();
    });
    OnTap(_multiplierButton.Get(), [this] {
        _goldenBallDropViewModel->IncreaseMultiplier();
        UpdateMultiplier();
    });
    // A button's position in the list is the tube index given to the board, so the list must
    // follow the board's tube order. The index is captured by value because the loop variable is
    // gone by the time of a tap.
    for (std::size_t tube = 0; tube < _dropBallButtons.size(); ++tube) {
        OnTap(_dropBallButtons[tube].Get(), [this, tube] { DropBalls(static_cast<int>(tube)); });
    }
    connections_->push_back(
        _goldenBallDropViewModel->EventConfigChanged().Connect([this] { UpdateBalance(); }));
    connections_->push_back(
        _goldenBallDropViewModel->OnGameReset().Connect([this](bool pending) { OnGameReset(pending); }));
    // The track is optional. Without it nothing calls OnProgressAnimFinished(), and so the final
    // reward pop-up is not opened from here.
    if (_progressView) {
        connections_->push_back(
            _progressView->FinishedAnimation().Connect([this] { OnProgressAnimFinished(); }));
    }
}

void GoldenBallDropPopupView::OnDestroy() {
    // The pending drop and the connections hold lambdas that capture this, so both are let go
    // before the base class tears down.
    dropping_->Dispose();
    connections_->clear();
    Application::GoldenBallDropPopupView::OnDestroy();
}

void GoldenBallDropPopupView::Open() {
    Application::GoldenBallDropPopupView::Open();
    // The rules open by themselves on the first visit only. The intro is marked seen before the
    // panel shows, so leaving without reading it through still counts.
    if (!_goldenBallDropViewModel->IsIntroSeen()) {
        _goldenBallDropViewModel->SetIntroSeen();
        if (_closeButton) {
            _closeButton->SetInteractable(false);
        }
        _infoPanel->Show(true);
    }
    if (_flyingTokenViewModel && _flyingTokenTargetView) {
        _flyingTokenViewModel->SetAnimationTarget(Api::GoldenBallTokens, *_flyingTokenTargetView);
    }
    if (_progressView) {
        _progressView->Setup();
    }
    // The reward service logs its own failures.
    _goldenBallDropRewardViewModel->CollectPendingRewards().Forget();
    // Setup runs on each opening, although the board is built once. It comes before
    // UpdateMultiplier(), which refreshes the board's baskets.
    Field().Setup(_goldenBallDropViewModel);
    UpdateBalance();
    UpdateMultiplier();
}

void GoldenBallDropPopupView::Close() {
    // The service hears one closing per opening, as the base closes once.
    const bool open = !IsClosed();
    Application::GoldenBallDropPopupView::Close();
    if (open) {
        _goldenBallDropViewModel->ClosePopUp();
    }
}

// Reads the whole amount again instead of adding to the shown one, so extra or late calls cannot
// make the label drift.
void GoldenBallDropPopupView::UpdateBalance() {
    _balanceText->SetText(fmt::format("{0}", _goldenBallDropViewModel->GoldenBallsAmount()));
}

// The baskets and both labels depend on the multiplier, so they are refreshed together. With 5
// balls per drop and a multiplier of 3, the labels read "x3" and "A drop costs 15".
void GoldenBallDropPopupView::UpdateMultiplier() {
    Field().RefreshBaskets();
    const int multiplier = _goldenBallDropViewModel->Multiplier();
    _multiplierText->SetText(fmt::format("x{0}", multiplier));
    if (_dropCostText) {
        _dropCostText->SetText(
            fmt::format("A drop costs {0}", _goldenBallDropViewModel->BallsPerDrop() * multiplier));
    }
}

void GoldenBallDropPopupView::DropBalls(int tubeIndex) {
    // The lock comes before the subscription, because the answer may arrive during Subscribe;
    // locking afterwards would undo the unlock of a refused drop. Take(1) limits a request to one
    // answer.
    UpdateButtonsState(false);
    dropping_->Set(_goldenBallDropViewModel->Drop().Take(1).Subscribe(
        [this, tubeIndex](bool granted) {
            if (granted) {
                // The board gets the ball count without the multiplier: at 5 balls per drop and x3
                // the cost label says 15, but 5 is passed here. The controls stay locked on this
                // path until OnGameReset().
                Field().Drop(tubeIndex, _goldenBallDropViewModel->BallsPerDrop());
                if (AudioService) {
                    AudioService->PlaySound(Framework::AudioItem::GoldenBallDrop);
                }
            } else {
                ShowNotEnoughFundsPopUp();
                UpdateButtonsState(true);
            }
        },
        [this](const std::exception_ptr&) {
            Framework::Log::Error("[Golden Ball] The drop failed.");
            // Nothing was handed to the board here, so the controls are unlocked at once instead
            // of being left to OnGameReset().
            UpdateButtonsState(true);
        },
        [] {}));
}

// The close button is part of the set, so a running drop also keeps the player from closing the
// pop-up with it. The four single buttons may be unset; the tube buttons are used without a test
// and must all be set.
void GoldenBallDropPopupView::UpdateButtonsState(bool active) {
    for (Engine::Button* button :
         {_closeButton.Get(), _infoButton.Get(), _closeInfoButton.Get(), _multiplierButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(active);
        }
    }
    for (const Engine::Ref<Engine::Button>& button : _dropBallButtons) {
        button->SetInteractable(active);
    }
}

void GoldenBallDropPopupView::OnGameReset(bool hasBumperRewards) {
    // Unlocking does not wait for the rewards, so the player can start another drop while the
    // routine below is still collecting.
    UpdateButtonsState(true);
    // The routine ends with the pop-up; its failures reach the console.
    StartRoutine([this, hasBumperRewards] { return CollectRewardsAndUpdateProgress(hasBumperRewards); });
}

Tasks::Task<> GoldenBallDropPopupView::CollectRewardsAndUpdateProgress(bool hasBumperRewards) {
    if (hasBumperRewards) {
        // The track moves only after the bumper rewards are collected. If this await throws,
        // UpdateProgress() is not reached.
        co_await _goldenBallDropRewardViewModel->CollectBumpersRewards();
    }
    if (_progressView) {
        _progressView->UpdateProgress();
    }
}

void GoldenBallDropPopupView::OnProgressAnimFinished() {
    Framework::Log::Debug("[Golden Ball] OnProgressAnimFinished()");
    // Runs after each finished track animation, so the completion test is what keeps ordinary
    // progress from opening the final reward.
    if (_goldenBallDropViewModel->IsCompleted()) {
        StartRoutine([this] { return ShowEventCompleteReward(); });
    }
}

Tasks::Task<> GoldenBallDropPopupView::ShowEventCompleteReward() {
    // The routine, and so the wait, stops with the pop-up.
    co_await Tasks::Delay(Core::TimeSpan::FromSeconds(_milestoneRewardDelay));
    // Read after the delay, so the list is current when the reward shows. The local vector also
    // keeps the reference to its last element valid below. That element is taken as the final
    // milestone, so the list has to be in order.
    const std::vector<Api::GoldenBallMilestone> milestones = _goldenBallDropViewModel->Milestones();
    if (milestones.empty() || !_milestoneRewardPopUp) {
        co_return;
    }
    const Api::GoldenBallMilestone& last = milestones.back();
    // The instance is created once under this pop-up and kept as a plain pointer; later calls
    // reuse it and only set its payout and action again.
    if (*_milestoneRewardPopUpInstance == nullptr) {
        *_milestoneRewardPopUpInstance = _instantiator
                                             ->InstantiateComponent<Application::BonusRewardPopUpView>(
                                                 *_milestoneRewardPopUp, Engine::HandleOf(Object()).get())
                                             .get();
    }
    Application::BonusRewardPopUpView& popUp = **_milestoneRewardPopUpInstance;
    popUp.SetPayout({last.payout().begin(), last.payout().end()});
    const int milestoneIndex = last.milestone_index();
    // Captures the reward service and a copy of the index instead of this or the milestone, so the
    // action does not depend on this view or on the local list, which ends with the routine.
    popUp.SetDoOnCollect([rewards = _goldenBallDropRewardViewModel, milestoneIndex] {
        return Tasks::ToObservable(
            [rewards, milestoneIndex] { return rewards->CollectMilestoneReward(milestoneIndex); });
    });
    popUp.Open();
}

void GoldenBallDropPopupView::ShowNotEnoughFundsPopUp() {
    // Without a store or an offer template, a refused drop shows nothing, and DropBalls() simply
    // unlocks the controls after this returns.
    if (!_storeViewModel || !_notEnoughFundsPopUp) {
        return;
    }
    const Framework::StoreType storeType = Application::StoreConfig::GetStoreType(_storeBundleId);
    // The store logs a bundle it does not have.
    const std::shared_ptr<Application::IStoreItem<Application::IStoreOfferItemData>> bundle =
        _storeViewModel->GetStoreBundleItem(_storeBundleId);
    if (bundle == nullptr) {
        return;
    }
    if (*_notEnoughFundsPopUpInstance == nullptr) {
        *_notEnoughFundsPopUpInstance = _instantiator
                                            ->InstantiateComponent<Framework::GenericPopUpView>(
                                                *_notEnoughFundsPopUp, Engine::HandleOf(Object()).get())
                                            .get();
    }
    Framework::GenericPopUpView& offer = **_notEnoughFundsPopUpInstance;
    if (offer.Icon && _imageViewModel) {
        offer.Icon->SetIcon(_imageViewModel->GetItemIcon(Api::GoldenBallTokens));
    }
    if (offer.Text) {
        offer.Text->SetTitle(fmt::format("{0}", bundle->GetBundledItemAmount(Api::GoldenBallTokens)));
        offer.Text->SetDescription("golden balls to keep the drops coming");
        offer.Text->SetConfirmButtonText(Framework::NumericUtils::MoneyFormat(bundle->Price()));
    }
    std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> shown = bundle;
    // An item of the Offers type stands for itself; for other types the store's item under the
    // same id and the type's currency is looked up. That item goes only to the congratulation,
    // while the purchase uses the bundle.
    if (storeType != Framework::StoreType::Offers) {
        shown = _storeViewModel->GetStoreItem(_storeBundleId,
                                              Application::StoreConfig::GetVirtualCurrency(storeType));
    }
    // The token is tested before this is touched, since the confirmation may come after the view
    // has gone. The items are captured by value, which keeps them alive until then.
    offer.SetDoOnConfirm([this, alive = Token(), storeType, bundle, shown] {
        if (alive) {
            BuyStoreBundle(storeType, bundle, shown);
        }
    });
    offer.Open();
}

// A real-money purchase of the bundle; once it succeeds, the store's congratulation, the event fetched again
// for the balance the server gave, and the offer marked bought when it is one. A failure changes nothing.
void GoldenBallDropPopupView::BuyStoreBundle(
    Framework::StoreType storeType,
    std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> bundle,
    std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> shown) {
    _storeViewModel->Purchase(
        bundle, false,
        [this, alive = Token(), storeType, bundle, shown](
            bool success, std::shared_ptr<const Application::IPurchaseResult> result) {
            // The purchase can finish after the pop-up is destroyed, so this test has to come
            // before any member is used.
            if (!alive || !success) {
                return;
            }
            if (_overlayPopUpViewModel) {
                DisposeOnDestroy().Add(
                    _overlayPopUpViewModel->ShowStoreCongratsPopUp(storeType, shown, std::move(result))
                        .Subscribe());
            }
            // These lambdas can capture this without a token, because their subscription is
            // disposed with the pop-up.
            DisposeOnDestroy().Add(_goldenBallDropViewModel->GetEventConfig().Subscribe(
                [this](Rx::Unit) { UpdateBalance(); },
                [](const std::exception_ptr& error) {
                    Framework::Log::Error("[Golden Ball] The event did not load after the purchase", error);
                },
                [] {}));
            if (storeType == Framework::StoreType::Offers && _specialOfferViewModel) {
                DisposeOnDestroy().Add(_specialOfferViewModel->ApplyOfferPurchase(bundle->Id())
                                           .Subscribe([](Rx::Unit) {},
                                                      [](const std::exception_ptr& error) {
                                                          Framework::Log::Error("ApplyOfferPurchase failed",
                                                                                error);
                                                      },
                                                      [] {}));
            }
        });
}

void GoldenBallDropPopupView::OnBalanceRewarded() {
    if (!HasDisposeOnDestroy()) {
        return;
    }
    // Each payout starts its own timer. Two payouts 0.2 seconds apart update the label at 0.6 and
    // 0.8 seconds, each time with the amount current at that moment.
    DisposeOnDestroy().Add(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(BalanceRewardDelay))
                               .Subscribe([this](std::int64_t) { UpdateBalance(); }));
}

void GoldenBallDropPopupView::SendRewardTokens(const BoosterBumper& bumper, const Api::RewardItem& payout) {
    const Api::ItemId item = payout.item_id();
    // Moments packs and the two egg kinds do not fly. The disposal check comes before
    // DisposeOnDestroy() is used below, as a bumper can pay when the pop-up has no such holder.
    if (!_flyingTokenViewModel || !HasDisposeOnDestroy() || Api::ItemIdExtensions::IsMomentsPack(item) ||
        Api::ItemIdExtensions::IsPrehatchedEgg(item) || Api::ItemIdExtensions::IsWildEgg(item)) {
        return;
    }
    _flyingTokenViewModel->SetStartValues();
    const Engine::Vector2 from = Picture().BumperScreenPoint(bumper);
    DisposeOnDestroy().Add(
        _flyingTokenViewModel
            ->SendItemTokenVolley(item, from, static_cast<int>(payout.amount()), 0, 0.4f, 0.1f, 0, 0, 0)
            .Subscribe());
}

void GoldenBallDropPopupView::OnTap(Engine::Button* button, std::function<void()> action) {
    // Unset buttons are skipped, so a layout may leave optional ones out and OnStart() needs no
    // tests of its own.
    if (button == nullptr) {
        return;
    }
    connections_->push_back(button->OnClick().Connect([this, action = std::move(action)] {
        if (AudioService) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        action();
    }));
}

}  // namespace Tovak::Views
