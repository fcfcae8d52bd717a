#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::HostApplication::Views {

// A toggle button: each click calls the subscribed action with the state before the click, then shows the
// active picture when the state was off and the default one when it was on, then flips the state.
struct SelectButtonView {
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> image;
    // The pictures for off and on, despite their names.
    std::shared_ptr<Engine::Sprite> _defaultColor;
    std::shared_ptr<Engine::Sprite> _activeColor;
    bool _state = false;

    // The action runs while the returned connection lives; the record stays where it is meanwhile.
    [[nodiscard]] Core::EventConnection Subscribe(std::function<void(bool)> action);
};

}  // namespace Tovak::HostApplication::Views
