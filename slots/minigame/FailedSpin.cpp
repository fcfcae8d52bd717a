/*
 * Logs the failure, then turns the error pop-up into a stream of one value that the caller can
 * wait on.
 */
#include "slots/minigame/FailedSpin.h"

#include <utility>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/logging/Log.h"
#include "platform/rx/Exceptions.h"

namespace Tovak::MiniGame {

Rx::Observable<Rx::Unit> EndFailedSpin(const std::string& game, const std::exception_ptr& error,
                                       Framework::IGenericPopUpViewModel* popUps,
                                       Framework::GenericErrorPopupId popUp,
                                       std::vector<std::string> values) {
    Framework::Log::Error("The " + game + "'s spin failed: " + Rx::ErrorMessage(error));
    if (popUps == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The appended unit serves a pop-up stream that ends empty, where First alone would fail for
    // want of a value; otherwise First takes the pop-up's own.
    return popUps->ShowErrorPopUp(popUp, std::move(values)).Concat(Rx::Observable<>::ReturnUnit()).First();
}

}  // namespace Tovak::MiniGame
