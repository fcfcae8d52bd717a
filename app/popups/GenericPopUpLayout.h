#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GenericPopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// The buttons of a generic pop-up. A wide button fills the bottom; with two, closing is on the left and
// confirming on the right. The close-button text always labels a closing button, or the wide confirming
// button of a pop-up that has no other (the error's acknowledgement).
enum class PopUpButtons { WideClose, WideConfirm, CloseAndConfirm };

// What one kind of generic pop-up looks like: its name, its header's colour, its own texts (what an
// absent text falls back to), its icon, whether it counts down and whether it has a close cross.
struct GenericPopUpLook {
    std::string name;
    Engine::Color header;
    std::string title;
    std::string description;
    // None for a pop-up whose icon is chosen when it is shown.
    std::shared_ptr<Engine::Sprite> icon;
    bool timer = false;
    bool cross = true;
    PopUpButtons buttons = PopUpButtons::WideClose;
    std::string closeText;
    std::string confirmText;
    Engine::Color confirmColor;
    // Room for the description, in layout units; the panel grows with it.
    float descriptionHeight = 260;
};

// A look with its name, header colour and texts, a green confirming button and "OK" to close.
GenericPopUpLook BasicGenericPopUpLook(std::string name, Engine::Color header, std::string title,
                                       std::string description);

// The framework's generic pop-up laid out to the look: panel height, texts, icon, timer and buttons.
std::shared_ptr<Engine::SceneTemplate> BuildGenericPopUpView(const GenericPopUpLook& look);

}  // namespace Tovak::Application
