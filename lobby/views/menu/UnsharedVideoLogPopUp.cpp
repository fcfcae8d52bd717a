/*
 * Shows one information pop-up with a fixed title, message and button, and returns its observable
 * to the caller.
 */
#include "lobby/views/menu/UnsharedVideoLogPopUp.h"

#include <string>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Application::Views {

Rx::Observable<Rx::Unit> ShowUnsharedVideoLogPopUp(Framework::IGenericPopUpViewModel& popUps,
                                                   std::string_view logFilePath) {
    // Only the path is escaped, before it goes into {0}, so the message's own bold tags still
    // work.
    return popUps.ShowInfoPopUp(std::string(UnsharedVideoLogTitle),
                                Core::Format(UnsharedVideoLogMessage, Engine::RichText::Escape(logFilePath)),
                                std::string(UnsharedVideoLogButton), nullptr);
}

}  // namespace Tovak::Application::Views
