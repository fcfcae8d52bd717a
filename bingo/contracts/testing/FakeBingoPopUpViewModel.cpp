/*
 * Turns pop-up calls into recorded lines and keeps the callbacks that come with them. The public
 * methods build a line and pass it to one of the two Shown overloads; the one with an action
 * stores it and then calls the other, which records the line and picks the reply. No callback is
 * run here.
 */
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"

#include <fmt/format.h>

#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::BingoClient {

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::Shown(std::string line) {
    calls->push_back(std::move(line));
    // While closed is set, every show returns that same observable, so one signal from the test
    // can end them all.
    return closed ? *closed : Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::Shown(std::string line, Action action) {
    // Shows without an action add nothing here, so indexes differ from those in calls: a chat, a
    // wait and a rate-us pop-up leave three lines but two actions.
    actions.push_back(std::move(action));
    return Shown(std::move(line));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowLateRoundJoinConfirmationPopUp(
    std::function<void(bool, bool)> confirm) {
    // Holds only the latest callback; a second show replaces the first.
    lateRoundJoinConfirm = std::move(confirm);
    return Shown("ShowLateRoundJoinConfirmationPopUp");
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowWinnerPopUp(
    const std::vector<Api::RewardWinner>& winners, bool manualMode) {
    return Shown(fmt::format("ShowWinnerPopUp({}, {})", winners.size(), manualMode));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowLogInPromptPopUp(Action closeAction) {
    return Shown("ShowLogInPromptPopUp", std::move(closeAction));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowCustomShapePopup(const Api::BitArray& shape,
                                                                       const std::string& description) {
    // Records the size of the shape and not its content, so equal-sized shapes with the same
    // description give equal lines.
    return Shown(fmt::format("ShowCustomShapePopup({}, {})", shape.size(), description));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowRateUsPopup(Action closedAction) {
    return Shown("ShowRateUsPopup", std::move(closedAction));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowPlaySlotsPopup(Action closedAction) {
    return Shown("ShowPlaySlotsPopup", std::move(closedAction));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowChatPopup(Action closedAction) {
    return Shown("ShowChatPopup", std::move(closedAction));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowChangeNamePopUp(Action closedAction) {
    return Shown("ShowChangeNamePopUp", std::move(closedAction));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowSpeedBingoPopUp(int ballCount, bool blackoutMode) {
    return Shown(fmt::format("ShowSpeedBingoPopUp({}, {})", ballCount, blackoutMode));
}

Rx::Observable<Rx::Unit> FakeBingoPopUpViewModel::ShowBingoBuddyInfoPopup(Action closeAction) {
    return Shown("ShowBingoBuddyInfoPopup", std::move(closeAction));
}

}  // namespace Tovak::BingoClient
