#pragma once

#include <string_view>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {
class IGenericPopUpViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

inline constexpr std::string_view UnsharedVideoLogTitle = "VIDEO LOG";
// {0}: the log file's path.
inline constexpr std::string_view UnsharedVideoLogMessage =
    "No share sheet opened here.\nThe video log file is at:\n<b>{0}</b>";
inline constexpr std::string_view UnsharedVideoLogButton = "OK";

// The information pop-up for a video log no share sheet took: where the file is, the path escaped for the
// rich text, so that the player can pass it on by hand. Only the path is shown, never what the log holds.
Rx::Observable<Rx::Unit> ShowUnsharedVideoLogPopUp(Framework::IGenericPopUpViewModel& popUps,
                                                   std::string_view logFilePath);

}  // namespace Tovak::Application::Views
