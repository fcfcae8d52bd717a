#pragma once

#include <string_view>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {
class IGenericPopUpViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// {0}: the support address.
inline constexpr std::string_view NoMailProgramMessage =
    "No mail program opened here.\nWrite to us at:\n<b>{0}</b>";
inline constexpr std::string_view NoMailProgramButton = "OK";

// The information pop-up for a mail to support that no mail program took: the address to write to instead,
// escaped for the rich text. The address is shown, never logged.
Rx::Observable<Rx::Unit> ShowNoMailProgramPopUp(Framework::IGenericPopUpViewModel& popUps,
                                                std::string_view title, std::string_view supportEmail);

}  // namespace Tovak::Application
