#pragma once

#include <exception>
#include <string>
#include <vector>

#include "framework/contracts/GenericErrorPopupId.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {
class IGenericPopUpViewModel;
}  // namespace Tovak::Framework

namespace Tovak::MiniGame {

// The end of a spin whose request failed, as the mini game and the solo slots take it: the failure logged as
// "The <game>'s spin failed: <the error's message>", then the error pop-up of the id with its values; one
// value once the player has closed it (or the pop-up ended without one), at once where there are no pop-ups.
Rx::Observable<Rx::Unit> EndFailedSpin(const std::string& game, const std::exception_ptr& error,
                                       Framework::IGenericPopUpViewModel* popUps,
                                       Framework::GenericErrorPopupId popUp, std::vector<std::string> values);

}  // namespace Tovak::MiniGame
