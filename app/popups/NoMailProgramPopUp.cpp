/*
 * Puts the support address into a fixed message and shows it through the ordinary information
 * pop-up.
 */
#include "app/popups/NoMailProgramPopUp.h"

#include <string>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Application {

Rx::Observable<Rx::Unit> ShowNoMailProgramPopUp(Framework::IGenericPopUpViewModel& popUps,
                                                std::string_view title, std::string_view supportEmail) {
    // Only the address is escaped; the message's own bold tags must remain markup. No callback
    // runs before opening.
    return popUps.ShowInfoPopUp(std::string(title),
                                Core::Format(NoMailProgramMessage, Engine::RichText::Escape(supportEmail)),
                                std::string(NoMailProgramButton), nullptr);
}

}  // namespace Tovak::Application
