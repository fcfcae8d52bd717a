/*
 * Turns pop-ups into tap points and finds a generic pop-up by its title. The point helpers accept
 * null, so a lookup's result can be passed straight in.
 */
#include "apps/vandrel-play/probes/PopUpProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Play {

// Tests that the button exists, not that it is interactable; callers that care about a running
// collect check that themselves.
std::optional<Engine::Vector2> ConfirmPoint(const Framework::APopUpView* popUp) {
    return popUp != nullptr && popUp->_confirmButton ? UiScreenPoint(*popUp->_confirmButton) : std::nullopt;
}

std::optional<Engine::Vector2> ClosePoint(const Framework::APopUpView* popUp) {
    return popUp != nullptr && popUp->_closeButton ? UiScreenPoint(*popUp->_closeButton) : std::nullopt;
}

Framework::APopUpView* OpenPopUpTitled(const Engine::World& world, const std::string& title) {
    for (auto* popUp : world.FindObjectsOfType<Framework::GenericPopUpView>()) {
        const Framework::PopUpTextView* text = popUp->Text.Get();
        // Closed pop-ups and those without a title text are skipped before the exact,
        // case-sensitive comparison.
        if (!popUp->IsClosed() && text != nullptr && text->_titleText && text->_titleText->Text() == title) {
            return popUp;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Play
