#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "protocol/BitArray.h"

namespace Tovak::Api {
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The round screen's pop-ups, shown one at a time. Each show answers a stream that yields once and
// completes when its pop-up has closed.
class IBingoPopUpViewModel {
public:
    using Action = std::function<void()>;

    virtual ~IBingoPopUpViewModel() = default;

    virtual bool IsAnyPopupOpened() const = 0;
    // Adds or removes one lock; a lock holds back pop-ups not shown yet.
    virtual void SetPopUpsLocked(bool isLocked) = 0;
    virtual Rx::Observable<Rx::Unit> WaitForAllPopUps() = 0;
    // The confirm action gets "wait for the next round" and "a selection was made".
    virtual Rx::Observable<Rx::Unit> ShowLateRoundJoinConfirmationPopUp(
        std::function<void(bool, bool)> confirmAction) = 0;
    virtual Rx::Observable<Rx::Unit> ShowWinnerPopUp(const std::vector<Api::RewardWinner>& winners,
                                                     bool manualMode) = 0;
    virtual Rx::Observable<Rx::Unit> ShowWaitForNextRoundPopUp() = 0;
    virtual Rx::Observable<Rx::Unit> ShowNotEnoughBoostersPopUp() = 0;
    virtual Rx::Observable<Rx::Unit> ShowNotEnoughLuckyCoinsPopUp() = 0;
    virtual Rx::Observable<Rx::Unit> ShowLogInPromptPopUp(Action closeAction) = 0;
    virtual Rx::Observable<Rx::Unit> ShowCustomShapePopup(const Api::BitArray& shape,
                                                          const std::string& description) = 0;
    virtual Rx::Observable<Rx::Unit> ShowRateUsPopup(Action closedAction) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPlaySlotsPopup(Action closedAction) = 0;
    virtual Rx::Observable<Rx::Unit> ShowChatPopup(Action closedAction) = 0;
    virtual Rx::Observable<Rx::Unit> ShowChangeNamePopUp(Action closedAction) = 0;
    virtual Rx::Observable<Rx::Unit> ShowSpeedBingoPopUp(int ballCount, bool blackoutMode) = 0;
    virtual void ForceCloseWaitingFlowPopUps() = 0;
    virtual Rx::Observable<Rx::Unit> ShowBingoBuddyInfoPopup(Action closeAction) = 0;
};

}  // namespace Tovak::BingoClient
