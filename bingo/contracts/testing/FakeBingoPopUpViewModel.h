#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoPopUpViewModel.h"

namespace Tovak::BingoClient {

// Records every show as a line ("ShowWaitForNextRoundPopUp", "ShowSpeedBingoPopUp(30, true)") in calls,
// which a test may share with other fakes. A show answers `closed` when the test set it (to hold a
// pop-up open), else it completes at once; the actions given are kept for the test to run. Open while
// `anyOpen` is set; `locked` counts the locks held.
class FakeBingoPopUpViewModel final : public IBingoPopUpViewModel {
public:
    bool IsAnyPopupOpened() const override { return anyOpen; }
    void SetPopUpsLocked(bool isLocked) override {
        locked = isLocked ? locked + 1 : (locked > 0 ? locked - 1 : 0);
    }
    Rx::Observable<Rx::Unit> WaitForAllPopUps() override { return Shown("WaitForAllPopUps"); }
    Rx::Observable<Rx::Unit> ShowLateRoundJoinConfirmationPopUp(
        std::function<void(bool, bool)> confirm) override;
    Rx::Observable<Rx::Unit> ShowWinnerPopUp(const std::vector<Api::RewardWinner>& winners,
                                             bool manualMode) override;
    Rx::Observable<Rx::Unit> ShowWaitForNextRoundPopUp() override {
        return Shown("ShowWaitForNextRoundPopUp");
    }
    Rx::Observable<Rx::Unit> ShowNotEnoughBoostersPopUp() override {
        return Shown("ShowNotEnoughBoostersPopUp");
    }
    Rx::Observable<Rx::Unit> ShowNotEnoughLuckyCoinsPopUp() override {
        return Shown("ShowNotEnoughLuckyCoinsPopUp");
    }
    Rx::Observable<Rx::Unit> ShowLogInPromptPopUp(Action closeAction) override;
    Rx::Observable<Rx::Unit> ShowCustomShapePopup(const Api::BitArray& shape,
                                                  const std::string& description) override;
    Rx::Observable<Rx::Unit> ShowRateUsPopup(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowPlaySlotsPopup(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowChatPopup(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowChangeNamePopUp(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowSpeedBingoPopUp(int ballCount, bool blackoutMode) override;
    void ForceCloseWaitingFlowPopUps() override { calls->emplace_back("ForceCloseWaitingFlowPopUps"); }
    Rx::Observable<Rx::Unit> ShowBingoBuddyInfoPopup(Action closeAction) override;

    std::optional<Rx::Observable<Rx::Unit>> closed;
    bool anyOpen = false;
    int locked = 0;
    std::vector<Action> actions;
    std::function<void(bool, bool)> lateRoundJoinConfirm;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    Rx::Observable<Rx::Unit> Shown(std::string line);
    Rx::Observable<Rx::Unit> Shown(std::string line, Action action);
};

}  // namespace Tovak::BingoClient
