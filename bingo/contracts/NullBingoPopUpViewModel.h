#pragma once

#include "bingo/contracts/IBingoPopUpViewModel.h"

namespace Tovak::BingoClient {

// Shows nothing: every show completes at once with its one value, and no action is called. Bound where
// a scene has no pop-ups (host mode, tests); the mock scenes add a log line over it.
class NullBingoPopUpViewModel : public IBingoPopUpViewModel {
public:
    bool IsAnyPopupOpened() const override { return false; }
    void SetPopUpsLocked(bool) override {}
    Rx::Observable<Rx::Unit> WaitForAllPopUps() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowLateRoundJoinConfirmationPopUp(std::function<void(bool, bool)>) override {
        return Done();
    }
    Rx::Observable<Rx::Unit> ShowWinnerPopUp(const std::vector<Api::RewardWinner>&, bool) override {
        return Done();
    }
    Rx::Observable<Rx::Unit> ShowWaitForNextRoundPopUp() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowNotEnoughBoostersPopUp() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowNotEnoughLuckyCoinsPopUp() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowLogInPromptPopUp(Action) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowCustomShapePopup(const Api::BitArray&, const std::string&) override {
        return Done();
    }
    Rx::Observable<Rx::Unit> ShowRateUsPopup(Action) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPlaySlotsPopup(Action) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowChatPopup(Action) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowChangeNamePopUp(Action) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowSpeedBingoPopUp(int, bool) override { return Done(); }
    void ForceCloseWaitingFlowPopUps() override {}
    Rx::Observable<Rx::Unit> ShowBingoBuddyInfoPopup(Action) override { return Done(); }

private:
    static Rx::Observable<Rx::Unit> Done() { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::BingoClient
