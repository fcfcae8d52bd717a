/*
 * Turns each pop-up request of the round screen into a call of the base service's
 * ShowPopUpFromAssetReference, giving it a template reference and a function that fills the view
 * before it opens. The caller gets a stream to wait on. Three pop-ups, rate-us, play-slots and
 * change-name, go through ShowTracked, which also records the open view so that
 * ForceCloseWaitingFlowPopUps can close it from outside. The not-enough-boosters request first
 * consults the inventory and a stored counter, so Init has to run before it.
 */
#include "bingo/views/popups/BingoPopUpService.h"

#include <optional>
#include <utility>
#include <vector>

#include "bingo/contracts/IPowerUpsStore.h"
#include "bingo/views/buddy/BingoBuddyInfoPopupView.h"
#include "bingo/views/popups/ChangeNamePopup.h"
#include "bingo/views/popups/ChatPopupView.h"
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpView.h"
#include "bingo/views/popups/PlaySlotsPopup.h"
#include "bingo/views/popups/RateUsPopupView.h"
#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "bingo/views/winners/WinnerPopUpView.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/Config.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::BingoClient {
namespace {

// Names a pop-up for the log; a null pointer is allowed and prints as "null".
std::string Describe(const Framework::APopUpView* popUp) {
    return popUp != nullptr ? popUp->Object().Name() : "null";
}

}  // namespace

// ShowNotEnoughBoostersPopUp uses the inventory and the preferences without a null check, so both
// have to be set here first.
void BingoPopUpService::Init(std::shared_ptr<Framework::IInventoryViewModel> inventory,
                             std::shared_ptr<Framework::IKeyValueStorage> preferences,
                             std::shared_ptr<IPowerUpsStore> store) {
    _inventoryViewModel = std::move(inventory);
    preferences_ = std::move(preferences);
    _storeViewModel = std::move(store);
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowGeneric(const Template& popUp,
                                                        DoBeforeOpen<Generic> prepare) {
    return ShowPopUpFromAssetReference<Generic>(popUp, std::move(prepare));
}

// The member pointer selects which slot to fill, so one body serves the three tracked kinds. The
// slot is written just before the view is prepared and emptied when the stream yields. prepare is
// called unconditionally, so callers have to pass a real function.
template <class View>
Rx::Observable<Rx::Unit> BingoPopUpService::ShowTracked(const Template& popUp,
                                                        Active BingoPopUpService::*active,
                                                        DoBeforeOpen<View> prepare) {
    // Taken while the service surely exists: the stream may yield after it is gone, and the token
    // tells the handler below whether the slot can still be written.
    const Core::LivenessToken alive = Token();
    return ShowPopUpFromAssetReference<View>(popUp,
                                             [this, active, prepare](View& view) {
                                                 this->*active = &view;
                                                 prepare(view);
                                             })
        .Do([this, alive, active](Rx::Unit) {
            if (alive.IsAlive()) {
                this->*active = nullptr;
            }
        });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowLateRoundJoinConfirmationPopUp(
    std::function<void(bool, bool)> confirmAction) {
    using View = LateRoundJoinConfirmationPopUpView;
    // The two flags are read from the view when the player confirms, not when the pop-up is
    // prepared, because the choice is made in between. An empty confirmAction is allowed and
    // ignored.
    return ShowPopUpFromAssetReference<View>(_lateRoundJoinConfirmationPopUp, [confirmAction](View& view) {
        View* popUp = &view;
        view.SetDoOnConfirm([popUp, confirmAction] {
            if (confirmAction) {
                confirmAction(popUp->WaitForNextRound, popUp->IsSelectionMade);
            }
        });
    });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowWinnerPopUp(const std::vector<Api::RewardWinner>& winners,
                                                            bool manualCloseMode) {
    // The winners are captured by value: the function may run after this call has returned, when
    // the caller's vector could be gone.
    return ShowPopUpFromAssetReference<WinnerPopUpView>(_winnerPopUpView,
                                                        [winners, manualCloseMode](WinnerPopUpView& view) {
                                                            view.SetRewardWinners(winners, manualCloseMode);
                                                        });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowWaitForNextRoundPopUp() {
    // Nothing to fill in here: the template already carries its texts, and the view runs without a
    // prepare function.
    return ShowPopUpFromAssetReference<WaitForNextRoundPopUpView>(_waitForNextRoundPopUp);
}

// Shows the pop-up for an empty inventory, up to the limit. With a limit of 7, stored counts 0 to
// 6 lead to a pop-up and are saved as 1 to 7; from 7 on the request is skipped.
Rx::Observable<Rx::Unit> BingoPopUpService::ShowNotEnoughBoostersPopUp() {
    const int shown = preferences_->GetInt(NotEnoughBoostersFlagKey, 0);
    if (_inventoryViewModel->GetBoosterQuantity() != 0 || shown >= _notEnoughBoostersLimit) {
        // A skipped request still yields a unit, so a caller that chains its next step to the
        // stream carries on instead of waiting.
        return Rx::Observable<>::ReturnUnit();
    }
    // The count is raised when the request is made, before the pop-up's stream is returned.
    preferences_->SetInt(NotEnoughBoostersFlagKey, shown + 1);
    // The handler holds its own shared pointer, so the store stays alive for the button whatever
    // happens to the service.
    std::shared_ptr<IPowerUpsStore> store = _storeViewModel;
    return ShowGeneric(_notEnoughBoostersPopUp, [store](Generic& view) {
        view.SetDoOnConfirm([store] { store->OpenPowerUpsStore(); });
    });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowNotEnoughLuckyCoinsPopUp() {
    return ShowPopUpFromAssetReference<NotEnoughLuckyCoinsPopUpView>(_notEnoughLuckyCoinsPopUp);
}

// A reward pop-up paying the configuration's log-in prompt reward, which comes with the log-in: it has no
// collect step.
Rx::Observable<Rx::Unit> BingoPopUpService::ShowLogInPromptPopUp(Action closeAction) {
    return ShowPopUpFromAssetReference<Application::LogInPromptRewardPopUpView>(
        _logInPromptPopUpView, [closeAction](Application::LogInPromptRewardPopUpView& view) {
            // Read while the pop-up is being prepared, so the configuration of that moment counts.
            // Without a configured reward the view gets an empty payout list.
            const std::optional<std::vector<Api::RewardItem>>& reward = Framework::Config::LogInPromptReward();
            view.SetPayout(reward ? *reward : std::vector<Api::RewardItem>{});
            view.SetDoOnClose(closeAction);
        });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowCustomShapePopup(const Api::BitArray& shape,
                                                                 const std::string& description) {
    // No shape: the standard patterns.
    std::optional<Api::BitArray> cells;
    // The optional stays unset for an empty shape, which lets the view tell "no shape given" from
    // a shape with cells.
    if (!shape.empty()) {
        cells = shape;
    }
    return ShowPopUpFromAssetReference<BingoRulesPopUpView>(_bingoShapePopUpView,
                                                            [cells, description](BingoRulesPopUpView& view) {
                                                                view.SetDescription(description);
                                                                view.SetShape(cells);
                                                            });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowRateUsPopup(Action closedAction) {
    // Tracked, so a forced close can reach this pop-up while it is open.
    return ShowTracked<RateUsPopupView>(
        _rateUsPopupView, &BingoPopUpService::_activeRateUsPopUp,
        [closedAction](RateUsPopupView& view) { view.SetDoOnClose(closedAction); });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowPlaySlotsPopup(Action closedAction) {
    return ShowTracked<PlaySlotsPopup>(
        _playSlotsPopupView, &BingoPopUpService::_activePlaySlotsPopupView,
        [closedAction](PlaySlotsPopup& view) { view.SetDoOnClose(closedAction); });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowChatPopup(Action closedAction) {
    return ShowPopUpFromAssetReference<ChatPopupView>(
        _chatPopupView, [closedAction](ChatPopupView& view) { view.SetDoOnClose(closedAction); });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowChangeNamePopUp(Action closedAction) {
    return ShowTracked<ChangeNamePopup>(_changeNamePopup, &BingoPopUpService::_activeChangeNamePopup,
                                        [closedAction](ChangeNamePopup& view) {
                                            // Here the closing is observed as a stream rather than
                                            // through SetDoOnClose. The subscription is tied to
                                            // the view and ends with it, and an empty closedAction
                                            // is skipped.
                                            view.ClosedAsObservable()
                                                .Subscribe([closedAction](Rx::Unit) {
                                                    if (closedAction) {
                                                        closedAction();
                                                    }
                                                })
                                                .AddTo(view);
                                        });
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowSpeedBingoPopUp(int ballCount, bool blackoutMode) {
    // The text is formatted up front, so the prepare function carries a finished string: 30 balls
    // without blackout give "Play 3x3 with 30 balls ". The same flag picks both the text and the
    // rules drawn.
    const std::string text = Core::Format(blackoutMode ? SpeedBingoBlackoutText : SpeedBingoText, ballCount);
    return ShowPopUpFromAssetReference<SpeedBingoPopupView>(_speedBingoPopUpView,
                                                            [text, blackoutMode](SpeedBingoPopupView& view) {
                                                                view.SetDescription(text);
                                                                view.SetSpeedBingoRules(blackoutMode);
                                                            });
}

// Closes whichever tracked pop-ups are open; the log line lists the three slots first, while they
// still hold their views.
void BingoPopUpService::ForceCloseWaitingFlowPopUps() {
    Framework::Log::Debug(Core::Format(
        "#waitingflow ForceCloseWaitingFlowPopUps() {0}, {1}, {2}", Describe(_activeRateUsPopUp.Get()),
        Describe(_activePlaySlotsPopupView.Get()), Describe(_activeChangeNamePopup.Get())));
    // The loop walks over the slots' addresses and reads each one just before closing it, so a
    // slot emptied by an earlier close is seen as null and skipped.
    for (Active* active : {&_activeRateUsPopUp, &_activePlaySlotsPopupView, &_activeChangeNamePopup}) {
        if (Framework::APopUpView* popUp = active->Get()) {
            popUp->Close();
        }
    }
}

Rx::Observable<Rx::Unit> BingoPopUpService::ShowBingoBuddyInfoPopup(Action closeAction) {
    using View = Views::BingoBuddy::BingoBuddyInfoPopupView;
    return ShowPopUpFromAssetReference<View>(_bingoBuddyInfoPopup,
                                             [closeAction](View& view) { view.SetDoOnClose(closeAction); });
}

}  // namespace Tovak::BingoClient
