#pragma once

#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Views {

// The rules panel inside the golden ball pop-up: shown with its button's first-launch label at an event's
// first opening, with the other label when the player asks for the rules.
class GoldenBallDropInfoPopup : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    std::string _firstLaunchButtonLabel = "LET\xE2\x80\x99S DROP!";
    std::string _nextLaunchButtonLabel = "BACK";
    Engine::Ref<Engine::Label> _buttonText;
    using Level = Di::Level<GoldenBallDropInfoPopup>;
    using References = Engine::References<&GoldenBallDropInfoPopup::_buttonText>;

    void Show(bool firstLaunch);
    void Hide();
};

}  // namespace Tovak::Views
